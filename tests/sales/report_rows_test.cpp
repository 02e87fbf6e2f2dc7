/*
 * Saves slips, returns and quotations on chosen dates, calls the report functions directly without
 * a window, and compares their rows as texts joined by '|'. A field modifier passed to sellOn() or
 * takeBackOn() changes the header before it is saved, and some tests then alter stored lines in
 * the database to get values that saving would not give. The tests show how each report selects,
 * orders, nets, rounds and totals, and which settings change that. Document numbers follow the
 * order of saving, not the dates, so the two orders can be told apart.
 */
#include "sales/report_test.h"
#include "sales/reports/customer_totals.h"
#include "sales/reports/goods_totals.h"
#include "sales/reports/period_lists.h"
#include "sales/reports/picking_sheets.h"
#include "sales/reports/profit.h"

namespace zf::test {
namespace {

using ReportRows = ReportTest;

TEST_F(ReportRows, EachSlipsTaxStandsOnItsLastLineInTheChosenOrder)
{
    // The tax comes on top of the prices. S00001 has 100 + 200 + 200 = 500 and so a tax of 25,
    // shown on its last line with 0 on the others; a plain sum over the rows then counts it once.
    const Header added = withField(head::taxmark, static_cast<int>(TaxKind::Added));
    sellOn({2024, 5, 3}, "C1", {{"A", 1, 100}, {"A", 2, 100}, {"B", 1, 200}}, added);
    // Saved second but dated first, so S00002 leads the list by date and ends the one by customer.
    sellOn({2024, 5, 2}, "C2", {{"A", 1, 100}}, added);
    sellOn({2024, 5, 4}, "C1", {{"B", 1, 40}}, added);
    const std::vector<Field> shown{opitem::tradeno, opitem::ctmno, opitem::goodno, outp::tax, listedAmount};
    EXPECT_THAT(textsOf(customerSalesLines({may(), all(), SalesOrder::ByDate}), shown),
                ElementsAre("S00002|C2|A|5|100", "S00001|C1|A|0|100", "S00001|C1|A|0|200", "S00001|C1|B|25|200",
                            "S00003|C1|B|2|40"));
    EXPECT_THAT(textsOf(customerSalesLines({may(), all(), SalesOrder::ByCustomer}), shown),
                ElementsAre("S00001|C1|A|0|100", "S00001|C1|A|0|200", "S00001|C1|B|25|200", "S00003|C1|B|2|40",
                            "S00002|C2|A|5|100"));
    EXPECT_THAT(
        textsOf(customerSalesLines({days({2024, 5, 3}, {2024, 5, 3}), {"C2", "C2"}, SalesOrder::ByDate}), shown),
        IsEmpty());
}

TEST_F(ReportRows, SlipsEnteredInPacksAreListedInPacks)
{
    Document slip = documentOf(salesSlips(), "C1", {{"A", 24, 25}});
    // 2 packs at 300 come to the same 600 as 24 pieces at 25, so the amount must not change with
    // the unit shown.
    slip.lines[0].set(line::pqty1, 2).set(line::saleprice2, 300);
    salesSlips().save(slip);
    const std::vector<Field> shown{line::tradeqty, line::saleprice, listedAmount};
    EXPECT_THAT(textsOf(customerSalesLines({may(), all()}), shown), ElementsAre("24|25|600"));
    // The slip is already saved: the layout setting only decides which pair of quantity and price
    // the reports read.
    settings().set(param::slipLayout, '6');
    EXPECT_THAT(textsOf(customerSalesLines({may(), all()}), shown), ElementsAre("2|300|600"));
    EXPECT_THAT(textsOf(goodsSalesLines({may(), all(), all()}), shown), ElementsAre("2|300|600"));
}

TEST_F(ReportRows, TheGoodsDetailKeepsTheLinesThatHoldTheTexts)
{
    Document slip = documentOf(salesSlips(), "C1", {{"A", 1, 10}, {"A", 2, 10}, {"B", 3, 10}});
    slip.lines[0].set(line::rem, "深紅色");
    slip.lines[2].set(line::rem, "紅");
    slip.header.set(outp::udfkey2, "Express");
    salesSlips().save(slip);
    sellOn(today(), "C2", {{"A", 4, 10}}, withField(outp::udfkey2, "express"));

    // The remark and the second user field go in as typed; empty texts do not narrow the list.
    const auto kept = [](const QString& remark, const QString& secondField = {}) {
        GoodsSalesAsked asked{may(), all(), all(), remark, {}};
        asked.userFields[1] = secondField;
        return textsOf(goodsSalesLines(asked), {line::goodno, line::tradeqty});
    };
    EXPECT_THAT(kept(""), ElementsAre("A|1", "A|2", "A|4", "B|3"));
    // The blanks around the text are ignored, and it may stand anywhere in the remark, as in 深紅色.
    EXPECT_THAT(kept(" 紅 "), ElementsAre("A|1", "B|3"));
    // Case counts: "Exp" finds "Express" but not the "express" of C2's slip. All three lines of
    // the slip would match, since the field belongs to the header.
    EXPECT_THAT(kept("", "Exp"), ElementsAre("A|1", "A|2", "B|3"));
    // Both conditions have to hold. Only C2's slip has "exp", and its line has no remark.
    EXPECT_THAT(kept("紅", "exp"), IsEmpty());
}

TEST_F(ReportRows, ReturnsOfAPeriodRunOverTheYearsEnd)
{
    settings().set(param::dateStyle, '3');
    // Saved first but dated last, so R00001 comes after R00002 in the list. The return of 30
    // November, R00003, lies before the period.
    takeBackOn({2025, 1, 2}, "C1", {{"A", 1, 100}, {"B", 1, 100}});
    takeBackOn({2024, 12, 30}, "C2", {{"A", 2, 100}});
    takeBackOn({2024, 11, 30}, "C2", {{"A", 2, 100}});
    // R00001 has 200 in goods and a tax of 10, again on its last line only.
    EXPECT_THAT(textsOf(returnLines({days({2024, 12, 1}, {2025, 1, 31}), all(), all()}),
                        {obitem::tradeno, obitem::goodno, outback::tax}),
                ElementsAre("R00002|A|10", "R00001|A|0", "R00001|B|10"));
    EXPECT_THAT(textsOf(returnLines({days({2024, 12, 1}, {2025, 1, 31}), all(), {"B", "B"}}), {obitem::tradeno}),
                ElementsAre("R00001"));
}

TEST_F(ReportRows, QuotationsKeepTheirTaxOnEveryLine)
{
    // Both lines of this quotation show the full 10, unlike the lines of a slip, so adding up the
    // column would count the tax twice. The other quotation has 5% of 50, 2.5 rounded to 3.
    save(quotations(), {2024, 5, 3}, "C2", {{"A", 1, 100}, {"B", 1, 100}});
    save(quotations(), {2024, 5, 9}, "C1", {{"A", 1, 50}});
    EXPECT_THAT(textsOf(quotationLines({may(), all(), all()}), {qitem::ctmno, qitem::goodno, quot::tax, ctm::ctmname}),
                ElementsAre("C1|A|3|永豐行", "C2|A|10|大同商號", "C2|B|10|大同商號"));
}

TEST_F(ReportRows, RepresentativeTotalsCountEachTaxOnceAtItsRate)
{
    // The rate of 30.5 applies to amount and tax alike: 200 × 30.5 = 6100 and 10 × 30.5 = 305. The
    // rows still show the tax before conversion.
    const auto foreign = [](Record& header) {
        header.set(head::exrate, 30.5_d).set(head::salesno, "R1").set(head::taxmark, static_cast<int>(TaxKind::Added));
    };
    sellOn(today(), "C1", {{"A", 1, 100}, {"B", 1, 100}}, foreign);
    sellOn(today(), "C2", {{"A", 3, 10}}, withField(head::salesno, "R2"));
    const Records mine = representativeLines(may(), "R1");
    EXPECT_THAT(textsOf(mine, {outp::tax}), ElementsAre("0", "10"));
    const LineTotals totals = totalsOf(mine);
    EXPECT_EQ(totals.tax, 305);
    EXPECT_EQ(totals.amount, 6100);
    // An empty representative takes the lines of everyone: two of R1 and one of R2.
    EXPECT_EQ(representativeLines(may(), "").size(), 3);
}

TEST_F(ReportRows, EachDeliveryPersonGetsAReportOfTheirOwn)
{
    sellOn(today(), "C1", {{"A", 1, 100}}, withField(outp::sender, "王小明"));
    sellOn(today(), "C1", {{"A", 1, 100}, {"B", 1, 200}}, withField(outp::sender, "老王"));
    sellOn(today(), "C2", {{"B", 1, 100}});
    sellOn(today(), "C2", {{"A", 2, 100}}, withField(outp::sender, "李四"));
    // Each report becomes "sender|rows|amount|tax", in the order in which deliveriesBy() returns
    // them.
    const auto reports = [](const QString& sender, bool slipsOnly) {
        QStringList found;
        for (const Deliveries& report : deliveriesBy({may(), all(), sender, slipsOnly}))
            found << QString("%1|%2|%3|%4")
                         .arg(report.sender)
                         .arg(report.rows.size())
                         .arg(report.totals.amount.toString())
                         .arg(report.totals.tax.toString());
        return found;
    };
    // The slip without a delivery person gets a report too, and it comes first. The names do not
    // follow Unicode order, which would put 李 (U+674E) before 王 (U+738B).
    EXPECT_THAT(reports("", false), ElementsAre("|1|100|5", "王小明|1|100|5", "老王|2|300|15", "李四|1|200|10"));
    // The text may stand anywhere in the name, so 王 finds 王小明 and 老王.
    EXPECT_THAT(reports("王", false), ElementsAre("王小明|1|100|5", "老王|2|300|15"));
    // With slips only, 老王's two lines become one row for their slip, and the totals stay at 0.
    EXPECT_THAT(reports("王", true), ElementsAre("王小明|1|0|0", "老王|1|0|0"));
    EXPECT_THAT(reports("張", false), IsEmpty());
}

TEST_F(ReportRows, TheLatestSaleOfEachGoodsGivesItsPrice)
{
    sellOn({2024, 3, 3}, "C1", {{"A", 5, 100}, {"B", 1, 250}});
    sellOn({2024, 3, 20}, "C1", {{"A", 2, 95}});
    // The sale at 90 is later than all others but lies outside March, so the price for C1 is the
    // 95 of 20 March. Customers are kept apart: C2 has its own price for A.
    sellOn({2024, 4, 2}, "C1", {{"A", 2, 90}});
    sellOn({2024, 3, 10}, "C2", {{"A", 1, 99}});
    EXPECT_THAT(textsOf(latestSales(days({2024, 3, 1}, {2024, 3, 31}), all()),
                        {opitem::ctmno, opitem::goodno, opitem::saleprice, opitem::tradeqty, opitem::tradedate}),
                ElementsAre("C1|A|95|2|2024-03-20", "C1|B|250|1|2024-03-03", "C2|A|99|1|2024-03-10"));
}

TEST_F(ReportRows, TheProfitRuleTakesTaxAndDiscountAsTheFirmCountsThem)
{
    // One case: whether statistics include the tax, how the document is taxed, and the sales and
    // cost expected.
    struct Case {
        bool withTax;
        TaxKind kind;
        Decimal sales, cost;
    };
    // 3 at 70 with a rate of 2 is 420 in sales and, at a unit cost of 35, 210 in cost; the discount share is 20.
    for (const Case& given : {Case{false, TaxKind::Included, 380, 210},
                              {false, TaxKind::Added, 400, 210},
                              {false, TaxKind::Exempt, 400, 210},
                              {true, TaxKind::Added, 421, 221},
                              {true, TaxKind::Included, 400, 210}}) {
        settings().set(param::statisticsIncludeTax, given.withTax);
        // The discount share comes off after the tax is settled. Included tax is taken out first,
        // 420 / 1.05 − 20 = 380; added tax is put on first, 420 × 1.05 − 20 = 421. The cost never
        // loses the discount, but it does take the added tax: 210 × 1.05 = 220.5, rounded to 221.
        const SalesAndCost values = profitOf({3, 70, 35, 2, 20, static_cast<int>(given.kind), 5});
        EXPECT_EQ(values.sales, given.sales) << given.withTax << static_cast<int>(given.kind);
        EXPECT_EQ(values.cost, given.cost) << given.withTax << static_cast<int>(given.kind);
    }
    settings().set(param::statisticsIncludeTax, true);
    // A negative quantity keeps its sign through the tax: −100 with 10% on top is −110.
    EXPECT_EQ(profitOf({-1, 100, 60, 1, 0, 1, 10}).sales, -110);
}

TEST_F(ReportRows, GoodsProfitNetsTheReturnsAndDropsTheDiscountGoods)
{
    // D is the discount goods, so its line of −50 appears in no row of the report.
    settings().set(param::discountGoods, "D");
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::cost, goods::supno},
                    {{"D", "折讓", 0, ""}, {"E", "手套", 30, "V1"}});
    db().update(goods::table, {{goods::supno, "V1"}}, goods::goodno == "A");
    sellOn(today(), "C1", {{"A", 3, 100}, {"B", 2, 250}, {"D", 1, -50}, {"E", 1, 40}}, taxFree());
    db().update(opitem::table, {{opitem::disprice, 10}}, opitem::goodno == "A");
    // The recorded costs of E are cleared on both the sale and the return. The expected −30 shows
    // that they differ: the sale counts at 0, the return at the 30 of the goods record.
    db().update(opitem::table, {{opitem::cost, 0}}, opitem::goodno == "E");
    takeBackOn(today(), "C2", {{"B", 2, 250}}, taxFree());
    takeBackOn(today(), "C2", {{"E", 1, 40}}, taxFree());
    db().update(obitem::table, {{obitem::cost, 0}}, obitem::goodno == "E");

