/*
 * Drives the cash voucher window by key and mouse, then compares what the tables hold. A save
 * writes the voucher to cashacc and cacitem, and a balanced mirror under the same number to acc
 * and acitem, with one added line that puts the difference on the cash account. An edit rebuilds
 * that mirror and a delete removes it. The fixture's helpers depend on their order: startVoucher
 * puts the focus where typeLine begins, and saveNew expects a new voucher ready to save. Further
 * tests cover numbering, line rules, phrases, queries, printing and the carry forward.
 */
#include "sample/subjects.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::Contains;

// Stored rows are compared as strings, their fields joined by '|' in the order of the column list,
// so reordering a list here breaks the expectations built on it. An empty field leaves nothing
// between two bars.
class CashVoucherWindow : public WindowTest {
protected:
    static QStringList cashVouchers()
    {
        return stored(cashacc::table, {cashacc::accno, cashacc::caitemno, cashacc::accdate, cashacc::memo,
                                       cashacc::tpricea, cashacc::tpriceb});
    }
    static QStringList cashLines()
    {
        return stored(cacitem::table, {cacitem::accno, cacitem::line_no, cacitem::itemno, cacitem::memo,
                                       cacitem::pricea, cacitem::priceb});
    }
    static QStringList vouchers()
    {
        // In the mirror the two amounts are debit and credit, where cashacc holds expense and
        // income. They have to be equal here, whatever the cash voucher's own totals are.
        return stored(acc::table, {acc::accno, acc::accdate, acc::memo, acc::tpricea, acc::tpriceb});
    }
    static QStringList voucherLines()
    {
        return stored(acitem::table, {acitem::accno, acitem::accdate, acitem::line_no, acitem::itemno, acitem::memo,
                                      acitem::pricea, acitem::priceb});
    }

    /// A new cash voucher with its date left, the focus in the first line.
    void startVoucher()
    {
        open("cashacc");
        alt('A');
        enter("");
        press(Qt::Key_F6);
    }
    /// From the line's number on.
    void typeLine(const QString& account, const QString& summary, const QString& expense, const QString& income)
    {
        // The leading empty entry keeps the line number that the grid gave. The Enter after the
        // income moves on to a new row, so calls can follow one another, and a blank row is left
        // below the last line.
        enter("", account, summary, expense, income);
    }
    void saveNew()
    {
        // The answer has to be waiting before F3, since the save itself puts the question. After
        // No the saved voucher stays on show, so a test can still read its number.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
    /// Expense and income lines of one voucher, saved through the window.
    void enterVoucher(const std::vector<std::pair<QString, QString>>& amounts)
    {
        startVoucher();
        for (const auto& [expense, income] : amounts)
            typeLine("1201", "", expense, income);
        saveNew();
        // Escape leaves the window, so a test that goes on with the voucher opens cashacc again.
        press(Qt::Key_Escape);
    }
};

TEST_F(CashVoucherWindow, ASavedCashVoucherIsMirroredByABalancedVoucherThatAnEditReplaces)
{
    startVoucher();
    // The date gives the middle of the number: 13 from the year 113, 05 for May, then the serial
    // 0001.
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_EQ(text("caitemno"), "1101-000");
    // The short form 5121 is completed to 5121-000, with the account's name beside it.
    typeLine("5121", "進貨", "300", "");
    typeLine("1201", "收回存貨", "", "500");
    EXPECT_THAT(rows({"項次", "科目代號", "科目名稱", "摘要說明", "支出金額", "收入金額"}),
                ElementsAre("1.0|5121-000|進貨|進貨|300|0", "2.0|1201-000|存貨|收回存貨|0|500", "3.0||||0|0"));
    // The blank third row is not saved: two lines are stored, and the mirror's cash line takes
    // number 3.
    saveNew();
    EXPECT_THAT(cashVouchers(), ElementsAre("A13050001|1101-000|2024-05-24|進貨|300|500"));
    EXPECT_THAT(cashLines(), ElementsAre("A13050001|1|5121-000|進貨|300|0", "A13050001|2|1201-000|收回存貨|0|500"));
    // Income 200 above expense: the cash account takes it as a debit, and both sides total the larger side.
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|進貨|500|500"));
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|2024-05-24|1|5121-000|進貨|300|0",
                                            "A13050001|2024-05-24|2|1201-000|收回存貨|0|500",
                                            "A13050001|2024-05-24|3|1101-000|進貨|200|0"));

    // Whatever the transfer voucher window did to the mirror, the edit writes it anew.
    db().insert(acitem::table, {{acitem::accno, "A13050001"}, {acitem::line_no, 4}, {acitem::itemno, "3218-000"}});
    alt('E');
    EXPECT_FALSE(isEnabled("xbrowse1.scmdbtn1")); // lines are changed in place or added below
    // Cells count from 0, so row 1 is the second line. With income down from 500 to 100, expense
    // leads by 200: the cash line changes to the credit side and both totals become 300.
    fillCell(1, "收入金額", "100");
    press(Qt::Key_F3);
    // Saving an edit asks nothing. messages() gives only what came since it was last read, so the
    // question answered in saveNew does not turn up again.
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|進貨|300|300"));
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|2024-05-24|1|5121-000|進貨|300|0",
                                            "A13050001|2024-05-24|2|1201-000|收回存貨|0|100",
                                            "A13050001|2024-05-24|3|1101-000|進貨|0|200"));
}

