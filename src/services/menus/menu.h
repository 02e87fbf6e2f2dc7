#pragma once

#include "services/menus/edition.h"
#include "services/session.h"
#include "services/settings/parameters.h"

#include <functional>
#include <vector>

namespace zf {

/// A line of a menu. A pad of the main menu is a bar with a submenu.
struct MenuBar {
    enum class Kind { Window, Submenu, Help, Exit, PromptOnly };

    QString prompt;
    Kind kind = Kind::Window;
    /// What it opens. The bar is grey while this is open, whatever its kind.
    QString window;
    /// Where a parameter decides between `window` and another.
    QString (*chooseWindow)() = nullptr;
    /// Where the use right is tested, and what the window is told. Row 0 is none.
    MenuPosition position;
    /// Of the modules' parameter editor; 0 is none.
    int page = 0;
    /// Grey while this is '0'.
    const YesNo* module = nullptr;
    /// Neither an open window nor a missing right greys it.
    bool unguarded = false;
    /// No separator above it.
    bool joined = false;
    std::vector<MenuBar> bars;

    QString windowToOpen() const { return chooseWindow ? chooseWindow() : window; }
    /// By the user's rights, the module's switch and the open windows, as they are now.
    bool isEnabled(const std::function<bool(const QString& window)>& isOpen) const;
};

using Menu = std::vector<MenuBar>;

/// Every bar at every depth, each before its submenu. `parent` is the pad or module that it stands in.
void forEachBar(const Menu& menu, const std::function<void(const MenuBar& bar, const MenuBar& parent)>& visit);
/// The first bar that opens the window; null when there is none.
const MenuBar* findBar(const Menu& menu, const QString& window);

/// `mmenu`, `mmenu1`; empty for an edition that has none.
const Menu& mainMenu(Edition edition);
/// `mmenux`: the combined edition's functions in seven pads, with positions of its own.
const Menu& alternativeMenu();
/// `sgsubmenu`, `gamenu`, `gamenu2`, `ctmdemenu` and `supdemenu`, by name.
const std::map<QString, Menu>& popupMenus();

/// `output`, or `output1` while units are converted.
QString salesSlipWindow();

} // namespace zf
