/*
 * Tests the message screens the way a clerk uses them: rows are put into the svevent table, a
 * window is opened by name, keys and clicks are sent, and the texts shown, the messages raised and
 * the rows stored are compared. Numbering and row colours are also checked by direct calls, with
 * no window. A test sets its parameters and rows before it opens the window that should start from
 * them. Writes through otherWorkstation() stand for a second user and come between what a window
 * has read or shown and its save, so their place in the order is the point of those tests.
 */
#include "sample/firm.h"
#include "service/boards/board.h"
#include "service/messages/caller.h"
#include "service/records/numbering.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sample firm, with the working date a Friday, 24 May 2024, and no question after a save.
class Messages : public WindowTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs before every test body, and a
    // test may then change parameters on top of it.
    Messages()
    {
        sample::makeFirm();
        settings().set(param::skipContinueQuestion, true);
    }

    // Writes the row straight to the table, past the window and its numbering, so no counter
    // moves: with M00009 stored this way, the next new record is still M00001. Customer code,
    // closing mark and closing date are left out; tests that need them update the row afterwards.
    static void addMessage(const QString& number, QDate date, const QString& name, const QString& memo, int urgency = 0,
                           const QString& staff = {}, const QString& telephone = {})
    {
        db().insert(svevent::table, {{svevent::tradeno, number},
                                     {svevent::tradedate, date},
                                     {svevent::tradetime, "09:00"},
                                     {svevent::ctmname, name},
                                     {svevent::askmemo, memo},
                                     {svevent::impmark, urgency},
                                     {svevent::salesno, staff},
                                     {svevent::tel, telephone}});
    }

    // Rows come in order of tradeno, not of insertion. Each row becomes one string with the fields
    // joined by "|" in the order asked, so an empty field shows as nothing between two bars.
    static QStringList messagesStored(const std::vector<Field>& fields)
    {
        return textsOf(db().select(svevent::table, {}, Sql(svevent::tradeno)), fields);
    }
};

// Builds a new Numbering for each date, so a serial that runs on does so through what Draw::Take
// has stored and not through a kept object. The order of the dates matters, since each take moves
// the counter for the next.
QStringList numbersOf(const Numbering::Kind& kind, const std::vector<QDate>& dates)
{
    QStringList numbers;
    for (const QDate date : dates)
        numbers << Numbering(kind).next(date, Draw::Take);
    return numbers;
}

TEST_F(Messages, MessagesAndToDosAreNumberedUnderEachScheme)
{
    const QDate jan5{2024, 1, 5}, jan6{2024, 1, 6}, mar9{2024, 3, 9}, apr1{2024, 4, 1};
    // Before any scheme is set the serial runs on from day to day, and the date has no part in the
    // number.
    EXPECT_THAT(numbersOf(messageNumbering, {jan5, jan6}), ElementsAre("M00001", "M00002"));

    settings().set(param::messageRecordNumbering, '2');
    // Scheme 2 is the date and a two-digit serial that starts again each day. The year is 2024 -
    // 1911 = 113 in four digits, so 5 January gives 0113, 0105 and then 01.
    EXPECT_THAT(numbersOf(messageNumbering, {jan5, jan5, jan6}), ElementsAre("0113010501", "0113010502", "0113010601"));

    settings().set(param::dateStyle, '2');
    settings().set(param::messageRecordNumbering, '3');
    // Scheme 3 is the head letter, two digits each for year and month, and a four-digit serial for
    // the month: 9 March 2024 gives M, 24, 03, 0001, and April starts again at 0001.
    EXPECT_THAT(numbersOf(messageNumbering, {mar9, mar9, apr1}), ElementsAre("M24030001", "M24030002", "M24040001"));
    // Any later scheme is the monthly one.
    settings().set(param::messageRecordNumbering, '7');
    // March has given 0001 and 0002, and the April number drawn since does not disturb its
    // counter.
    EXPECT_EQ(Numbering(messageNumbering).next(mar9, Draw::Peek), "M24030003");

    settings().set(param::messageRecordNumbering, '1');
    // Scheme 1 yields an empty number even when one is taken, because the clerk types it.
    EXPECT_EQ(Numbering(messageNumbering).next(mar9, Draw::Take), "");

    // To-dos keep counters of their own.
    settings().set(param::toDoHead, "T");
    EXPECT_THAT(numbersOf(toDoNumbering, {mar9}), ElementsAre("T00001"));
    settings().set(param::toDoNumbering, '2');
    // The daily number has no head letter, and its year follows the date style: 2024 here, where
    // the messages above had 0113 before the style was changed.
    EXPECT_THAT(numbersOf(toDoNumbering, {mar9, mar9}), ElementsAre("2024030901", "2024030902"));
    settings().set(param::toDoNumbering, '3');
    EXPECT_THAT(numbersOf(toDoNumbering, {mar9}), ElementsAre("T24030001"));
    // The month's counter holds no head letter, so a new one goes on with the month's serial.
    settings().set(param::toDoHead, "U");
    EXPECT_THAT(numbersOf(toDoNumbering, {mar9}), ElementsAre("U24030002"));
}

