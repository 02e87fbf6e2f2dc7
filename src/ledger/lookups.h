/*
 * Pairs each code column with the name of the window that picks from it; items::itemno appears
 * twice, with a different window each time.
 */
#pragma once

#include "framework/controls/input.h"
#include "schema/ledger_tables.h"

namespace zf::lookups {

inline constexpr Lookup account{items::itemno, "seekitem"};
inline constexpr Lookup summaryAccount{items::itemno, "seekitem1"};
inline constexpr Lookup accountKind{kind::kindno, "seekkind"};
inline constexpr Lookup voucher{acc::accno, "seekacc"};
inline constexpr Lookup cashVoucher{cashacc::accno, "seekcashacc"};
inline constexpr Lookup pastVoucher{hacc::accno, "seekhacc"};

} // namespace zf::lookups