TEST_F(CashVoucherWindow, EachSchemeShowsItsPeekAndTheSavePassesOverAVoucherThatHoldsIt)
{
    // The number shown while typing, the number the save ends with, and the counter stored
    // afterwards. The counter is kept without the voucher head: C13050002 leaves 13050002.
    struct Case {
        char scheme, dateStyle;
        bool ownHead;
        QString peeked, taken, counter;
    };
    // Working date 24 May 2024, the Republic's year 113.
    for (const Case& each : {Case{'0', '0', true, "C13050001", "C13050002", "13050002"},
                             {'2', '1', false, "2024052401", "2024052402", "2024052402"},
                             {'3', '0', false, "1305240001", "1305240002", "1305240002"}}) {
        settings().set(param::voucherNumbering, each.scheme);
        settings().set(param::dateStyle, each.dateStyle);
        settings().set(param::useOwnVoucherHead, each.ownHead);
        settings().set(param::voucherHead, "C");
        // The cases share one database. Vouchers left from the case before would show up in the
        // exact lists below.
        db().remove(acc::table, Sql());
        db().remove(acitem::table, Sql());
        db().remove(cashacc::table, Sql());
        db().remove(cacitem::table, Sql());
        db().remove(seqno::table, seqno::seqno != QString());
        // A transfer voucher typed in under the number that the counter gives next.
        db().insert(acc::table, {{acc::accno, each.peeked}, {acc::memo, "轉帳"}, {acc::tpricea, 5}, {acc::tpriceb, 5}});

        startVoucher();
        // The window shows the counter's next number although acc already holds it. The clash is
        // settled at the save, which moves on by one.
        EXPECT_EQ(text("accno"), each.peeked);
        typeLine("1201", "收回", "", "40");
        saveNew();
        EXPECT_EQ(text("accno"), each.taken);
        EXPECT_THAT(stored(cashacc::table, {cashacc::accno}), ElementsAre(each.taken));
        EXPECT_THAT(stored(cacitem::table, {cacitem::accno}), ElementsAre(each.taken));
        // The transfer voucher keeps its own content, with no date, and the mirror goes under the
        // number taken.
        EXPECT_THAT(vouchers(), ElementsAre(each.peeked + "||轉帳|5|5", each.taken + "|2024-05-24|收回|40|40"));
        EXPECT_THAT(stored(acitem::table, {acitem::accno, acitem::itemno, acitem::pricea, acitem::priceb}),
                    ElementsAre(each.taken + "|1201-000|0|40", each.taken + "|1101-000|40|0"));
        EXPECT_THAT(stored(seqno::table, {seqno::seqno}), Contains(each.counter));
        press(Qt::Key_Escape);
    }
}

