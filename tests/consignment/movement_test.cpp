#include "consignment/consignment_test.h"
#include "consignment/reports/counter_movements.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class CounterMovements : public ConsignmentTest {
protected:
    /// Lines of C1 and goods A on the days of May 2024.
    static void addLines(const Table& table, const DateField& date, const TextField& number,
                         const std::vector<std::pair<int, int>>& dayAndQuantity)
    {
        for (const auto& [day, quantity] : dayAndQuantity)
            sample::addRows(table, {Field(number), Field(date), cabitem::ctmno, cabitem::goodno, cabitem::tradeqty},
                            {{QString("N%1").arg(day), QDate(2024, 5, day), "C1", "A", quantity}});
    }

    PrintedReports printed;
};

TEST_F(CounterMovements, AnOpeningBalanceThenEachLineSignedAsItMovesTheCounter)
{
    addLines(cabitem::table, cabitem::datadate, cabitem::cabino, {{1, 10}, {3, 5}, {9, 4}});
    sample::addRows(cabitembl::table,
                    {cabitembl::cabino, cabitembl::datadate, cabitembl::ctmno, cabitembl::goodno, cabitembl::tradeqty,
                     cabitembl::ttype},
                    {{"N1", QDate(2024, 5, 1), "C1", "A", 2, "-"}, {"N1", QDate(2024, 5, 1), "C1", "A", 1, "+"}});
    addLines(upitem::table, upitem::tradedate, upitem::upno, {{2, 3}, {5, 2}});
    addLines(upoitem::table, upoitem::tradedate, upoitem::upno, {{2, 4}, {7, 1}, {10, 3}});
    sample::addRows(cs_dsitem::table,
                    {cs_dsitem::dsno, cs_dsitem::datadate, cs_dsitem::octmno, cs_dsitem::ictmno, cs_dsitem::goodno,
                     cs_dsitem::dtqty, cs_dsitem::upbqty},
                    {{"D1", QDate(2024, 5, 10), "C1", "C2", "A", 6, 6}});

    const MovementChoice may{.from = QDate(2024, 5, 3), .to = QDate(2024, 5, 31), .goodsTo = "Z", .customersTo = "Z"};
    EXPECT_THAT(
        textsOf(counterMovements(may), {upitem::tradedate, upitem::tradeno, goods::goodname, cabitem::tradeqty}),
        ElementsAre("||棉襪|4", "2024-05-03|N3|棉襪|5", "2024-05-05|N5|棉襪|-2", "2024-05-07|N7|棉襪|-1",
                    "2024-05-09|N9|棉襪|4", "2024-05-10|N10|棉襪|-3"));

    const Field qty5{"qty5", type::decimal()}, qty1{"qty1", type::decimal()}, qty2{"qty2", type::decimal()},
        qty3{"qty3", type::decimal()}, qty6{"qty6", type::decimal()}, qty7{"qty7", type::decimal()},
        ctmno2{"ctmno2", type::text(10)}, gmark{"gmark", type::text(1)};
    EXPECT_THAT(textsOf(counterMovementsAcross(may), {qty5, qty1, qty2, qty3, qty6, ctmno2, gmark, qty7}),
                ElementsAre("4|0|0|0|0|||4", "0|5|-2|-1|0|||6", "0|4|0|-3|6|C2|V|7"));

    open("pgctmio");
    fill("pchoice_x1.xbeginno", "2024.05.03");
    click("chkbox2");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpgctmio3");
    EXPECT_EQ(printed.last().rows.size(), 3);
}

} // namespace
} // namespace zf::test
