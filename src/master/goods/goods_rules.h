#pragma once

#include "data/database.h"

namespace zf {

/// The goods for a list or an export: their costs are zero when the user may not see them.
Records goodsForPrint(const Sql& condition, const Sql& order);

/// The rows of `unitchg` for goods counted in that unit.
Records conversionsOf(const QString& stockUnit);
/// Stock units in one sales unit. A sales value of 0 counts as 1.
Decimal conversionFactor(const Record& conversion);

} // namespace zf