// The number still says May after the voucher has moved to June, because it ties the cash tables
// to the mirror. The date is stored on the lines as well as the headers, so an edit has to change
// it in all four tables.
TEST_F(CashVoucherWindow, AnEditedDateKeepsTheNumberAndMovesTheMirrorWithIt)
{
    enterVoucher({{"10", ""}, {"", "4"}});
    open("cashacc");
    alt('E');
    press(Qt::Key_F7);
    enter("2024.06.03");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(cashVouchers(), ElementsAre("A13050001|1101-000|2024-06-03||10|4"));
    EXPECT_THAT(stored(cacitem::table, {cacitem::accno, cacitem::accdate}),
                ElementsAre("A13050001|2024-06-03", "A13050001|2024-06-03"));
    // Expense 10 against income 4 leaves 6 for the cash line on the credit side, and 4 + 6 meets
    // the 10.
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-06-03||10|10"));
    EXPECT_THAT(voucherLines(),
                ElementsAre("A13050001|2024-06-03|1|1201-000||10|0", "A13050001|2024-06-03|2|1201-000||0|4",
                            "A13050001|2024-06-03|3|1101-000||0|6"));
}

TEST_F(CashVoucherWindow, ACarryForwardTakesTheCashVoucherAwayAndItsMirrorIntoTheHistory)
{
    startVoucher();
    typeLine("5121", "進貨", "300", "");
    saveNew();
    press(Qt::Key_Escape);
    open("trans");
    enter("2024.05.31");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("結轉開帳作業完成"));
    EXPECT_THAT(cashVouchers(), IsEmpty());
    EXPECT_THAT(cashLines(), IsEmpty());
    EXPECT_THAT(vouchers(), IsEmpty());
    // The history receives the mirror complete with its cash line and under the same number, so
    // the 300 paid out can still be traced after the cash tables are emptied.
    EXPECT_THAT(stored(hacc::table, {hacc::accno, hacc::tpricea}), ElementsAre("A13050001|300"));
    EXPECT_THAT(stored(hacitem::table, {hacitem::line_no, hacitem::itemno, hacitem::pricea, hacitem::priceb}),
                ElementsAre("1|5121-000|300|0", "2|1101-000|0|300"));
    // The cash paid out opens the next period; the purchase is closed into the profit accounts.
    EXPECT_THAT(stored(items::table, {items::itemno, items::remaina, items::remainb}),
                testing::IsSupersetOf({"1101-000|0|300", "5121-000|0|0", "3218-000|300|0"}));
}

TEST_F(CashVoucherWindow, TheCashLineTakesWhicheverSideIsShort)
{
    struct Case {
        std::vector<std::pair<QString, QString>> amounts;
        QString cashLine;
        QString totals;
        char lineRule = '0';
    };
    // A cash line reads number, account, debit, credit. With 500 out and 300 in, cash gets 200 as
    // a credit and both totals are 500. When the sides are equal the line is still written, with
    // zero on both.
    const std::vector<Case> cases{
        {{{"500", ""}, {"", "300"}}, "3|1101-000|0|200", "500|500"},
        {{{"250", ""}, {"", "250"}}, "3|1101-000|0|0", "250|250"},
        {{{"40", ""}, {"60", ""}}, "3|1101-000|0|100", "100|100"},
        {{{"", "70"}}, "2|1101-000|70|0", "70|70"},
        // A line of an account without amounts stays under rule 2; under rule 3 so does the empty row below it.
        {{{"10", ""}, {"", ""}}, "3|1101-000|0|10", "10|10", '2'},
        {{{"10", ""}, {"", ""}}, "4|1101-000|0|10", "10|10", '3'},
    };
    for (const Case& each : cases) {
        settings().set(param::voucherLineDropRule, each.lineRule);
        // Only the mirror tables are emptied. The cash vouchers of earlier cases remain, so the
        // numbers differ from case to case and the expected strings leave them out.
        db().remove(acc::table, Sql());
        db().remove(acitem::table, Sql());
        enterVoucher(each.amounts);
        const QString number = stored(acc::table, {acc::accno}).last();
        EXPECT_THAT(stored(acc::table, {acc::tpricea, acc::tpriceb}), ElementsAre(each.totals));
        // The cash line follows the entered lines, so its number also tells how many of them were
        // kept.
        EXPECT_EQ(stored(acitem::table, {acitem::line_no, acitem::itemno, acitem::pricea, acitem::priceb}).last(),
                  each.cashLine)
            << number.toStdString();
    }
}

