#pragma once

#include "framework/command_window.h"

namespace zf {

/// A small table that is edited whole, in one grid.
struct CodeTable {
    QString name;
    QString caption;
    View view;
    std::function<void(Grid&)> columns;
    /// A row in which one of these is blank is dropped at the save.
    std::vector<Field> required;
    /// After those rows are gone.
    std::function<void(Cursor&)> beforeSave;
    /// Inside the save's transaction.
    std::function<void(Cursor&)> writeMore;
    /// The print button is shown only when there is something to print.
    std::function<void(Window&)> print;
    bool queryButton = false;
    bool adjustButton = false;
    /// With a help bar, whose topic may be empty.
    std::optional<QString> helpTopic;
    /// In place of the usual text.
    QString failureMessage;
    int placement = 0;
    bool maximisable = true;
};

void registerWindow(const CodeTable& table, Registration registration = {});

/// The window of a CodeTable. A subclass can put more beside the grid.
class TableEditor : public CommandWindow {
public:
    enum class Body { GridOnly, SetBySubclass };
    TableEditor(const Opening& opening, CodeTable table, Body body = Body::GridOnly);

protected:
    /// Before the blank rows are dropped; false stops the save.
    virtual bool prepareSave() { return true; }
    /// After the rows were read again.
    virtual void rowsShown() {}

    Cursor rows;
    Grid& table = grid("xbrowse1", rows);

private:
    void edit();
    void save();
    void browse();

    CodeTable description_;
};

} // namespace zf
