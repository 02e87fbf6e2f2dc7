/*
 * Answers questions about the menu tables: whether a bar can be used now, where a window stands
 * and which sales slip window applies. Settings and rights are read at each call, so changes show
 * at once.
 */
#include "services/menus/menu.h"

#include "services/menus/positions.h"
#include "services/settings/settings.h"

namespace zf {

bool MenuBar::isEnabled(const std::function<bool(const QString&)>& isOpen) const
{
    // Tested before `unguarded`, so a module that is switched off greys even its unguarded bars.
    if (module && !settings().on(*module))
        return false;
    return unguarded || (!isOpen(window) && session().rightsAt(position).allow(Right::Use));
}

void forEachBar(const Menu& menu, const std::function<void(const MenuBar&, const MenuBar&)>& visit)
{
    const std::function<void(const MenuBar&)> descend = [&](const MenuBar& parent) {
        for (const MenuBar& bar : parent.bars) {
            visit(bar, parent);
            descend(bar);
        }
    };
    std::ranges::for_each(menu, descend);
}

const MenuBar* findBar(const Menu& menu, const QString& window)
{
    for (const MenuBar& bar : menu) {
        // Matches the bar's own window or the one chosen now, so "output" finds the sales slips
        // even while "output1" opens. A submenu that names a window is passed over, but its bars
        // are searched.
        if (bar.kind == MenuBar::Kind::Window && (bar.window == window || bar.windowToOpen() == window))
            return &bar;
        if (const MenuBar* inner = findBar(bar.bars, window))
            return inner;
    }
    return nullptr;
}

MenuPosition menuPositionOf(const QString& window)
{
    const MenuBar* bar = findBar(mainMenu(edition()), window);
    // A window outside the main menu gets the default position, which carries no right.
    return bar ? bar->position : MenuPosition();
}

QString salesSlipWindow()
{
    return settings().flag(param::slipLayout) == '6' ? "output1" : "output";
}

} // namespace zf