TEST_F(Messages, ANewRecordTakesItsNumberByTheDateTypedAndCopiesTheCaller)
{
    settings().set(param::messageRecordNumbering, '2');
    open("svevent");
    EXPECT_TRUE(front().isMaximized());
    EXPECT_FALSE(front().isModal());
    alt('A');
    EXPECT_EQ(focused(), "tradedate");
    // The daily scheme needs a date, so no number is shown until the date has been entered.
    EXPECT_EQ(text("fgetkey1"), "");
    EXPECT_EQ(text("tradetime"), "10:30:00");
    fill("tradedate", "2024.01.05");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("fgetkey1"), "0113010501");
    // Another workstation takes the day's first number before the save.
    otherWorkstation()->insert(sveseqno::table, {{sveseqno::seqno, "0113010501"}});

    fill("attention", "typed over");
    fill("ctmno", "C001");
    press(Qt::Key_Enter);
    // Enter on the customer code copies the contact on file, and what was typed there before gives
    // way.
    EXPECT_EQ(text("attention"), "葉曉晴");
    fill("salesno", "S02");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("salesname"), "周柏安");
    click("clsmark");
    press(Qt::Key_F3);
    // The number shown was not reserved. With 0113010501 now in the counter table, the save moves
    // on to 02. The closing date was not typed either: the mark brings the working date, not the
    // message's own 5 January.
    EXPECT_THAT(messagesStored({svevent::tradeno, svevent::tradedate, svevent::ctmno, svevent::ctmname, svevent::tel,
                                svevent::salesno, svevent::clsmark, svevent::clsdate}),
                ElementsAre("0113010502|2024-01-05|C001|晴川服飾行|02-2391-0101|S02|1|2024-05-24"));
}

TEST_F(Messages, ATimeThatANewRecordOrEntryFillsIsTypedOver)
{
    // Stored without a time, so that editing reaches an empty tradetime, which is filled on entry.
    db().insert(svevent::table, {{svevent::tradeno, "M00001"}, {svevent::tradedate, today()}});
    open("svevent");
    alt('E');
    // ASSERT, because if Enter never reaches the field the typing that follows would land in
    // another one.
    ASSERT_TRUE(enterUntil("tradetime"));
    type("0815");
    // Were the filled time not replaced, the typed digits would stand beside it.
    EXPECT_EQ(text("tradetime"), "0815");
    alt('U');

    // A new record has the time already; reached by Enter or by a click, typing replaces it all the same.
    alt('A');
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(text("tradetime")).hasMatch());
    ASSERT_TRUE(enterUntil("tradetime"));
    type("0930");
    EXPECT_EQ(text("tradetime"), "0930");
    expectTypedOverOnClick("tradetime", "1015");
}

TEST_F(Messages, ATypedNumberMustBeGivenAndFree)
{
    settings().set(param::messageRecordNumbering, '1');
    addMessage("A1", today(), "王", "");
    open("svevent");
    alt('A');
    // Scheme 1 gives no number, so the entry begins in the number field instead of the date.
    EXPECT_EQ(focused(), "tradeno");
    EXPECT_EQ(text("tradedate"), "") << "the date waits until it is entered";
    press(Qt::Key_F3);
    // The message says that the number may not be blank and the record is not saved.
    EXPECT_THAT(messages(), ElementsAre("留言單號無法為空白,故不可存檔"));
    enter("A1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(focused(), "tradeno");

    fill("fgetkey1", "A2");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("tradedate"), "2024.05.24");
    otherWorkstation()->insert(svevent::table, {{svevent::tradeno, "A2"}});
    press(Qt::Key_F3);
    // A number is checked when it is typed and again at the save. A2 was free at the first check
    // and taken by the second, and the count of 1 shows that no duplicate was written.
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(db().count(svevent::table, svevent::tradeno == "A2"), 1);
}

