#include "trade/rules/stock.h"

#include "data/database.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

Sql isRowOf(const QString& warehouse, const QString& goodsCode)
{
    return dgoods::stno == warehouse && dgoods::goodno == goodsCode;
}

/// False when the warehouse has no row for the goods.
bool raiseStock(const QString& warehouse, const QString& goodsCode, Decimal quantity)
{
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
    db().update(goods::table, {{date, day}}, goods::goodno == goodsCode && date < day);
}

} // namespace zf
