/*
 * Stores vouchers straight into the ledger tables, prints them from the range window and from the
 * voucher window, and checks what was captured. Rows go in through the fixture's helper or by
 * hand, a button click starts the print, and the capture object gains one entry per printed
 * voucher with its layout, rows and variables. Entries pile up until they are cleared, so a test
 * either clears before printing or relies on the order of its prints. The layout setting is stored
 * before each print.
 */
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class VoucherPrints : public WindowTest {
protected:
    /// A voucher of so many lines, each of 10 on 1101-000 and then one balancing line.
    static void storeVoucher(const QString& number, int debitLines)
    {
        // Line numbers start at 1 and the balancing line takes debitLines + 1, so a call with 2
        // stores two debits of 10 and one credit of 20.
        for (int line = 1; line <= debitLines; ++line)
            db().insert(acitem::table, {{acitem::accno, number},
                                        {acitem::line_no, line},
                                        {acitem::itemno, "1101-000"},
                                        {acitem::memo, QString("第%1行").arg(line)},
                                        {acitem::pricea, 10}});
        // Without a memo this line prints as its account name alone, "|存貨" in the expectations.
        db().insert(acitem::table, {{acitem::accno, number},
                                    {acitem::line_no, debitLines + 1},
                                    {acitem::itemno, "1201-000"},
                                    {acitem::priceb, 10 * debitLines}});
        db().insert(acc::table, {{acc::accno, number},
                                 {acc::accdate, today()},
                                 {acc::memo, "摘要" + number},
                                 {acc::tpricea, 10 * debitLines},
                                 {acc::tpriceb, 10 * debitLines}});
    }

    // Joins memo and account name with a bar, so a blank filler row comes out as "|" and the end
    // marker as its text followed by a bar.
    static QStringList printedLines(const Printed& printed)
    {
        QStringList lines;
        for (const Record& row : printed.rows)
            lines << row.value("memo").toText() + u'|' + row.value("itemname").toText();
        return lines;
    }
};

TEST_F(VoucherPrints, EachVoucherOfTheRangeIsFilledToWholePagesOnTheChosenLayout)
{
    storeVoucher("A13050001", 2);  // 3 lines
    storeVoucher("A13050002", 10); // 11 lines
    storeVoucher("A13050003", 9);  // 10 lines
    PrintedReports printed;
    // Layouts '3' and '7' both give rpaccfmt from this window, while '3' gives rpaccfmta4 from the
    // voucher window.
    for (const auto& [layout, name] :
         {std::pair{'0', "rpaccfmt"}, {'1', "rpaccform"}, {'2', "rpaccfmta5"}, {'3', "rpaccfmt"}, {'7', "rpaccfmt"}}) {
        settings().set(param::voucherLayout, layout);
        open("ppriacc");
        EXPECT_EQ(text("pchoice_w1.xbeginno"), "A13050001");
        EXPECT_EQ(text("pchoice_w1.xendno"), "A13050003");
        printed.clear();
        click("prvbtn");
        ASSERT_EQ(printed.size(), 3);
        EXPECT_EQ(printed[0].layout, name);
        EXPECT_THAT(printed[0].document.unsetNames, IsEmpty());
        // Rows are rounded up to a multiple of 10: 3 lines give 10 rows, 11 give 20, and exactly
        // 10 stay at 10, which leaves no row for the marker.
        EXPECT_EQ(printed[0].rows.size(), 10);
        EXPECT_EQ(printed[1].rows.size(), 20);
        EXPECT_EQ(printed[2].rows.size(), 10);
        press(Qt::Key_Escape);
    }
    // The capture still holds the last pass of the loop, since it is cleared only just before a
    // print.
    const Printed& first = printed[0];
    EXPECT_THAT(printedLines(first).mid(0, 5),
                ElementsAre("第1行|現金", "第2行|現金", "|存貨", "***   以   下   空   白   ***|", "|"));
    EXPECT_EQ(first.variable("nTpricea"), Value(Decimal(20)));
    // Counts the three stored lines, not the ten rows they were filled to.
    EXPECT_EQ(first.variable("nTotrecno"), Value(3));
    EXPECT_EQ(printed[1].variable("nTotalpage"), Value(2));
    EXPECT_EQ(printed[1].pageCount(), 2);
    EXPECT_EQ(first.variable("cMemo"), Value("摘要A13050001"));

    // A voucher of nine lines ends on the marker; a header without lines prints with no rows at all.
    storeVoucher("A13050004", 8);
    db().insert(acc::table, {{acc::accno, "A13050005"}, {acc::accdate, today()}});
    open("ppriacc");
    // The end number keeps its default, the last voucher on file, so the range covers A13050004
    // and A13050005.
    fill("pchoice_w1.xbeginno", "A13050004");
    printed.clear();
    click("prvbtn");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].rows.size(), 10);
    EXPECT_EQ(printed[0].rows[9].value("memo").toText(), "***   以   下   空   白   ***");
    EXPECT_THAT(printed[1].rows, IsEmpty());
    EXPECT_EQ(printed[1].variable("cAccno"), Value("A13050005"));
    press(Qt::Key_Escape);

    // A range whose first number sorts after its last prints nothing.
    open("ppriacc");
    fill("pchoice_w1.xbeginno", "A13050003");
    fill("pchoice_w1.xendno", "A13050001");
    printed.clear();
    click("prvbtn");
    EXPECT_TRUE(printed.empty());
}

TEST_F(VoucherPrints, TheVoucherShownPrintsOnTheA4LayoutWithoutFillerLines)
{
    storeVoucher("A13050001", 12);
    PrintedReports printed;
    open("acc");
    // Twelve debits and the balancing line make 13 rows on the A4 layout; on rpaccfmt the same 13
    // are filled up to 20.
    for (const auto& [layout, name, rows] : {std::tuple{'3', "rpaccfmta4", 13}, {'0', "rpaccfmt", 20}}) {
        settings().set(param::voucherLayout, layout);
        click("prnbtn");
        EXPECT_EQ(text("getkey1"), "A13050001");
        click("prvbtn");
        EXPECT_EQ(printed.last().layout, name);
        EXPECT_EQ(printed.last().rows.size(), rows);
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
        press(Qt::Key_Escape);
    }
    // Nothing was cleared between the passes, so index 0 is the A4 print, which leaves the page
    // total empty, and index 1 the filled one with 20 / 10 = 2 pages.
    EXPECT_EQ(printed[0].variable("nTotalpage"), Value());
    EXPECT_EQ(printed[1].variable("nTotalpage"), Value(2));
}

TEST_F(VoucherPrints, LinesPrintInTheOrderOfTheirNumbersAsTheWindowShowsThem)
{
    // As an import or another program may have stored them.
    db().insert(acitem::table, {{acitem::accno, "A1"}, {acitem::line_no, 2}, {acitem::memo, "後"}});
    db().insert(acitem::table, {{acitem::accno, "A1"}, {acitem::line_no, 1}, {acitem::memo, "前"}});
    db().insert(acc::table, {{acc::accno, "A1"}, {acc::accdate, today()}});
    PrintedReports printed;
    open("acc");
    click("prnbtn");
    click("prvbtn");
    EXPECT_THAT(printedLines(printed.last()).mid(0, 3), ElementsAre("前|", "後|", "***   以   下   空   白   ***|"));
}

} // namespace
} // namespace zf::test
