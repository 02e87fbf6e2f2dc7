/*
 * Checks the cash book at two levels: the rows that cashBookRows computes for a period, and the
 * pcashlist window that prints a period or reports that it is empty. One fixture stores three
 * vouchers from March to May, one of them with a line dated later than its header. Both tests
 * depend on its exact dates and amounts.
 */
#include "ledger/cash/cash_book.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using namespace ledger::cashbook;

class CashBook : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        db().insert(costi::table, {{costi::itemno, "A1"}, {costi::itemname, "文具"}});
        // Entered in March, cancelling out.
        entry("T0", {2024, 3, 1}, {{{2024, 3, 1}, "A1", 5, 0}, {{2024, 3, 1}, "A1", 0, 5}});
        // Entered in April, one line of it dated in May.
        entry("T1", {2024, 4, 30}, {{{2024, 4, 30}, "A1", 100, 0}, {{2024, 5, 2}, "A1", 0, 40}});
        entry("T2", {2024, 5, 10}, {{{2024, 5, 10}, "X9", Decimal::leading(u"1214.56"), 0}});
    }

    struct Line {
        QDate date;
        QString item;
        Decimal in;
        Decimal out;
    };
    // Header and lines take separate dates, because the opening balance reads the first and the
    // listing the second.
    static void entry(const QString& number, QDate date, const std::vector<Line>& lines)
    {
        db().insert(cash::table, {{cash::tradeno, number}, {cash::datadate, date}});
        for (const auto& [day, item, in, out] : lines)
            db().insert(cashi::table, {{cashi::tradeno, number},
                                       {cashi::datadate, day},
                                       {cashi::itemno, item},
                                       {cashi::tpricea, in},
                                       {cashi::tpriceb, out}});
    }
    static QStringList book(QDate from, QDate to)
    {
        return textsOf(ledger::cashBookRows(from, to),
                       {cashi::datadate, itemname, cashi::tpricea, cashi::tpriceb, presum, cashi::rem});
    }
};

// May opens with 60, falls by 40 to 20, and 20 + 1214.56 = 1234.56 shows as 1235, while the amount
// itself keeps its cents. X9 has no row in costi, so its name stays blank.
TEST_F(CashBook, TheOpeningGoesByEntryDateTheRowsByLineDateAndTheBalanceInWholeUnits)
{
    // 100 - 40 of T1 brought forward; its May line is listed as well.
    EXPECT_THAT(book({2024, 5, 1}, {2024, 5, 31}),
                ElementsAre("2024-04-30||0|0|60|上期結餘", "2024-05-02|文具|0|40|20|", "2024-05-10||1214.56|0|1235|"));
    // March cancels out: no opening row.
    EXPECT_THAT(book({2024, 4, 1}, {2024, 4, 30}), ElementsAre("2024-04-30|文具|100|0|100|"));
    // The vouchers before June leave a balance, but without a line in the period the opening row
    // is left out too.
    EXPECT_THAT(book({2024, 6, 1}, {2024, 6, 30}), IsEmpty());
}

TEST_F(CashBook, TheListStartsWithEveryEntryAndSaysWhenThePeriodHasNone)
{
    open("pcashlist");
    EXPECT_EQ(text("xbeginno"), "2024.03.01");
    EXPECT_EQ(text("xendno"), "2024.05.10");
    PrintedReports printed;
    click("prvbtn");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.last().layout, "rpcashlist");
    EXPECT_EQ(printed.last().rows.size(), 5); // every line, and nothing before them
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());

    fill("xbeginno", "2024.06.01");
    fill("xendno", "2024.06.30");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
    // Still the first report: the empty period printed nothing.
    EXPECT_EQ(printed.size(), 1);
}

} // namespace
} // namespace zf::test
