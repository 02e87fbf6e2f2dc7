/*
 * Builds the rows of the cash book for a period: a row for the balance brought forward, unless
 * that is zero, then one for each `cashi` line with the running balance. One query sums what came
 * before, a second reads the lines, and the loop carries the balance from row to row. A period
 * without lines gives no rows, even when a balance was brought forward.
 */
#include "ledger/cash/cash_book.h"

#include "data/database.h"
#include "schema/tables.h"

namespace zf::ledger {

Records cashBookRows(QDate from, QDate to)
{
    using namespace cashbook;
    Records rows(Shape{cashi::datadate, itemno, ctmno, itemname, cashi::tpricea, cashi::tpriceb, presum, cashi::rem});
    const Record opening = db().query("SELECT coalesce(sum(cashi.tpricea - cashi.tpriceb), 0) AS [balance:decimal] "
                                      "FROM cash JOIN cashi ON cashi.tradeno = cash.tradeno" +
                                      where(cash::datadate < from))[0];
    Decimal balance = opening.value("balance").toDecimal();
    // The name comes from a subquery limited to one row, so an item stored twice in `costi` does
    // not double the line.
    const Records lines = db().query(
        "SELECT cashi.*, (SELECT itemname FROM costi WHERE costi.itemno = cashi.itemno ORDER BY costi.rowid LIMIT 1) "
        "AS [itemname:text] FROM cashi" +
        where(between(cashi::datadate, from, to)) + "ORDER BY" + Sql(cashi::datadate) + "," + rowIdOf(cashi::table));
    if (lines.empty())
        return rows;
    if (!balance.isZero())
        rows.append().set(cashi::datadate, from.addDays(-1)).set(presum, balance).set(cashi::rem, "上期結餘");
    for (const Record& line : lines) {
        // From an opening 500, a line with 200 in and 50 out leaves 650.
        balance += line[cashi::tpricea] - line[cashi::tpriceb];
        rows.append()
            .set(cashi::datadate, line[cashi::datadate])
            .set(itemname, line.value("itemname"))
            .set(cashi::tpricea, line[cashi::tpricea])
            .set(cashi::tpriceb, line[cashi::tpriceb])
            .set(presum, balance)
            .set(cashi::rem, line[cashi::rem]);
    }
    return rows;
}

} // namespace zf::ledger
