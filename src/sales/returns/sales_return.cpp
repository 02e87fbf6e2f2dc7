#include "sales/returns/sales_return.h"

#include "trade/rules/stock.h"

namespace zf {

const DocumentKind& salesReturns()
{
    static const DocumentKind kind(
        {.header = views::outpback_v,
         .lines = views::obitem_v,
         .party = customers(),
         .date = outback::tradedate,
         .numbering = {.scheme = param::salesReturnNumbering,
                       .head = param::salesReturnHead,
                       .key = outback::tradeno,
                       .serialCounter = stseqno::outbseqno,
                       .periodCounter = obseqno::seqno,
                       .lastScheme = Numbering::Scheme::DailyShort},
         .tax = {},
         .effects = {movingStock({.direction = StockMovement::Direction::In})},
         // A line keeps its number; one that never got a number is dropped before the totals.
         .renumbersLines = false,
         .dropsUnnumberedLines = true});
    return kind;
}

} // namespace zf
