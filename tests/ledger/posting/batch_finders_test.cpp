/*
 * Looks up posting batches through the query and the browse list of `outpacc`, and previews what
 * the posting windows print. The batches are written straight into their tables, so nothing is
 * posted here. Their numbers and dates run in different orders, A00003 being earlier than A00002,
 * which tells a list by date from one by number. Previews are caught by PrintedReports, except in
 * the F4 test, which puts its own handler in the place of the reports.
 */
#include "sample/subjects.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

#include <QKeyEvent>

namespace zf::test {
namespace {

using sample::addRows;

/// Three sales batches of May 2024, one without a customer; the first holds two vouchers, of 3 and 11 lines.
class BatchFinders : public WindowTest {
protected:
    BatchFinders()
    {
        addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C1", "永豐行"}, {"C2", "大同商號"}});
        addRows(outpacc::table, {outpacc::tranno, outpacc::datadate, outpacc::ctmno, outpacc::bdate, outpacc::edate},
                {{"A00001", QDate(2024, 5, 2), "C1", QDate(2024, 5, 1), QDate(2024, 5, 2)},
                 {"A00002", QDate(2024, 5, 20), "C2", QDate(2024, 5, 1), QDate(2024, 5, 20)},
                 {"A00003", QDate(2024, 5, 10), "", QDate(2024, 5, 1), QDate(2024, 5, 10)}});
        // Stored out of order: the print goes by voucher number and line.
        for (int line = 11; line >= 1; --line)
            addLine("A13050002", line, line == 11 ? "4101-000" : "1131-000", QString("第%1行").arg(line));
        for (int line = 1; line <= 3; ++line)
            addLine("A13050001", line, "1101-000", QString("首%1").arg(line));
    }

    // Adds to batch A00001 with a debit of 10 a line, so the voucher of 3 lines totals 30.
    static void addLine(const QString& voucher, int line, const QString& account, const QString& memo)
    {
        db().insert(outpacc2::table, {{outpacc2::tranno, "A00001"},
                                      {outpacc2::accno, voucher},
                                      {outpacc2::accdate, QDate(2024, 5, 2)},
                                      {outpacc2::line_no, line},
                                      {outpacc2::itemno, account},
                                      {outpacc2::memo, memo},
                                      {outpacc2::pricea, 10}});
    }
};

TEST_F(BatchFinders, TheQueryNamesABatchOrListsThoseOfItsDatesAndCustomer)
{
    open("outpacc");
    EXPECT_EQ(text("tranno"), "A00001");

    click("seabtn");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("pchoice_x1.xendno", "2024.05.31");
    click("okbtn");
    EXPECT_THAT(rows({"轉帳單號", "轉帳日期", "客戶代號", "客戶名稱"}),
                ElementsAre("A00001|2024.05.02|C1|永豐行", "A00003|2024.05.10||", "A00002|2024.05.20|C2|大同商號"));
    // Rows count from 0 and the list goes by date, so row 2 is A00002.
    doubleClickCell(2, "轉帳單號");
    EXPECT_EQ(text("tranno"), "A00002");

    // A customer lists its own batches alone; a list closed without a choice goes to the first batch, and a
    // cancelled query stays.
    click("seabtn");
    fill("pchoice_x1.xbeginno", "2024.05.01");
    fill("getkey2", "C1");
    EXPECT_EQ(text("getkey3"), "永豐行");
    click("okbtn");
    EXPECT_THAT(rows({"轉帳單號"}), ElementsAre("A00001"));
    // Closes the list without a choice. The window was on A00002 before the query, so A00001 shows
    // that it moved to the first batch.
    click("command2");
    EXPECT_EQ(text("tranno"), "A00001");
    // Goes to the last batch, so that staying there after the cancelled query cannot be mistaken
    // for a return to the first.
    click("endbtn");
    click("seabtn");
    click("quitbtn");
    EXPECT_EQ(text("tranno"), "A00003");

    // A number names the batch, and shows its customer and date.
    click("seabtn");
    fill("getkey1", "A00003");
    // Leaving the number looks the batch up: its date appears and the customer can no longer be
    // typed, since the number already settles which batch is meant.
    press(Qt::Key_Return);
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "2024.05.10");
    EXPECT_FALSE(isEnabled("getkey2"));
    click("okbtn");
    EXPECT_EQ(text("tranno"), "A00003");
}

TEST_F(BatchFinders, ANumberNoBatchCarriesIsReportedAndPassedOnAndTheWindowShowsItsFirstBatch)
{
    open("outpacc");
    click("endbtn");
    click("seabtn");
    // A known number is looked up first so that its date of 10 May is on the page; the unknown
    // number after it then has something to clear.
    fill("getkey1", "A00003");
    press(Qt::Key_Return);
    fill("getkey1", "A00009");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_NE(focused(), "getkey1");
    EXPECT_EQ(text("getkey2"), "");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "");
    click("okbtn");
    EXPECT_EQ(text("tranno"), "A00001");
}

