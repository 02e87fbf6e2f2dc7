#include "purchasing/purchase_reports.h"
#include "purchasing/purchase_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class PurchaseReport : public PurchaseTest {
protected:
    static Chosen all()
    {
        return [](const Table&) { return Sql(); };
    }
    static QString buyOn(QDate day, const QString& supplier, const std::vector<Line>& lines, Decimal rate = 1)
    {
        Document purchase = documentOf(purchases(), supplier, lines);
        purchase.header.set(inp::tradedate, day).set(inp::exrate, rate).set(inp::monthsec, accountMonth(31, day));
        return purchases().save(purchase);
    }
    static QString giveBack(const QString& supplier, const std::vector<Line>& lines, Decimal rate = 1)
    {
        Document back = documentOf(purchaseReturns(), supplier, lines);
        back.header.set(inpback::exrate, rate).set(inpback::monthsec, accountMonth(31, today()));
        return purchaseReturns().save(back);
    }

    PrintedReports printed;
};

TEST_F(PurchaseReport, LinesByDateCarryTheirSlipsTaxOnceAndLinesByGoodsOnEveryLine)
{
    // Under the month-first style the text of 12/01/2023 sorts after that of 05/24/2024.
    settings().set(param::dateStyle, '1');
    buyOn(today(), "V1", {{"A", 1, 100}, {"B", 1, 100}, {"A", 1, 200}});
    buyOn({2023, 12, 1}, "V2", {{"B", 2, 50}});
    const QStringList fields{"tradeno", "goodno", "tax"};
    const auto texts = [](const Records& rows) {
        return textsOf(rows, {ipitem::tradeno, ipitem::goodno, Field(inp::tax), Field(sup::supname)});
    };
    EXPECT_THAT(
        texts(documentLines(purchases(), all(), LineOrder::ByDate)),
        ElementsAre("B00002|B|5|北港成衣", "B00001|A|0|南方紡織", "B00001|B|0|南方紡織", "B00001|A|20|南方紡織"));
    EXPECT_THAT(
        texts(documentLines(purchases(), all(), LineOrder::ByGoods)),
        ElementsAre("B00001|A|20|南方紡織", "B00001|A|20|南方紡織", "B00002|B|5|北港成衣", "B00001|B|20|南方紡織"));
}

TEST_F(PurchaseReport, GoodsTotalsAreInTheHomeCurrencyLessWhatWasReturned)
{
    settings().set(param::amountDecimals, '2');
    buyOn(today(), "V1", {{"A", 10, 5}}, 0);
    giveBack("V1", {{"A", 4, 5}}, 0);
    buyOn(today(), "V2", {{"B", 3, 1.5_d}}, 30.5_d);
    const auto totals = [](bool returnsToo) {
        return textsOf(totalsByGoods(all(), returnsToo), {ipitem::goodno, ipitem::tradeqty, ipitem::saleprice});
    };
    EXPECT_THAT(totals(false), ElementsAre("A|10|50", "B|3|137.25"));
    EXPECT_THAT(totals(true), ElementsAre("A|6|30", "B|3|137.25"));
}

TEST_F(PurchaseReport, SupplierTotalsSetReturnsAgainstPurchases)
{
    buyOn(today(), "V1", {{"A", 10, 100}});
    giveBack("V1", {{"A", 2, 100}});
    giveBack("V2", {{"B", 1, 20}});
    EXPECT_THAT(textsOf(totalsBySupplier(all()), {sup::supno, Field(TextField{"supname", type::text(20)}),
                                                  Field(DecimalField{"inpamt", type::decimal()}),
                                                  Field(DecimalField{"inpbamt", type::decimal()}),
                                                  Field(DecimalField{"intax", type::decimal()})}),
                ElementsAre("V1|南方紡織|1000|200|40", "V2|北港成衣|0|20|-1"));
}

// The period runs from no date to the working date; the account months count what is dated later too.
TEST_F(PurchaseReport, SupplierTotalsOfThePeriodOrOfTheAccountMonth)
{
    buyOn(today(), "V1", {{"A", 10, 100}});
    buyOn(today().addDays(1), "V1", {{"A", 5, 100}});
    buyOn(today().addMonths(-1), "V2", {{"B", 3, 100}});
    giveBack("V1", {{"A", 2, 100}});
    const auto totals = [this](const QString& way) {
        open("pinptot");
        click("opkey1/" + way);
        click("prvbtn");
        press(Qt::Key_Escape);
        return textsOf(printed.last().rows,
                       {sup::supno, Field(DecimalField{"inpamt", type::decimal()}),
                        Field(DecimalField{"inptax", type::decimal()}), Field(DecimalField{"inpbamt", type::decimal()}),
                        Field(DecimalField{"inpbtax", type::decimal()}),
                        Field(DecimalField{"intax", type::decimal()})});
    };
    EXPECT_THAT(totals("查詢期間"), ElementsAre("V1|1000|50|200|10|40", "V2|300|15|0|0|15"));
    EXPECT_THAT(totals("帳款月份"), ElementsAre("V1|1500|75|200|10|65"));
}

