/*
 * Drives the sales report windows as a user would and checks what they print. The fixture stores
 * two slips, a return and a quotation dated today, and the tests then open a window, set its
 * choices and press its preview button. Each run lands in the captured list of printed reports,
 * where layout, rows, variables and text are compared. Expected figures follow from the fixture's
 * documents, so changing one of those means recalculating the tables below.
 */
#include "sales/report_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::Contains;

class ReportWindows : public ReportTest {
protected:
    ReportWindows()
    {
        // The representative, sender and account month go on C1's slip alone; C2's slip differs by
        // its warehouse W2. The tests that split a report by warehouse or sender, or select by
        // month, rely on these differences.
        const Header byRepresentative = [](Record& header) {
            header.set(head::salesno, "R1").set(outp::sender, "王小明").set(head::monthsec, "11305");
        };
        sellOn(today(), "C1", {{"A", 3, 100}, {"B", 1, 250}}, byRepresentative);
        sellOn(today(), "C2", {{"A", 1, 100}}, withField(head::stno, "W2"));
        takeBackOn(today(), "C1", {{"A", 1, 100}}, withField(head::salesno, "R1"));
        save(quotations(), today(), "C2", {{"B", 2, 240}});
    }

    /// Previews with the window as it opens, and keeps the window open.
    const Printed& preview(const QString& window)
    {
        open(window);
        click("prvbtn");
        // This refers to an entry of printed, so read it before printed is cleared.
        return printed.last();
    }

    PrintedReports printed;
};

TEST_F(ReportWindows, EachReportPrintsItsDocumentsWithEveryNameItsLayoutUses)
{
    struct Case {
        const char* window;
        const char* layout;
        int rows;
        const char* line;
    };
    // C1's slip comes to 3 x 100 + 250 = 550, with 27.5 of tax rounded to 28. Its return is 100
    // and 5, so poutptot nets 450 and 23, together 473. pprofit also nets the return: 4 of A sold
    // less 1 gives 3, sold for 300 at a cost of 180, a profit of 120 or 40%. pdcgpro leaves the
    // return out and shows 4 and 400.
    const Case cases[] = {
        {"pdayqc", "rpdayqc", 1, "B|圍巾|2|240.00|480|504"},
        {"pdayoc", "rpdayoc", 3, "B|圍巾|1|250.00|250|28"},
        {"pdayob", "rpdayob", 1, "R00001|C1 永豐行|A|棉襪|1|100.00|100|5"},
        {"pdayog", "rpdayog", 3, "S00002|C2 大同商號|1|100.00|100"},
        {"pdayos", "rpdayos", 3, "S00002|C2 大同商號|"},
        {"pdsender", "rpdsender", 2,
         "B|圍巾|1|250.00|250|28\n總計|4|550|28\n本幣金額合計:550    本幣稅額合計:28    總計:578"},
        {"pdayoc3", "rpdayoc3", 3, "B|圍巾|2024.05.24|S00001|1|250.00"},
        {"pprofit", "rpprofit", 2, "A|棉襪|3|300|60.00|180|120|40.00"},
        {"pctmtotc", "rpctmtotc", 2, "1|C1|永豐行|450|320|130|28.89"},
        {"psaltot1", "rpsaltot1", 1, "1|R1|王業務|550|380|170|30.91"},
        {"pdcgpro", "rpdcgpro", 2, "A|棉襪|雙|4|0|0|0|400"},
        {"pdayoc2", "rpdayoc2", 2, "A|棉襪|3|1|4"},
        {"poutptot", "rpoutptot", 2, "C1|永豐行|550|28|100|5|450|23|473"},
    };
    for (const Case& given : cases) {
        const Printed& run = preview(given.window);
        EXPECT_EQ(run.layout, given.layout);
        EXPECT_EQ(run.rows.size(), given.rows) << given.window;
        // An unset name is one the layout uses without the report having supplied a value, which a
        // check of the rows alone could miss.
        EXPECT_THAT(run.document.unsetNames, IsEmpty()) << given.window;
        EXPECT_THAT(run.text(), HasText(given.line)) << given.window << "\n" << run.text().toStdString();
        click("exitbtn");
    }
}