    const std::vector<Field> shown{line::goodno, line::tradeqty, line::saleprice, line::saleprice2, line::cost};
    // A: 300 less the discount share of 10, at the average cost of 60 recorded on the line.
    EXPECT_THAT(textsOf(goodsProfit({all(), may(), ""}), shown),
                ElementsAre("A|3|290|180|60", "B|0|0|0|0", "E|0|0|-30|-30"));
    // Only A, updated above, and E belong to supplier V1.
    EXPECT_THAT(textsOf(goodsProfit({all(), may(), "V1"}), {line::goodno}), ElementsAre("A", "E"));
    EXPECT_TRUE(goodsProfit({{"X", "Z"}, may(), ""}).empty());
}

// Gives code, sales, cost and three percentages of the profit. For C1 in the next test, with a
// profit of 40, they are 40 / 100 of its own sales = 40, 40 / 50 of the cost of all customers =
// 80, and 40 / 40 of the profit of all = 100.
QStringList profitRows(const RankedProfit& ranked, const Field& code)
{
    return textsOf(ranked.rows, {code, line::saleprice, line::saleprice2, line::pqty1, line::pqty2, line::pqty4});
}

TEST_F(ReportRows, CustomersRankByProfitAndAReturnOnlyCustomerByItsLoss)
{
    sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C3", "三商"}, {"C4", "四維"}});
    sellOn(today(), "C1", {{"A", 1, 100}}, taxFree());    // 100 at 60: profit 40
    sellOn(today(), "C2", {{"A", 1, 80}}, taxFree());     // 80 at 60: profit 20
    takeBackOn(today(), "C3", {{"A", 1, 80}}, taxFree()); // back at 60: -80 and -60, a loss of 20
    takeBackOn(today(), "C4", {{"A", 1, 10}}, taxFree());
    // The cost of 10.4 is rounded to 10, so that C4 ends with a profit of exactly 0.
    db().update(obitem::table, {{obitem::cost, 10.4_d}}, obitem::ctmno == "C4");
    // Totals: sales 100 + 80 - 80 - 10 = 90, cost 60 + 60 - 60 - 10 = 50, profit 40.
    const RankedProfit byProfit = customerProfit({all(), may(), ProfitRanking::ByProfit});
    // C3's loss of 20 on sales of −80 shows as a margin of −25: the percentage keeps the sign of
    // the profit, where dividing two negatives would make it positive.
    EXPECT_THAT(profitRows(byProfit, opitem::ctmno),
                ElementsAre("C1|100|60|40|80|100", "C2|80|60|25|40|50", "C3|-80|-60|-25|-40|-50", "C4|-10|-10|0|0|0"));
    EXPECT_EQ(byProfit.totals.sales, 90);
    EXPECT_EQ(byProfit.totals.cost, 50);
    EXPECT_EQ(byProfit.totals.profit, 40);
    // By margin C4 with 0 still stands above C3 with −25.
    EXPECT_THAT(textsOf(customerProfit({all(), may(), ProfitRanking::ByMargin}).rows, {opitem::ctmno}),
                ElementsAre("C1", "C2", "C4", "C3"));
}

