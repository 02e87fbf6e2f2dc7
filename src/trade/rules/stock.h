#pragma once

#include "data/field.h"

namespace zf {

// Stock is held twice, in `goods` and per warehouse in `dgoods`. These move both, from whatever they hold now, and
// belong inside the document's transaction.

/// Positive puts in. A warehouse gets its row with the first movement, even of goods that are not on file.
void moveStock(const QString& warehouse, const QString& goodsCode, Decimal quantity);
/// Undoes a movement of that quantity. It adds no row.
void takeBackStock(const QString& warehouse, const QString& goodsCode, Decimal quantity);

/// Nothing when the warehouse has never had the goods.
std::optional<Decimal> stockIn(const QString& warehouse, const QString& goodsCode);

/// Raises `goods::lastout` or `goods::lastin` to that day.
void noteLastMovement(const DateField& date, const QString& goodsCode, QDate day);

} // namespace zf
