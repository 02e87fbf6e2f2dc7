/*
 * Tests the to-do windows through the keys and clicks of a clerk, from entering an item to finding
 * it by query or browse and processing it on the board. Rows are seeded straight into wkmsg, and
 * the outcome is read from the texts shown and from the table. A number shown on a new item is
 * provisional until the save, which is why parameters, dates and counters are changed between the
 * two. The working date is Friday, 24 May 2024, and the clock shows 10:30:00, which explains the
 * dates and times that the windows fill in.
 */
#include "sample/firm.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using testing::ElementsAre;

class ToDos : public WindowTest {
protected:
    ToDos()
    {
        sample::makeFirm();
        settings().set(param::skipContinueQuestion, true);
    }

    // Writes past the window and its numbering: the counter table crwkseqno is not touched, so a
    // test that needs a number counted as taken inserts it there as well.
    static void addItem(const QString& number, QDate date, const QString& subject, const QString& kind = {},
                        const QString& handler = {}, int urgency = 0)
    {
        db().insert(wkmsg::table, {{wkmsg::tradeno, number},
                                   {wkmsg::tradedate, date},
                                   {wkmsg::tradetime, "09:00:00"},
                                   {wkmsg::wksub, subject},
                                   {wkmsg::kindno, kind},
                                   {wkmsg::salesno, handler},
                                   {wkmsg::impmark, urgency}});
    }

    // Reads all items in order of number, one string for each with its fields joined by "|".
    static QStringList items(const std::vector<Field>& fields)
    {
        return textsOf(db().select(wkmsg::table, {}, Sql(wkmsg::tradeno)), fields);
    }
};

TEST_F(ToDos, ANewItemIsNumberedByItsEntryDateAndFillsWhatItEnters)
{
    settings().set(param::toDoNumbering, '2');
    settings().set(param::dateStyle, '2');
    addItem("2024052401", today(), "舊");
    otherWorkstation()->insert(crwkseqno::table, {{crwkseqno::seqno, "2024052401"}});
    open("wkmsg");
    alt('A');
    EXPECT_EQ(focused(), "tradedate");
    press(Qt::Key_Enter);
    // 01 of 24 May is in both the table and the counter, so the day goes on with 02.
    EXPECT_EQ(text("fgetkey1"), "2024052402");
    EXPECT_EQ(text("tradetime"), "10:30:00");
    fill("tradedate", "2024/05/20");
    press(Qt::Key_Enter);
    // Before the save a new date draws a new number: 20 May has none yet and starts at 01.
    EXPECT_EQ(text("fgetkey1"), "2024052001");
    fill("wksub", "寄樣品");
    // The closing date and time are filled by passing through them.
    click("okdate");
    press(Qt::Key_Enter);
    fill("salesno", "S03");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("salesname"), "許家寧");
    fill("salesno", "S99");
    press(Qt::Key_Enter);
    // S99 is not on file and is refused with a message, so a handler on file has to be typed
    // before the save.
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fill("salesno", "S03");
    press(Qt::Key_F3);
    // Nobody typed the closing date and time; passing through put in the working date and the
    // clock.
    EXPECT_THAT(items({wkmsg::tradeno, wkmsg::tradedate, wkmsg::wksub, wkmsg::okdate, wkmsg::oktime, wkmsg::salesno}),
                ElementsAre("2024052001|2024-05-20|寄樣品|2024-05-24|10:30:00|S03", "2024052401|2024-05-24|舊|||"));
}

TEST_F(ToDos, ATimeOrDateThatEntryFillsIsSelectedSoThatTypingReplacesIt)
{
    open("wkmsg");
    alt('A');
    // Reached by Enter, each is filled on entry and then typed over.
    for (const auto& [field, typed, shown] :
         std::vector<std::tuple<QString, QString, QString>>{{"tradetime", "0800", "0800"},
                                                            {"rcdate", "20240520", "2024.05.20"},
                                                            {"rctime", "0900", "0900"},
                                                            {"pshipdate", "20240531", "2024.05.31"},
                                                            {"pshiptime", "1700", "1700"},
                                                            {"okdate", "20240601", "2024.06.01"},
                                                            {"oktime", "1200", "1200"}}) {
        // ASSERT, because typing into a field that was not reached would make the remaining rounds
        // meaningless.
        ASSERT_TRUE(enterUntil(field)) << field.toStdString();
        type(typed);
        EXPECT_EQ(text(field), shown) << field.toStdString();
    }
    // Entered by a click, the same; a time already typed is not filled again on entry.
    expectTypedOverOnClick("pshiptime", "1700");
}

