#pragma once

#include "touch/tile_host.h"

namespace zf::touch {

/// One touch of the list-price tile: a new line at the list price, or at the goods' own promotion price on its days,
/// weighed in catties and taels; the amount, tax and total in the host's three boxes; the eight-digit display and the
/// second screen. It reads the host's own goods only: in server mode it finds none.
void listPricePick(TileHost& host, const QString& tileCode);

} // namespace zf::touch
