/*
 * Checks the rules of a sales slip without opening a window: totals and taxes, the order of lines,
 * the stock check, sale dates, customer balances and unit conversion. A document is built in
 * memory, then completed or saved, and the test compares either the changed document or what the
 * tables hold. Completing works out the amounts in place and stores nothing. Saving is called
 * directly, whereas writing over a slip that was read, and erasing one, are wrapped in a
 * transaction here.
 */
#include "sales/slip_test.h"
#include "trade/rules/settlement.h"

namespace zf::test {
namespace {

using SlipRules = SlipTest;

// Line taxes are rounded one by one, so their sum can miss the header's tax; the first line with
// an amount takes the difference. In each case the line taxes add up to the header's tax, or to
// tax2 when the prices include it.
TEST_F(SlipRules, LineTaxesAddUpToTheHeaders)
{
    struct Case {
        TaxKind kind;
        std::vector<Line> lines;
        QString header;
        QStringList lineTaxes;
    };
    // For two included lines of 10, the header holds 20 − 19.05, rounded to 1, while each line's
    // 0.48 rounds to 0, so the first line takes the 1. The exempt case also has a negative line:
    // 300 − 250 = 50.
    const Case cases[] = {
        // 0.5 rounds up on each line, but the header's 5 % of 20 is 1.
        {TaxKind::Added, {{"A", 1, 10}, {"B", 1, 10}}, "20|1|21|0", {"0", "1"}},
        // The difference passes over a line without an amount.
        {TaxKind::Added, {{"A", 1, 0}, {"A", 1, 10}, {"B", 1, 10}}, "20|1|21|0", {"0", "0", "1"}},
        {TaxKind::Included, {{"A", 1, 105}}, "105|0|105|5", {"5"}},
        {TaxKind::Included, {{"A", 1, 10}, {"B", 1, 10}}, "20|0|20|1", {"1", "0"}},
        {TaxKind::Exempt, {{"A", 3, 100}, {"B", -1, 250}}, "50|0|50|0", {"0", "0"}},
    };
    for (const Case& given : cases) {
        Document slip = documentOf(salesSlips(), "C1", given.lines);
        slip.header.set(outp::taxmark, static_cast<int>(given.kind));
        salesSlips().complete(slip.header, slip.lines);
        // The header is wrapped into a record set of one, so that textsOf can join its fields as
        // it does for lines. Included tax appears in the fourth field and leaves the second at 0.
        EXPECT_THAT(textsOf({slip.header.shape(), {slip.header}}, {outp::amount, outp::tax, outp::tamount, outp::tax2}),
                    ElementsAre(given.header));
        EXPECT_EQ(textsOf(slip.lines, {opitem::taxamt}), given.lineTaxes);
    }
}

// A line without a goods code and a line with a quantity of 0 are dropped on saving. The rest are
// sorted by line number, numbered again from 1, and given the header's customer.
TEST_F(SlipRules, EmptyLinesGoAndTheRestAreSortedByTheirNumbers)
{
    Document slip = documentOf(salesSlips(), "C1", {{"A", 1, 1}, {"", 5, 1}, {"A", 3, 1}, {"B", 0, 1}, {"B", 2, 1}});
    // 2.5 puts the last line, B with quantity 2, in front of the third, A with quantity 3. The
    // stored numbers are whole again.
    slip.lines.back().set(line::line_no, 2.5_d);
    salesSlips().save(slip);
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::line_no, opitem::tradeqty, opitem::ctmno}),
                ElementsAre("S00001|1|1|C1", "S00001|2|2|C1", "S00001|3|3|C1"));
}

TEST_F(SlipRules, TheStockCheckCountsTheWholeSlipAndWhatItsStoredVersionHolds)
{
    // Turns each shortage into code and stock; none stands for goods that have no stock figure,
    // which differs from a stock of 0.
    const auto shortages = [](const Document& slip) {
        QStringList found;
        for (const auto& [code, inStock] : shortagesOf(slip.header, slip.lines))
            found << code + u'|' + (inStock ? inStock->toString() : "none");
        return found;
    };
    // The two B lines pass singly, but 6 + 6 = 12 exceeds the 10 in stock. A asks for just the 100
    // there are, which is enough.
    EXPECT_THAT(shortages(documentOf(salesSlips(), "C1", {{"B", 6, 1}, {"A", 100, 1}, {"B", 6, 1}, {"X", 1, 1}})),
                ElementsAre("B|10", "X|none"));

    // Saving took 8 of the 10 B. When the slip is edited those 8 count as available again, so 2 +
    // 8 = 10 is allowed, 11 is not, and the message figure is 10.
    Document edited = salesSlips().read(sell("C1", {{"B", 8, 1}}));
    edited.lines[0].set(line::tradeqty, 10);
    EXPECT_THAT(shortages(edited), IsEmpty());
    edited.lines[0].set(line::tradeqty, 11);
    EXPECT_THAT(shortages(edited), ElementsAre("B|10"));
}