TEST_F(ReportWindows, TheOptionsChooseTheLayoutAndTheRuns)
{
    open("psaltot1");
    click("opkey2/不顯示成本");
    click("chkbox1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpsaltot2");
    // The slip earns 170, as 550 less 380 of cost; the returned A takes back 100 - 60 = 40,
    // leaving 130.
    EXPECT_EQ(printed.last().variable("nTotprof"), Value(Decimal(170 - 40)));
    click("exitbtn");

    // Emptying the list makes the indexes below count the runs of this report alone.
    printed.clear();
    open("pdcgpro");
    click("chkbox2");
    click("chkbox3");
    click("prvbtn");
    // One run for each warehouse: C2's slip was saved for W2, whose name heads the second.
    EXPECT_THAT(printed.layouts(), ElementsAre("rpdcgpror2", "rpdcgpror2"));
    EXPECT_EQ(printed[1].variable("lcStname"), Value("二倉"));
    EXPECT_THAT(printed[1].document.unsetNames, IsEmpty());
    click("exitbtn");

    printed.clear();
    open("pdsender");
    click("chkbox1");
    click("prvbtn");
    EXPECT_THAT(printed.layouts(), ElementsAre("rpdsendert", "rpdsendert"));
    EXPECT_EQ(printed[1].variable("cSender"), Value("王小明"));
    EXPECT_THAT(printed[1].document.unsetNames, IsEmpty());
}

TEST_F(ReportWindows, ThePickingListRunsAgainForEachFurtherFifteenCustomers)
{
    // Fourteen customers, D03 to D16, join C1 and C2 to make sixteen, one more than a run holds.
    // Each buys as many of B as its number, so a quantity identifies its customer.
    for (int number = 3; number <= 16; ++number) {
        const QString code = QString("D%1").arg(number, 2, 10, QChar(u'0'));
        sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{code, "客戶" + code}});
        sellOn(today(), code, {{"B", number, 1}});
    }
    open("pdayoc2");
    fill("pchoice_w1.xendno", "D16");
    click("prvbtn");
    ASSERT_EQ(printed.size(), 2);
    // C1, C2 and D03 to D15 fill the fifteen places, which leaves D16 alone in the second run.
    EXPECT_EQ(printed[0].variable("lcCn15"), Value("D15"));
    EXPECT_EQ(printed[1].variable("lcCn01"), Value("D16"));
    EXPECT_EQ(printed[1].variable("lcN01"), Value("客戶D16"));
    EXPECT_EQ(printed[1].variable("lcCn02"), Value(""));
    // The total is 16 as well, so it counts this run's customers and not those of the first run.
    EXPECT_THAT(printed[1].lines(), Contains("B|圍巾|16|16"));
}

TEST_F(ReportWindows, AnEmptySelectionSaysSoInTheReportsOwnWords)
{
    for (const auto& [window, message] : {std::pair{"pprofit", "無此資料"},
                                          {"pctmtotc", "無此資料"},
                                          {"psaltot1", "無此資料"},
                                          {"pdayos", "無資料"},
                                          {"pdsender", "無資料"},
                                          {"pdcgpro", "查無資料"},
                                          {"poutptot", "查無資料"}}) {
        open(window);
        // The fixture's documents are dated today, so January 2023 selects none of them.
        fill("pchoice_x1.xbeginno", "2023.01.01");
        fill("pchoice_x1.xendno", "2023.01.31");
        click("prvbtn");
        EXPECT_THAT(messages(), ElementsAre(message)) << window;
        click("exitbtn");
    }
    // Checked after the loop, this shows that no window printed an empty report besides giving its
    // message.
    EXPECT_TRUE(printed.empty());
}

TEST_F(ReportWindows, AccountMonthsReplaceTheDates)
{
    open("poutptot");
    EXPECT_TRUE(isShown("pchoice_x1"));
    EXPECT_FALSE(isShown("getkey1"));
    EXPECT_EQ(text("getkey1"), "1305");
    click("opkey1/帳款月份");
    EXPECT_FALSE(isShown("pchoice_x1"));
    // C1's slip carries month 11305, so 11306 to 11307 misses it. Moving only the start back to
    // 11305 brings it into the range.
    fill("getkey1", "11306");
    fill("getkey2", "11307");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("查無資料"));
    fill("getkey1", "11305");
    click("prvbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {outp::ctmno, head::monthsec}), ElementsAre("C1|11305"));
}

TEST_F(ReportWindows, OnlyTheUserFieldsTheFirmSwitchedOnAreShown)
{
    settings().set(param::slipUserFieldsModule, true);
    settings().set(param::slipUserFieldShown2, true);
    settings().set(param::slipUserFieldCaption2, "車號");
    open("pdayog");
    EXPECT_FALSE(isShown("getkey2"));
    EXPECT_TRUE(isShown("getkey3"));
    EXPECT_EQ(control("getkey3").caption(), "車號");
    fill("getkey3", "ABC-123");
    click("prvbtn");
    // No document holds ABC-123, yet this report is still printed, without rows and with the typed
    // value in its variable. The windows in the test of empty selections give a message instead.
    EXPECT_TRUE(printed.last().rows.empty());
    EXPECT_EQ(printed.last().variable("cUdfkey2"), Value("ABC-123"));
}

} // namespace
} // namespace zf::test
