#pragma once

#include "core/decimal.h"

namespace zf {

/// `capprice`: whole dollars in capital numerals, as slips print them. No 零 is written: 1005 is "壹仟伍圓整".
QString capitalAmount(Decimal amount);

} // namespace zf