TEST_F(ToDos, ANewItemTakesTheHeadLetterAsTheParametersSayThen)
{
    open("wkmsg");
    alt('A');
    EXPECT_EQ(text("fgetkey1"), "W00001");
    // The serial number is shown, and the entry date is where the item begins.
    EXPECT_EQ(focused(), "tradedate");
    // Leaves the first item unsaved, so that the next one is begun anew and can pick up the
    // changed letter.
    alt('U');
    // Changed in the parameters while the window stays open.
    settings().set(param::toDoHead, "T");
    alt('A');
    EXPECT_EQ(text("fgetkey1"), "T00001");
    fill("wksub", "寄樣品");
    settings().set(param::toDoHead, "U");
    press(Qt::Key_F3);
    // The window showed T00001, but the letter changed before the save, so that number is not the
    // one stored.
    EXPECT_THAT(items({wkmsg::tradeno}), ElementsAre("U00001")) << "the save reads it again";

    settings().set(param::toDoNumbering, '2');
    alt('A');
    EXPECT_EQ(focused(), "tradedate");
    press(Qt::Key_Enter);
    // The scheme is also read anew for each item. The daily number waits for the date, then gives
    // year 113 as 0113, then 0524, then the day's first serial; the earlier U00001 does not count
    // in it.
    EXPECT_EQ(text("fgetkey1"), "0113052401");
}

TEST_F(ToDos, AnEditedEntryDateKeepsTheNumber)
{
    settings().set(param::toDoNumbering, '2');
    addItem("2024052401", today(), "寄樣品");
    open("wkmsg");
    alt('E');
    fill("tradedate", "2024.05.20");
    press(Qt::Key_Enter);
    // The number still names 24 May although the date is now the 20th; only a new item is
    // renumbered by its date.
    EXPECT_EQ(text("fgetkey1"), "2024052401");
    press(Qt::Key_F3);
    EXPECT_THAT(items({wkmsg::tradeno, wkmsg::tradedate}), ElementsAre("2024052401|2024-05-20"));
    // The seeded row left the counter empty, so a count of 0 shows that neither the edit nor its
    // save drew a number.
    EXPECT_EQ(db().count(crwkseqno::table), 0) << "no number was taken";
}

TEST_F(ToDos, ACalendarButtonDatesItsFieldFromTheWorkingDateWhileEditing)
{
    open("wkmsg");
    // The calendar buttons work only once an item is being added or edited.
    EXPECT_FALSE(isEnabled("rcdate_calendar"));
    alt('A');
    click("rcdate_calendar");
    EXPECT_EQ(frontName(), "appcalendar");
    press(Qt::Key_Up);
    click("okbtn");
    // rcdate was empty, so the calendar starts from the working date, and Up goes back a week: 24
    // - 7 = 17.
    EXPECT_EQ(text("rcdate"), "2024.05.17");
    EXPECT_EQ(text("okdate"), "") << "the other dates stay empty";
}

TEST_F(ToDos, OpenedToAddItIsModalAndBeginsANewItem)
{
    // The key ADD makes the window start a new item by itself; no alt('A') is sent, yet number and
    // date are there.
    open("wkmsg", {.key = "ADD"});
    EXPECT_TRUE(front().isModal());
    EXPECT_EQ(text("fgetkey1"), "W00001");
    EXPECT_EQ(text("tradedate"), "2024.05.24");
}

TEST_F(ToDos, TheQueryTakesWildcardsInTheSubjectAndCancelsToTheFirst)
{
    addItem("W00001", today(), "寄A樣品");
    addItem("W00002", today(), "寄B樣品");
    addItem("W00003", today(), "收款");
    addItem("W00004", today(), "寄a樣品 [*]");
    open("wkmsg");
    click("seabtn");
    fill("getkey1", "寄A");
    click("okbtn");
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00001")) << "the case counts";
    press(Qt::Key_Enter);
    click("seabtn");
    fill("getkey1", "[*]");
    click("okbtn");
    // The brackets and star must not bring back the other three items; only W00004 has a star in
    // its subject.
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00004"));
    press(Qt::Key_Enter);
    click("seabtn");
    fill("getkey1", "寄_樣");
    click("okbtn");
    // The underscore stands for one character, here A, B or a between 寄 and 樣.
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00001", "W00002", "W00004"));
    press(Qt::Key_Down);
    press(Qt::Key_Enter);
    EXPECT_EQ(text("fgetkey1"), "W00002");
    click("seabtn");
    click("quitbtn");
    // Cancelling goes to the first item and not back to W00002, which was shown before.
    EXPECT_EQ(text("fgetkey1"), "W00001");
}

