/*
 * Moves stock quantities in `goods` and `dgoods` together and keeps the dates of last movement.
 * StockMovement turns each document line into a signed quantity and passes it to moveStock() or
 * takeBackStock(), which share raiseStock() and differ in whether a missing warehouse row is
 * added.
 */
#include "trade/rules/stock.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "schema/trade_tables.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

Sql isRowOf(const QString& warehouse, const QString& goodsCode)
{
    return dgoods::stno == warehouse && dgoods::goodno == goodsCode;
}

/// False when the warehouse has no row for the goods.
bool raiseStock(const QString& warehouse, const QString& goodsCode, Decimal quantity)
{
    // The total in `goods` changes even if the warehouse has no row; only the second result is
    // returned, and moveStock() inserts on it.
    db().add(goods::quantity, quantity, goods::goodno == goodsCode);
    return db().add(dgoods::quantity, quantity, isRowOf(warehouse, goodsCode));
}

} // namespace

void moveStock(const QString& warehouse, const QString& goodsCode, Decimal quantity)
{
    if (!raiseStock(warehouse, goodsCode, quantity))
        db().insert(dgoods::table,
                    {{dgoods::stno, warehouse}, {dgoods::goodno, goodsCode}, {dgoods::quantity, quantity}});
}

void takeBackStock(const QString& warehouse, const QString& goodsCode, Decimal quantity)
{
    raiseStock(warehouse, goodsCode, -quantity);
}

std::optional<Decimal> stockIn(const QString& warehouse, const QString& goodsCode)
{
    const Record row = db().first(dgoods::table, isRowOf(warehouse, goodsCode));
    return row.isStored() ? std::optional(row[dgoods::quantity]) : std::nullopt;
}

void noteLastMovement(const DateField& date, const QString& goodsCode, QDate day)
{
    // The date only moves forward: a document entered late with an older day leaves it as it is.
    db().update(goods::table, {{date, day}}, goods::goodno == goodsCode && date < day);
}

Tables StockMovement::writes() const
{
    return {&goods::table, &dgoods::table};
}

void StockMovement::apply(const Document& document, int sign) const
{
    for (const Record& line : document.lines) {
        if (is.beforeEach)
            is.beforeEach(document.header, line, sign);
        const QString warehouse =
            is.warehouse == Warehouse::OfHeader ? document.header[head::stno] : line[sgitem::stno];
        // Direction is -1 or 1, so 10 going out becomes -10. Taken back, moveStock() gets -10
        // times -1, and takeBackStock() negates -10 itself; both put 10 back.
        const Decimal quantity = line[line::tradeqty] * static_cast<int>(is.direction);
        if (sign > 0 || is.takesBackIntoNewRows)
            moveStock(warehouse, line[line::goodno], quantity * sign);
        else
            takeBackStock(warehouse, line[line::goodno], quantity);
    }
}

std::shared_ptr<const Effect> movingStock(StockMovement::Description description)
{
    return std::make_shared<const StockMovement>(std::move(description));
}

} // namespace zf
