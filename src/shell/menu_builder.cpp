#include "shell/menu_builder.h"

#include "framework/registry.h"
#include "services/messages.h"

#include <QMenuBar>

namespace zf {
namespace {

using Kind = MenuBar::Kind;

bool canBeChosen(const MenuBar& bar)
{
    return bar.isEnabled(isOpen) && (bar.kind != Kind::Window || isRegistered(bar.windowToOpen()));
}

void choose(const MenuBar& bar)
{
    if (bar.kind == Kind::Help)
        openWindow("apphelp");
    if (bar.kind == Kind::Exit)
        endProgram();
    if (bar.kind != Kind::Window)
        return;

    Opening opening;
    if (bar.position.row != 0)
        opening.position = bar.position;
    if (bar.page != 0)
        opening.argument = bar.page;
    openWindow(bar.windowToOpen(), opening);
}

/// The tables live as long as the program, so the actions can keep pointing into them.
void fill(QMenu& menu, const Menu& bars)
{
    for (const MenuBar& bar : bars) {
        if (!bar.joined && !menu.isEmpty())
            menu.addSeparator();
        QAction* action = nullptr;
        if (bar.kind == Kind::Submenu) {
            QMenu* submenu = menu.addMenu(bar.prompt);
            fill(*submenu, bar.bars);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(bar.prompt, [&bar] { guarded([&] { choose(bar); }); });
        }
        QObject::connect(&menu, &QMenu::aboutToShow, action, [action, &bar] { action->setEnabled(canBeChosen(bar)); });
    }
}

} // namespace

void installMenu(QMenuBar& menuBar, const Menu& menu)
{
    // Not at once: a program may be asking for this from a window that one of the old bars has opened.
    for (QMenu* pad : menuBar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        pad->deleteLater();
    menuBar.clear();
    for (const MenuBar& pad : menu)
        fill(*menuBar.addMenu(pad.prompt), pad.bars);
}

void showPopupMenu(const QString& name, std::optional<QPoint> topLeft)
{
    QMenu popup(mainWindow());
    popup.setObjectName("快顯功能表");
    fill(popup, popupMenus().at(name));
    popup.exec(topLeft.value_or(QCursor::pos()));
}

} // namespace zf
