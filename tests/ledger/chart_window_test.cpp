/*
 * Works the account chart window and the stock value window as a clerk does, by buttons, keys and
 * typed cells, then compares the rows shown, the messages and the stored tables. The fixture cuts
 * the chart to eight accounts with 800 on each side, so the balances can be checked by hand. An
 * edit goes from the range dialog into the grid and on to F3, which looks for a repeated number
 * first and for equal sides second. A refused check keeps the grid open for correction, while a
 * failed write ends the edit.
 */
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::Contains;

class ChartWindow : public WindowTest {
protected:
    ChartWindow()
    {
        // The accounts that the first parameters name, without those of the first postings, so that a range holds
        // few accounts.
        const QStringList named{"1101-000", "1201-000", "3218-000", "3219-000",
                                "5101-000", "5110-000", "5121-000", "5210-000"};
        for (const Record& account : db().query("SELECT itemno FROM items")) {
            if (!named.contains(account[items::itemno]))
                db().remove(items::table, items::itemno == account[items::itemno]);
        }
        // One debit and one credit of 800 make the chart balance, so a refusal for unequal sides
        // can only come from what a test edits.
        db().update(items::table, {{items::remaina, 800}}, items::itemno == "1101-000");
        db().update(items::table, {{items::remainb, 800}}, items::itemno == "3218-000");
    }

    static QStringList shown() { return rows({"科目代號", "科目名稱", "+/-", "類別", "借方期初餘額", "貸方期初餘額"}); }

    // Stops after okbtn, so the caller reads either the grid of that range or the message that
    // refused it.
    void editRange(const QString& first, const QString& last)
    {
        click("editbtn");
        fill("pchoice_w1.xbeginno", first);
        fill("pchoice_w1.xendno", last);
        click("okbtn");
    }
};

TEST_F(ChartWindow, ARangeIsEditedUnderBothChecksAndSavedInPlaceOfItsAccounts)
{
    open("items");
    // The debit total of the opening balances, which follows the edit: it becomes 1,000 below once
    // 200 is added.
    EXPECT_EQ(text("getkey1"), "800");
    editRange("1101-000", "1201-000");
    EXPECT_THAT(shown(), ElementsAre("1101-000|現金|+|11|800|0", "1201-000|存貨|+|12|0|0"));

    // A new account takes its kind from its number; a side other than + or - is cleared.
    click("xbrowse1.scmdbtn1");
    // The number is typed without its dash and shown as 1102-001; its first two digits give the
    // kind 11.
    enter("1102001", "銀行存款", "++");
    EXPECT_THAT(messages(), ElementsAre("請以 + 或空白表示借方科目,以 - 表示貸方科目"));
    EXPECT_THAT(shown(),
                ElementsAre("1101-000|現金|+|11|800|0", "1201-000|存貨|+|12|0|0", "1102-001|銀行存款||11|0|0"));
    enter("", "200");
    EXPECT_EQ(text("getkey1"), "1,000");
    // A kind that is not on file is refused when the cell is left, so a valid one is put back
    // before going on.
    fillCell(2, "類別", "99");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fillCell(2, "類別", "11");

    // A refused save leaves the grid as it was, a row not yet filled in included.
    click("xbrowse1.scmdbtn1");
    // Debits are 800 + 200 = 1,000 against the 800 credit of 3218-000 outside the range, so the
    // second check refuses the save.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("期初餘額借貸不平衡,無法存檔,請修正!!"));
    EXPECT_THAT(shown(), ElementsAre("1101-000|現金|+|11|800|0", "1201-000|存貨|+|12|0|0",
                                     "1102-001|銀行存款||11|200|0", "||||0|0"));
    EXPECT_THAT(notices(), testing::Contains("科目重複檢查-OK-餘額借貸檢查--->科目資料回存中!"));
    // 600 + 200 = 800 restores the balance, which leaves the repeated number as the sole reason
    // for the next refusal.
    fillCell(0, "借方期初餘額", "600");
    fillCell(2, "科目代號", "1101000");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("科目代號[1101-000]重覆,請修正!!"));

    fillCell(2, "科目代號", "1102001");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(front().mode(), Mode::Browse);
    // Back in browse mode the rows stand in order of number, and the row that was never filled in
    // is gone.
    EXPECT_THAT(shown(),
                ElementsAre("1101-000|現金|+|11|600|0", "1102-001|銀行存款||11|200|0", "1201-000|存貨|+|12|0|0"));
    // The saved accounts come after the untouched ones although their numbers are lower: the save
    // takes the range's rows out and inserts them anew.
    EXPECT_THAT(stored(items::table, {items::itemno}),
                ElementsAre("3218-000", "3219-000", "5101-000", "5110-000", "5121-000", "5210-000", "1101-000",
                            "1201-000", "1102-001"));
}

