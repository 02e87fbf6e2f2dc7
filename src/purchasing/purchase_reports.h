#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

// The rows of the purchase reports.

/// Which rows of that table are chosen, on its own fields.
using Chosen = std::function<Sql(const Table&)>;

/// Every field of `poitem`, by requisition and date.
Records requisitionLines(const Sql& chosen);

/// Every field of the lines, with `supname`, `goodname`, the goods' unit as `gunit`, and `tax` of the document.
/// By date and document, each document's tax on its last line only; by goods code, date and supplier, on every line.
enum class LineOrder { ByDate, ByGoods };
Records documentLines(const DocumentKind& kind, const Chosen& chosen, LineOrder order);

/// One row per goods item, in code order, with `tradeqty`, `pqty1`, `pqty2`, `pqty4` and the home currency amount in
/// `saleprice` added up. With `returnsToo`, the return lines so chosen count against the purchases.
Records totalsByGoods(const Chosen& chosen, bool returnsToo);

/// One row per supplier, in code order: `inpamt` and `inptax` of its purchases, `inpbamt` and `inpbtax` of its
/// returns, and `intax` the one tax less the other. The headers are chosen.
Records totalsBySupplier(const Chosen& chosen);

} // namespace zf