TEST_F(ReportRows, RepresentativesCountReturnsOnlyWhenAskedAndAtTheCostOfNow)
{
    // Making A the discount goods shows that this report, unlike the one by goods, does not drop
    // it.
    settings().set(param::discountGoods, "A");
    const Header r1 = [](Record& header) {
        header.set(head::salesno, "R1").set(head::taxmark, static_cast<int>(TaxKind::Exempt));
    };
    sellOn(today(), "C1", {{"A", 2, 100}}, r1);
    sellOn(today(), "C2", {{"B", 1, 300}}, withField(head::salesno, "R9"));
    takeBackOn(today(), "C2", {{"A", 1, 100}}, r1);
    // The empty condition changes every return line. The recorded cost of 1 must have no effect:
    // with returns the cost goes from 120 to 60, which takes A at its present 60.
    db().update(obitem::table, {{obitem::cost, 1}}, {});
    // The discount share of 50 must not show either; the sales stay at 2 × 100 = 200.
    db().update(opitem::table, {{opitem::disprice, 50}}, {});
    // The profit of 80 is 40% of the sales of 200 and 66.667% of the cost of 120. R1 is the only
    // one in the range and so has 100% of the profit.
    EXPECT_THAT(profitRows(representativeProfit({{"R1", "R1"}, may(), ProfitRanking::ByProfit, false}), outp::salesno),
                ElementsAre("R1|200|120|40|66.667|100"));
    EXPECT_THAT(profitRows(representativeProfit({{"R1", "R1"}, may(), ProfitRanking::ByProfit, true}), outp::salesno),
                ElementsAre("R1|100|60|40|66.667|100"));
}

