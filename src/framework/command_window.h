#pragma once

#include "framework/window.h"

namespace zf {

/// What the windows with a command bar `cmdmenu1` share: the buttons' captions, keys and rights, F3 and F4.
class CommandWindow : public Window {
public:
    /// Adds the calculator, calendar and help buttons. Call it before setBody().
    Bar& addHelpBar(const QString& topic = {});
    /// Puts the bars above it.
    void setBody(const Piece& body);

protected:
    CommandWindow(const Opening& opening, Traits traits);

    enum class Command { New, Query, Edit, Delete, Save, Undo, Print, Adjust, Quit };
    /// Save and undo are enabled during an entry, the others outside one.
    Button& addCommand(Command command, Action action);
    /// "savebtn"
    static QString buttonName(Command command);
    void addBar(Bar& bar) { bars_.emplace_back(bar); }

    Bar& toolbar = add<Bar>("cmdmenu1");

private:
    Pieces bars_{toolbar};
    Piece helpBar_;
};

/// `fhelp1`: calculator, calendar, and the help topic when there is one.
Bar& helpBar(Window& window, const QString& topic = {});

/// Hides the button while the window's user lacks that right, and for good when the firm hides the adjust buttons.
void applyRight(Button& button, Right right);

} // namespace zf
