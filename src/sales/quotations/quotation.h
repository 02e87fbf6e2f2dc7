#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

/// Moves nothing. Its lines carry their cost and profit, its header their totals and the profit rate.
const DocumentKind& quotations();

/// Price minus cost, not rounded.
Decimal unitProfit(const Record& line);

} // namespace zf