TEST_F(ChartWindow, ARowRemovedFromTheRangeLeavesTheChartAndACopiedRowIsARepeat)
{
    open("items");
    editRange("1101-000", "1201-000");
    // Puts the cursor on the row to be copied; the copy is added at the end of the grid.
    clickCell(0, "科目名稱");
    click("xbrowse1.scmdbtn3");
    EXPECT_THAT(shown(), ElementsAre("1101-000|現金|+|11|800|0", "1201-000|存貨|+|12|0|0", "1101-000|現金|+|11|800|0"));
    // The copy also raises the debits to 1,600 against 800, yet just the repeat is reported,
    // because that check comes first and stops the save.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("科目代號[1101-000]重覆,請修正!!"));

    // The copy and then 存貨 deleted: the save takes 1201-000 out of the chart.
    click("xbrowse1.scmdbtn2");
    clickCell(1, "科目名稱");
    click("xbrowse1.scmdbtn2");
    EXPECT_THAT(shown(), ElementsAre("1101-000|現金|+|11|800|0"));
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(stored(items::table, {items::itemno}), testing::Not(Contains("1201-000")));
    // Eight accounts less 1201-000.
    EXPECT_EQ(stored(items::table, {items::itemno}).size(), 7);
}

TEST_F(ChartWindow, AnEmptiedGridGivesOneBlankRowWhenItIsEnteredAgain)
{
    open("items");
    editRange("5210-000", "5210-000");
    click("xbrowse1.scmdbtn2");
    EXPECT_THAT(shown(), IsEmpty());
    // With no row left to click on, entering the grid has to supply one, or nothing could be typed
    // any more.
    clickCell(0, "科目代號");
    EXPECT_THAT(shown(), ElementsAre("||||0|0"));
    enter("5220000");
    EXPECT_EQ(cell(0, "類別"), "52");
}

TEST_F(ChartWindow, AKindIsPickedFromItsListAndNamedBesideIt)
{
    open("items");
    editRange("5210-000", "5210-000");
    // The typed 5 is left unfinished on purpose: F2 opens the list of kinds at the first one from
    // there on.
    fillCell(0, "類別", "5");
    press(Qt::Key_F2);
    EXPECT_EQ(frontName(), "seekkind");
    // From the typed start on.
    EXPECT_EQ(rows({"類別代號"}).first(), "51");
    // The row of 56 is looked up, so the test does not depend on how many kinds come before it.
    const int expenses = static_cast<int>(rows({"類別代號"}).indexOf("56"));
    doubleClickCell(expenses, "類別代號");
    EXPECT_EQ(cell(0, "類別"), "56");
    EXPECT_EQ(cell(0, "類別名稱"), "營業費用");
    // A blank kind is accepted and names nothing.
    fillCell(0, "類別", "");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(cell(0, "類別名稱"), "");
    // The blank kind must also pass the save, which stores the account with nothing after its
    // number.
    press(Qt::Key_F3);
    EXPECT_THAT(stored(items::table, {items::itemno, items::kindno}), Contains("5210-000|"));
}

TEST_F(ChartWindow, AFailedSaveKeepsTheChartAsItWasAndEndsTheEdit)
{
    open("items");
    editRange("1101-000", "1201-000");
    fillCell(0, "科目名稱", "庫存現金");
    // From here on writes to the table fail, so the save breaks after both checks have passed.
    breakWritesTo(items::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    // Unlike a refused check, a failed write leaves edit mode: the row buttons go off, adding is
    // possible again, and the typed name gives way to the stored one.
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_FALSE(isEnabled("xbrowse1.scmdbtn1"));
    EXPECT_TRUE(isEnabled("addbtn"));
    EXPECT_THAT(shown(), ElementsAre("1101-000|現金|+|11|800|0", "1201-000|存貨|+|12|0|0"));
    // The full count and the old name together show that neither a deletion nor a changed row was
    // left behind.
    EXPECT_EQ(stored(items::table, {items::itemno}).size(), 8);
    EXPECT_THAT(stored(items::table, {items::itemname}), testing::Contains("現金"));
}

TEST_F(ChartWindow, TheQueryGoesToTheFirstAccountThatBeginsSoAndTheUndoShowsAll)
{
    // A second number beginning with 1101, so that the query has two accounts to list.
    db().insert(items::table, {{items::itemno, "1101-001"}, {items::itemname, "零用金"}});
    open("items");
    click("seabtn");
    enter("1101");
    click("okbtn");
    EXPECT_THAT(rows({"科目代號"}), ElementsAre("1101-000", "1101-001"));
    // Choosing the second row must move the window's own grid to that account, not to the first
    // match.
    doubleClickCell(1, "科目代號");
    EXPECT_EQ(front().findControl("xbrowse1")->name(), "xbrowse1");
    EXPECT_EQ(focused(), "itemno");
    EXPECT_EQ(cell(1, "科目名稱"), "零用金");

    // No account begins with 9. The query dialog stays open after the message and has to be
    // closed.
    click("seabtn");
    enter("9");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("無此查詢資料"));
    click("quitbtn");

    // With both ends blank there is no range to edit, so the dialog refuses.
    editRange("", "");
    EXPECT_THAT(messages(), ElementsAre("請選擇欲查詢或修改之科目代號!"));
    editRange("5110-000", "5110-000");
    EXPECT_THAT(shown(), ElementsAre("5110-000|期初存貨|+|51|0|0"));
    // F4 gives up the edit and lifts the range: all nine accounts show again, the eight of the
    // fixture and 1101-001.
    press(Qt::Key_F4);
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(rows({"科目代號"}).size(), 9);
}

