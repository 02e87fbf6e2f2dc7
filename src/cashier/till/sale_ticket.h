#pragma once

#include "data/record.h"

namespace zf::cashier {

/// Prints the dispatch ticket of a sale on each receipt printer that takes one, in its own layout and copies: a row
/// for each goods, remark and price.
void printTickets(const Record& sale, const Records& lines);

} // namespace zf::cashier