TEST_F(ToDos, TheBoardFiltersAndProcessingKeepsAnotherWorkstationsChange)
{
    addItem("W00001", today().addDays(-1), "Call back", "報價", "S01", 9);
    addItem("W00002", today().addDays(-1), "call back", "報價", "S01");
    addItem("W00003", today(), "Call back", "收款", "S02");
    open("wkregistry");
    EXPECT_THAT(rows({"待辦單號", "處理人員"}), ElementsAre("W00001|林映彤", "W00002|林映彤", "W00003|周柏安"));
    fill("getkey1", "Call");
    fill("getkey3", "1");
    click("scmdbtn1");
    // Case drops W00002, and the minimum age of one day drops W00003, which is dated today.
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00001"));
    fill("getkey1", "");
    fill("getkey2", "收");
    fill("getkey3", "0");
    click("scmdbtn1");
    // getkey2 looks at the kind: 收 finds 收款. The other two filters are cleared first, since they
    // would still count.
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00003"));

    // Written after the board has read the item, so the two saves below must leave this memo
    // alone.
    otherWorkstation()->update(wkmsg::table, {{wkmsg::okmemo, "他處寫的"}}, wkmsg::tradeno == "W00003");
    clickCell(0, "結案");
    EXPECT_EQ(frontName(), "newwkmsg");
    fill("msgtype", "處理中");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    // Without the done mark the item stays on the board, which has reloaded and shows the new
    // status.
    EXPECT_THAT(rows({"待辦單號", "處理狀況"}), ElementsAre("W00003|處理中"));
    clickCell(0, "結案");
    click("okmark");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    EXPECT_THAT(rows({"待辦單號"}), testing::IsEmpty());
    // The first two items are unchanged, and W00003 holds this window's status and mark beside the
    // other workstation's memo.
    EXPECT_THAT(
        items({wkmsg::tradeno, wkmsg::tradedate, wkmsg::tradetime, wkmsg::msgtype, wkmsg::okmark, wkmsg::okmemo}),
        ElementsAre("W00001|2024-05-23|09:00:00||0|", "W00002|2024-05-23|09:00:00||0|",
                    "W00003|2024-05-24|09:00:00|處理中|1|他處寫的"));
}

TEST_F(ToDos, AHandlerNotOnFileIsRefusedBeforeTheProcessingSave)
{
    addItem("W00001", today(), "甲", "", "S01");
    open("wkregistry");
    clickCell(0, "結案");
    fill("salesno", "S99");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(frontName(), "newwkmsg");
    // The refusal comes before anything is written, so the stored handler is still S01 and the
    // window stays open for another code.
    EXPECT_THAT(items({wkmsg::salesno}), ElementsAre("S01"));
    fill("salesno", "S02");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    EXPECT_THAT(items({wkmsg::salesno}), ElementsAre("S02"));
}

TEST_F(ToDos, TheBrowseShowsEachItemWithItsHandlersName)
{
    addItem("W00002", today(), "乙", "", "S02");
    addItem("W00001", today(), "甲", "", "S09");
    open("wkmsg");
    click("browbtn");
    // S09 is not on file, yet its item is listed, with an empty name.
    EXPECT_THAT(rows({"待辦單號", "人員名稱"}), ElementsAre("W00001|", "W00002|周柏安"));
    choose("combo1", "人員名稱");
    // Sorted by name, the empty one comes first, so the order is the same as by number.
    EXPECT_THAT(rows({"待辦單號"}), ElementsAre("W00001", "W00002"));
    fill("getkey1", "周");
    press(Qt::Key_Enter);
    press(Qt::Key_Enter);
    // W00001 leads the list, so arriving at W00002 shows that 周 was looked up in the name column
    // before the row was taken.
    EXPECT_EQ(text("fgetkey1"), "W00002");
}

} // namespace
} // namespace zf::test
