#pragma once

#include "core/decimal.h"

namespace zf {

/// `capprice`: whole dollars in capital numerals, as slips print them. A run of inner zeros writes one 零, none at the
/// end: 1005 is "壹仟零伍圓整", 50000 "伍萬圓整".
QString capitalAmount(Decimal amount);

} // namespace zf
