/*
 * Builds the command bar and the help bar that data windows share. A subclass adds its commands,
 * each with face, right and enabling rule taken from one table, then any other bars, and calls
 * setBody() last, which lays the bars out above the body. helpBar() and applyRight() work on any
 * window, not just on these.
 */
#include "framework/command_window.h"

namespace zf {
namespace {

struct CommandButton {
    Bar::Command face;
    // Empty for a command that needs no right.
    std::optional<Right> right;
};

// In the order of CommandWindow::Command.
const CommandButton commandButtons[] = {
    {{"newbtn", "new", 'A', "新增", " New", "新增", "new data"}, Right::New},
    {{"seabtn", "query", 'R', "查詢", "Read", "查詢", "Look for data"}, Right::Query},
    {{"editbtn", "edit", 'E', "修改", "Edit", "修改", "Edit data"}, Right::Edit},
    {{"delbtn", "delete", 'D', "刪除", " Del", "刪除", "delete data"}, Right::Delete},
    {{"savebtn", "save", 'S', "存檔", "Save", "存檔", "Save data"}},
    {{"abortbtn", "undo", 'U', "還原", "Undo", "放棄", "abort data"}},
    {{"prnbtn", "print", 'P', "列印", "Print", "列印", "Print"}, Right::Print},
    {{"showbtn", "adjust", 'O', "調整", "Modi", "劃面及報表調整功能", "Modify the layout"}, Right::Adjust},
    {{"closebtn", "quit", 'C', "離開", "Quit", "離開", "Quit"}},
};

// Such a window starts out browsing, whatever mode its traits name.
Window::Traits browsing(Window::Traits traits)
{
    traits.mode = Mode::Browse;
    return traits;
}

} // namespace

CommandWindow::CommandWindow(const Opening& opening, Traits traits) : Window(opening, browsing(std::move(traits))) {}

Button& CommandWindow::addCommand(Command command, Action action)
{
    const auto& [face, right] = commandButtons[static_cast<int>(command)];
    const bool endsEntry = command == Command::Save || command == Command::Undo;
    Button& button = toolbar.add(face, std::move(action));
    // Save and Undo have endsEntry true and so are enabled while editing; for the others it is
    // false, which enables them outside an entry.
    button.enabledWhen([=, this] { return isEditing() == endsEntry; });
    if (right)
        applyRight(button, *right);
    // F3 and F4 go through press(), so a disabled or hidden button ignores them as it does a
    // click.
    if (endsEntry)
        onKey(command == Command::Save ? Qt::Key_F3 : Qt::Key_F4, [&button] { button.press(); });
    // They are the way out of a refused field.
    if (command == Command::Undo || command == Command::Quit)
        button.withoutCheck();
    return button;
}

QString CommandWindow::buttonName(Command command)
{
    return commandButtons[static_cast<int>(command)].face.name;
}

Bar& CommandWindow::addHelpBar(const QString& topic)
{
    Bar& bar = helpBar(*this, topic);
    helpBar_ = bar;
    return bar;
}

void CommandWindow::setBody(const Piece& body)
{
    // A copy, taken now: a bar added later would not be laid out. The stretch pushes the help bar
    // to the far end.
    Pieces bars = bars_;
    bars.insert(bars.end(), {Stretch{}, helpBar_});
    Window::setBody(Column{Row(bars), body});
}

Bar& helpBar(Window& window, const QString& topic)
{
    // The key is copied into the action, which runs long after this call; the window is only
    // referred to.
    const auto opens = [&window](const char* name, QString key = {}) {
        return [=, &window] { window.open(name, {.key = key}); };
    };
    Bar& bar = window.add<Bar>("fhelp1");
    bar.add({"cacul", "calculator", 'X', "計算", "計算", "計算機", "計算機"}, opens("appcalculator")).withoutCheck();
    bar.add({"cale", "calendar", 'Y', "日曆", "日曆", "萬年曆", "萬年曆"}, opens("appcalendar")).withoutCheck();
    bar.add({"apphelp", "help", 'Z', "說明", "說明", "操作說明", "操作說明"}, opens("apphelp", topic))
        .withoutCheck()
        .enabled(!topic.isEmpty());
    return bar;
}

void applyRight(Button& button, Right right)
{
    // This setting is read once, here, while the right below is asked again later.
    if (right == Right::Adjust && settings().on(param::hideAdjustButton))
        button.withdraw();
    // Asked each time, since the window may take the rights of another user.
    button.withdrawUnless([&button, right] { return button.window().rights().allow(right); });
}

} // namespace zf
