/*
 * Checks the rows, order, totals and layouts of the consignment reports, both from the functions
 * that collect the rows and through the windows that print them. The fixture lays down four
 * counter stock rows, and the tests of the period reports add placements or sales of their own.
 * Windows are driven by field and button names, after which the last print gives its layout, rows
 * and text lines. Messages are compared as the whole list since they were last read, so a test has
 * to read them in the order in which it causes them.
 */
#include "consignment/consignment_test.h"
#include "consignment/reports/counter_stock.h"
#include "consignment/reports/period_lines.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class ConsignmentReports : public ConsignmentTest {
protected:
    ConsignmentReports()
    {
        db().update(goods::table, {{goods::kindno, "K1"}}, goods::goodno == "A");
        // Besides a plain holding there is a zero, a negative quantity, and a row whose customer
        // and goods are not on file, so that leaving out one sort of row can be told from leaving
        // out another.
        sample::addRows(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty},
                        {{"C2", "A", 4}, {"C1", "B", 0}, {"C1", "A", -1}, {"C9", "Z", 2}});
    }

    static QStringList listed(const CounterStockChoice& choice)
    {
        return textsOf(counterStock(choice), {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty, ctm::ctmname});
    }

    PrintedReports printed;
};

TEST_F(ConsignmentReports, CounterStockIsListedByCustomerOrGoodsWithinItsRangesAndKind)
{
    // "ZZ" sorts after the codes used here and the lower ends stay blank, so nothing is cut off.
    CounterStockChoice all{.goodsTo = "ZZ", .customersTo = "ZZ"};
    EXPECT_THAT(listed(all), ElementsAre("C1|A|-1|永豐行", "C1|B|0|永豐行", "C2|A|4|大同商號", "C9|Z|2|"));
    all.order = CounterStockChoice::Order::ByGoods;
    // This drops C1's B at 0 but keeps its A at -1: zero is what goes, not whatever is below one.
    all.leavesOutZero = true;
    EXPECT_THAT(listed(all), ElementsAre("C1|A|-1|永豐行", "C2|A|4|大同商號", "C9|Z|2|"));
    EXPECT_THAT(listed({.goodsFrom = "B", .goodsTo = "B", .customersTo = "C1"}), ElementsAre("C1|B|0|永豐行"));
    // The constructor gave K1 to A alone, so both B and the unknown Z fall out.
    EXPECT_THAT(listed({.goodsTo = "ZZ", .customersTo = "ZZ", .kind = "K1"}),
                ElementsAre("C1|A|-1|永豐行", "C2|A|4|大同商號"));

    open("pctmqty");
    // In this window w1 bounds the goods. From B on, C1's zero row is left, while C9's Z lies
    // outside the window's own ranges.
    fill("pchoice_w1.xbeginno", "B");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpctmqty");
    EXPECT_EQ(printed.last().rows.size(), 1);
    // C2 holds A alone and the goods still start at B, so a message comes instead of a print.
    fill("pchoice_w2.xbeginno", "C2");
    fill("pchoice_w2.xendno", "C2");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
}

TEST_F(ConsignmentReports, PeriodLinesAreListedByDateWithinTheRangesAndOnlyWithTheirHeader)
{
    // The later date is saved first, so numbers and dates run against each other: G00001 is two
    // days old, G00002 five, and the order by date puts G00002 on top.
    Document placement = placements().blank(today().addDays(-2));
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::salesno, "R1");
    placement.lines.append().set(cabitem::goodno, "B").set(cabitem::tradeqty, 2);
    placements().save(placement);
    placement = placements().blank(today().addDays(-5));
    placement.header.set(cabinet::ctmno, "C2");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 1);
    placements().save(placement);
    // Its date and goods are within the ranges; what keeps this line out is that G9 has no header.
    sample::addRows(cabitem::table, {cabitem::cabino, cabitem::datadate, cabitem::goodno}, {{"G9", today(), "A"}});

    PeriodChoice choice{
        .from = today().addDays(-9), .to = today(), .customersTo = "ZZ", .goodsTo = "ZZ", .representativesTo = "ZZ"};
    // The choice is captured by reference, so a bound changed below counts at the next call.
    const auto listed = [&] {
        return textsOf(periodLines(placementLines, choice),
                       {cabitem::cabino, cabitem::goodno, ctm::ctmname, goods::goodname, cabinet::salesno});
    };
    EXPECT_THAT(listed(), ElementsAre("G00002|A|大同商號|棉襪|", "G00001|B|永豐行|圍巾|R1"));
    // G00002 has no representative, and a blank sorts before R1.
    choice.representativesFrom = "R1";
    EXPECT_THAT(listed(), ElementsAre("G00001|B|永豐行|圍巾|R1"));

    open("pdaycb");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpdaycb");
    EXPECT_EQ(printed.last().rows.size(), 2);
    click("chkbox1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpdaycbs");
}

