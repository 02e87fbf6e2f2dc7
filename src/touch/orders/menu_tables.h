#pragma once

#include "touch/orders/order_data.h"

namespace zf::touch {

/// Creates the restaurant menu tables that the ordering buttons read, under the names of the side `data` stands for.
/// They belong to the restaurant's installation, not to this product's files, so no structure update knows them; a
/// host creates them in a file of its own.
void createMenuTables(Database& database, const OrderData& names);

} // namespace zf::touch
