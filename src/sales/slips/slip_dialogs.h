#pragma once

#include "framework/window.h"

namespace zf {

/// `getmoney`: the cash that the customer hands over for the slip; nothing when the clerk cancels.
std::optional<Decimal> askCash(Window& opener, const Record& slip);

} // namespace zf
