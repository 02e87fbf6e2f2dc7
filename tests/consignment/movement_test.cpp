/*
 * Checks the report of goods moving on and off a customer's counter, both by calling its row
 * functions and by printing from the window pgctmio. Placements add to the counter, returns and
 * sales take from it, and what lies before the period is drawn together into an opening balance.
 * The plain list gives a row to each movement; the form across gives each kind a column and
 * carries a running balance. The data is either written straight into the tables or saved as whole
 * documents, and the prints are caught for inspection.
 */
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
        // The day makes the number too: {3, 5} becomes N3 on 3 May with 5 of A. Tables fed the
        // same day share a number, such as N2 for a return and a sale.
        for (const auto& [day, quantity] : dayAndQuantity)
            sample::addRows(table, {Field(number), Field(date), cabitem::ctmno, cabitem::goodno, cabitem::tradeqty},
                            {{QString("N%1").arg(day), QDate(2024, 5, day), "C1", "A", quantity}});
    }

    // Gathers the prints of one test, so a print that is refused shows as an unchanged count.
    PrintedReports printed;
};

TEST_F(CounterMovements, AnOpeningBalanceThenEachLineSignedAsItMovesTheCounter)
{
    addLines(cabitem::table, cabitem::datadate, cabitem::cabino, {{1, 10}, {3, 5}, {9, 4}});
    // In these rows '-' adds to the counter and '+' takes from it. With the return and the sale of
    // the 2nd, the opening balance is 10 + 2 - 1 - 3 - 4 = 4.
    sample::addRows(cabitembl::table,
                    {cabitembl::cabino, cabitembl::datadate, cabitembl::ctmno, cabitembl::goodno, cabitembl::tradeqty,
                     cabitembl::ttype},
                    {{"N1", QDate(2024, 5, 1), "C1", "A", 2, "-"}, {"N1", QDate(2024, 5, 1), "C1", "A", 1, "+"}});
    addLines(upitem::table, upitem::tradedate, upitem::upno, {{2, 3}, {5, 2}});
    addLines(upoitem::table, upoitem::tradedate, upoitem::upno, {{2, 4}, {7, 1}, {10, 3}});
    // This transfer has no row in the plain list. Across, its 6 stands in qty6 with C2 beside it,
    // and the balance in qty7 leaves it out.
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
    // qty7 runs on from the opening 4: 4 + 5 - 2 - 1 = 6, then 6 + 4 - 3 = 7. The second row joins
    // the lines of the 3rd, 5th and 7th, the third those of the 9th and 10th.
    EXPECT_THAT(textsOf(counterMovementsAcross(may), {qty5, qty1, qty2, qty3, qty6, ctmno2, gmark, qty7}),
                ElementsAre("4|0|0|0|0|||4", "0|5|-2|-1|0|||6", "0|4|0|-3|6|C2|V|7"));

    open("pgctmio");
    fill("pchoice_x1.xbeginno", "2024.05.03");
    // Turns to the form across, which has its own layout; the three rows match those of the direct
    // call.
    click("chkbox2");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpgctmio3");
    EXPECT_EQ(printed.last().rows.size(), 3);
}

