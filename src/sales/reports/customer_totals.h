#pragma once

#include "sales/reports/report_rows.h"

namespace zf {

// The sales and returns of each customer as their documents hold them: no line is read, no currency converted and no
// tax worked out again.

enum class TotalsPeriod { Dates = 1, AccountMonths = 2 };

struct CustomerTotalsAsked {
    TotalsPeriod by = TotalsPeriod::Dates;
    Bounds dates;
    /// Compared as texts, so they must be written as the documents write them.
    Bounds accountMonths;
    Bounds customers;
};

/// A row for each customer, in code order, with the date and account month of its first document.
Records customerTotals(const CustomerTotalsAsked& asked);

namespace totals {
inline constexpr TextField ctmname{"ctmname", type::text(20)};
inline constexpr DecimalField outpamt{"outpamt", type::decimal(14, 4)};
inline constexpr DecimalField outptax{"outptax", type::decimal(14, 4)};
inline constexpr DecimalField outbamt{"outbamt", type::decimal(14, 4)};
inline constexpr DecimalField outbtax{"outbtax", type::decimal(14, 4)};
inline constexpr DecimalField outtax{"outtax", type::decimal(14, 4)};
inline constexpr TextField monthsec{"monthsec", type::text(6)};
} // namespace totals

} // namespace zf
