#pragma once

#include "touch/tile_host.h"

namespace zf::touch {

/// One touch of the tile that sells at list price with prices in the slip's currency and tax by tax kind: always a
/// new line. False when a query of the server mode failed.
bool currencyPick(TileHost& host, const QString& tileCode);

} // namespace zf::touch