// The period starts as the first and the last purchase date, whatever the working date.
TEST_F(PurchaseReport, PurchaseLinesOfTheSuppliersChosenInTheWholePeriodByDefault)
{
    buyOn(today().addDays(1), "V1", {{"A", 1, 100}, {"B", 1, 300}});
    buyOn(today().addMonths(-1), "V1", {{"B", 2, 50}});
    buyOn(today(), "V2", {{"A", 1, 20}});
    open("pdayia");
    EXPECT_EQ(text("pchoice_x1.xbeginno") + "|" + text("pchoice_x1.xendno"), "2024.04.24|2024.05.25");
    fill("pchoice_w1.xbeginno", "V1");
    fill("pchoice_w1.xendno", "V1");
    click("prvbtn");
    press(Qt::Key_Escape);
    EXPECT_THAT(textsOf(printed.last().rows, {ipitem::tradeno, ipitem::goodno, Field(inp::tax), Field(sup::supname)}),
                ElementsAre("B00002|B|5|南方紡織", "B00001|A|0|南方紡織", "B00001|B|20|南方紡織"));
}

TEST_F(PurchaseReport, GoodsTotalsWithReturnsCountGoodsOnlyReturnedAndSayWhenThereIsNothing)
{
    buyOn(today(), "V1", {{"A", 10, 5}});
    giveBack("V1", {{"A", 4, 5}, {"B", 1, 20}}, 2);
    open("ptdayi");
    click("含退貨");
    click("prvbtn");
    press(Qt::Key_Escape);
    EXPECT_THAT(textsOf(printed.last().rows, {ipitem::goodno, ipitem::tradeqty, ipitem::saleprice}),
                ElementsAre("A|6|10", "B|-1|-40"));

    // Without the returns B was never bought.
    open("ptdayi");
    fill("pchoice_w2.xbeginno", "B");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));
}

TEST_F(PurchaseReport, RequisitionLinesOfTheGoodsSuppliersAndDatesChosenByNumber)
{
    for (const auto& [supplier, day, lines] :
         {std::tuple{"V2", today(), std::vector<Line>{{"B", 1, 10}, {"A", 2, 60}}},
          {"V1", today().addMonths(-1), std::vector<Line>{{"A", 3, 60}}},
          {"V1", today().addDays(2), std::vector<Line>{{"B", 4, 10}, {"A", 5, 60}}}}) {
        Document requisition = documentOf(requisitions(), supplier, lines);
        requisition.header.set(prepo::datadate, day);
        requisitions().save(requisition);
    }
    open("pdayprepo");
    EXPECT_EQ(text("pchoice_x1.xbeginno") + "|" + text("pchoice_x1.xendno"), "2024.04.24|2024.05.26");
    fill("pchoice_w1.xbeginno", "A");
    fill("pchoice_w1.xendno", "A");
    click("prvbtn");
    press(Qt::Key_Escape);
    EXPECT_THAT(textsOf(printed.last().rows, {poitem::prepono, poitem::goodno, poitem::tradeqty}),
                ElementsAre("E00001|A|2", "E00002|A|3", "E00003|A|5"));

    open("pdayprepo");
    fill("pchoice_w2.xbeginno", "V1");
    fill("pchoice_w2.xendno", "V1");
    fill("pchoice_x1.xendno", "2024.05.24");
    click("prvbtn");
    press(Qt::Key_Escape);
    EXPECT_THAT(textsOf(printed.last().rows, {poitem::prepono, poitem::goodno}), ElementsAre("E00002|A"));
}

TEST_F(PurchaseReport, EveryReportRunsUnderEachOfItsOptions)
{
    buyOn(today(), "V1", {{"A", 10, 100}});
    giveBack("V1", {{"A", 2, 100}});
    requisitions().save(documentOf(requisitions(), "V1", {{"B", 1, 10}}));
    const auto preview = [this](const QString& window, const std::function<void()>& choose = {}) {
        open(window);
        if (choose)
            choose();
        click("prvbtn");
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty()) << window.toStdString();
        EXPECT_EQ(printed.last().rows.size(), 1) << window.toStdString();
        press(Qt::Key_Escape);
    };
    for (const char* window : {"pdayprepo", "pdayia", "pdayig", "pdayib", "ptdayi", "pinptot"})
        preview(window);
    preview("ptdayi", [this] { click("含退貨"); });
    preview("pinptot", [this] { click("opkey1/帳款月份"); });
    EXPECT_THAT(printed.layouts(), ElementsAre("rpdayprepo", "rpdayia", "rpdayig", "rpdayib", "rptdayi", "rpinptot",
                                               "rptdayi", "rpinptot"));

    open("pdayib");
    fill("pchoice_x1.xbeginno", "2024.06.01");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
}

} // namespace
} // namespace zf::test
