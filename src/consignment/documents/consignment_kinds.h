#pragma once

#include "sales/slips/sales_slip.h"
#include "trade/rules/document_kind.h"

namespace zf {

// The three documents of goods at customers' counters. What a customer's counter holds is `cgoods.tradeqty`: a
// placement raises it and lowers own stock, a sale lowers it and writes a sales slip, a return lowers it and raises
// own stock.

/// Its accessory lines `cabitembl` move both stocks by their sign, and a line that refills a sale line raises that
/// line's `shipqty`.
const DocumentKind& placements();
/// Raises `upbqty` of the distribution line that a line names.
const DocumentKind& consignmentReturns();
/// Writes the sales slip `tradeno` (`stmark` 1, `upno` the sale), which only the sale may change.
const DocumentKind& consignmentSales();

/// How the sale's slips are numbered: as every other sales slip.
const Numbering::Kind& consignmentSlipNumbering();

/// The goods of which the lines, summed per goods, take more than is there, counting what the stored version of
/// the document gives back. Empty when the firm does not check this kind.
std::vector<Shortage> consignmentShortages(const DocumentKind& kind, const Record& header, const Records& lines);
/// "S 目前A的庫存數為3不足"
QString shortageMessage(const Shortage& shortage);

} // namespace zf
