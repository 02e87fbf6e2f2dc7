#pragma once

#include "touch/tile_host.h"

namespace zf::touch {

/// One touch of the rental tile: a new line of rental quantity 1 on the host's rental slip, at the customer's dealer
/// price; the totals, a tax of 5 % for the triplicate invoice, the current line and the pole display. It reads the
/// host's own tables only.
void rentalPick(TileHost& host, const QString& tileCode);

} // namespace zf::touch
