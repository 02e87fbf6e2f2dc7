/*
 * Reads the consignment stock by customer and goods in one query, with the conditions built up
 * from the choice and the names joined from the master tables.
 */
#include "consignment/reports/counter_stock.h"

#include "data/database.h"
#include "schema/tables.h"

namespace zf {

Records counterStock(const CounterStockChoice& choice)
{
    Sql condition = between(cgoods::goodno, choice.goodsFrom, choice.goodsTo) &&
                    between(cgoods::ctmno, choice.customersFrom, choice.customersTo);
    // Trimming only decides whether to filter at all; the kind itself is compared as given.
    if (!choice.kind.trimmed().isEmpty())
        condition = condition && Sql("coalesce(goods.kindno, '') = ?", choice.kind);
    // Only an exact zero is left out, so negative stock still shows.
    if (choice.leavesOutZero)
        condition = condition && cgoods::tradeqty != 0;
    const bool byCustomer = choice.order == CounterStockChoice::Order::ByCustomer;
    // The row id comes last to give rows with equal codes a fixed order.
    return db().query(
        "SELECT cgoods.*, goods.goodname, coalesce(goods.kindno, '') AS [kindno:text], goods.scost, goods.cost, goods.unit, "
        "goods.safeqty, goods.stopmark, goods.pquan1, goods.pquan2, goods.gwunit, goods.punit1, goods.punit2, "
        "goods.sgroupno, ctm.ctmname FROM cgoods LEFT JOIN goods ON goods.goodno = cgoods.goodno "
        "LEFT JOIN ctm ON ctm.ctmno = cgoods.ctmno" +
        where(condition) + "ORDER BY" +
        (byCustomer ? listOf({cgoods::ctmno, cgoods::goodno}) : listOf({cgoods::goodno, cgoods::ctmno})) + "," +
        rowIdOf(cgoods::table));
}

} // namespace zf
