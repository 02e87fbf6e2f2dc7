/*
 * Keeps the rules shared by goods windows and prints: hiding costs and converting units.
 */
#include "master/goods/goods_rules.h"

#include "schema/master_tables.h"
#include "services/session.h"

namespace zf {

Records goodsForPrint(const Sql& condition, const Sql& order)
{
    Records rows = db().select(goods::table, condition, order);
    // Zeroes the fetched rows only, not the table. A new cost field must join this list or it
    // would be printed for everyone.
    if (!session().userMaySeeCosts()) {
        using namespace goods;
        for (const DecimalField& field : {cost, scost, lastcost, artcost, mancost, manucost, oemcost, totcost, levelman,
                                          levelmau, leveloem, totlevel})
            rows.setAll(field, 0);
    }
    return rows;
}

Records conversionsOf(const QString& stockUnit)
{
    return db().select(unitchg::table, unitchg::unit == stockUnit);
}

Decimal conversionFactor(const Record& conversion)
{
    // Stock units per sales unit: 12 個 for 1 箱 gives 12.
    return conversion[unitchg::pquan1] / conversion[unitchg::pquan2].orElse(1);
}

} // namespace zf
