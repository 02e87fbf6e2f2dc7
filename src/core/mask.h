#pragma once

#include "core/decimal.h"

namespace zf {

// A numeric mask is written with '9' for a digit, ',' between thousands and '.' for the point: "99,999.99".

/// `width` characters without commas: digitMask(6, 2) is "999.99".
QString digitMask(int width, int decimals);
/// With commas: groupedMask(14, 2) is "999,999,999.99".
QString groupedMask(int width, int decimals);

int maskDecimals(QStringView mask);

/// The number as the mask shows it, without padding. A number too wide for the mask is still shown whole.
QString applyMask(Decimal number, QStringView mask);

/// "-1,234.50"
QString withCommas(Decimal number, int decimals);
/// The same right-aligned in `width` characters plus their commas; the decimals go when they don't fit.
QString alignedWithCommas(Decimal number, int width, int decimals);

/// zeroPadded(7, 3) is "007". A longer number keeps its last digits.
QString zeroPadded(qint64 number, int width);

} // namespace zf
