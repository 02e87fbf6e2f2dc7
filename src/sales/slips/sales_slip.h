#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

/// Takes goods out of stock and raises what the customer owes.
const DocumentKind& salesSlips();
/// The same slips for firms that sell in other units than they keep stock in: the user types `pqty1` and `saleprice2`
/// in the sales unit `punit1`, and the stock's quantity and price are derived.
const DocumentKind& unitSalesSlips();

struct Shortage {
    QString goodsCode;
    /// Nothing when the warehouse has never had the goods.
    std::optional<Decimal> inStock;
};

/// The goods of which the slip takes more than its warehouse holds, counting what its stored version would give back.
std::vector<Shortage> shortagesOf(const Record& header, const Records& lines);

/// Writes a receipt for cash taken on a stored slip, and notes the change in its remark. Returns what is left to pay.
/// Throws Error, and then has written nothing.
Decimal collectCash(const QString& slipNumber, Decimal taken, Decimal change);

// A line of a unit slip. `pquan2` sales units are `pquan1` stock units.

/// In the firm's base-16 unit the first two decimals count sixteenths: 1.08 is one and a half.
Decimal salesQuantity(const Record& line);
/// Derives `tradeqty` and `saleprice`. The ratio is taken to five places unless it is to be exact.
enum class Ratio { FivePlaces, Exact };
void convertToStockUnit(Record& line, Ratio ratio = Ratio::FivePlaces);
/// Makes a line that was entered in the stock unit read the same as a line of a unit slip.
void sellInStockUnit(Record& line);

} // namespace zf