TEST_F(ReportRows, UnderDocumentRatesEachLineTakesItsOwn)
{
    settings().set(param::statisticsIncludeTax, true);
    // Builds a header modifier; the rate is captured by value because the inner function outlives
    // the call.
    const auto atRate = [](int rate) {
        return [rate](Record& header) {
            header.set(head::taxmark, static_cast<int>(TaxKind::Added)).set(head::taxrate, rate);
        };
    };
    sellOn(today(), "C1", {{"A", 1, 100}}, atRate(10));
    sellOn(today(), "C2", {{"A", 1, 100}}, atRate(0));
    const auto sales = [] { return textsOf(customerProfit({all(), may()}).rows, {opitem::ctmno, line::saleprice}); };
    // Without the setting the documents' rates are ignored, and both take the firm's 5%.
    EXPECT_THAT(sales(), ElementsAre("C1|105", "C2|105"));
    settings().set(param::useCustomTaxRate, true);
    // Now C1 takes its own 10%, while a rate of 0 on the document falls back to the firm's 5%.
    EXPECT_THAT(sales(), ElementsAre("C1|110", "C2|105"));
}

TEST_F(ReportRows, GoodsTotalsNetTheReturnsAndRankThem)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::unit, goods::cost, goods::scost},
                    {{"E", "手套", "雙", 30, 25}});
    // At a rate of 2 A counts 600 and B 500; the next sale adds 100 and 250, which makes 700 and
    // 750.
    sellOn(today(), "C1", {{"A", 3, 100}, {"B", 1, 250}}, withField(head::exrate, 2));
    sellOn(today(), "C2", {{"A", 1, 100}, {"B", 1, 250}});
    takeBackOn(today(), "C1", {{"B", 2, 250}, {"E", 1, 40}});
    GoodsTotalsAsked asked{may(), all(), all(), all(), false, false};
    const std::vector<Field> shown{line::goodno, line::tradeqty, goodsAmount, quantityRank, goods::goodname};
    EXPECT_THAT(textsOf(goodsTotals(asked), shown), ElementsAre("A|4|700|0|棉襪", "B|2|750|0|圍巾"));
    // The return of B is at a rate of 1, so its quantity nets to 0 while 750 − 500 = 250 remains
    // in amount. E was only returned and shows up with negative figures. Ranks go by quantity: 4,
    // 0, −1.
    asked.withReturns = asked.rankedByQuantity = true;
    EXPECT_THAT(textsOf(goodsTotals(asked), shown), ElementsAre("A|4|700|1|棉襪", "B|0|250|2|圍巾", "E|-1|-40|3|手套"));
    // All the documents are in another warehouse, so nothing is left, not even rows of zeros.
    asked.warehouses = {"W2", "W9"};
    EXPECT_TRUE(goodsTotals(asked).empty());
}

