#pragma once

#include "touch/orders/order_data.h"

namespace zf::touch {

/// Creates the restaurant menu tables that the ordering buttons read, with the promotions and the holidays, under the
/// names of the side `data` stands for. They belong to the restaurant's installation, not to this product's files, so
/// no structure update knows them; a host creates them in a file of its own.
void createMenuTables(Database& database, const OrderData& names);

/// Creates the restaurant's tables, areas, open table orders and waiters in the same way. The tables are one row a
/// table, or on a per-area server one row an area with 25 slots.
void createRestaurantTables(Database& database, const OrderData& names);
/// The same in the layout given, also on the host's own tables.
void createRestaurantTables(Database& database, const OrderData& names, TableLayout layout);

} // namespace zf::touch