TEST_F(ChartWindow, TheAddDialogRefusesAnAccountThatBeginsOneOnFileOrABlankOneAndStaysOpenAfterAFailedWrite)
{
    open("items");
    alt('A');
    // 1101 is refused because 1101-000 begins with it; a blank is refused with the same message.
    for (const QString typed : {"1101", ""}) {
        fill("getkey1", typed);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre("此科目代號已存在無法新增,請修正!")) << typed.toStdString();
    }
    fill("getkey1", "1102001");
    fill("getkey2", "銀行存款");
    breakWritesTo(items::table);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    // The dialog still holds the number, already in its dashed form, so the clerk can try again
    // without retyping.
    EXPECT_EQ(text("getkey1"), "1102-001");
    EXPECT_THAT(stored(items::table, {items::itemno}), testing::Not(Contains("1102-001")));
    click("quitbtn");
    EXPECT_EQ(rows({"科目代號"}).size(), 8);
}

TEST_F(ChartWindow, ThePrintWithBalancesLeavesOutAccountsWhoseSidesAreEqual)
{
    PrintedReports printed;
    open("items");
    click("prnbtn");
    EXPECT_EQ(text("pchoice_w1.xbeginno"), "1101-000");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpitems");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    // Just 1101-000 (800 against 0) and 3218-000 (0 against 800) have unequal sides; the other six
    // stand at 0 on both.
    EXPECT_THAT(textsOf(printed.last().rows, {items::itemno, kind::kindname}),
                ElementsAre("1101-000|流動資產", "3218-000|保留盈餘"));
    click("opkey/全 部");
    click("prvbtn");
    EXPECT_EQ(printed.last().rows.size(), 8);
    EXPECT_EQ(printed.last().variable("cPtype"), Value("全部"));
}

TEST_F(ChartWindow, AStockValueDateIsKeptOnce)
{
    open("totst");
    click("editbtn");
    enter("2024.01.31", "1000");
    // The same date again is refused at the cell, and the next entry overwrites it with a free
    // date.
    enter("2024.01.31");
    EXPECT_THAT(messages(), ElementsAre("此日期已建立存貨"));
    enter("2024.02.29", "1200");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(stored(totst::table, {totst::datadate, totst::stvalue}),
                ElementsAre("2024-01-31|1000", "2024-02-29|1200"));

    // A copied row that never had its date visited is refused at the save.
    click("editbtn");
    click("xbrowse1.scmdbtn3");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此日期已建立存貨"));
    // The refused save has left the two stored dates as they were.
    EXPECT_EQ(stored(totst::table, {totst::datadate}).size(), 2);
}

TEST_F(ChartWindow, AStockValueWithoutADateIsDroppedAndAFailedSaveKeepsTheValuesAsTheyWere)
{
    open("totst");
    click("editbtn");
    // A value alone, with no date to file it under. The save still reports success but stores no
    // row.
    enter("", "500");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(stored(totst::table, {totst::datadate}), IsEmpty());

    click("editbtn");
    enter("2024.01.31", "1000");
    breakWritesTo(totst::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請重存!"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    // Nothing was on file before the failed save, so going back to the stored values empties the
    // grid.
    EXPECT_THAT(rows({"庫存日期"}), IsEmpty());
    EXPECT_THAT(stored(totst::table, {totst::datadate}), IsEmpty());
}

} // namespace
} // namespace zf::test