TEST_F(ReportRows, GoodsTotalsOfAYearReadInPartsStandAsOneReadingWould)
{
    // C2's line comes first by date, C1's first by customer, which is the order that the rows keep.
    sellOn({2024, 1, 5}, "C2", {{"A", 1, 100}});
    sellOn({2024, 5, 20}, "C1", {{"A", 2, 100}, {"B", 1, 250}});
    sellOn({2024, 12, 31}, "C2", {{"B", 3, 250}});
    const GoodsTotalsAsked year{days({2024, 1, 1}, {2024, 12, 31}), all(), all(), all()};
    // The sums span the whole year, 1 + 2 for A and 1 + 3 for B, and each row shows C1 although C2
    // bought A first.
    EXPECT_THAT(textsOf(goodsTotals(year), {line::goodno, line::tradeqty, opitem::ctmno}),
                ElementsAre("A|3|C1", "B|4|C1"));
}

TEST_F(ReportRows, GoodsTotalsTakeEachLineWithItsDocumentAsAJoinWould)
{
    const QString apart = sellOn({2024, 5, 2}, "C1", {{"A", 2, 100}});
    const QString gone = sellOn({2024, 5, 3}, "C1", {{"A", 5, 100}});
    sellOn({2024, 5, 20}, "C2", {{"A", 1, 100}}, withField(head::exrate, 2));
    // The date and the missing header are set up by SQL after both slips have been saved.
    db().transaction([&] {
        // A line dated a fortnight apart from its document, and one whose document is no more.
        db().execute(Sql("UPDATE opitem SET tradedate = ? WHERE tradeno = ?", QDate(2024, 5, 21), apart));
        db().execute(Sql("DELETE FROM outp WHERE tradeno = ?", gone));
    });
    const std::vector<Field> shown{line::goodno, line::tradeqty, goodsAmount, opitem::ctmno, head::stno};
    // The moved line still finds its document by number and counts its 2 pieces; the 5 pieces
    // without a document drop out. Amount: 200 + 100 × 2 = 400.
    EXPECT_THAT(textsOf(goodsTotals({may(), all(), all(), all()}), shown), ElementsAre("A|3|400|C1|W1"));
    EXPECT_TRUE(goodsTotals({may(), all(), all(), {"W2", "W9"}}).empty());
}