// The date of the last sale is kept per goods item. The backdated slip leaves A at today but sets
// B, which had no later sale.
TEST_F(SlipRules, TheLatestSaleDateOnlyMovesForward)
{
    sell("C1", {{"A", 1, 100}});
    Document earlier = documentOf(salesSlips(), "C1", {{"A", 1, 100}, {"B", 1, 250}});
    earlier.header.set(outp::tradedate, today().addDays(-3));
    const QString number = salesSlips().save(earlier);
    EXPECT_EQ(db().find(goods::goodno, "A")[goods::lastout], today());
    EXPECT_EQ(db().find(goods::goodno, "B")[goods::lastout], today().addDays(-3));
    db().transaction([&] { salesSlips().erase(salesSlips().read(number).header); });
    EXPECT_EQ(db().find(goods::goodno, "B")[goods::lastout], today().addDays(-3)) << "a delete leaves it";
}

// The slip comes to 10.50 while balances are whole, so C1 owes 11. The delete must take off the
// same rounded 11, or a remainder would stay on the customer.
TEST_F(SlipRules, ATotalWithCentsLeavesNothingOutstandingOnceDeleted)
{
    settings().set(param::amountDecimals, '2');
    const QString number = sell("C1", {{"A", 1, 10}});
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|11", "C2|0"));
    db().transaction([&] { salesSlips().erase(salesSlips().read(number).header); });
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

TEST_F(SlipRules, AnEditKeepsTheOpenRestOfASlipThatReceiptsTouched)
{
    const QString paid = sell("C1", {{"A", 10, 100}}), fresh = sell("C1", {{"A", 1, 100}});
    collectCash(paid, 500, 0);
    for (const QString& number : {paid, fresh}) {
        Document slip = salesSlips().read(number);
        // The header is copied before the edit because write wants both versions, the one read and
        // the one to store.
        const Record read = slip.header;
        slip.lines[0].add(line::tradeqty, 10);
        salesSlips().complete(slip.header, slip.lines);
        db().transaction([&] { salesSlips().write(read, slip.header, slip.lines); });
    }

    const Record edited = salesSlips().read(paid).header;
    // 20 × 100 with 5 % of tax is 2100, less the 500 collected leaves 1600 open. The mark stays N
    // because something is still owed.
    EXPECT_EQ(edited[outp::unpay], edited[outp::tamount] - 500);
    EXPECT_EQ(edited[outp::clsmark], "N");
    const Record untouched = salesSlips().read(fresh).header;
    // No receipt has touched this slip, so the edit leaves its open amount at 0 and its mark
    // blank, although it is unpaid.
    EXPECT_EQ(untouched[outp::unpay], 0);
    EXPECT_EQ(untouched[outp::clsmark], "");
}

TEST_F(SlipRules, TheUnpaidBalanceIsInTheHomeCurrencyLessOpenReturns)
{
    sample::addRows(outp::table,
                    {outp::tradeno, outp::ctmno, outp::tamount, outp::moneypay, outp::discount, outp::exrate},
                    {{"1", "C1", 1000, 300, 50, 0}, {"2", "C1", 11, 0, 0, 30.5_d}, {"3", "C2", 999, 0, 0, 1}});
    sample::addRows(outback::table, {outback::tradeno, outback::ctmno, outback::tamount, outback::paymark},
                    {{"1", "C1", 100, 1}, {"2", "C1", 70, 2}});
    // Slip 1 gives 1000 − 300 − 50 = 650, its rate of 0 counting as 1. Slip 2 gives 11 × 30.5 =
    // 335.5, rounded to 336. Slip 3 is C2's. Of the returns, the one with mark 1 is deducted and
    // the one with mark 2 is not.
    EXPECT_EQ(unpaidBalance("C1"), 650 + 336 - 100);
}

// Quantity and price are converted in opposite directions, so that the line keeps its amount: 3
// boxes at 120 with 12 in a box become 36 at 10, still 360.
TEST_F(SlipRules, SalesUnitsConvertToStockUnits)
{
    settings().set(param::sixteenths, true);
    settings().set(param::sixteenthsUnit, "斤");
    struct Case {
        QString unit;
        Decimal quantity, price, stockUnits, salesUnits;
        QString stockLine;
        Decimal amount;
    };
    // In the sixteenths unit the two decimals count sixteenths: 1.08 is 1 + 8/16 = 1.5, and 1.8 is
    // 1 + 80/16 = 6. A pquan2 of 0 acts as 1, the sign is kept, and a pquan1 of 0 gives 0 for both
    // converted values while the amount stays 200.
    const Case cases[] = {{"箱", 3, 120, 12, 1, "36|10", 360},          {"個", 6, 10, 1, 12, "0.5|120", 60},
                          {"斤", 1.08_d, 100, 1, 0, "1.5|100", 150},    {"斤", 1.8_d, 100, 1, 1, "6|100", 600},
                          {"斤", -1.08_d, 100, 1, 1, "-1.5|100", -150}, {"箱", 2, 100, 0, 1, "0|0", 200}};
    for (const Case& given : cases) {
        Records lines(opitem::table);
        Record& row = lines.append();
        row.set(line::punit1, given.unit).set(line::pqty1, given.quantity).set(line::saleprice2, given.price);
        convertToStockUnit(row.set(line::pquan1, given.stockUnits).set(line::pquan2, given.salesUnits));
        EXPECT_THAT(textsOf(lines, {line::tradeqty, line::saleprice}), ElementsAre(given.stockLine));
        EXPECT_EQ(unitSalesSlips().amountOf(row), given.amount);
    }
}

} // namespace
} // namespace zf::test
