#include "cashier/desk/desk_reports.h"

#include "core/big5.h"
#include "schema/master_tables.h"

namespace zf::cashier {

Records invoiceListRows(const InvoiceListAsked& asked)
{
    const Sql voided = asked.withoutVoided ? outp::outmark != 1 : Sql();
    Records rows = db().query(Sql("SELECT outp.*, ctm.ctmname, ctm.idno AS [ctmidno:text], 0 AS [ntxamount:decimal]"
                                  " FROM outp LEFT JOIN ctm ON ctm.ctmno = outp.ctmno") +
                              where(asked.dates.covers(outp::tradedate) && asked.customers.covers(outp::ctmno) &&
                                    asked.slips.covers(outp::tradeno) && asked.invoices.covers(outp::recpno) &&
                                    asked.staff.covers(outp::salesno) && outp::recpno != "" && voided) +
                              "ORDER BY" + listOf({Sql(outp::recpno), rowIdOf(outp::table)}));
    for (Record& row : rows) {
        if (row[outp::taxmark] != 2)
            continue;
        row.set(ntxamount, row[outp::tamount] - row[outp::taxamount]);
        if (asked.containedTaxPlaces) {
            const Decimal taxed = row[outp::taxamount] - row[outp::taxamount0];
            const Decimal net =
                (taxed / (Decimal(1) + row[outp::taxrate] / Decimal(100))).rounded(*asked.containedTaxPlaces);
            row.set(outp::tax, taxed - net);
        }
    }
    return rows;
}

Records dailySalesRows(const Bounds& period, const QString& staff, bool withoutVoided)
{
    const Sql ofStaff = isBlank(staff) ? Sql() : outp::salesno == staff;
    Records rows =
        db().query(Sql("SELECT outp.*, ctm.ctmname, ctm.shortname, 0 AS [backpay:decimal],"
                       " 0 AS [chkprepay:decimal], 0 AS [preamt:decimal]"
                       " FROM outp LEFT JOIN ctm ON ctm.ctmno = outp.ctmno") +
                   where(period.covers(outp::tradedate) && ofStaff && (withoutVoided ? outp::outmark != 1 : Sql())) +
                   "ORDER BY" + rowIdOf(outp::table));
    const Sql returnOfStaff = isBlank(staff) ? Sql() : outback::salesno == staff;
    const Records returns = db().query(
        Sql("SELECT outback.ctmno, ctm.ctmname, ctm.shortname, outback.tradedate, outback.tradeno,"
            " outback.tamount AS [backpay:decimal] FROM outback LEFT JOIN ctm ON ctm.ctmno = outback.ctmno") +
        where(period.covers(outback::tradedate) && returnOfStaff) + "ORDER BY" + rowIdOf(outback::table));
    rows.append(returns);
    rows.sortBy({outp::tradedate});
    return rows;
}

} // namespace zf::cashier