// Stored documents as the windows save them, lettered so that the numbers sort otherwise than the kinds.
TEST_F(CounterMovements, AListOrdersADaysLinesByNumberAndLeavesOutWhatIsZero)
{
    settings().set(param::placementHead, QString("X"));
    const auto place = [](QDate day, const QString& customer, const std::vector<std::pair<const char*, int>>& lines) {
        Document placement = placements().blank(day);
        placement.header.set(cabinet::ctmno, customer).set(cabinet::stno, "W1");
        for (const auto& [goods, quantity] : lines)
            placement.lines.append().set(cabitem::goodno, goods).set(cabitem::tradeqty, quantity);
        placements().save(placement);
    };
    const auto sell = [](QDate day, const char* goods, int quantity, const char* slip) {
        Document sale = consignmentSales().blank(day);
        sale.header.set(upoi::ctmno, "C1").set(upoi::tradeno, slip);
        sale.lines.append().set(upoitem::goodno, goods).set(upoitem::tradeqty, quantity);
        consignmentSales().save(sale);
    };
    place(QDate(2024, 5, 1), "C1", {{"A", 10}, {"B", 3}});
    // Sells the three B placed on the 1st, so B stands at 3 - 3 = 0 before the 10th and gets no
    // opening row in the plain list.
    sell(QDate(2024, 5, 5), "B", 3, "S00001");
    place(QDate(2024, 5, 12), "C2", {{"A", 4}, {"B", 0}});
    Document back = consignmentReturns().blank(QDate(2024, 5, 12));
    back.header.set(upob::ctmno, "C1").set(upob::stno, "W1");
    back.lines.append().set(upitem::goodno, "A").set(upitem::tradeqty, 2);
    consignmentReturns().save(back);
    sell(QDate(2024, 5, 12), "A", 1, "S00002");
    // Saved after C2's placement, so it takes X00003 and sorts behind H00001 and J00002 of the
    // same day.
    place(QDate(2024, 5, 12), "C1", {{"A", 5}});

    open("pgctmio");
    fill("pchoice_x1.xbeginno", "2024.05.10");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpgctmio");
    // C1 held 10 of A and nothing of B before the 10th; C2's B was placed at 0.
    EXPECT_THAT(textsOf(printed.last().rows,
                        {cabitem::goodno, upitem::ctmno, upitem::tradedate, upitem::tradeno, cabitem::tradeqty}),
                ElementsAre("A|C1|||10", "A|C1|2024-05-12|H00001|-2", "A|C1|2024-05-12|J00002|-1",
                            "A|C1|2024-05-12|X00003|5", "A|C2|2024-05-12|X00002|4"));

    // Across, C1's day reads placement, return and sale on one row; the zeros stand on rows of their own.
    click("chkbox2");
    click("prvbtn");
    const Field qty1{"qty1", type::decimal()}, qty2{"qty2", type::decimal()}, qty3{"qty3", type::decimal()},
        qty5{"qty5", type::decimal()}, qty7{"qty7", type::decimal()};
    // The 12 is 10 + 5 - 2 - 1. B, which the plain list leaves out for both customers, keeps a row
    // of zeros for each here.
    EXPECT_THAT(
        textsOf(printed.last().rows, {cabitem::goodno, upitem::ctmno, qty5, qty1, qty2, qty3, qty7}),
        ElementsAre("A|C1|10|0|0|0|10", "A|C1|0|5|-2|-1|12", "A|C2|0|4|0|0|4", "B|C1|0|0|0|0|0", "B|C2|0|0|0|0|0"));
}

// Goods are needed, and something in the ranges; a plain list of nothing but zeros prints empty, without a word.
TEST_F(CounterMovements, TheReportWantsGoodsAndSaysWhenThereIsNothing)
{
    // A line that exists but moves nothing separates two cases: a range whose lines come to zero,
    // and a range without lines.
    addLines(cabitem::table, cabitem::datadate, cabitem::cabino, {{3, 0}});
    open("pgctmio");
    fill("pchoice_w1.xbeginno", "");
    fill("pchoice_w1.xendno", "");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("請輸入貨品代號"));
    EXPECT_TRUE(printed.empty());

    // An upper end alone is enough for the goods. The zero line then gives a print without rows,
    // but one row in the form across.
    fill("pchoice_w1.xendno", "A");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre());
    EXPECT_EQ(printed.last().rows.size(), 0);
    click("chkbox2");
    click("prvbtn");
    EXPECT_EQ(printed.last().rows.size(), 1);

    // Ends the period before the line of the 3rd, so the range is empty: the notice comes and the
    // count of prints stays at two.
    fill("pchoice_x1.xendno", "2024.05.02");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));
    EXPECT_EQ(printed.size(), 2);
}

} // namespace
} // namespace zf::test
