/*
 * Drives the record windows through keys and buttons and checks which buttons are usable, which
 * record is shown and what the database holds afterwards. A second connection plays another
 * workstation that changes rows while a window is open. Answers to questions are queued before the
 * key that raises them, and messages are read back after it.
 */
#include "framework/test_windows.h"

#include "core/files.h"

namespace zf::test {

using Toolbar = FrameworkTest;

TEST_F(Toolbar, AnEntryEndsOnlyWithSaveOrUndo)
{
    settings().set(param::operationLog, true);
    installation().log.create();
    open("testorder");
    alt('A');
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("savebtn", "abortbtn"));
    EXPECT_THAT(usableButtons("fpointer1"), IsEmpty());
    press(Qt::Key_Escape);
    run([] { front().close(); });
    ASSERT_EQ(frontName(), "testorder");

    type("Q1");
    willAnswer(Answer::Yes);
    alt('S');
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(front().mode(), Mode::New);
    // The joined text equals the bare field name only if the number field has the focus and is
    // also empty, as a fresh entry needs.
    EXPECT_EQ(focused() + text("單號"), "quotno");
    alt('U');
    alt('E');
    EXPECT_EQ(focused(), "datadate");
    settings().set(param::skipContinueQuestion, true);
    alt('S');
    // The same close that was refused during the entry now works, since the save ended it without
    // a question.
    run([] { front().close(); });
    EXPECT_EQ(frontName(), "");
    EXPECT_THAT(
        textsOf(installation().log.database().select(sysapplog::table), {sysapplog::tradeno, sysapplog::cmdname}),
        ElementsAre("進入處理|Form1", "Q1|放棄", "Q1|closebtn"));
}

TEST_F(Toolbar, AFailedSaveNamesTheCursorAndLeavesNothing)
{
    addOrder("Q9");
    breakWritesTo(qitem::table);
    open("testorder");
    alt('A');
    type("Q1");
    press(Qt::Key_F6);
    enter("", "A");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(10111111111)"));
    // The header Q1 must not survive the failed write of its line, so the window falls back to the
    // stored Q9.
    EXPECT_THAT(stored(quot::table, {quot::quotno}), ElementsAre("Q9"));
    EXPECT_EQ(text("單號"), "Q9");
    EXPECT_EQ(front().mode(), Mode::Browse);
}

TEST_F(Toolbar, MeetsOtherWorkstations)
{
    const auto other = otherWorkstation();
    open("testcard");
    alt('A');
    enter("C4", "新客戶");
    click("名稱");
    // Inserted after the code field was left, so it is up to the save to find the duplicate. The
    // typed name stays on screen.
    other->insert(ctm::table, {{ctm::ctmno, "C4"}});
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(text("名稱"), "新客戶");
    alt('U');

    alt('E');
    type("改名");
    // usecredit is listed in the window's movedByDocuments, so this change does not block the save
    // and both values survive. The later change to tel1 does block it, and the second new name is
    // not stored.
    other->update(ctm::table, {{ctm::usecredit, 500}}, ctm::ctmno == "C4");
    saveAndStop();
    alt('E');
    type("又改");
    other->update(ctm::table, {{ctm::tel1, "123"}}, ctm::ctmno == "C4");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre(HasText("(01111111111)")));
    EXPECT_EQ(stored(ctm::table, {ctm::ctmname, ctm::usecredit, ctm::tel1}).last(), "改名|500|123");
}

TEST_F(Toolbar, DeleteShowsTheFollowingRecord)
{
    for (const QString number : {"Q1", "Q2", "Q3"})
        addOrder(number, {number + "A"});
    open("testorder");
    alt('K');
    // The first delete is declined and stays on Q2, the second moves on to Q3. The third removes
    // the last record, so the window steps back to Q1, and Q3A stays behind without its header.
    willAnswer({Answer::No, Answer::Yes, Answer::Yes});
    alt('D');
    EXPECT_EQ(text("單號"), "Q2");
    alt('D');
    EXPECT_THAT(rows({"貨品"}), ElementsAre("Q3A"));
    settings().set(param::deleteHeaderOnly, true);
    alt('D');
    EXPECT_EQ(messages(), QStringList(3, "是否確定刪除?"));
    EXPECT_EQ(text("單號"), "Q1");
    EXPECT_THAT(usableButtons("fpointer1"), ElementsAre("topbtn", "backbtn"));
    EXPECT_THAT(stored(qitem::table, {qitem::goodno}), ElementsAre("Q1A", "Q3A"));
}

TEST_F(Toolbar, TheNavigatorMovesByKeyEvenFromADeletedRecord)
{
    open("testorder");
    alt('I');
    alt('K');
    EXPECT_THAT(messages(), ElementsAre("檔內無任何資料", "檔內無任何資料"));

    for (const QString number : {"Q4", "Q2", "Q3", "Q1"})
        addOrder(number);
    alt('I');
    alt('K');
    // Q2 is on screen when it vanishes. The next move goes by its key, not by a row position, and
    // so lands on Q3.
    otherWorkstation()->remove(quot::table, quot::quotno == "Q2");
    alt('K');
    EXPECT_EQ(text("單號"), "Q3");
    alt('K');
    alt('K');
    EXPECT_THAT(messages(), ElementsAre("已最後一筆"));
    EXPECT_THAT(usableButtons("fpointer1"), ElementsAre("topbtn", "backbtn"));
    otherWorkstation()->remove(quot::table, quot::quotno == "Q4");
    alt('J');
    EXPECT_EQ(text("單號"), "Q3");
}

TEST_F(Toolbar, RightsHideButtonsForGoodAndTheEnglishSetRenamesThem)
{
    session().rights[{3, 5}] = Rights("1010110111");
    open("testorder", {.position = MenuPosition{3, 5}});
    EXPECT_EQ(usableButtons("cmdmenu1").size(), 7) << "the login is off";

    settings().set(param::loginRequired, true);
    settings().set(param::englishMessages, true);
    // The script asks for the new button back, but the rights still win: Alt+A starts no entry,
    // and the browse buttons stay usable.
    writeFile(path("prg/scr_testorder.prg"), "ooKey.cmdmenu1.newbtn.visible = true");
    open("testorder", {.position = MenuPosition{3, 5}});
    alt('A');
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("seabtn", "delbtn", "prnbtn", "closebtn"));
    EXPECT_EQ(text("delbtn"), " Del");
}

} // namespace zf::test
