#pragma once

#include "touch/tile_host.h"

namespace zf::touch {

/// One touch of the sales tile that stands for `tileCode`: the stop-sale list, combined barcodes, six price rules,
/// accumulation or a new line, weighing, quantity tiers, combination goods, the price floor and both promotions, then
/// the slip's totals, tax and customer displays.
void salesPick(TileHost& host, const QString& tileCode);

} // namespace zf::touch