TEST_F(CashVoucherWindow,
       UnderTheSecondRuleLinesWithoutAccountOrAmountAreKeptAndMirroredAndAnAmountWithoutAccountDropped)
{
    settings().set(param::voucherLineDropRule, '1');
    startVoucher();
    typeLine("5121", "進貨", "10", "");
    typeLine("", "廠商:大華", "", "");
    typeLine("", "無科目", "99", "");
    // The row below the last, which the grid gave on the last Enter, holds neither account nor amount either.
    saveNew();
    EXPECT_THAT(cashLines(),
                ElementsAre("A13050001|1|5121-000|進貨|10|0", "A13050001|2||廠商:大華|0|0", "A13050001|3|||0|0"));
    EXPECT_EQ(voucherLines().last(), "A13050001|2024-05-24|4|1101-000|進貨|0|10");
}

TEST_F(CashVoucherWindow, AVoucherWithNothingLeftToSaveOrWithBothSidesOnALineIsRefused)
{
    startVoucher();
    // Under the first line rule a line without an account is dropped, and with it the only amount.
    typeLine("", "無科目", "100", "");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("不可空白"));
    // A refused save keeps the entry open, and the focus on line_no is where the next typeLine has
    // to start.
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_EQ(focused(), "line_no");

    typeLine("1201", "兩邊", "10", "20");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("不可收入與支出都有金額"));
    // The income is cleared first, so that only the negative expense is left to refuse.
    fillCell(0, "收入金額", "0");
    fillCell(0, "支出金額", "-10");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("收入與支出金額不可為負數"));
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_THAT(cashVouchers(), IsEmpty());
    EXPECT_THAT(vouchers(), IsEmpty());

    // A failed write leaves neither the cash voucher nor its mirror.
    fillCell(0, "支出金額", "10");
    // The mirror's lines are the part that cannot be written. A cash voucher saved on its own
    // would be found below, so both have to be written or undone together.
    breakWritesTo(acitem::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(cashVouchers(), IsEmpty());
    EXPECT_THAT(cashLines(), IsEmpty());
    EXPECT_THAT(vouchers(), IsEmpty());
}

TEST_F(CashVoucherWindow, TheTransferVouchersCashLineCheckDoesNotApply)
{
    // Its cash account is never among its lines: the mirror's cash line is made at the save.
    settings().set(param::cashLineMark, '#');
    startVoucher();
    // The summary starts with the mark set above, and it is stored with the mark in place.
    typeLine("5121", "#進貨", "300", "");
    saveNew();
    EXPECT_THAT(cashVouchers(), ElementsAre("A13050001|1101-000|2024-05-24|#進貨|300|0"));
}