TEST_F(BatchFinders, TheBrowseSortsByTheCustomersNameWithTheNamelessFirst)
{
    open("outpacc");
    click("browbtn");
    EXPECT_THAT(headings(), ElementsAre("轉帳單號", "轉帳日期", "客戶代號", "客戶名稱", "銷貨日期從", "銷貨日期止"));
    choose("排序欄位", "客戶名稱");
    EXPECT_THAT(rows({"轉帳單號", "客戶名稱"}), ElementsAre("A00003|", "A00002|大同商號", "A00001|永豐行"));
    doubleClickCell(0, "轉帳單號");
    EXPECT_EQ(text("tranno"), "A00003");
}

TEST_F(BatchFinders, EachVoucherOfTheBatchPrintsAsAReportOfItsOwnFilledToWholePages)
{
    settings().set(param::voucherLayout, '3');
    open("outpacc");
    click("prnbtn");
    EXPECT_EQ(text("getkey1"), "A00001");
    PrintedReports printed;
    click("prvbtn");
    ASSERT_EQ(printed.size(), 2);
    const Printed& first = printed[0];
    EXPECT_EQ(first.layout, "rpaccfmt");
    EXPECT_EQ(first.variable("cAccno").toText(), "A13050001");
    EXPECT_EQ(first.variable("cMemo").toText(), "首1");
    // Counts the voucher's real lines, not the filler. A page holds 10 rows: 3 lines are filled up
    // to 10 rows on one page, 11 lines to 20 rows on two, and the first row after the last line
    // carries the "blank below" text.
    EXPECT_EQ(first.variable("nTotrecno").toDecimal(), 3);
    EXPECT_EQ(first.variable("nTotalpage").toDecimal(), 1);
    EXPECT_EQ(first.variable("nTpricea").toDecimal(), 30);
    ASSERT_EQ(first.rows.size(), 10);
    EXPECT_EQ(first.rows[0].value("itemname").toText(), "現金");
    EXPECT_EQ(first.rows[3].value("memo").toText(), "***   以   下   空   白   ***");

    const Printed& second = printed[1];
    EXPECT_EQ(second.variable("cMemo").toText(), "第1行");
    EXPECT_EQ(second.variable("nTotalpage").toDecimal(), 2);
    ASSERT_EQ(second.rows.size(), 20);
    EXPECT_EQ(second.rows[10].value("memo").toText(), "第11行");
    EXPECT_EQ(second.rows[11].value("memo").toText(), "***   以   下   空   白   ***");
    EXPECT_THAT(second.document.unsetNames, IsEmpty());
}

TEST_F(BatchFinders, F4StopsTheVouchersOfABatchAfterTheOneBeingPrinted)
{
    open("outpacc");
    click("prnbtn");
    int runs = 0;
    // Takes the place of the report and presses F4 while the first voucher is being printed. The
    // key is posted, not sent, so it waits in the event queue until events are next handled; the
    // queue then owns and deletes the event. The batch has two vouchers, so one run means that the
    // second was stopped.
    interceptReports([&runs](auto&&...) {
        ++runs;
        QCoreApplication::postEvent(&frontWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, {}));
    });
    click("prvbtn");
    EXPECT_EQ(runs, 1);
    // The handler refers to the local `runs`, so it has to be taken out before the test returns.
    interceptReports({});
}

TEST_F(BatchFinders, TemplatesAndPartyAccountsPrintTheirRange)
{
    // Stored with C2 first, while the print is expected in order of customer.
    addRows(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1, ctmitem::itemno2},
            {{"C2", "1131-000", ""}, {"C1", "1131-000", "1121-000"}});
    PrintedReports printed;
    open("ctmitem");
    click("prnbtn");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpctmitem");
    EXPECT_THAT(textsOf(printed.last().rows, {ctmitem::ctmno, ctm::ctmname, ctmitem::itemno2}),
                ElementsAre("C1|永豐行|1121-000", "C2|大同商號|"));
    // One Escape leaves the print window, the second the window behind it, before `model` is
    // opened.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);

    open("model");
    click("prnbtn");
    fill("pchoice_w1.xendno", "01");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpmodel");
    EXPECT_THAT(
        textsOf(printed.last().rows,
                {modeli::itemno, Field::named("itemname"), Field::named("dbname1"), Field::named("dbname2")}),
        ElementsAre("1131-000|應收帳款|單別總額|", "4101-000|銷貨收入||單別未稅額", "2144-000|銷項稅額||單別稅金"));
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
}

} // namespace
} // namespace zf::test
