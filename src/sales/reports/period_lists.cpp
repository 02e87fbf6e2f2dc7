/*
 * Fetches the rows of the period lists from quotation, sales and return lines. Each function
 * builds one query from the bounds asked for, and some then adjust the rows in memory. Slip values
 * joined to lines repeat on every line of a slip, so lists that are totalled must pass
 * keepTaxOnLastLine before totalsOf. The row id ends each sort, which keeps the order of equal
 * rows fixed.
 */
#include "sales/reports/period_lists.h"

#include "services/settings/settings.h"

namespace zf {
namespace {

// The left join keeps a line whose slip is missing; its outp columns are then null.
const Sql salesLinesWithSlips = "FROM opitem LEFT JOIN outp ON outp.tradeno = opitem.tradeno";

Sql inDateOrder(const Table& lines, const DateField& date, const TextField& document)
{
    return "ORDER BY" + listOf({Sql(date), Sql(document), rowIdOf(lines)});
}

/// Slips entered in the units of the goods' packs are listed in those units.
void setLineAmounts(Records& lines)
{
    const bool inEntryUnits = settings().flag(param::slipLayout) == '6';
    for (Record& line : lines) {
        // Quantity and price change together and before the amount is taken: 24 pieces at 10
        // become 2 packs of 12 at 120, still 240.
        if (inEntryUnits)
            line.set(line::tradeqty, line[line::pqty1]).set(line::saleprice, line[line::saleprice2]);
        // In the document's currency; unlike totalsOf, no exchange rate is applied.
        line.set(listedAmount, line[line::tradeqty] * line[line::saleprice]);
    }
}

// A blank part matches any text. The part itself is not trimmed here, so callers must do it.
bool holds(const QString& text, const QString& part)
{
    return part.isEmpty() || text.trimmed().contains(part);
}

} // namespace

// Filters on the line's own columns but sorts by the quotation's customer and date.
Records quotationLines(const QuotationLinesAsked& asked)
{
    return db().query("SELECT qitem.*, quot.tax, quot.tamount, ctm.ctmname FROM qitem"
                      " LEFT JOIN quot ON quot.quotno = qitem.quotno LEFT JOIN ctm ON ctm.ctmno = qitem.ctmno" +
                      where(asked.period.covers(qitem::datadate) && asked.goods.covers(qitem::goodno) &&
                            asked.customers.covers(qitem::ctmno)) +
                      "ORDER BY" + listOf({Sql(quot::ctmno), Sql(quot::datadate), rowIdOf(qitem::table)}));
}

Records customerSalesLines(const CustomerSalesAsked& asked)
{
    // Carries its own comma, since it goes in front of the list of columns that both orders share.
    const Sql byCustomer = asked.order == SalesOrder::ByCustomer ? Sql(opitem::ctmno) + "," : Sql();
    Records lines = db().query(
        "SELECT opitem.*, outp.tax, outp.salesno, outp.amount AS iamount, outp.remark, outp.recpno AS frecpno,"
        " ctm.ctmname" +
        salesLinesWithSlips + "LEFT JOIN ctm ON ctm.ctmno = opitem.ctmno" +
        where(asked.period.covers(opitem::tradedate) && asked.customers.covers(opitem::ctmno)) + "ORDER BY" +
        byCustomer + listOf({Sql(opitem::tradedate), Sql(opitem::tradeno), rowIdOf(opitem::table)}));
    // Needed because the join puts the slip's whole tax on each of its lines.
    keepTaxOnLastLine(lines, opitem::tradeno, outp::tax);
    setLineAmounts(lines);
    return lines;
}

Records returnLines(const ReturnLinesAsked& asked)
{
    Records lines = db().query("SELECT obitem.*, outback.tax, outback.salesno, outback.remark FROM obitem"
                               " LEFT JOIN outback ON outback.tradeno = obitem.tradeno" +
                               where(asked.period.covers(obitem::tradedate) && asked.goods.covers(obitem::goodno) &&
                                     asked.customers.covers(obitem::ctmno)) +
                               inDateOrder(obitem::table, obitem::tradedate, obitem::tradeno));
    keepTaxOnLastLine(lines, obitem::tradeno, outback::tax);
    return lines;
}

// The query applies the ranges; remark and user fields are matched afterwards in memory, where all
// that are filled in must hold.
Records goodsSalesLines(const GoodsSalesAsked& asked)
{
    Records lines = db().query(
        "SELECT opitem.*, outp.amount AS iamount, outp.tax, outp.salesno, outp.udfkey1, outp.udfkey2, outp.udfkey3,"
        " outp.udfkey4, outp.udfkey5" +
        salesLinesWithSlips +
        where(asked.period.covers(opitem::tradedate) && asked.goods.covers(opitem::goodno) &&
              asked.customers.covers(opitem::ctmno)) +
        "ORDER BY" + listOf({Sql(opitem::goodno), Sql(opitem::tradedate), Sql(opitem::ctmno), rowIdOf(opitem::table)}));
    const QString remark = asked.remark.trimmed();
    lines.removeIf([&](const Record& line) {
        if (!holds(line[opitem::rem], remark))
            return true;
        // Number 0 tests udfkey1 and number 4 udfkey5; the first that fails removes the line.
        for (int number = 0; number < 5; ++number) {
            // A missing slip has blank user fields, so it never holds a text.
            if (!holds(line[outp::udfkey1.plus(number)], asked.userFields[number].trimmed()))
                return true;
        }
        return false;
    });
    // Done after the filter, so only lines that stay are computed.
    setLineAmounts(lines);
    return lines;
}

// Rounds each line before adding: with no decimals, two lines of 10.4 give 20, not 21.
LineTotals totalsOf(const Records& lines)
{
    LineTotals totals;
    for (const Record& line : lines) {
        const Decimal rate = rateOf(line, opitem::exrate);
        totals.tax += (line[outp::tax] * rate).rounded();
        totals.amount += (line[line::tradeqty] * line[line::saleprice] * rate).rounded(amountDecimals());
    }
    return totals;
}

Records representativeLines(const Bounds& period, const QString& representative)
{
    // A blank code adds no condition. A given code also drops lines without a slip, as their
    // salesno is null.
    const Sql ofRepresentative = representative.trimmed().isEmpty() ? Sql() : outp::salesno == representative;
    Records lines = db().query("SELECT opitem.*, outp.tax, outp.salesno" + salesLinesWithSlips +
                               where(period.covers(opitem::tradedate) && ofRepresentative) +
                               inDateOrder(opitem::table, opitem::tradedate, opitem::tradeno));
    keepTaxOnLastLine(lines, opitem::tradeno, outp::tax);
    return lines;
}

// The sender matches on part of the name, so one text can find several people; the rows are
// therefore split into a report for each.
std::vector<Deliveries> deliveriesBy(const DeliveriesAsked& asked)
{
    const QString sender = asked.sender.trimmed();
    Records rows;
    // Here a row is a whole slip, so its tax appears once and needs no thinning out.
    if (asked.slipsOnly) {
        rows = db().query("SELECT * FROM outp" +
                          where(asked.period.covers(outp::tradedate) && asked.customers.covers(outp::ctmno) &&
                                contains(outp::sender, sender)) +
                          inDateOrder(outp::table, outp::tradedate, outp::tradeno));
    } else {
        rows = db().query("SELECT opitem.*, outp.tax, outp.salesno, outp.sender" + salesLinesWithSlips +
                          where(asked.period.covers(opitem::tradedate) && asked.customers.covers(opitem::ctmno) &&
                                contains(outp::sender, sender)) +
                          inDateOrder(opitem::table, opitem::tradedate, opitem::tradeno));
        keepTaxOnLastLine(rows, opitem::tradeno, outp::tax);
    }
    std::vector<Deliveries> reports;
    for (Records& rowsOfOne : splitBy(std::move(rows), outp::sender)) {
        // The first row names the sender, so a part must hold at least one row.
        Deliveries& report = reports.emplace_back(rowsOfOne[0][outp::sender], std::move(rowsOfOne));
        // totalsOf needs the quantity and price of lines, which slip rows do not stand for.
        if (!asked.slipsOnly)
            report.totals = totalsOf(report.rows);
    }
    return reports;
}

Records latestSales(const Bounds& period, const Bounds& customers)
{
    // Newest first within each customer and goods; on the same day the higher row id wins.
    Records lines = db().query("SELECT * FROM opitem" +
                               where(period.covers(opitem::tradedate) && customers.covers(opitem::ctmno)) + "ORDER BY" +
                               listOf({Sql(opitem::ctmno), Sql(opitem::goodno), Sql(opitem::tradedate) + "DESC",
                                       rowIdOf(opitem::table) + "DESC"}));
    // Takes over the columns, so even an empty result has the right shape.
    Records latest(lines.shape());
    for (const Record& line : lines) {
        // Equal pairs are adjacent, so comparing with the last kept line is enough. Sales on the
        // 5th and the 2nd keep only the 5th.
        if (latest.empty() || latest.back()[opitem::ctmno] != line[opitem::ctmno] ||
            latest.back()[opitem::goodno] != line[opitem::goodno])
            latest.append(line);
    }
    return latest;
}

} // namespace zf
