#pragma once

#include "touch/slip.h"
#include "touch/tile_data.h"

namespace zf::touch {

/// A line's amount, rounded on its own as the slip totals it.
Decimal lineAmount(const SlipLine& line, int amountPlaces);

struct InvoiceAmounts {
    Decimal taxable;
    Decimal zeroRate;
};

/// From each line's goods: tax-free goods add nothing, a levy that the tax leaves out comes off, zero-rate goods add to
/// both. A line whose goods are not on file counts as taxed. Throws RemoteFailure.
InvoiceAmounts invoiceAmountsByGoods(TileData& data, const Slip& slip, int amountPlaces);

} // namespace zf::touch