TEST_F(ReportRows, GoodsTotalsAgreeWithAPlainSumOfTheLines)
{
    settings().set(param::amountDecimals, '2');
    // Fractional prices and rates make the rounding of each line matter: 2 × 7.77 × 0.333 =
    // 5.17482 goes into the sum as 5.17.
    sellOn({2024, 1, 3}, "C2", {{"A", 2, 33.335_d}, {"B", 1, 250}}, withField(head::exrate, 1.5_d));
    sellOn({2024, 2, 20}, "C1", {{"A", 1, 100}, {"E", 3, 0.3333_d}});
    sellOn({2024, 2, 21}, "C2", {{"B", 2, 7.77_d}}, withField(head::exrate, 0.333_d));
    sellOn({2024, 11, 30}, "C1", {{"A", -1, 99.99_d}, {"B", 4, 1}});
    const QDate from{2024, 1, 1}, to{2024, 12, 31};
    // The yardstick for goodsTotals(): one joined statement that rounds each line to 2 decimals
    // before summing, takes a rate of 0 as 1 and picks the smallest customer code for each goods.
    const Records plain = db().query(
        Sql("SELECT opitem.goodno, sum(opitem.tradeqty) AS [tradeqty:decimal], sum(dec_mul(opitem.tradeqty, "
            "opitem.saleprice, iif(outp.exrate = 0, ?, outp.exrate), 2)) AS [gamount:decimal], min(opitem.ctmno) AS "
            "ctmno FROM opitem JOIN outp ON outp.tradeno = opitem.tradeno WHERE opitem.tradedate BETWEEN ? AND ? "
            "GROUP BY opitem.goodno ORDER BY opitem.goodno",
            Decimal(1), from, to));
    const std::vector<Field> shown{line::goodno, line::tradeqty, goodsAmount, opitem::ctmno};
    // Three goods have to be there first, since two empty lists would compare equal as well.
    ASSERT_EQ(plain.size(), 3);
    EXPECT_EQ(textsOf(goodsTotals({days(from, to), all(), all(), all()}), shown), textsOf(plain, shown));
}

TEST_F(ReportRows, GoodsTotalsRoundEachLineAndShowTheFirstLineOfTheFirstCustomer)
{
    settings().set(param::amountDecimals, '0');
    const Header halfRate = withField(head::exrate, 0.5_d);
    sellOn(today(), "C2", {{"A", 1, 5}}, halfRate);
    // The price of 1 in the result comes from the first of these two lines, although C2's line at
    // 5 was saved before them.
    sellOn(today(), "C1", {{"A", 1, 1}, {"A", 1, 3}}, halfRate);
    // 2.5, 0.5 and 1.5 round to 3, 1 and 2; their sum, 4.5, would round to 5.
    EXPECT_THAT(textsOf(goodsTotals({may(), all(), all(), all()}),
                        {line::goodno, line::tradeqty, goodsAmount, opitem::ctmno, line::saleprice}),
                ElementsAre("A|3|6|C1|1"));
}