// A sale's lines meet their header by its slip's number and come by date and that number; the dates start at the
// first and last sale.
TEST_F(ConsignmentReports, ASalesPeriodLinesComeByDateAndSlipNumber)
{
    // J1 and J2 share a date, and J2 has the lower slip number. It therefore comes before J1,
    // which an order by sale number would turn round.
    for (const auto& [number, slip, days, customer] :
         {std::tuple{"J1", "S00002", 0, "C1"}, {"J2", "S00001", 0, "C2"}, {"J3", "S00003", -3, "C2"}}) {
        Document sale = consignmentSales().blank(today().addDays(days));
        sale.header.set(upoi::upno, number).set(upoi::ctmno, customer).set(upoi::tradeno, slip);
        sale.header.set(upoi::salesno, customer == QString("C1") ? "R1" : "");
        sale.lines.append()
            .set(upoitem::goodno, "A")
            .set(upoitem::tradeqty, 3)
            .set(upoitem::saleprice2, *Decimal::parse(u"33.33"));
        consignmentSales().save(sale);
    }
    settings().set(param::useOwnReportAmountDecimals, '1');
    settings().set(param::ownReportAmountDecimals, '2');
    open("pdayupoi");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), formatDate(today().addDays(-3)));
    EXPECT_EQ(text("pchoice_x1.xendno"), formatDate(today()));
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpdayupoi");
    EXPECT_THAT(textsOf(printed.last().rows, {upoitem::upno, upoitem::tradeno, ctm::ctmname, cabinet::salesno}),
                ElementsAre("J3|S00003|大同商號|", "J2|S00001|大同商號|", "J1|S00002|永豐行|R1"));
    // Each 3 × 33.33 at the reports' own two decimals, or at the firm's whole units.
    EXPECT_EQ(printed.last().lines().last(), "總計|9|299.97");
    // A line's 99.99 now becomes 100, and three of them 300. The open window takes up the changed
    // setting at its next print.
    settings().set(param::useOwnReportAmountDecimals, '0');
    click("prvbtn");
    EXPECT_EQ(printed.last().lines().last(), "總計|9|300");

    // J1 is the one sale with a representative.
    fill("pchoice_w3.xbeginno", "R1");
    click("prvbtn");
    EXPECT_EQ(printed.last().rows.size(), 1);
    // The range now starts after its end and holds no date.
    fill("pchoice_x1.xbeginno", formatDate(today().addDays(1)));
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));
}

// Within the goods and customers on file, by goods, with the groups' layout and the total held.
TEST_F(ConsignmentReports, TheCounterStockWindowPrintsByGoodsWithTheGroupsLayout)
{
    open("pctmqty");
    click("opkey1/貨品");
    click("chkbox2");
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.layout, "rpctmqtys");
    EXPECT_THAT(textsOf(print.rows, {cgoods::goodno, cgoods::ctmno, cgoods::tradeqty}),
                ElementsAre("A|C1|-1", "A|C2|4", "B|C1|0"));
    // -1 + 4 + 0; C9's 2 of Z would have made it 5.
    EXPECT_EQ(print.lines().last(), "總計|3");
}

// Any goods code bounds the period reports, while customers and representatives must be on file.
TEST_F(ConsignmentReports, APeriodReportTakesAnyGoodsCodeButOnlyKnownCustomersAndRepresentatives)
{
    for (const char* window : {"pdaycb", "pdayub", "pdayupoi"}) {
        SCOPED_TRACE(window);
        open(window);
        // Without documents of the kind there are no dates to start from, nor lines.
        EXPECT_EQ(text("pchoice_x1.xbeginno") + text("pchoice_x1.xendno"), "");
        click("prvbtn");
        EXPECT_THAT(messages(), ElementsAre("無資料"));
        fill("pchoice_w2.xbeginno", "ZZZ");
        press(Qt::Key_Tab);
        EXPECT_THAT(messages(), ElementsAre());
        // In these windows w1 bounds the customers, w2 the goods and w3 the representatives. A
        // refused code keeps the focus in its field, so the field is blanked before the next is
        // tried.
        for (const char* field : {"pchoice_w1.xendno", "pchoice_w3.xendno"}) {
            fill(field, "X9");
            press(Qt::Key_Tab);
            EXPECT_THAT(messages(), ElementsAre("此資料不在檔內")) << field;
            EXPECT_EQ(focused(), "xendno");
            fill(field, "");
            press(Qt::Key_Tab);
        }
        alt('C');
    }
}

} // namespace
} // namespace zf::test
