#pragma once

#include "touch/tile_host.h"

namespace zf::touch {

/// One touch of the sales tile that stands for `tileCode`: the stop-sale list, combined barcodes, six price rules,
/// accumulation or a new line, weighing, quantity tiers, combination goods, the price floor and both promotions, then
/// the slip's totals, tax and customer displays.
void salesPick(TileHost& host, const QString& tileCode);

/// The same touch on the server's tables: fewer steps, a line amount on every line, its own switches. False when a
/// query failed.
bool serverSalesPick(TileHost& host, const QString& tileCode);

} // namespace zf::touch
