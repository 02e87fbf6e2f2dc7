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
