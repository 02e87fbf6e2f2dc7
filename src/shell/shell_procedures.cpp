/*
 * Registers, by name, what editable programs may call: questions about rights and about properties
 * of the current window, and commands that show or replace menus. The handlers look up the window
 * when they are called, not when they are registered, so registration can come before any window
 * exists.
 */
#include "shell/shell_procedures.h"

#include "framework/finders/finders.h"
#include "schema/views.h"
#include "services/procedures/tool_procedures.h"
#include "shell/menu_builder.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>

namespace zf {
namespace {

/// The one that the user works in; a window that is still starting has not been activated yet.
Window* currentWindow()
{
    // While the newest window is still hidden it wins over the active one. It also stands in when
    // the active window is of another class, and the result is null when none is open.
    Window* newest = openWindows().empty() ? nullptr : openWindows().back();
    auto* active = dynamic_cast<Window*>(QApplication::activeWindow());
    return active && newest && newest->isVisible() ? active : newest;
}

/// "cmdmenu1.savebtn.enabled"; false when there is no such thing.
Value valueAt(const QString& path)
{
    if (!currentWindow())
        return false;
    Scriptable object = currentWindow()->scriptable();
    // In the example, the names lead from the window through cmdmenu1 to savebtn, and the last
    // part is the property. A path without dots asks the window itself. Lower case is needed to
    // match the keys.
    QStringList names = path.trimmed().toLower().split(u'.');
    const QString property = names.takeLast();
    for (const QString& name : names) {
        if (!object.members.contains(name))
            return false;
        object = object.members[name]();
    }
    return object.properties.contains(property) ? object.properties[property].get() : false;
}

void showEditMenu(const Arguments&)
{
    QMenu menu(currentWindow());
    addEditActions(menu, currentWindow() ? currentWindow()->focusWidget() : nullptr);
    // Relies on the order in which addEditActions() adds its actions; a separator counts as one
    // too.
    menu.actions()[1]->setText(bilingual("覆  製", "Copy"));
    menu.actions()[3]->setText(bilingual("全 選", "Select All"));
    menu.exec(QCursor::pos());
}

/// The start key, then top and left in characters.
void restartCustomerList(const Arguments& arguments)
{
    // Also null when no window is open, so both cases end in the same error.
    auto* window = dynamic_cast<ListWindow*>(currentWindow());
    if (!window)
        throw Error("Showinit 只能用於客戶的挑選視窗");
    window->showFrom(views::ctm_sv, arguments.text(0));
    const QFontMetrics font = window->fontMetrics();
    // The arguments give top before left, while move() wants x first: with characters of 8 by 16,
    // a top of 5 and a left of 20 give x 160 and y 80.
    window->move(arguments.integer(2) * font.horizontalAdvance(u'0'), arguments.integer(1) * font.height());
}

void registerMenu(const QString& name, const Menu& menu)
{
    // Holds a reference to the menu, which must therefore outlive the command.
    registerCommand(name, [&menu](const Arguments&) {
        auto* window = qobject_cast<QMainWindow*>(mainWindow());
        if (!window)
            throw Error("主視窗尚未開啟");
        installMenu(*window->menuBar(), menu);
    });
}

} // namespace

void registerShellProcedures()
{
    // Both answer "is the bar grey?", whatever their names suggest.
    registerProcedure("isnullobj", [](const Arguments& a) { return isOpen(a.text(0).section(u'.', 0, 0).trimmed()); });
    registerProcedure("isgetright", [](const Arguments& a) {
        return !session().rightsAt({a.integer(0), a.integer(1)}).allow(Right::Use);
    });
    registerProcedure("isSenabled", [](const Arguments& a) { return valueAt(a.text(0)); });
    registerCommand("tool_menu_model", showEditMenu);
    registerCommand("Showinit", restartCustomerList);

    registerMenu("mmenu", mainMenu(Edition::Combined));
    registerMenu("mmenu1", mainMenu(Edition::Sales));
    registerMenu("mmenux", alternativeMenu());
    for (const auto& [name, menu] : popupMenus())
        registerCommand(name, [name](const Arguments&) { showPopupMenu(name); });
}

} // namespace zf
