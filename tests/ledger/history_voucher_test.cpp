/*
 * Puts two vouchers straight into the history tables and looks at them in the history window, by
 * stepping, query, list and print. The first has eleven lines, one more than a printed page takes,
 * and one of its accounts is not in the chart. The second is short and gives the queries and the
 * sorting something to tell apart.
 */
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class HistoryVouchers : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Ten debits of 1 and a credit on an account that has left the chart.
        std::vector<std::tuple<QString, int, int>> lines(10, {"1101-000", 1, 0});
        // Credits the ten debits of 1 in one line, so the voucher balances at 10.
        lines.emplace_back("9999-000", 0, 10);
        store("A12120001", {2023, 12, 1}, "甲", lines);
        store("A12120002", {2023, 12, 15}, "乙", {{"1201-000", 7, 0}, {"3218-000", 0, 7}});
    }

    // The header's total is the sum of the debits and is written to both sides, so the lines
    // passed in must balance.
    static void store(const QString& number, QDate date, const QString& memo,
                      const std::vector<std::tuple<QString, int, int>>& lines)
    {
        Decimal total;
        int line = 0;
        for (const auto& [account, debit, credit] : lines) {
            db().insert(hacitem::table, {{hacitem::accno, number},
                                         {hacitem::accdate, date},
                                         {hacitem::line_no, ++line},
                                         {hacitem::itemno, account},
                                         {hacitem::pricea, debit},
                                         {hacitem::priceb, credit}});
            total += Decimal(debit);
        }
        db().insert(hacc::table, {{hacc::accno, number},
                                  {hacc::accdate, date},
                                  {hacc::memo, memo},
                                  {hacc::tpricea, total},
                                  {hacc::tpriceb, total}});
    }
};

TEST_F(HistoryVouchers, AreShownFoundAndBrowsedButNeverChanged)
{
    open("hacc");
    EXPECT_EQ(text("accno"), "A12120001");
    // No button that adds, edits or deletes may be usable here.
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("seabtn", "prnbtn", "showbtn", "closebtn"));
    // Skips the first nine lines, which are alike. The eleventh shows its number with a blank
    // name, as the chart no longer has that account.
    EXPECT_THAT(rows({"項次", "科目代號", "科目名稱", "貸方金額"}).mid(9),
                ElementsAre("10|1101-000|現金|0", "11|9999-000||10"));

    // Cancelling the query, or the list it shows, stays on the voucher shown.
    click("nextbtn");
    // The number is left blank, so the query lists every voucher; leaving the list and leaving the
    // query are then tried in turn.
    click("seabtn");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "");
    click("okbtn");
    EXPECT_THAT(rows({"傳票編號", "傳票日期", "傳票總金額"}),
                ElementsAre("A12120001|2023.12.01|10", "A12120002|2023.12.15|7"));
    click("command2");
    EXPECT_EQ(text("accno"), "A12120002");
    click("seabtn");
    click("quitbtn");
    EXPECT_EQ(text("accno"), "A12120002");

    click("seabtn");
    // An unknown number keeps the query open, so the next one is typed into the same dialog.
    enter("A12120003");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fill("getkey1", "A12120001");
    click("okbtn");
    EXPECT_EQ(text("accno"), "A12120001");

    click("browbtn");
    choose("排序欄位", "主要摘要"); // in Big5 乙 comes before 甲
    EXPECT_THAT(rows({"傳票編號", "借方總計"}), ElementsAre("A12120002|7", "A12120001|10"));
    // The top row is now the second voucher, so the choice must follow the sorted list and not the
    // order of numbers.
    doubleClickCell(0, "傳票編號");
    EXPECT_EQ(text("accno"), "A12120002");
}

TEST_F(HistoryVouchers, PrintOnPlainPaperFilledToWholePagesWhateverTheFirmsLayout)
{
    // Set so that a print which followed the firm's layout would not come out as rpaccfmt.
    settings().set(param::voucherLayout, '3');
    open("hacc");
    click("prnbtn");
    EXPECT_EQ(text("getkey1"), "A12120001");
    PrintedReports printed;
    click("prvbtn");
    ASSERT_EQ(printed.size(), 1);
    const Printed& voucher = printed.last();
    EXPECT_EQ(voucher.layout, "rpaccfmt");
    // Eleven lines at ten a page need two pages, so nine filler rows bring the count to 20.
    ASSERT_EQ(voucher.rows.size(), 20);
    EXPECT_EQ(voucher.rows[0].value("itemname").toText(), "現金");
    EXPECT_EQ(voucher.rows[10].value("itemname").toText(), "");
    // The first filler row, right after the eleventh line, carries the mark that the rest is
    // blank.
    EXPECT_EQ(voucher.rows[11].value("memo").toText(), "***   以   下   空   白   ***");
    // Counts the voucher's own lines without the fillers.
    EXPECT_EQ(voucher.variable("nTotrecno").toDecimal(), 11);
    EXPECT_EQ(voucher.variable("nTotalpage").toDecimal(), 2);
    EXPECT_EQ(voucher.variable("cMemo").toText(), "甲");
    EXPECT_THAT(voucher.document.unsetNames, IsEmpty());
}

} // namespace
} // namespace zf::test