// The number after the slash is the row's place counted from 1, while cell() counts from 0: "/2"
// typed in the fourth row fetches the summary of cell row 1.
TEST_F(CashVoucherWindow, TheCopySymbolTakesTheSummaryOfAnEarlierRowByItsPlace)
{
    startVoucher();
    typeLine("1201", "甲", "1", "");
    typeLine("1201", "乙", "2", "");
    typeLine("1201", "丙", "3", "");
    enter("", "1201", "/2"); // row 4 of four
    EXPECT_EQ(cell(3, "摘要說明"), "乙");
    // Only rows above the current one can be copied. The fourth row itself and a row 0 are
    // refused, and the typed symbol is cleared instead of staying as the summary.
    for (const QString typed : {"/4", "/0"}) {
        fillCell(3, "摘要說明", typed);
        press(Qt::Key_Return);
        EXPECT_THAT(messages(), ElementsAre("無項次" + typed.mid(1) + "可複製"));
        EXPECT_EQ(cell(3, "摘要說明"), "");
    }
}

TEST_F(CashVoucherWindow, AChosenPhraseFollowsTheTypedSummaryFromAListOfEveryPhrase)
{
    sample::addRows(phrase::table, {phrase::phraseno, phrase::phrasename},
                    {{"00001", "租金"}, {"00002", "文具用品"}, {"00003", "水電費水電費水電費水電費"}});
    startVoucher();
    // The space typed after the first character is gone once the phrase is joined on.
    typeLine("5121", "付 ", "", "");
    doubleClickCell(0, "摘要說明");
    EXPECT_EQ(frontName(), "seekphra");
    // The typed text does not narrow the list.
    EXPECT_EQ(rows({"片  語  內  容"}).size(), 3);
    // The row is looked up by its text, so the test does not depend on the order of the list.
    const int rent = static_cast<int>(rows({"片  語  內  容"}).indexOf("租金"));
    doubleClickCell(rent, "片  語  內  容");
    EXPECT_EQ(cell(0, "摘要說明"), "付租金");

    // Cancelled, the summary stays. Typing stops at thirty-four bytes, but a phrase fills the field's fifty.
    doubleClickCell(0, "摘要說明");
    press(Qt::Key_Escape);
    EXPECT_EQ(cell(0, "摘要說明"), "付租金");
    // Sixteen characters make 32 bytes, which leaves 18 of the fifty. The phrase has twelve
    // characters, or 24 bytes, so its first nine go in and the last three are cut off.
    fillCell(0, "摘要說明", QString(16, u'付'));
    doubleClickCell(0, "摘要說明");
    doubleClickCell(static_cast<int>(rows({"片  語  內  容"}).indexOf("水電費水電費水電費水電費")), "片  語  內  容");
    fillCell(0, "支出金額", "10");
    saveNew();
    EXPECT_THAT(cashLines(), ElementsAre("A13050001|1|5121-000|" + QString(16, u'付') + "水電費水電費水電費|10|0"));
}

TEST_F(CashVoucherWindow, ALineSummaryTakesThirtyFourBytesAsTyped)
{
    // 17 characters of two bytes each, and no more.
    startVoucher();
    typeLine("1201", QString(20, u'收'), "", "7");
    EXPECT_EQ(cell(0, "摘要說明"), QString(17, u'收'));
    saveNew();
    EXPECT_THAT(cashLines(), ElementsAre("A13050001|1|1201-000|" + QString(17, u'收') + "|0|7"));
}

