#include "consignment/consignment_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class ConsignmentPrints : public ConsignmentTest {
protected:
    PrintedReports printed;
};

TEST_F(ConsignmentPrints, EachDocumentPrintsItsLinesAndAReturnFillsItsPageWithEmptyRows)
{
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::stno, "W1");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 3).set(cabitem::saleprice2, 90);
    placements().save(placement);
    Document sent = consignmentReturns().blank(today());
    sent.header.set(upob::ctmno, "C1").set(upob::stno, "W1").set(upob::cabino, "G00001");
    for (const char* goods : {"A", "B", "A"})
        sent.lines.append().set(upitem::goodno, goods).set(upitem::tradeqty, 1).set(upitem::saleprice2, 90);
    consignmentReturns().save(sent);

    open("upob");
    alt('P');
    EXPECT_EQ(frontName(), "pupob");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpupob");
    EXPECT_EQ(printed.last().rows.size(), 10);
    EXPECT_EQ(printed.last().rows[3][upitem::goodno], "***以下空白***");
    EXPECT_EQ(printed.last().variable("cCtmname"), "永豐行");
    EXPECT_EQ(printed.last().variable("nTotqty"), 3);
    EXPECT_THAT(printed.last().text().toStdString(), testing::HasSubstr("圍巾"));
    press(Qt::Key_Escape);

    open("cabinet");
    alt('P');
    click("check1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpcabinet2");
    EXPECT_EQ(printed.last().variable("cCabino"), "G00001");
    EXPECT_THAT(printed.last().text().toStdString(), testing::Not(testing::HasSubstr("270")));
}

} // namespace
} // namespace zf::test

namespace zf::test {
namespace {

TEST_F(ConsignmentPrints, BySizeEachGroupAndColourIsARowValuedLineByLine)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname},
                    {{"T1-RED-S", "長袖"}, {"T1-RED-M", "長袖"}, {"T1-BLUE-S", "長袖"}});
    Document placement = placements().blank(today());
    placement.header.set(cabinet::ctmno, "C1");
    for (const auto& [goods, quantity, price] :
         {std::tuple{"T1-RED-S", 2, 100}, {"T1-RED-M", 1, 90}, {"T1-BLUE-S", 3, 100}})
        placement.lines.append()
            .set(cabitem::goodno, goods)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice2, price);
    placements().save(placement);

    settings().set(param::printPlacementByColour, true);
    open("cabinet");
    alt('P');
    ASSERT_EQ(frontName(), "pcabcolor");
    click("prvbtn");
    const Printed& print = printed.last();
    EXPECT_EQ(print.layout, "rpcabcolor");
    EXPECT_THAT(textsOf(print.rows, {Field::named("citemno"), Field::named("sizeq1"), Field::named("sizeq2")}),
                ElementsAre("T1-BLUE|0|3", "T1-RED|1|2"));
    EXPECT_EQ(print.variable("lcFs1"), "M");
    EXPECT_EQ(print.variable("nTotq1"), 6);
    // The red medium at its own 90, not at the first red line's 100.
    EXPECT_EQ(print.variable("nTotm1"), 590);
}

} // namespace
} // namespace zf::test