TEST_F(Messages, ACodeChangeThatWasUndoneCopiesNothingWhenTheCodeIsPassedLater)
{
    addMessage("M00001", today(), "王記", "原文", 0, {}, "0277");
    // The row now has the code C001 but a name and telephone of its own, so a copy from the
    // customer file would be seen.
    db().update(svevent::table, {{svevent::ctmno, "C001"}}, {});
    open("svevent");
    alt('E');
    // The code is changed and the edit undone. If the window still remembered that change, passing
    // the unchanged C001 in the second edit would overwrite 0277.
    fill("ctmno", "C002");
    alt('U');
    alt('E');
    click("ctmno");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("tel"), "0277");
    press(Qt::Key_F3);
    EXPECT_THAT(messagesStored({svevent::ctmno, svevent::ctmname, svevent::tel}), ElementsAre("C001|王記|0277"));
}

TEST_F(Messages, TheQueryFindsByNameContainedAndCancelsToTheFirst)
{
    addMessage("M00002", today(), "老王商行", "");
    addMessage("M00001", today(), "小李", "");
    addMessage("M00003", today(), "王記", "");
    open("svevent");
    click("seabtn");
    fill("getkey1", "王");
    click("okbtn");
    EXPECT_EQ(frontName(), "looksvev");
    // 王 is found inside 老王商行 as well as at the start of 王記. The rows were inserted as 2, 1, 3 and
    // are listed by number.
    EXPECT_THAT(rows({"留言單號", "客戶名稱"}), ElementsAre("M00002|老王商行", "M00003|王記"));
    press(Qt::Key_Down);
    press(Qt::Key_Enter);
    EXPECT_EQ(text("fgetkey1"), "M00003");
    // The browse starts on the record shown.
    click("browbtn");
    press(Qt::Key_Enter);
    EXPECT_EQ(text("fgetkey1"), "M00003");

    click("seabtn");
    fill("fgetkey1", "M00009");
    press(Qt::Key_Enter);
    // A number not on file leaves the query open, so it can still be cancelled.
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    click("quitbtn");
    // Cancelling goes to the first record, not back to M00003, which was shown before the query.
    EXPECT_EQ(text("fgetkey1"), "M00001");
}

TEST_F(Messages, TheBoardColoursByUrgencyAndMissedCalls)
{
    const auto colour = [](int urgency, const QString& memo) {
        Record row(Shape(svevent::table));
        row.set(svevent::impmark, urgency).set(svevent::askmemo, memo);
        return messageColour(row);
    };
    // Urgency goes before the missed call: the same memo, 未接來電, gives red at 9, its own colour at
    // 0 and plain white at 2. Another memo at urgency 0, such as 回電, stays white.
    EXPECT_EQ(colour(9, "未接來電"), QColor(255, 0, 0));
    EXPECT_EQ(colour(0, "未接來電"), QColor(186, 254, 239));
    EXPECT_EQ(colour(2, "未接來電"), QColor(255, 255, 255));
    EXPECT_EQ(colour(4, ""), QColor(255, 148, 40));
    EXPECT_EQ(colour(0, "回電"), QColor(255, 255, 255));
}

TEST_F(Messages, TheBoardKeepsTheRowsThatMeetEveryFilter)
{
    addMessage("M00001", today().addDays(-3), "王記", "", 0, "S01", "02-2345-6789");
    addMessage("M00002", today().addDays(-3), "李家", "", 0, "S01", "02-1111-2345");
    addMessage("M00003", today().addDays(-2), "王記", "", 0, "S02", "03-2345-0000");
    addMessage("M00004", today(), "王記", "", 0, "S01", "04-0000-0000");
    // M00004 is closed, so the board leaves it out before any filter applies.
    db().update(svevent::table, {{svevent::clsmark, 1}}, svevent::tradeno == "M00004");
    open("registry");
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00001", "M00002", "M00003"));

    fill("getkey1", "2345");
    click("scmdbtn1");
    // The digits may stand anywhere in the telephone: 02-2345-6789, 02-1111-2345 and 03-2345-0000
    // all match.
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00001", "M00002", "M00003"));
    fill("getkey2", "王");
    fill("getkey3", "3");
    click("scmdbtn1");
    // The telephone filter is still set, and the filters add up. 王 drops M00002, and 3 keeps
    // messages at least three days old, so M00003 at two days goes and M00001 at exactly three
    // stays.
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00001"));
    fill("getkey3", "0");
    choose("combo1", "S02");
    click("scmdbtn1");
    // With 0 the age no longer limits; 2345 and 王 leave M00001 and M00003, and the handler decides
    // between them.
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00003"));
}

