#pragma once

#include "data/record.h"

namespace zf {

/// Where a line of a supplier's document is first priced. The firms' rules name more prices for matrix lines.
enum class PriceUse { Typed, Batch, Matrix };

/// The price that a line of those goods starts with, in the document's currency, by one of the purchase price rules:
/// '0' the average cost, '1' the supplier's latest purchase price, and for matrix lines '2' the list price and '3'
/// the standard cost. A batch line without an earlier purchase takes the cost. 0 for goods not on file.
Decimal supplierPrice(char rule, const Record& goods, const QString& supplier, Decimal exchangeRate, PriceUse use);

} // namespace zf
