/*
 * Adds up sales and return documents into one row per customer. One local function reads both
 * tables, finding a customer's row through a shared map or appending it, and the net tax and the
 * sorting follow once both are read.
 */
#include "sales/reports/customer_totals.h"

#include "services/look_up.h"

#include <map>

namespace zf {

Records customerTotals(const CustomerTotalsAsked& asked)
{
    using namespace totals;
    Records rows(Shape{outp::ctmno, ctmname, outpamt, outptax, outbamt, outbtax, outtax, outp::tradedate, monthsec});
    // Holds each customer's index in rows, so rows must not be reordered until both tables are
    // added up.
    std::map<Value, int> places;
    const auto addUp = [&](const Table& documents, const DecimalField& amountSum, const DecimalField& taxSum) {
        const Sql inPeriod = asked.by == TotalsPeriod::Dates ? asked.dates.covers(documents[outp::tradedate])
                                                             : asked.accountMonths.covers(documents[head::monthsec]);
        const Records found =
            db().select(documents, asked.customers.covers(documents[outp::ctmno]) && inPeriod, rowIdOf(documents));
        for (const Record& document : found) {
            const QString customer = document[outp::ctmno];
            // The size before appending is the index the new row will get.
            const auto [place, isNew] = places.try_emplace(customer, rows.size());
            if (isNew) {
                rows.append()
                    .set(outp::ctmno, customer)
                    .set(ctmname, lookUp(ctm::ctmno, customer)[ctm::ctmname])
                    .set(outp::tradedate, document[outp::tradedate])
                    .set(monthsec, document[head::monthsec]);
            }
            rows[place->second].add(amountSum, document[head::amount]).add(taxSum, document[head::tax]);
        }
    };
    // Sales go first, so a customer's date and month come from a return only when it has no sale.
    addUp(outp::table, outpamt, outptax);
    addUp(outback::table, outbamt, outbtax);
    for (Record& row : rows)
        row.set(outtax, row[outptax] - row[outbtax]);
    std::ranges::stable_sort(
        rows, [](const Record& a, const Record& b) { return a.value(outp::ctmno) < b.value(outp::ctmno); });
    return rows;
}

} // namespace zf
