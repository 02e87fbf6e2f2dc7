/*
 * Checks the arithmetic and the stock movements of returns and quotations without opening a
 * window. Documents are built in memory and either completed, to read the computed totals, or
 * saved, to compare the stored rows. The stock tests follow one return through saving, changing
 * and erasing, so each expectation there builds on the state left by the step before.
 */
#include "sales/quotations/quotation.h"
#include "sales/returns/sales_return.h"
#include "sales/slip_test.h"

namespace zf::test {
namespace {

using ReturnRules = SlipTest;

// Wraps the single header as a one-row table, so that textsOf can join its fields with "|" as it
// does for lines.
QStringList headerOf(const Document& document, const std::vector<Field>& fields)
{
    return textsOf({document.header.shape(), {document.header}}, fields);
}

TEST_F(ReturnRules, TheTaxIsWholeAndTheLinesShareItOut)
{
    struct Case {
        TaxKind kind;
        std::vector<Line> lines;
        QString header;
        QStringList lineTaxes;
    };
    // Header texts read amount, added tax, total and included tax. In the first case 5% of 1000 is
    // 50, but rounding each line alone gives 17 + 17 + 17 = 51, so the first line bears 16. In the
    // second the tax is inside the price: 1050 holds 1000 and 50, and the total stays 1050.
    const Case cases[] = {
        {TaxKind::Added, {{"A", 1, 333}, {"A", 1, 333}, {"B", 1, 334}}, "1000|50|1050|0", {"16", "17", "17"}},
        {TaxKind::Included, {{"A", 1, 1050}}, "1050|0|1050|50", {"50"}},
        {TaxKind::Exempt, {{"A", 3, 100}}, "300|0|300|0", {"0"}},
    };
    for (const Case& given : cases) {
        Document back = documentOf(salesReturns(), "C1", given.lines);
        back.header.set(outback::taxmark, static_cast<int>(given.kind));
        salesReturns().complete(back.header, back.lines);
        EXPECT_THAT(headerOf(back, {outback::amount, outback::tax, outback::tamount, outback::tax2}),
                    ElementsAre(given.header));
        EXPECT_EQ(textsOf(back.lines, {obitem::taxamt}), given.lineTaxes);
    }
}

// Decimals in the amount don't extend to the tax: 5% of 10.30 is 0.515, which becomes 1, and the
// total is 11.3.
TEST_F(ReturnRules, WithAmountDecimalsTheTotalIsTheAmountAndTheWholeTax)
{
    settings().set(param::amountDecimals, '2');
    Document back = documentOf(salesReturns(), "C1", {{"A", 1, 10.30_d}});
    back.header.set(outback::taxmark, static_cast<int>(TaxKind::Added));
    salesReturns().complete(back.header, back.lines);
    EXPECT_THAT(headerOf(back, {outback::amount, outback::tax, outback::tamount}), ElementsAre("10.3|1|11.3"));
}

TEST_F(ReturnRules, SavingAndDeletingMoveBothStocksAndNoBalance)
{
    const QString number = salesReturns().save(documentOf(salesReturns(), "C1", {{"A", 3, 100}, {"X", 2, 5}}));
    EXPECT_EQ(number, "R00001");
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|103", "B|10"));
    // X gets a warehouse row but appears in no total, so goods without a total row don't stop the
    // save.
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|103", "W1|B|10", "W1|X|2"));

    Document moved = salesReturns().read(number);
    moved.header.set(outback::stno, "W2");
    moved.lines[0].set(obitem::tradeqty, 5);
    // With X's row gone, the second save has nothing in W1 to take the old quantity from. It must
    // still succeed, put 2 into W2 and leave no negative row behind.
    db().remove(dgoods::table, dgoods::goodno == "X");
    salesReturns().save(moved);
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|105", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|5", "W2|X|2"));

    // The erase is wrapped in a transaction here, while save is called without one. The emptied
    // warehouse rows stay at 0 instead of disappearing.
    db().transaction([&] { salesReturns().erase(salesReturns().read(number).header); });
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10", "W2|A|0", "W2|X|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

TEST_F(ReturnRules, AQuotationKeepsLinesWithoutQuantityAndSumsItsProfit)
{
    Document quotation = documentOf(quotations(), "C1", {{"A", 2, 100}, {"B", 0, 250}, {"", 1, 1}, {"A", 3, 33.33_d}});
    quotation.lines[0].set(qitem::cost, 60);
    quotation.lines[3].set(qitem::cost, 20);
    quotation.header.set(quot::taxmark, static_cast<int>(TaxKind::Added));
    const QString number = quotations().save(quotation);
    EXPECT_EQ(number, "Q00001");
    EXPECT_THAT(
        stored(quot::table, {quot::amount, quot::tax, quot::tamount, quot::totcost, quot::totprofit, quot::prate}),
        ElementsAre("300|15|315|180|120|0.4"));
    EXPECT_THAT(stored(qitem::table, {qitem::line_no, qitem::goodno, qitem::profit, qitem::taxamt}),
                ElementsAre("1|A|40|10", "2|B|250|0", "3|A|13.33|5"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
}

} // namespace
} // namespace zf::test
