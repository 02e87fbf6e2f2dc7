#pragma once

#include "data/record.h"

#include <QDate>

namespace zf::ledger {

namespace cashbook {
inline constexpr TextField itemno{"itemno", type::text(10)};
inline constexpr TextField ctmno{"ctmno", type::text(10)};
inline constexpr TextField itemname{"itemname", type::text(30)};
inline constexpr DecimalField presum{"presum", type::decimal(15, 0)};
} // namespace cashbook

/// The cash book's lines dated in the period, after a row of what the entries before it left, each with the balance
/// in whole units. The balance brought forward goes by the entries' dates, the lines by their own.
Records cashBookRows(QDate from, QDate to);

} // namespace zf::ledger