TEST_F(Messages, ProcessingWritesOnlyWhatItChangedAndClosesTheRecord)
{
    addMessage("M00001", today(), "王記", "未接來電");
    addMessage("M00002", today(), "李家", "");
    open("registry");
    // Another workstation answers the call after the board has read it.
    otherWorkstation()->update(svevent::table, {{svevent::wksos, "已回電"}}, svevent::tradeno == "M00001");
    clickCell(0, "結案");
    EXPECT_EQ(frontName(), "newsvevent");
    fill("askmemo", "請報價");
    click("clsmark");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00002"));
    // The memo comes from this window and 已回電 from the other workstation. A save that wrote back
    // the board's earlier reading would lose the second.
    EXPECT_THAT(
        messagesStored({svevent::tradeno, svevent::askmemo, svevent::wksos, svevent::clsmark, svevent::clsdate}),
        ElementsAre("M00001|請報價|已回電|1|2024-05-24", "M00002|||0|"));

    // Cancelled, nothing is written; a record deleted meanwhile is not saved.
    clickCell(0, "結案");
    fill("askmemo", "不存");
    click("quitbtn");
    clickCell(0, "結案");
    otherWorkstation()->remove(svevent::table, svevent::tradeno == "M00002");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!此筆資料已被刪除"));
    fill("askmemo", "也不存");
    click("okbtn");
    // A refused save leaves the window open, and trying again after a change is refused in the
    // same way.
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!此筆資料已被刪除"));
    click("quitbtn");
    EXPECT_THAT(rows({"留言單號"}), IsEmpty());
}

TEST_F(Messages, AMessageTakenIsForwardedRepliedToAndClosedThroughTheBoard)
{
    addMessage("M00009", today().addDays(-1), "李家", "", 0, "S02");
    open("svevent");
    alt('A');
    // M00009 was inserted past the counter, so the first number drawn is M00001.
    EXPECT_EQ(text("fgetkey1"), "M00001");
    fill("supno", "V001");
    press(Qt::Key_Enter);
    fill("tsalesno", "S03");
    fill("salesno", "S01");
    fill("svokdate", "2024.05.27");
    fill("askmemo", "詢問交期");
    press(Qt::Key_F3);
    click("closebtn");

    open("registry");
    // Yesterday's M00009 stands before today's M00001, so the order is by date and not by number.
    // S03 in tsalesno is shown by name, and the caller's name and telephone were copied from
    // supplier V001.
    EXPECT_THAT(rows({"留言單號", "建檔人員", "來電客戶/廠商名稱", "來電電話"}),
                ElementsAre("M00009||李家|", "M00001|許家寧|和緯針織股份有限公司|04-755-1101"));
    choose("combo1", "S01");
    click("scmdbtn1");
    EXPECT_THAT(rows({"留言單號"}), ElementsAre("M00001"));
    clickCell(0, "結案");
    fill("wksos", "週五出貨");
    click("clsmark");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    // M00009 is still open but belongs to S02; it would appear here if the reload had dropped the
    // choice of S01.
    EXPECT_THAT(rows({"留言單號"}), IsEmpty()) << "the filter still holds";
    EXPECT_THAT(
        textsOf(db().select(svevent::table, svevent::tradeno == "M00001"),
                {svevent::tradedate, svevent::tradetime, svevent::supno, svevent::ctmname, svevent::attention,
                 svevent::tsalesno, svevent::salesno, svevent::svokdate, svevent::askmemo, svevent::wksos,
                 svevent::clsmark, svevent::clsdate}),
        ElementsAre("2024-05-24|10:30:00|V001|和緯針織股份有限公司|施和平|S03|S01|2024-05-27|詢問交期|週五出貨|1|"
                    "2024-05-24"));
}

TEST_F(Messages, ProcessingTakesTheSuppliersDetailsAndKeepsAClosingDateAlreadyGiven)
{
    addMessage("M00001", today(), "王記", "回電");
    // The date is given while the message is still open, so the board lists it and the mark meets
    // a closing date that is not empty.
    db().update(svevent::table, {{svevent::clsdate, QDate(2024, 5, 20)}}, svevent::tradeno == "M00001");
    open("registry");
    clickCell(0, "結案");
    fill("supno", "V002");
    press(Qt::Key_Enter);
    click("clsmark");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    // The supplier's details replace 王記 while the customer code stays empty. The closing date
    // stays 20 May; the working date would have been 24 May.
    EXPECT_THAT(messagesStored({svevent::ctmno, svevent::supno, svevent::ctmname, svevent::address, svevent::tel,
                                svevent::fax, svevent::attention, svevent::email, svevent::clsmark, svevent::clsdate}),
                ElementsAre("|V002|藍染坊成衣廠|台南市永康區中正北路420號|06-253-2201|06-253-2202|藍秀蘭|"
                            "v002@mill.example|1|2024-05-20"));
}

