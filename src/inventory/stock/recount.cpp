/*
 * Recomputes the stored stock from the document lines. ownStockMovements() and
 * tradeStockMovements() choose the lines, stockByWarehouse() nets them per warehouse and goods,
 * and recountStock() writes that result twice, to dgoods and summed to goods.
 * recountConsignmentStock() runs on a query of its own, because it needs each customer's holding.
 */
#include "inventory/stock/recount.h"

#include "data/database.h"
#include "schema/consignment_tables.h"
#include "schema/master_tables.h"

#include <map>

namespace zf {

MovementQuery ownStockMovements()
{
    return {.sources = {Movement::Sale, Movement::Purchase, Movement::PurchaseReturn, Movement::SalesReturn,
                        Movement::Placement, Movement::ConsignmentReturn, Movement::Count},
            .linesWithoutHeader = true};
}

MovementQuery tradeStockMovements()
{
    MovementQuery query = ownStockMovements();
    query.sources = {Movement::Sale, Movement::Purchase, Movement::PurchaseReturn, Movement::SalesReturn};
    return query;
}

Records stockByWarehouse(const MovementQuery& query, QDate until)
{
    // A line whose date is NULL fails this comparison, so it counts only when no date is given.
    const Sql dated = until.isValid() ? Sql("WHERE tradedate <= ?", until) : Sql();
    return db().query("SELECT stno, goodno, sum(tradeqty) AS [quantity:decimal] FROM" + movements(query) + dated +
                      "GROUP BY stno, goodno ORDER BY stno, goodno");
}

void recountStock()
{
    const Records byWarehouse = stockByWarehouse(ownStockMovements());
    // The empty condition removes all rows, so the inserts below cannot meet an old row of the
    // same pair.
    db().remove(dgoods::table, Sql());
    for (const Record& row : byWarehouse)
        db().insert(dgoods::table, {{dgoods::stno, row[dgoods::stno]},
                                    {dgoods::goodno, row[dgoods::goodno]},
                                    {dgoods::quantity, row[dgoods::quantity]}});

    // A goods item's stock is the sum over its warehouses: one reading of the years of lines serves both.
    std::map<QString, Decimal> totals;
    for (const Record& row : byWarehouse)
        totals[row[dgoods::goodno]] += row[dgoods::quantity];
    // Has to come before the loop, which reaches only goods with movements and would otherwise
    // have its totals wiped.
    db().update(goods::table, {{goods::quantity, 0}}, {});
    for (const auto& [code, quantity] : totals)
        db().update(goods::table, {{goods::quantity, quantity}}, goods::goodno == code);
}

void recountConsignmentStock()
{
    // Placements add, both other documents subtract: 10 in cabitem, 3 in upoitem and 2 in upitem
    // leave 5. Lines without a header gather under a blank customer.
    const Sql held = "SELECT coalesce(cabinet.ctmno, '') AS ctmno, cabitem.goodno, cabitem.tradeqty AS tradeqty "
                     "FROM cabitem LEFT JOIN cabinet ON cabinet.cabino = cabitem.cabino "
                     "UNION ALL SELECT coalesce(upoi.ctmno, ''), upoitem.goodno, upoitem.tradeqty * -1 FROM upoitem "
                     "LEFT JOIN upoi ON upoi.upno = upoitem.upno "
                     "UNION ALL SELECT coalesce(upob.ctmno, ''), upitem.goodno, upitem.tradeqty * -1 FROM upitem "
                     "LEFT JOIN upob ON upob.upno = upitem.upno";
    const Records sums = db().query("SELECT ctmno, goodno, sum(tradeqty) AS [tradeqty:decimal] FROM (" + held +
                                    ") GROUP BY ctmno, goodno ORDER BY ctmno, goodno");
    db().update(cgoods::table, {{cgoods::tradeqty, 0}}, {});
    for (const Record& sum : sums) {
        const Sql row = cgoods::ctmno == sum[cgoods::ctmno] && cgoods::goodno == sum[cgoods::goodno];
        // An update that changes no row means the pair has none yet, so it is inserted.
        if (db().update(cgoods::table, {{cgoods::tradeqty, sum[cgoods::tradeqty]}}, row) == 0)
            db().insert(cgoods::table, {{cgoods::ctmno, sum[cgoods::ctmno]},
                                        {cgoods::goodno, sum[cgoods::goodno]},
                                        {cgoods::tradeqty, sum[cgoods::tradeqty]}});
    }
}

} // namespace zf