TEST_F(ReportRows, GoodsTotalsOfHundredsOfGoodsGiveEachItsOwnNameAndSums)
{
    // More goods than one statement asks for by code; G601 lies in their range but was not sold.
    constexpr int count = 600;
    std::vector<std::vector<Value>> goods;
    // The numbers are padded to three digits, so that the order of the codes as text is also their
    // order as numbers, in which the expected rows are built.
    for (int number = 1; number <= count + 1; ++number)
        goods.push_back({QString("G%1").arg(number, 3, 10, QChar(u'0')), QString("貨品%1").arg(number)});
    sample::addRows(goods::table, {goods::goodno, goods::goodname}, goods);
    QStringList expected;
    for (int first = 1; first <= count; first += 50) {
        std::vector<Line> once, twice;
        for (int number = first; number < first + 50; ++number) {
            once.push_back({goods[number - 1][0].toText(), 1, 10});
            twice.push_back({goods[number - 1][0].toText(), 2, number});
            // 1 piece at 10 and 2 pieces at a price equal to the goods' number: G007 gives
            // "G007|3|24|C1|貨品7". A sum or name that lands on the wrong goods therefore shows.
            expected << QString("G%1|3|%2|C1|貨品%3").arg(number, 3, 10, QChar(u'0')).arg(10 + 2 * number).arg(number);
        }
        // C2's lines come first, C1's are the first by customer.
        sellOn(today(), "C2", twice);
        sellOn(today(), "C1", once);
    }
    EXPECT_EQ(textsOf(goodsTotals({may(), all(), all(), all()}),
                      {line::goodno, line::tradeqty, goodsAmount, opitem::ctmno, goods::goodname}),
              expected);
}

TEST_F(ReportRows, AtCostEachWarehouseValuesItsNetQuantity)
{
    sellOn(today(), "C1", {{"A", 3, 100}, {"B", 1, 250}});
    sellOn(today(), "C2", {{"A", 2, 100}}, withField(head::stno, "W2"));
    takeBackOn(today(), "C1", {{"B", 1, 250}});
    const auto parts = [](bool standardCost) {
        // The setting is the reverse of the parameter: false selects the standard cost, true the
        // average cost.
        settings().set(param::costRule, !standardCost);
        QStringList found;
        for (const WarehouseTotals& part : goodsCostsByWarehouse({may(), all(), all(), all(), true, true}))
            found << part.warehouse + u' ' + part.name + u':' +
                         textsOf(part.rows, {line::goodno, line::tradeqty, line::cost, goodsAmount, quantityRank})
                             .join(u' ');
        return found;
    };
    // Read from the goods record and not written as a number, so the expected texts follow
    // whatever average the documents above leave behind.
    const QString averageA = lookUp(goods::goodno, "A")[goods::cost].toString();
    // B was sold and returned in W1: its quantity and value are 0, but it keeps its row and its
    // unit cost. The ranks start again at 1 in W2.
    EXPECT_THAT(parts(true), ElementsAre("W1 一倉:A|3|50|150|1 B|0|180|0|2", "W2 二倉:A|2|50|100|1"));
    EXPECT_THAT(
        parts(false),
        ElementsAre(
            QString("W1 一倉:A|3|%1|%2|1 B|0|200|0|2")
                .arg(averageA)
                .arg((3 * Decimal::parse(averageA).value()).toString()),
            QString("W2 二倉:A|2|%1|%2|1").arg(averageA).arg((2 * Decimal::parse(averageA).value()).toString())));
}

