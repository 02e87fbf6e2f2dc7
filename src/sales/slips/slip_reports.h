#pragma once

#include "trade/printing/document_print.h"

namespace zf {

// A stored sales slip as each of the print windows hands it to its layout.

/// By the firm's slip layout: line by line, or with a line for each goods group and price.
Report slipReport(Document slip, Prices prices);
/// Always line by line.
Report batchSlipReport(Document slip, Prices prices);
/// With the slip's remark spread over the third to fifth rows.
Report unitSlipReport(Document slip, Prices prices);
/// As a grid of colours and sizes.
Report colourSlipReport(Document slip, Prices prices);
/// A sale at the till's checkout: as a grid where the firm prints slips by colour, otherwise line by line, ten lines
/// to a page whatever the layout.
Report checkoutSlipReport(Document slip);

} // namespace zf
