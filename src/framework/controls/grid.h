#pragma once

#include "framework/controls/editors.h"
#include "framework/controls/table_view.h"

namespace zf {

class Button;

/// The rows of a cursor, edited in place: the lines of a document, a code table. Each column is an Input on the
/// cursor's current row, so its hooks work on `cursor.current()`.
///
/// Enter goes to the next open cell and on into the next row; below the last row a new one begins. Ctrl+Tab leaves.
class Grid : public ControlOf<Grid> {
public:
    Grid(Window& window, const QString& name, Cursor& rows);

    /// A field of the rows is open for typing unless made readOnly(); a computed or looked-up column never is.
    Input& column(const QString& caption, const CellSource& source);
    Input& comboColumn(const QString& caption, const Field& field, Choices choices);
    Input& checkColumn(const QString& caption, const Field& field);
    /// A click or the space bar presses it for its row, also while the window is browsing.
    Input& buttonColumn(const QString& caption, Action action);
    /// A number that new rows get by themselves, and that can be typed over: 2.5 goes between 2 and 3 at the save.
    Input& lineNumberColumn(const QString& caption, const Field& field);

    /// One more button beside the grid, enabled during an entry, for a tool that rewrites rows: see rewrite().
    Button& addTool(const QString& name, const QString& icon, const QString& tip, Action action);
    /// Rows can be changed but not added.
    Grid& withoutAppending();
    /// Without appending all the same one blank row when it is entered empty during an entry, so that a row can be
    /// typed into an empty list.
    Grid& withBlankRowWhenEmpty();
    /// Without the buttons that insert, delete and copy a line.
    Grid& withoutButtons();
    /// How high it would like to be.
    Grid& rows(int count);
    /// An invalid colour is the usual one.
    Grid& rowColour(std::function<QColor(const Record&)> colour);
    /// For each row that the user begins or inserts.
    Grid& onNewRow(std::function<void(Record&)> prepare);
    /// For the copy of a line, which has already lost its memos and its serial `pkno`.
    Grid& onCopiedRow(std::function<void(Record&)> prepare);
    /// After a line was inserted, deleted or copied.
    Grid& onRowsChanged(Action action);
    /// After a dialog of a cell (a gesture or key of its column) has changed the current row.
    Grid& onRowEdited(Action action);
    /// After the focus has come to another cell.
    Grid& onMoved(Action action);
    /// Enter in this column, or on its way past it, goes on into the next row; the cells after it are reached by Tab
    /// and the mouse.
    Grid& rowEndsForEnterAt(const Input& column);

    Cursor& cursor() const { return rows_; }
    const std::vector<Input*>& columns() const { return inputs_; }
    TableView& view() const { return *view_; }
    /// As the user would: the cell left is checked and may refuse. One row beyond the last begins a new one.
    void focusCell(int row, Input& column);

    /// Runs a tool that writes rows other than through the open cell. Should it change them, that cell, which the
    /// tool's button has checked already, is closed unchecked, so that leaving it later cannot write what it held
    /// over what the tool wrote; the first row then becomes current, and takes the focus if the grid had it.
    void rewrite(const Action& tool);

    void insertLine();
    void deleteLine();
    void copyLine();

    Scriptable scriptable() override;
    void refresh() override;
    bool canTakeFocus() const override;
    Control& focusTarget() override;

private:
    friend class Input;
    struct Place {
        int row;
        int column;
    };

    Button& addButton(const QString& name, const QString& icon, const QString& tip, Action action);
    Input& adopt(std::unique_ptr<Input> input, const QString& caption, const CellSource& source, bool ticks = false);
    QString nextColumnName() const;
    TableView::Cell cellAt(int row, int column) const;

    Input* currentColumn() const { return inputs_.empty() ? nullptr : inputs_[column_]; }
    bool holdsFocus() const;
    bool mayAppend() const;
    /// Appending, or the blank row of an empty grid.
    bool mayStartRow() const;
    void appendRow();
    void renumber();
    void afterLineTool(int row);
    std::vector<QList<Value>> snapshot() const;
    /// Around a dialog of a cell.
    void edit(const Action& dialog);
    /// The nearest column from `from` on, in that direction, that is shown and, if asked, open; -1 when there is none.
    int findColumn(int from, int direction, bool open) const;
    int homeColumn() const;
    /// `where` is asked once the cell left has been checked.
    void moveCell(const std::function<std::optional<Place>()>& where);
    std::optional<Place> placeAfter(int direction, bool intoNewRow);

    void focusCurrentCell();
    void placeEditor();
    void pressCurrentCell();
    bool handleCellKey(Input& cell, const QKeyEvent& key);
    bool handleLineToolKey(const QKeyEvent& key);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Cursor& rows_;
    TableView* view_;
    QWidget* buttons_;
    std::vector<Input*> inputs_;
    std::vector<CellSource> sources_;
    std::vector<bool> ticks_;
    std::map<int, Action> buttonActions_;
    int column_ = 0;
    int enterEndsRowAt_ = -1;
    bool appends_ = true;
    bool blankWhenEmpty_ = false;
    bool wasEditing_ = false;
    std::function<QColor(const Record&)> rowColour_;
    std::vector<std::function<void(Record&)>> newRow_;
    std::function<void(Record&)> copiedRow_;
    Action rowsChanged_;
    Action rowEdited_;
    Action moved_;
};

} // namespace zf