TEST_F(ReportRows, EveryFifteenCustomersGetASheetOfTheirOwn)
{
    std::vector<std::vector<Value>> customers;
    for (int number = 3; number <= 17; ++number)
        customers.push_back({QString("D%1").arg(number, 2, 10, QChar(u'0')), QString("客戶%1").arg(number)});
    sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, customers);
    sellOn(today(), "C1", {{"B", 1, 1}, {"A", 2, 1}, {"A", 3, 1}});
    // C1 and D03 to D16 are 15 customers and fill the first sheet; D17 is the sixteenth and opens
    // the second.
    for (int number = 3; number <= 16; ++number)
        sellOn(today(), QString("D%1").arg(number, 2, 10, QChar(u'0')), {{"A", 1, 1}});
    sellOn(today(), "D17", {{"B", 5, 1}}, withField(outp::sender, "王小明"));
    // This sale is from W2, so the range of W1 alone keeps C2 and its 9 pieces off the sheets.
    sellOn(today(), "C2", {{"B", 9, 1}}, withField(head::stno, "W2"));

    const std::vector<PickingSheet> sheets = pickingSheets({may(), all(), {"W1", "W1"}, "", ""});
    ASSERT_EQ(sheets.size(), 2u);
    // The columns n01 to n15 hold the quantities of the sheet's customers; n01 belongs to index 0
    // of customerCodes and customerNames.
    const Field n01 = Field::named("n01", type::decimal(13, 3));
    const Field n02 = Field::named("n02", type::decimal(13, 3));
    const Field n15 = Field::named("n15", type::decimal(13, 3));
    // C1's two lines of A add up to 5 under n01. D03 and D16 have 1 each under n02 and n15.
    EXPECT_THAT(textsOf(sheets[0].rows, {goods::goodno, n01, n02, n15, goods::goodname}),
                ElementsAre("A|5|1|1|棉襪", "B|1|0|0|圍巾"));
    EXPECT_EQ(sheets[0].customerCodes[1], "D03");
    EXPECT_EQ(sheets[0].customerNames[14], "客戶16");
    EXPECT_THAT(textsOf(sheets[1].rows, {goods::goodno, n01, n02}), ElementsAre("B|5|0"));
    EXPECT_EQ(sheets[1].customerCodes[0], "D17");
    // Places without a customer keep an empty code.
    EXPECT_EQ(sheets[1].customerCodes[1], "");

    // Part of the delivery person's name is enough, and only D17's slip has one. D17 moves to the
    // first column, since customers are counted after the selection.
    const std::vector<PickingSheet> delivered = pickingSheets({may(), all(), all(), "", "小"});
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_THAT(textsOf(delivered[0].rows, {goods::goodno, n01}), ElementsAre("B|5"));
    // No slip fits both conditions, yet one sheet without rows comes back, which is what makes the
    // index 0 valid here.
    EXPECT_TRUE(pickingSheets({may(), all(), all(), "R1", "小"})[0].rows.empty());
}

TEST_F(ReportRows, CustomerTotalsTakeTheDocumentsAsTheyStand)
{
    sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C3", "一二三四五六七八九十一二三四五"}});
    // The account month is set apart from the date: C1's slip of 28 April belongs to 11305, and
    // C2's slip of May has no month at all.
    const auto month = [](const QString& accountMonth) { return withField(head::monthsec, accountMonth); };
    sellOn({2024, 5, 2}, "C1", {{"A", 1, 100}}, month("11305"));
    sellOn({2024, 4, 28}, "C1", {{"A", 2, 100}}, month("11305"));
    sellOn({2024, 5, 20}, "C2", {{"A", 1, 100}}, month(""));
    takeBackOn({2024, 5, 3}, "C3", {{"A", 1, 40}}, month("11305"));
    const std::vector<Field> shown{outp::ctmno,     totals::ctmname, totals::outpamt, totals::outptax,
                                   totals::outbamt, totals::outbtax, totals::outtax,  outp::tradedate};
    // By dates the April slip is left out, so C1 has 100. C3 only returned goods, so its net tax
    // is 0 − 2 = −2. Its name of 15 characters is cut to 10.
    EXPECT_THAT(textsOf(customerTotals({TotalsPeriod::Dates, may(), {}, all()}), shown),
                ElementsAre("C1|永豐行|100|5|0|0|5|2024-05-02", "C2|大同商號|100|5|0|0|5|2024-05-20",
                            "C3|一二三四五六七八九十|0|0|40|2|-2|2024-05-03"));
    // By account month C1 gains the 200 from April, 300 in all with a tax of 15, and C2 disappears
    // because its month is empty.
    EXPECT_THAT(textsOf(customerTotals({TotalsPeriod::AccountMonths, {}, {"11305", "11305"}, all()}), shown),
                ElementsAre("C1|永豐行|300|15|0|0|15|2024-05-02", "C3|一二三四五六七八九十|0|0|40|2|-2|2024-05-03"));
}

} // namespace
} // namespace zf::test
