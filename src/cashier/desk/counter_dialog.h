#pragma once

#include "cashier/desk/desk.h"
#include "framework/window.h"

namespace zf::cashier {

/// A dialog of the front desk: it ends only through its own buttons, and stands where the till puts it.
class CounterDialog : public Window {
public:
    CounterDialog(const Opening& opening, const QString& caption, const DialogPlace& place = {});

protected:
    /// Beside its neighbour once its size is known.
    void started() override;
    void closeRequested() override {}

private:
    std::optional<QRect> neighbour_;
};

} // namespace zf::cashier
