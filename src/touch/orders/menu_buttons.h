#pragma once

#include "touch/orders/order_host.h"

namespace zf::touch {

/// The menu, kind and goods panels of the three-level layout: a menu touch shows its kinds and the goods of the first,
/// a kind touch its goods, and each panel's pager turns its pages. Every touch gives false when the server's tables
/// cannot be read, after saying so; what it did until then stays.
class ThreeLevelMenu {
public:
    /// Takes over the touches of the host's menu and kind buttons and of the three pagers.
    explicit ThreeLevelMenu(OrderHost& host);

    /// The window's own first fill of the menu panel.
    bool openMenus();
    bool chooseMenu(const OrderButton& button);
    bool chooseKind(const OrderButton& button);
    /// The previous or the next page of the panel that the pager's `ppmode` names.
    bool pageBack(const Pager& pager);
    bool pageNext(const Pager& pager);

private:
    /// The first page of a panel's list, with its counters; the rows shown.
    Sql filterOf(Level level) const;
    static Sql orderOf(Level level);
    Records openFirstPage(Level level);
    Records page(Level level, int number);
    void fill(Level level, const Records& rows, const std::optional<Record>& kind);
    void fillGoods();
    std::optional<Record> currentKind();
    void style(OrderButton& button, Level level, const Record& row, const std::optional<Record>& kind);
    Decimal priceOf(const Record& goodsRow);
    bool turn(const Pager& pager, bool forward);

    OrderHost& host_;
};

} // namespace zf::touch
