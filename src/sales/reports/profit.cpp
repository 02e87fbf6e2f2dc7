/*
 * Values sales and return lines and sums them by goods, customer or representative. Each report
 * reads its lines through the shared joins, brings returns in with negated quantities so that they
 * lower the sums, and runs the profit rule before grouping. The rule overwrites `saleprice` and
 * `saleprice2` with amounts, so it may run only once on a line, and the grouping relies on those
 * amounts. Customers and representatives are ranked besides, with percentages from the finished
 * totals.
 */
#include "sales/reports/profit.h"

#include "services/settings/settings.h"

#include <functional>

namespace zf {
namespace {

// Both joins below put their document's `taxrate` under this name, so one reader serves sales and
// returns.
constexpr DecimalField documentTaxRate{"taxrate2", type::decimal(10, 4)};
/// The goods' unit cost now.
constexpr DecimalField currentCost{"goodscost", type::decimal(14, 4)};

enum TaxKind { TaxAdded = 1, TaxIncluded = 2 };

const Sql withDocumentsAndGoods = "outp.taxrate AS taxrate2, outp.taxmark, outp.salesno, outp.sender, goods.supno,"
                                  " goods.cost AS goodscost FROM opitem"
                                  " LEFT JOIN outp ON outp.tradeno = opitem.tradeno"
                                  " LEFT JOIN goods ON goods.goodno = opitem.goodno";
const Sql returnsWithDocumentsAndGoods = "outback.taxrate AS taxrate2, outback.taxmark, outback.salesno, goods.supno,"
                                         " goods.cost AS goodscost FROM obitem"
                                         " LEFT JOIN outback ON outback.tradeno = obitem.tradeno"
                                         " LEFT JOIN goods ON goods.goodno = obitem.goodno";

// The row id settles the order of lines with the same code, and with it which row lends a group
// its other fields in summedBy.
Records salesLines(const Sql& condition, const Sql& order)
{
    return db().query("SELECT opitem.*," + withDocumentsAndGoods + where(condition) + "ORDER BY" +
                      listOf({order, rowIdOf(opitem::table)}));
}

/// Negated, at the unit cost the report gives them.
Records returnedLines(const Sql& condition, const Sql& order, const std::function<Decimal(const Record&)>& unitCost)
{
    Records lines = db().query("SELECT obitem.*," + returnsWithDocumentsAndGoods + where(condition) + "ORDER BY" +
                               listOf({order, rowIdOf(obitem::table)}));
    // A return of 3 becomes -3, which turns both its sales and its cost negative in profitOf.
    for (Record& line : lines)
        line.set(line::tradeqty, -line[line::tradeqty]).set(line::cost, unitCost(line));
    return lines;
}

Decimal lineCostOrCurrent(const Record& line)
{
    return line[line::cost].orElse(line[currentCost]);
}

/// The goods code that carries whole-slip discounts is left out; its shares are on the other lines.
void dropDiscountGoods(Records& lines)
{
    // Without the empty test, an unset code would remove the lines that have no goods code.
    const QString discountGoods = settings().text(param::discountGoods).trimmed();
    if (!discountGoods.isEmpty())
        lines.removeIf([&](const Record& line) { return line[line::goodno] == discountGoods; });
}

/// Each line at its own document's rate when the firm keeps rates on documents.
Decimal taxRateOf(const Record& line)
{
    // A document rate of 0 counts as 5, the rate that also holds for all lines when the setting is
    // off.
    return settings().on(param::useCustomTaxRate) ? line[documentTaxRate].orElse(5) : Decimal(5);
}

enum class Discounts { TakenOff, Ignored };

void applyProfitRule(Records& lines, Discounts discounts)
{
    for (Record& line : lines) {
        // Return lines are read through the sales fields too; a row without the discount field has
        // no discount.
        const SalesAndCost values = profitOf({
            .quantity = line[line::tradeqty],
            .price = line[line::saleprice],
            .unitCost = line[line::cost],
            .exchangeRate = rateOf(line, opitem::exrate),
            .discount =
                discounts == Discounts::TakenOff && line.has(opitem::disprice) ? line[opitem::disprice] : Decimal(),
            .taxmark = line[outp::taxmark],
            .taxRate = taxRateOf(line),
        });
        line.set(line::saleprice, values.sales).set(line::saleprice2, values.cost);
    }
}

void sortBy(Records& rows, const Field& code)
{
    std::ranges::stable_sort(rows, [&](const Record& a, const Record& b) { return a.value(code) < b.value(code); });
}

/// 0 when either is 0; positive only when both are.
Decimal percentage(Decimal part, Decimal base)
{
    if (part.isZero() || base.isZero())
        return 0;
    const Decimal size = (part / base).abs() * 100;
    // The sign comes from the operands, not the quotient: -20 against -100 gives -20, where the
    // plain quotient would give 20.
    return part > 0 && base > 0 ? size : -size;
}

/// Groups the valued lines by the code, ranks them and gives each its percentages.
RankedProfit ranked(const Records& lines, const Field& code, ProfitRanking ranking)
{
    using line::saleprice, line::saleprice2;
    RankedProfit result{summedBy(lines, {code}, {saleprice, saleprice2}), {}};
    Records& rows = result.rows;
    sortBy(rows, code);
    ProfitTotals& totals = result.totals;
    const int places = amountDecimals();
    for (const Record& row : rows) {
        // Rounded row by row, so that the totals agree with the rounded figures of the rows.
        totals.sales += row[saleprice].rounded(places);
        totals.cost += row[saleprice2].rounded(places);
        totals.profit += (row[saleprice] - row[saleprice2]).rounded(places);
    }
    // Needs the totals complete. Sales of 200 and cost of 150, with a total cost of 600 and a
    // total profit of 100, give 25, 8.33 and 50.
    for (Record& row : rows) {
        const Decimal profit = row[saleprice] - row[saleprice2];
        row.set(line::pqty1, percentage(profit, row[saleprice]))
            .set(line::pqty2, percentage(profit, totals.cost))
            .set(line::pqty4, percentage(profit, totals.profit));
    }
    // A row of returns alone, with sales and cost below zero, is placed by its loss as if it were a profit.
    const auto profitKey = [](const Record& row) {
        // Sorted ascending, so the largest profit must give the smallest key: 200 against 150
        // gives -50. Sales of -100 with a cost of -80 give -20, the place of a profit of 20.
        const Decimal sales = row[saleprice];
        const Decimal cost = row[saleprice2];
        return sales < 0 && cost < 0 ? sales - cost : cost - sales;
    };
    if (ranking == ProfitRanking::ByProfit)
        std::ranges::stable_sort(rows, std::less{}, profitKey);
    else
        std::ranges::stable_sort(rows, std::greater{}, [](const Record& row) { return row[line::pqty1]; });
    return result;
}

} // namespace

SalesAndCost profitOf(const ProfitLine& line)
{
    const int places = amountDecimals();
    const bool withTax = settings().on(param::statisticsIncludeTax);
    const Decimal sales = line.quantity * line.price * line.exchangeRate;
    const Decimal cost = line.quantity * line.unitCost * line.exchangeRate;
    const Decimal taxFactor = 1 + line.taxRate / 100;
    // Two at 105 with tax of 5 per cent included and a discount of 10 give 210 / 1.05 - 10 = 190;
    // the cost is not divided.
    if (!withTax && line.taxmark == TaxIncluded)
        return {(sales / taxFactor - line.discount).rounded(places), cost.rounded(places)};
    // Two at 100, cost 60, at 5 per cent become sales of 210 and a cost of 126 before any
    // discount.
    if (withTax && line.taxmark == TaxAdded)
        return {(sales * taxFactor - line.discount).rounded(places), (cost * taxFactor).rounded(places)};
    return {(sales - line.discount).rounded(places), cost.rounded(places)};
}

Records goodsProfit(const GoodsProfitAsked& asked)
{
    Records lines =
        salesLines(asked.goods.covers(opitem::goodno) && asked.period.covers(opitem::tradedate), opitem::goodno);
    Records returns = returnedLines(asked.goods.covers(obitem::goodno) && asked.period.covers(obitem::tradedate),
                                    obitem::goodno, lineCostOrCurrent);
    dropDiscountGoods(lines);
    dropDiscountGoods(returns);
    applyProfitRule(lines, Discounts::TakenOff);
    applyProfitRule(returns, Discounts::TakenOff);
    lines.append(returns);

    const QString supplier = asked.mainSupplier.trimmed();
    if (!supplier.isEmpty())
        lines.removeIf([&](const Record& line) { return line[goods::supno] != supplier; });

    Records rows = summedBy(lines, {line::goodno}, {line::saleprice, line::tradeqty, line::saleprice2});
    sortBy(rows, line::goodno);
    // The average comes after returns: a cost of 120 over a net 8 is 15. A net quantity of 0
    // divides by 1 and leaves the cost amount itself.
    for (Record& row : rows)
        row.set(line::cost, (row[line::saleprice2] / row[line::tradeqty].orElse(1)).rounded(priceDecimals()));
    return rows;
}

RankedProfit customerProfit(const CustomerProfitAsked& asked)
{
    Records lines =
        salesLines(asked.customers.covers(opitem::ctmno) && asked.period.covers(opitem::tradedate), opitem::ctmno);
    // The stored cost is rounded before the test, so one that rounds to 0 also falls back to the
    // current cost. The returns join before the discount goods are dropped, so one call covers
    // both.
    lines.append(returnedLines(
        asked.customers.covers(obitem::ctmno) && asked.period.covers(obitem::tradedate), obitem::ctmno,
        [](const Record& line) { return line[line::cost].rounded(priceDecimals()).orElse(line[currentCost]); }));
    dropDiscountGoods(lines);
    applyProfitRule(lines, Discounts::TakenOff);
    return ranked(lines, opitem::ctmno, asked.ranking);
}

RankedProfit representativeProfit(const RepresentativeProfitAsked& asked)
{
    Records lines = salesLines(asked.representatives.covers(outp::salesno) && asked.period.covers(opitem::tradedate),
                               outp::salesno);
    if (asked.withReturns) {
        // Returns are costed at the goods' current cost here, whatever their lines hold.
        lines.append(
            returnedLines(asked.representatives.covers(outback::salesno) && asked.period.covers(obitem::tradedate),
                          outback::salesno, [](const Record& line) { return line[currentCost]; }));
    }
    // Here the discount goods count as ordinary lines.
    applyProfitRule(lines, Discounts::Ignored);
    return ranked(lines, outp::salesno, asked.ranking);
}

} // namespace zf
