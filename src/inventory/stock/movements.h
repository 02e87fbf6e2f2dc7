#pragma once

#include "data/sql.h"

namespace zf {

/// The documents whose lines move stock.
enum class Movement { Sale = 1, Purchase, PurchaseReturn, SalesReturn, Placement, ConsignmentReturn, Count };

/// Which lines count as movements of own stock, and how they are dated. The stock reports and the recount each ask
/// in their own way, and so may disagree.
struct MovementQuery {
    std::vector<Movement> sources;
    /// Sales slips that a consignment sale wrote (`stmark` 1) lower the stock of their warehouse too.
    bool consignmentSlips = false;
    /// Lines whose header is missing still count, with a blank warehouse; those of sales slips only where consignment
    /// slips count, since nothing else tells the two apart.
    bool linesWithoutHeader = false;
    /// The header's date, in place of the line's own. A count is always dated by its sheet.
    bool datedByHeader = false;
};

/// One row per line: `kind` (the Movement), `goodno`, `stno`, `tradeno`, `tradedate`, `partyno` (customer or
/// supplier), `tradeqty`, positive for what enters the stock, and `lineid`, the line's row in `linesOf(kind)`. A count
/// line moves its own warehouse by its difference. Without WHERE or ORDER BY: callers select from it as from a table.
Sql movements(const MovementQuery& query);
/// Its columns with their types, for a SELECT from it.
Sql movementColumns();
/// The table of a movement's lines.
const Table& linesOf(Movement kind);

} // namespace zf
