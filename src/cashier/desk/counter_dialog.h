#pragma once

#include "framework/window.h"

namespace zf::cashier {

/// A dialog of the front desk: it ends only through its own buttons, and stands where the till puts it.
class CounterDialog : public Window {
public:
    CounterDialog(const Opening& opening, const QString& caption, std::optional<QPoint> place = {})
        : Window(opening, {.caption = caption, .maximisable = false})
    {
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        if (place)
            move(*place);
    }

protected:
    void closeRequested() override {}
};

} // namespace zf::cashier
