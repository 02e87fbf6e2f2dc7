#pragma once

#include "touch/orders/order_button.h"
#include "touch/orders/order_data.h"

namespace zf::touch {

/// The three panels of the ordering window's three-level layout, and the pager's `ppmode` of each.
enum class Level { Menu = 1, Kind = 2, Goods = 3 };

/// Where a panel's list stands: its page count T and current page C.
struct Paging {
    int pages = 0;
    int current = 1;
};

/// The ordering window's state that the buttons read and move between touches.
struct MenuState {
    /// The current menu and kind, and the first goods row that the last menu or kind touch showed.
    QString ptsmenuno;
    int ptskno = 0;
    int ptsgno = 0;
    Paging menus;
    Paging kinds;
    Paging goods;

    Paging& paging(Level level) { return level == Level::Menu ? menus : level == Level::Kind ? kinds : goods; }
};

/// The looks that the ordering window gives its panels.
struct OrderLooks {
    /// The rows' own colours and fonts show only when set.
    bool rowStyling = false;
    /// The font text for rows that give none.
    QString defaultFontText;
    QString fontName;
    int fontSize = 12;
    QColor menuBack;
    QColor kindBack;
    QColor goodsBack;

    PanelLook panel(Level level) const
    {
        return {fontName, fontSize, level == Level::Menu ? menuBack : level == Level::Kind ? kindBack : goodsBack};
    }
};

/// The window that places the ordering buttons. The buttons never save: the slip is the window's.
class OrderHost {
public:
    virtual ~OrderHost() = default;
    /// The host's own tables, or the server's.
    virtual OrderData& data() = 0;
    virtual ButtonPanel& panel(Level level) = 0;
    virtual MenuState& state() = 0;
    virtual const OrderLooks& looks() const = 0;
    /// Every button shows its price and marks anew.
    virtual void refresh() = 0;
};

} // namespace zf::touch
