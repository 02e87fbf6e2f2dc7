#pragma once

#include "inventory/stock/movements.h"

namespace zf {

/// What the recount counts as own stock: every line that moved it, consignment sales slips aside.
MovementQuery ownStockMovements();

// Inside a transaction, so that no document is saved between the reading and the writing.

/// Rebuilds `dgoods` and `goods.quantity` from the documents. A warehouse and goods without movements loses its row;
/// goods without movements end at 0.
void recountStock();
/// Rebuilds what each customer's counter holds, `cgoods.tradeqty`. Rows without movements stay, at 0.
void recountConsignmentStock();

} // namespace zf
