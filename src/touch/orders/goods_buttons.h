#pragma once

#include "touch/orders/order_display.h"

namespace zf::touch {

/// The totals that the ordering window shows after a touch: the amount, the tax and the total with it, the discount
/// lines' total, the quantity ordered and the number of lines.
struct OrderTotals {
    Decimal amount;
    Decimal tax;
    Decimal total;
    Decimal discounts;
    Decimal quantity;
    int lines = 0;
};

/// What the totals count, which differs between the buttons that order goods and the one that adds tastes.
struct TotalsRule {
    /// The kind of the lines whose amount the window shows apart: the discounts, or the attached lines.
    QString listedKind = QStringLiteral("折");
    /// Lines of these kinds and the service charge are no quantity ordered, nor, where said, the attached items
    /// named with '-'; each line's quantity counts rounded to `quantityPlaces`.
    QStringList uncountedKinds = {QStringLiteral("折"), QStringLiteral("刪")};
    QString serviceName = QStringLiteral("服務費");
    bool dashedUncounted = true;
    int quantityPlaces = 0;
    /// The tax of a triplicate invoice is worked out at the slip's rate, else at 5 %.
    bool slipRate = false;
};

/// The totals of the slip, the tax worked out from the amount on a triplicate invoice and else the one the window
/// shows.
OrderTotals orderTotals(const Slip& slip, bool triplicate, Decimal shownTax, const TotalsRule& rule, int amountPlaces);

/// The goods panel of the three-level layout: a touch orders its goods as a new line of quantity 1, with the size,
/// seasonings or set-meal items that the dialogs picked, the customer's discount and the promotions; the window's
/// totals and the customer displays follow. Nothing is saved.
class GoodsButtons {
public:
    /// Takes over the touches of the host's goods buttons.
    explicit GoodsButtons(OrderHost& host);

    /// False when the server's tables could not be read, after saying so; what was done until then stays.
    bool order(const OrderButton& button);
    /// Each goods button on show writes its price.
    void showPrices();
    /// "NT$120", or nothing for a price of 0.
    QString priceText(Decimal price) const;

private:
    struct Touch;

    bool run(Touch& touch);
    void attach(Touch& touch);
    void discount(SlipLine& line, const QString& customer);
    void showTotals(const Touch& touch, bool refused);

    OrderHost& host_;
    OrderDisplay display_;
};

} // namespace zf::touch