TEST_F(Messages, ProcessingKeepsTheCallersNumberUntilAnotherCustomerIsChosen)
{
    addMessage("M00001", today(), "晴川", "未接來電", 0, {}, "0277778888");
    db().update(svevent::table, {{svevent::ctmno, "C001"}}, {});
    const auto stored = [] {
        return messagesStored({svevent::ctmno, svevent::ctmname, svevent::tel, svevent::attention, svevent::wksos});
    };
    open("registry");
    clickCell(0, "結案");
    // The cursor starts in the customer code, so going on to wksos leaves that field without
    // changing it.
    EXPECT_EQ(focused(), "ctmno");
    fill("wksos", "已回電");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    EXPECT_THAT(stored(), ElementsAre("C001|晴川|0277778888||已回電")) << "passing through the code copies nothing";

    clickCell(0, "結案");
    click("scmdbtn1");
    fill("getkey3", "小滿");
    click("okbtn");
    EXPECT_EQ(focused(), "ctmno");
    fill("wksos", "改由小滿回電");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    // Here the code did change, from C001 to C002, so name, telephone and contact are copied and
    // the caller's own number gives way.
    EXPECT_THAT(stored(), ElementsAre("C002|小滿衣舖有限公司|04-2320-0201|江小滿|改由小滿回電"));
}

TEST_F(Messages, TheProcessingCalendarDatesTheMessageFromTheWorkingDateAndKeepsItsNumber)
{
    // The message has no date, so the calendar has only the working date to start from: one day
    // left of 24 May is 23 May.
    addMessage("M00001", {}, "王記", "");
    open("registry");
    clickCell(0, "結案");
    click("tradedate_calendar");
    EXPECT_EQ(frontName(), "appcalendar");
    press(Qt::Key_Left);
    click("okbtn");
    EXPECT_EQ(text("tradedate"), "2024.05.23");
    // The first okbtn closed the calendar; this one saves the processing window.
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("處理完成"));
    EXPECT_THAT(messagesStored({svevent::tradeno, svevent::tradedate}), ElementsAre("M00001|2024-05-23"));
}

TEST_F(Messages, TheHistoryOfTheProcessingWindowListsNamesBeginningSo)
{
    addMessage("M00001", today(), "ABC商行", "甲");
    addMessage("M00002", today(), "XABC", "乙");
    open("registry");
    clickCell(0, "結案");
    fill("ctmname", "ABC");
    click("scmdbtn2");
    // Only names that begin with ABC count, so XABC is left out, unlike the query, which finds a
    // name anywhere.
    EXPECT_THAT(rows({"留言"}), ElementsAre("甲"));
    EXPECT_FALSE(isShown("command1")) << "it only shows, and has nothing to choose";
    press(Qt::Key_Enter);
    EXPECT_EQ(frontName(), "newsvevent");
    click("scmdbtn2");
    click("command2");
    fill("ctmname", "ZZ");
    click("scmdbtn2");
    // When no name matches, a message comes instead of an empty list.
    EXPECT_THAT(messages(), ElementsAre("無此留言記錄"));
    click("quitbtn");
}

TEST_F(Messages, TheBoardsAdjustButtonFollowsTheRecordWindowsAdjustRight)
{
    // Opens the board afresh for each question and closes it again, so each answer reflects the
    // settings and rights of that moment.
    const auto adjustable = [this](const QString& board) {
        open(board);
        const bool shown = isShown("scmdbtn2");
        click("quitbtn");
        return shown;
    };
    EXPECT_TRUE(adjustable("registry"));
    settings().set(param::loginRequired, true);
    // Rights are kept by a pair of menu and position. The pair {16, 7} governs the message board
    // and {16, 19} the to-do board, so denying one leaves the other's button in place.
    session().rights[{16, 7}].deny(Right::Adjust);
    EXPECT_FALSE(adjustable("registry"));
    EXPECT_TRUE(adjustable("wkregistry"));
    session().rights[{16, 19}].deny(Right::Adjust);
    EXPECT_FALSE(adjustable("wkregistry"));
    // The sales edition's menu has them at other positions.
    settings().set(param::salesEdition, '1');
    settings().set(param::combinedEdition, '0');
    // The denial at {16, 7} still stands, but the board now looks at {11, 7}, so the button is
    // back.
    EXPECT_TRUE(adjustable("registry"));
    session().rights[{11, 7}].deny(Right::Adjust);
    EXPECT_FALSE(adjustable("registry"));
    settings().set(param::loginRequired, false);
    // This parameter has to hide the button even where no login is required.
    settings().set(param::hideAdjustButton, true);
    EXPECT_FALSE(adjustable("registry"));
}

} // namespace
} // namespace zf::test
