#pragma once

#include "data/record.h"
#include "inventory/stock/movements.h"

namespace zf {

/// What the recount counts as own stock: every line that moved it, consignment sales slips aside.
MovementQuery ownStockMovements();
/// The same, of the purchases, sales and their returns alone: what the closing replaces by opening stock.
MovementQuery tradeStockMovements();

/// `stno`, `goodno` and their net `quantity`, for every pair that has a movement, in the order of the two codes. With
/// a date, of the lines dated up to it.
Records stockByWarehouse(const MovementQuery& query, QDate until = {});

// Inside a transaction, so that no document is saved between the reading and the writing.

/// Rebuilds `dgoods` and `goods.quantity` from the documents. A warehouse and goods without movements loses its row;
/// goods without movements end at 0.
void recountStock();
/// Rebuilds what each customer's counter holds, `cgoods.tradeqty`. Rows without movements stay, at 0.
void recountConsignmentStock();

} // namespace zf
