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
    CounterStockChoice all{.goodsTo = "ZZ", .customersTo = "ZZ"};
    EXPECT_THAT(listed(all), ElementsAre("C1|A|-1|永豐行", "C1|B|0|永豐行", "C2|A|4|大同商號", "C9|Z|2|"));
    all.order = CounterStockChoice::Order::ByGoods;
    all.leavesOutZero = true;
    EXPECT_THAT(listed(all), ElementsAre("C1|A|-1|永豐行", "C2|A|4|大同商號", "C9|Z|2|"));
    EXPECT_THAT(listed({.goodsFrom = "B", .goodsTo = "B", .customersTo = "C1"}), ElementsAre("C1|B|0|永豐行"));
    EXPECT_THAT(listed({.goodsTo = "ZZ", .customersTo = "ZZ", .kind = "K1"}),
                ElementsAre("C1|A|-1|永豐行", "C2|A|4|大同商號"));

    open("pctmqty");
    fill("pchoice_w1.xbeginno", "B");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpctmqty");
    EXPECT_EQ(printed.last().rows.size(), 1);
    fill("pchoice_w2.xbeginno", "C2");
    fill("pchoice_w2.xendno", "C2");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
}

} // namespace
} // namespace zf::test

namespace zf::test {
namespace {

TEST_F(ConsignmentReports, PeriodLinesAreListedByDateWithinTheRangesAndOnlyWithTheirHeader)
{
    Document placement = placements().blank(today().addDays(-2));
    placement.header.set(cabinet::ctmno, "C1").set(cabinet::salesno, "R1");
    placement.lines.append().set(cabitem::goodno, "B").set(cabitem::tradeqty, 2);
    placements().save(placement);
    placement = placements().blank(today().addDays(-5));
    placement.header.set(cabinet::ctmno, "C2");
    placement.lines.append().set(cabitem::goodno, "A").set(cabitem::tradeqty, 1);
    placements().save(placement);
    sample::addRows(cabitem::table, {cabitem::cabino, cabitem::datadate, cabitem::goodno}, {{"G9", today(), "A"}});

    PeriodChoice choice{
        .from = today().addDays(-9), .to = today(), .customersTo = "ZZ", .goodsTo = "ZZ", .representativesTo = "ZZ"};
    const auto listed = [&] {
        return textsOf(periodLines(placementLines, choice),
                       {cabitem::cabino, cabitem::goodno, ctm::ctmname, goods::goodname, cabinet::salesno});
    };
    EXPECT_THAT(listed(), ElementsAre("G00002|A|大同商號|棉襪|", "G00001|B|永豐行|圍巾|R1"));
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

} // namespace
} // namespace zf::test