// With this numbering the user types the number, so the focus starts in accno and not in the date.
// T1 exists only as a transfer voucher, yet it is refused: cash and transfer vouchers share one
// set of numbers, since the mirror takes the same one.
TEST_F(CashVoucherWindow, ATypedNumberThatAnyVoucherHoldsIsRefused)
{
    settings().set(param::voucherNumbering, '1');
    db().insert(acc::table, {{acc::accno, "T1"}});
    open("cashacc");
    alt('A');
    EXPECT_EQ(focused(), "accno");
    enter("T1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(focused(), "accno");
    enter("C1");
    press(Qt::Key_F6);
    typeLine("1201", "收", "", "7");
    saveNew();
    EXPECT_THAT(cashVouchers(), ElementsAre("C1|1101-000|2024-05-24|收|0|7"));

    // C1 is now held by the cash voucher just saved and by its mirror.
    alt('A');
    enter("C1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
}

TEST_F(CashVoucherWindow, ADeleteTakesTheMirrorWithIt)
{
    enterVoucher({{"10", ""}});
    enterVoucher({{"", "20"}});
    open("cashacc");
    click("endbtn");
    EXPECT_EQ(text("accno"), "A13050002");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // The last voucher has none after it, so the one before is shown.
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_THAT(cashVouchers(), ElementsAre("A13050001|1101-000|2024-05-24||10|0"));
    // Two rows of one voucher: its entered line and its cash line.
    EXPECT_THAT(stored(acitem::table, {acitem::accno}), ElementsAre("A13050001", "A13050001"));
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24||10|10"));

    // A failed delete takes neither, and says so as a failed save does.
    breakWritesTo(acitem::table);
    // Confirmed again, but now the mirror's lines cannot be removed. The cash voucher has to stay
    // too, or a mirror would be left without its source.
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料", "存檔不成功,請重存!"));
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_EQ(cashVouchers().size(), 1);
    EXPECT_EQ(vouchers().size(), 1);
}

TEST_F(CashVoucherWindow, ADeleteShowsTheVoucherThatFollowedAndTheLastLeavesAnEmptyWindow)
{
    for (const QString amount : {"10", "20", "30"})
        enterVoucher({{amount, ""}});
    open("cashacc");
    // The window opens on the first voucher, so one step leads to A13050002, which has a neighbour
    // on both sides.
    click("nextbtn");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_EQ(text("accno"), "A13050003");
    EXPECT_EQ(cell(0, "支出金額"), "30");
    EXPECT_THAT(stored(acc::table, {acc::accno}), ElementsAre("A13050001", "A13050003"));

    // Deleting A13050003, now the last, falls back to A13050001. Deleting that one leaves nothing
    // to show, so the number and the lines are cleared.
    for (const QString shown : {"A13050003", "A13050001"}) {
        EXPECT_EQ(text("accno"), shown);
        willAnswer(Answer::Yes);
        alt('D');
        EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    }
    EXPECT_EQ(text("accno"), "");
    EXPECT_THAT(rows({"科目代號"}), IsEmpty());
    EXPECT_THAT(cashVouchers(), IsEmpty());
    EXPECT_THAT(cashLines(), IsEmpty());
    EXPECT_THAT(vouchers(), IsEmpty());
    EXPECT_THAT(voucherLines(), IsEmpty());
}

TEST_F(CashVoucherWindow, TheCashAccountIsChosenUnderItsPrefix)
{
    db().insert(items::table, {{items::itemno, "1101-001"}, {items::itemname, "零用金"}});
    db().insert(items::table, {{items::itemno, "1102-000"}, {items::itemname, "銀行存款"}});
    startVoucher();
    click("scmdbtn5");
    // The default prefix is 1101, so 1102-000 is not offered.
    EXPECT_THAT(rows({"科目代號"}), ElementsAre("1101-000", "1101-001"));
    doubleClickCell(1, "科目代號");
    EXPECT_EQ(text("caitemno"), "1101-001");
    press(Qt::Key_Escape);

    settings().set(param::editableAccountDefaults, true);
    settings().set(param::useOwnCashAccount, true);
    settings().set(param::cashAccount, "1102");
    startVoucher();
    EXPECT_EQ(text("caitemno"), "1102-000");
    // The button reads the setting when it is clicked, not when the voucher was started. No
    // account begins with 1109, so there is no list, and the account already chosen stays.
    settings().set(param::cashAccount, "1109");
    click("scmdbtn5");
    EXPECT_THAT(messages(), ElementsAre("無此查詢資料"));
    EXPECT_EQ(text("caitemno"), "1102-000");
}

TEST_F(CashVoucherWindow, AnEmptyRangeQueryEndsOnTheFirstVoucherAndThePickListStartsAtItsValue)
{
    for (const QString amount : {"10", "20", "30"})
        enterVoucher({{amount, ""}});
    open("cashacc");
    click("endbtn");
    click("seabtn");
    fill("pchoice_x1.xbeginno", "2024.06.01");
    fill("pchoice_x1.xendno", "2024.06.30");
    click("okbtn");
    EXPECT_THAT(rows({"傳票編號"}), IsEmpty());
    press(Qt::Key_Escape);
    // The last voucher was on show before the query. An empty result does not return to it but
    // goes to the first.
    EXPECT_EQ(text("accno"), "A13050001");

    click("seabtn");
    // The value typed in the field is where the list begins, not a filter for that one number:
    // A13050003 is listed as well. The row chosen goes back into the query, which okbtn then runs.
    fill("getkey1", "A13050002");
    press(Qt::Key_F2);
    EXPECT_EQ(frontName(), "seekcashacc");
    EXPECT_THAT(rows({"傳票編號", "傳票總金額"}), ElementsAre("A13050002|20", "A13050003|30"));
    doubleClickCell(1, "傳票編號");
    click("okbtn");
    EXPECT_EQ(text("accno"), "A13050003");
}

// The account is part of the cash voucher's header, so no entered line changes. In the mirror it
// belongs to the last line, which has to follow the header.
TEST_F(CashVoucherWindow, ACashAccountChangedInAnEditMovesTheMirrorsCashLine)
{
    db().insert(items::table, {{items::itemno, "1101-001"}, {items::itemname, "零用金"}});
    enterVoucher({{"10", ""}});
    open("cashacc");
    alt('E');
    click("scmdbtn5");
    doubleClickCell(1, "科目代號");
    EXPECT_EQ(text("caitemno"), "1101-001");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(cashVouchers(), ElementsAre("A13050001|1101-001|2024-05-24||10|0"));
    EXPECT_EQ(voucherLines().last(), "A13050001|2024-05-24|2|1101-001||0|10");
}

TEST_F(CashVoucherWindow, QueriesListTheLargerTotalAndThePrintShowsTheLinesAsEntered)
{
    enterVoucher({{"10", ""}, {"5", ""}});
    enterVoucher({{"", "20"}});
    open("cashacc");
    click("seabtn");
    click("okbtn");
    // One total is listed for each voucher, the larger of its two sides: 10 + 5 = 15 of expense,
    // then 20 of income.
    EXPECT_THAT(rows({"傳票編號", "傳票總金額"}), ElementsAre("A13050001|15", "A13050002|20"));
    doubleClickCell(1, "傳票編號");
    EXPECT_EQ(text("accno"), "A13050002");

    click("seabtn");
    // A number typed in full leads straight to its voucher, without a list to choose from.
    enter("A13050001");
    click("okbtn");
    EXPECT_EQ(text("accno"), "A13050001");

    click("browbtn");
    EXPECT_THAT(rows({"傳票編號", "支出金額", "收入金額"}), ElementsAre("A13050001|15|0", "A13050002|0|20"));
    doubleClickCell(1, "傳票編號");
    EXPECT_EQ(text("accno"), "A13050002");
    // Back to the voucher with two lines, which the row counts and rows[1] below rely on.
    click("topbtn");

    PrintedReports printed;
    // Three of the layouts fill the two lines up to ten rows, and the A4 one prints just the two.
    // The mirror's cash line is not among them, or there would be three.
    for (const auto& [layout, name, rowCount] : {std::tuple{'0', "rpcashaccfmt", 10},
                                                 {'1', "rpcashaccform", 10},
                                                 {'2', "rpcashaccfmtA5", 10},
                                                 {'3', "rpcashaccfmtA4", 2}}) {
        settings().set(param::voucherLayout, layout);
        click("prnbtn");
        click("prvbtn");
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.last().layout, name);
        EXPECT_EQ(printed.last().rows.size(), rowCount);
        EXPECT_EQ(printed.last().rows[1].value("itemname").toText(), "存貨");
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
        press(Qt::Key_Escape);
    }
    EXPECT_TRUE(printed.last().text().contains("15"));
}

} // namespace
} // namespace zf::test
