#pragma once

#include "core/decimal.h"

#include <QDate>

#include <optional>

namespace zf {

class Window;

/// `appcalendar` (argument and result a QDate), `appcalculator`, `apphelp` (the key is the topic) and `showphoto` (the
/// key is the picture's path).
void registerAccessories();

/// `appcalendar`, on `shown` or, when that is empty, the working date. Nothing when the user cancels.
std::optional<QDate> askDate(Window& opener, QDate shown);

/// A pocket calculator: each operator first finishes the one before it.
class Calculator {
public:
    /// A digit, '.', one of "+-*/%=", 'C' to clear or '<' to rub out.
    void press(char key);
    QString display() const;

private:
    void finishPending();

    QString typed_;
    Decimal total_;
    char pending_ = 0;
    QString error_;
};

} // namespace zf
