#pragma once

#include "touch/orders/order_host.h"

#include <QWidget>

namespace zf::test {

/// An ordering window reduced to its three panels of the three-level layout.
class OrderHostWindow : public QWidget, public touch::OrderHost {
public:
    /// Panels of `menus`, `kinds` and `goods` buttons.
    OrderHostWindow(touch::OrderData& data, int menus, int kinds, int goods);

    touch::OrderData& data() override { return data_; }
    touch::ButtonPanel& panel(touch::Level level) override;
    touch::MenuState& state() override { return menuState; }
    const touch::OrderLooks& looks() const override { return orderLooks; }
    void refresh() override { ++refreshes; }

    /// The captions of the panel's buttons on show, "-" for a hidden one.
    QStringList captions(touch::Level level);

    touch::MenuState menuState;
    touch::OrderLooks orderLooks;
    int refreshes = 0;

private:
    touch::OrderData& data_;
    touch::ButtonPanel* menus_;
    touch::ButtonPanel* kinds_;
    touch::ButtonPanel* goods_;
};

} // namespace zf::test
