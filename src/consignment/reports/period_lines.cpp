/*
 * Reads the lines of one kind of consignment document for a period, with names from the master
 * tables and three fields from the header, in a single query whose tables and keys come from a
 * PeriodLines.
 */
#include "consignment/reports/period_lines.h"

#include "data/database.h"
#include "schema/tables.h"

namespace zf {

// Placements join their header by cabino and returns by upno, but sales join by tradeno.
const PeriodLines placementLines{cabitem::table, cabinet::table, cabitem::cabino, cabinet::cabino, cabitem::datadate};
const PeriodLines returnLines{upitem::table, upob::table, upitem::upno, upob::upno, upitem::tradedate};
const PeriodLines saleLines{upoitem::table, upoi::table, upoitem::tradeno, upoi::tradeno, upoitem::tradedate};

Records periodLines(const PeriodLines& kind, const PeriodChoice& choice)
{
    const Sql lines(kind.lines);
    const Sql headers(kind.headers);
    // The cabinet and cabitem fields serve as column names here, looked up in whichever tables the
    // kind brings.
    const Field salesno = kind.headers[cabinet::salesno];
    const Field ctmno = kind.lines[cabitem::ctmno];
    const Field goodno = kind.lines[cabitem::goodno];
    // Lines print by date, then by the number that joins them to their header, then by row id.
    return db().query("SELECT" + lines + ".*, ctm.ctmname, goods.goodname," +
                      listOf({headers + ".exrate", headers + ".salesno", headers + ".curtype"}) + "FROM" + lines +
                      "LEFT JOIN ctm ON ctm.ctmno =" + Sql(ctmno) + "LEFT JOIN goods ON goods.goodno =" + Sql(goodno) +
                      "LEFT JOIN" + headers + "ON" + Sql(kind.headerKey) + "=" + Sql(kind.toHeader) +
                      where(between(kind.date, choice.from, choice.to) &&
                            between(ctmno, choice.customersFrom, choice.customersTo) &&
                            between(goodno, choice.goodsFrom, choice.goodsTo) &&
                            between(salesno, choice.representativesFrom, choice.representativesTo)) +
                      "ORDER BY" + listOf({Sql(kind.date), Sql(kind.toHeader), rowIdOf(kind.lines)}));
}

} // namespace zf
