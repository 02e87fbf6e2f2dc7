#pragma once

#include "touch/orders/order_display.h"

namespace zf::touch {

/// The taste panel of the second menu layout (`menuctn`): a touch switches its taste on or off for the current order
/// line, which takes the tastes' names and surcharge; an attached line's surcharge goes to its main line, which
/// counts its own tastes and its attached lines' together. The totals and the customer displays follow, and the
/// pager turns the pages of tastes. Nothing is saved.
class TasteButtons {
public:
    /// Takes over the touches of the host's taste buttons and of their pager.
    explicit TasteButtons(OrderHost& host);

    /// The window's own first fill of the taste panel.
    bool openTastes();
    /// False when the server's tastes could not be read, after saying so.
    bool touch(OrderButton& button);
    bool pageBack(const Pager& pager);
    bool pageNext(const Pager& pager);
    /// The button shows its name, surcharge and whether it is chosen.
    void show(OrderButton& button) const;

private:
    Sql filter() const;
    Sql order() const;
    LineKindNames kindNames() const;
    void fill(const Records& rows);
    bool turn(bool forward);
    void showTotals(int currentKey);

    OrderHost& host_;
    OrderDisplay display_;
};

} // namespace zf::touch
