#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

/// Puts goods into stock and averages them into the goods' cost.
const DocumentKind& purchases();
/// Takes goods back out of stock and leaves the cost as it is. Its lines keep their numbers.
const DocumentKind& purchaseReturns();
/// Moves nothing. Its lines keep their order.
const DocumentKind& requisitions();

/// What a purchase line adds to the stock's value, in the home currency and without tax.
Decimal costValue(const Record& purchase, const Record& line);

} // namespace zf
