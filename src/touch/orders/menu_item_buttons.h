#pragma once

#include "touch/orders/order_display.h"

namespace zf::touch {

/// The item panel of the two-level menu layout: a touch orders its menu item as a new line, for here, to go or for
/// delivery as the slip says, with its quantity asked where the window wants it, its flavours, its weight read from
/// the scale, the customer's price on the server, its set meal's contents as attached lines and a pairing offered
/// on the host's own tables. The totals and the second switch set's displays follow. Nothing is saved.
class MenuItemButtons {
public:
    /// Takes over the touches of the host's item buttons.
    explicit MenuItemButtons(OrderHost& host);

    /// False when the server's tables could not be read, after saying so; the slip is then as it was.
    bool order(const OrderButton& button);
    /// Each item button on show writes its price.
    void showPrices();

private:
    struct Touch;
    struct Weight {
        Decimal quantity;
        QString text;
    };

    bool run(Touch& touch);
    std::optional<Weight> weigh();
    void pair(Touch& touch);
    void showTotals(const Touch& touch, bool weighed);
    LineKindNames kindNames() const;

    OrderHost& host_;
    OrderDisplay display_;
};

} // namespace zf::touch
