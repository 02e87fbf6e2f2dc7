/*
 * Drives the voucher windows as a clerk would, by keys, clicks and typed text, and compares the
 * grid, the messages and the stored tables. Most tests start a new voucher, type lines from the
 * line number field on, and save, so each helper depends on the focus the previous step left
 * behind. An answer to a question is queued before the key or click that raises it, and messages
 * are read right after, so that each check sees only its own. The working day is 2024-05-24
 * throughout, which the expected dates and numbers follow.
 */
#include "ledger/vouchers/voucher.h"
#include "ledger/vouchers/voucher_editor.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class VoucherWindow : public WindowTest {
protected:
    // The dash is taken out of a copy, as the number is typed without it. The answer decides
    // whether the window goes on to another new account, so a run of calls passes Yes until the
    // last.
    void addAccount(const QString& number, const QString& name, const QString& side, const QString& kind, Answer more)
    {
        enter(QString(number).remove(u'-'), name, side);
        choose("類別代號", kind);
        willAnswer(more);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續新增?"));
    }

    static QStringList vouchers()
    {
        return stored(acc::table, {acc::accno, acc::accdate, acc::indate, acc::memo, acc::tpricea, acc::tpriceb});
    }
    static QStringList voucherLines()
    {
        return stored(acitem::table, {acitem::accno, acitem::accdate, acitem::line_no, acitem::itemno, acitem::memo,
                                      acitem::pricea, acitem::priceb});
    }
    static QStringList shownLines()
    {
        return rows({"項次", "科目代號", "科目名稱", "摘要說明", "借方金額", "貸方金額"});
    }

    /// From the first line's number on.
    void typeLine(const QString& account, const QString& summary, const QString& debit, const QString& credit)
    {
        // The empty first value passes over the line number, which keeps what the grid gave it.
        // The focus must already be in that field.
        enter("", account, summary, debit, credit);
    }

    struct Line {
        QString account;
        int debit;
        int credit;
        // Left out by some callers, which stores a line without a summary.
        QString summary;
    };
    /// As another workstation or a posting would have saved it.
    static void storeVoucher(const QString& number, QDate date, const std::vector<Line>& lines)
    {
        // The header carries no totals here and takes its summary from the first line, so the list
        // must not be empty. Lines get their numbers on saving, in the order given.
        Record header(acc::table);
        header.set(acc::accno, number).set(acc::accdate, date).set(acc::indate, date);
        header.set(acc::memo, lines.front().summary);
        Records voucherLines(acitem::table);
        for (const auto& [account, debit, credit, summary] : lines)
            voucherLines.append()
                .set(acitem::itemno, account)
                .set(acitem::pricea, debit)
                .set(acitem::priceb, credit)
                .set(acitem::memo, summary);
        ledger::saveVoucher(header, voucherLines);
    }

    /// A new voucher with its date left, the focus in the first line.
    void startVoucher()
    {
        // Suits the schemes that number by date. Where numbers are typed, a new voucher starts in
        // the number field instead and the tests go through these steps themselves.
        open("acc");
        alt('A');
        enter("");
        press(Qt::Key_F6);
    }

    void saveNew()
    {
        // Saving a new voucher asks whether to go on with another, so No has to be queued before
        // the key. Saving an edit asks nothing, and those tests press F3 directly.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

TEST_F(VoucherWindow, AClerkAddsAccountsAndEntersABalancedVoucherByKeyboard)
{
    open("items");
    alt('A');
    addAccount("1102-000", "銀行存款", "", "11", Answer::Yes);
    addAccount("1103-000", "零用金", "", "11", Answer::No);
    EXPECT_THAT(rows({"科目代號", "科目名稱", "類別", "類別名稱"}),
                testing::IsSupersetOf({"1101-000|現金|11|流動資產", "1102-000|銀行存款|11|流動資產",
                                       "1103-000|零用金|11|流動資產", "4101-000|銷貨收入|41|營業收入"}));
    press(Qt::Key_Escape);

    open("acc");
    alt('A');
    EXPECT_EQ(focused(), "accdate");
    // The grid stays locked until the date has been left.
    EXPECT_FALSE(isEnabled("xbrowse1"));
    enter("");
    EXPECT_EQ(text("accno"), "A13050001");
    EXPECT_EQ(focused(), "pno");
    press(Qt::Key_F6);
    EXPECT_EQ(focused(), "line_no");
    // An account not on file is said and kept, completed or not.
    enter("", "1199");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "itemno");
    enter("1199-001");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(focused(), "itemno");
    enter("1101", "現銷收現", "1,500", "");
    typeLine("1102", "/1", "2000", "");
    typeLine("4101", "銷貨", "", "3500");
    EXPECT_THAT(shownLines(),
                ElementsAre("1.0|1101-000|現金|現銷收現|1,500|0", "2.0|1102-000|銀行存款|現銷收現|2,000|0",
                            "3.0|4101-000|銷貨收入|銷貨|0|3,500", "4.0||||0|0"));
    EXPECT_EQ(text("tpricea"), "3,500");
    saveNew();
    // The blank fourth line seen in the grid is not stored.
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|2024-05-24|現銷收現|3500|3500"));
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|2024-05-24|1|1101-000|現銷收現|1500|0",
                                            "A13050001|2024-05-24|2|1102-000|現銷收現|2000|0",
                                            "A13050001|2024-05-24|3|4101-000|銷貨|0|3500"));
}

TEST_F(VoucherWindow, TheFirstEnterOnTheDateMovesOnAndAnIncompleteDateIsRefusedWhereItIsTyped)
{
    struct Case {
        QString window;
        QString next;
        QString typed;
    };
    // The cash voucher shares the editor; its entry date follows the voucher date.
    for (const auto& [window, next, typed] : {Case{"acc", "getkey3", "7"}, Case{"cashacc", "getkey2", "2024.05.20"}}) {
        SCOPED_TRACE(window.toStdString());
        open(window);
        alt('A');
        enter("");
        EXPECT_EQ(text("accno"), "A13050001");
        // The keys go where the focus has moved, not into the date just left.
        type(typed);
        EXPECT_EQ(text(next), typed);
        EXPECT_EQ(text("getkey1"), "2024.05.24");

        // Goes back to the date, where a lone "1" is refused both on Enter and when the mouse
        // tries to leave the field.
        press(Qt::Key_F7);
        enter("1");
        EXPECT_THAT(messages(), ElementsAre("日期不正確,請輸入 yyyy.mm.dd"));
        EXPECT_EQ(focused(), "accdate");
        click("getkey2");
        EXPECT_THAT(messages(), ElementsAre("日期不正確,請輸入 yyyy.mm.dd"));
        EXPECT_EQ(focused(), "accdate");
        enter("2024.05.03");
        EXPECT_NE(focused(), "accdate");
        // Undo and close, so that the next window starts with no voucher under way.
        press(Qt::Key_F4);
        press(Qt::Key_Escape);
    }
}

TEST_F(VoucherWindow, WithTwoDecimalsACentDecidesTheBalance)
{
    settings().set(param::ledgerDecimals, '2');
    startVoucher();
    typeLine("1101", "現銷", "1,234.56", "");
    typeLine("4101", "現銷", "", "1234.55");
    EXPECT_EQ(text("tpricea"), "1,234.56");
    EXPECT_EQ(text("tpriceb"), "1,234.55");
    // The sides differ by 0.01, which is enough to refuse the save.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不平衡"));
    // Grid rows count from 0, so this corrects the second line.
    fillCell(1, "貸方金額", "1234.56");
    saveNew();
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|2024-05-24|1|1101-000|現銷|1234.56|0",
                                            "A13050001|2024-05-24|2|4101-000|現銷|0|1234.56"));
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|2024-05-24|現銷|1234.56|1234.56"));
}

TEST_F(VoucherWindow, AnEmptyOrUnbalancedVoucherIsRefusedAndAFailedSaveLeavesNothing)
{
    startVoucher();
    // The line has an account but no amounts, so it is dropped on saving and nothing is left to
    // store.
    typeLine("1101", "零", "", "");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("不可空白"));
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_THAT(shownLines(), ElementsAre("1.0||||0|0")); // the line without amounts is gone for good

    typeLine("1101", "收", "100", "");
    typeLine("1201", "付", "", "90");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不平衡"));
    EXPECT_EQ(focused(), "line_no");

    fillCell(1, "貸方金額", "100");
    // A save that fails halfway must not leave the header behind without its lines. The window
    // falls back to browsing, so the entry has to be started again.
    breakWritesTo(acitem::table);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_THAT(vouchers(), IsEmpty());
    mendWritesTo(acitem::table);

    // The number taken stays used.
    startVoucher();
    typeLine("1101", "收", "100", "");
    typeLine("1201", "付", "", "100");
    saveNew();
    EXPECT_THAT(vouchers(), ElementsAre("A13050002|2024-05-24|2024-05-24|收|100|100"));
}

TEST_F(VoucherWindow, TheTakeOvertakesThePeekAndAChangedDateKeepsTheNumber)
{
    startVoucher();
    EXPECT_EQ(text("accno"), "A13050001");
    // Takes the number that the open window only shows. The real one is drawn at saving, which is
    // why the new voucher ends up as A13050002.
    storeVoucher("A13050001", today(), {{"1101-000", 5, 0}, {"1201-000", 0, 5}});
    typeLine("1101", "收", "100", "");
    typeLine("1201", "付", "", "100");
    saveNew();
    EXPECT_EQ(text("accno"), "A13050002");

    // A changed date keeps the number and moves the lines.
    alt('E');
    press(Qt::Key_F7);
    // June would give another number to a new voucher, but an edit keeps A13050002 and only
    // rewrites the date in the header and on each line.
    enter("2024.06.01");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(voucherLines(),
                ElementsAre("A13050001|2024-05-24|1|1101-000||5|0", "A13050001|2024-05-24|2|1201-000||0|5",
                            "A13050002|2024-06-01|1|1101-000|收|100|0", "A13050002|2024-06-01|2|1201-000|付|0|100"));
}

TEST_F(VoucherWindow, ATypedNumberOnFileIsRefused)
{
    storeVoucher("A13050001", today(), {{"1101-000", 5, 0}, {"1201-000", 0, 5}});
    // Under scheme '1' the clerk types the number, so a new voucher starts in that field and a
    // number already on file is refused at once.
    settings().set(param::voucherNumbering, '1');
    open("acc");
    alt('A');
    EXPECT_EQ(focused(), "accno");
    enter("A13050001");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(focused(), "accno");
    enter("V1");
    press(Qt::Key_F6);
    typeLine("1101", "收", "7", "");
    typeLine("1201", "付", "", "7");
    saveNew();
    EXPECT_THAT(vouchers(), testing::Contains("V1|2024-05-24|2024-05-24|收|7|7"));
}

TEST_F(VoucherWindow, ATypedSchemeRefusesABlankNumberAndEqualNegativeTotalsAreRefused)
{
    settings().set(param::voucherNumbering, '1');
    open("acc");
    alt('A');
    // Moves on to the lines with the number still blank, which is allowed until the save.
    press(Qt::Key_F6);
    typeLine("1101", "沖", "-7", "");
    typeLine("1201", "沖", "", "-7");
    // Both totals are -7 and so balance, yet they are refused. This check comes before the one for
    // the number, which is blank at this point too.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不可為負數"));
    EXPECT_EQ(focused(), "line_no");
    fillCell(0, "借方金額", "7");
    fillCell(1, "貸方金額", "7");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("傳票編號不可空白"));
    EXPECT_EQ(focused(), "accno");
    EXPECT_EQ(front().mode(), Mode::New);
    EXPECT_THAT(vouchers(), IsEmpty());
    // The focus is back in the number field, so the number can be typed and the save repeated
    // without touching the lines.
    enter("V2");
    saveNew();
    EXPECT_THAT(vouchers(), ElementsAre("V2|2024-05-24|2024-05-24|沖|7|7"));
}

TEST_F(VoucherWindow, AnUndoneNewVoucherTakesNoNumberAndShowsTheLastVoucher)
{
    storeVoucher("A13050001", today(), {{"1101-000", 5, 0, "甲"}, {"1201-000", 0, 5}});
    storeVoucher("A13050002", today(), {{"1101-000", 6, 0, "乙"}, {"1201-000", 0, 6}});
    open("acc");
    // Opening shows the first voucher, so the second one appearing after the undo is a real move
    // to the last.
    EXPECT_EQ(text("accno"), "A13050001");
    alt('A');
    enter("");
    press(Qt::Key_F6);
    typeLine("1101", "丙", "7", "");
    press(Qt::Key_F4);
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_EQ(text("accno"), "A13050002");
    EXPECT_EQ(cell(0, "摘要說明"), "乙");
    EXPECT_FALSE(isEnabled("xbrowse1.scmdbtn1"));
    EXPECT_EQ(db().count(acc::table), 2);
    // The peek took nothing.
    EXPECT_THAT(stored(seqno::table, {seqno::seqno}), ElementsAre(""));
}

TEST_F(VoucherWindow, LinesAreBalancedCopiedAndSummarisedAsTheFirmChooses)
{
    settings().set(param::balanceVoucherLines, true);
    settings().set(param::voucherMainSummary, '1');
    startVoucher();
    typeLine("1101", "收現", "250", "");
    // Debit stands at 250 and credit at 0, so the empty amounts are filled with a credit of 250.
    typeLine("1201", "", "", ""); // credit is offered the difference
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1101-000|現金|收現|250|0", "2.0|1201-000|存貨||0|250", "3.0||||0|0"));
    // Credit now leads by 400 - 250 = 150, which the next line is offered as a debit once its
    // summary is passed.
    fillCell(1, "貸方金額", "400");
    press(Qt::Key_Return);
    enter("", "1101", ""); // and the debit, the other way
    EXPECT_EQ(cell(2, "借方金額"), "150");
    // Removes the line just offered, after which the credit goes back to 250 and the two sides
    // agree again.
    click("xbrowse1.scmdbtn2");
    fillCell(1, "貸方金額", "250");
    press(Qt::Key_Return);
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1101-000|現金|收現|250|0", "2.0|1201-000|存貨||0|250", "3.0||||0|0"));

    // The other copy: a new last line that keeps the current one.
    settings().set(param::stayOnCopiedVoucherLine, true);
    clickCell(0, "摘要說明");
    click("xbrowse1.scmdbtn3");
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1101-000|現金|收現|250|0", "2.0|1201-000|存貨||0|250", "3.0||||0|0",
                                          "4.0|1101-000|現金|收現|250|0"));
    EXPECT_EQ(focused(), "line_no");
    EXPECT_EQ(cell(0, "項次"), "1.0");
    settings().set(param::stayOnCopiedVoucherLine, false);
    // Selects the credit line to be copied, which brings both sides to 250 + 250 = 500.
    clickCell(1, "摘要說明");
    click("xbrowse1.scmdbtn3");
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1101-000|現金|收現|250|0", "2.0|1201-000|存貨||0|250", "3.0||||0|0",
                                          "4.0|1101-000|現金|收現|250|0", "5.0|1201-000|存貨||0|250"));

    press(Qt::Key_F5);
    press(Qt::Key_F7);
    press(Qt::Key_Tab);
    click("getkey4"); // the main summary takes the first line's when it is entered empty
    EXPECT_EQ(text("getkey4"), "收現");
    // A summary of its own replaces the copied one and is what the header stores.
    fill("getkey4", "本日現金");
    saveNew();
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|2024-05-24|本日現金|500|500"));

    settings().set(param::voucherMainSummary, '0');
    startVoucher();
    // Under '0' the main summary is not shown at all, though it is still filled from the first
    // line on saving.
    EXPECT_FALSE(isShown("getkey4"));
}

TEST_F(VoucherWindow, TheTotalsFollowALineCopiedOrDeletedByTheGridsButtons)
{
    startVoucher();
    typeLine("1101", "收現", "250", "");
    typeLine("1201", "", "", "250");
    EXPECT_EQ(text("tpricea"), "250");
    clickCell(0, "摘要說明");
    click("xbrowse1.scmdbtn3");
    // The copied debit makes 250 + 250 while the credit stays at 250; deleting a line then brings
    // the debit back to 250.
    EXPECT_EQ(text("tpricea"), "500");
    EXPECT_EQ(text("tpriceb"), "250");
    click("xbrowse1.scmdbtn2");
    EXPECT_EQ(text("tpricea"), "250");
}

TEST_F(VoucherWindow, AMainSummaryLeftEmptyIsTheFirstLinesUnlessTheFirmKeepsItAsTyped)
{
    // Rule '2' alone stores the summary as it was typed, here empty.
    for (const auto& [rule, stored] : {std::pair{'0', "收現"}, {'1', "收現"}, {'2', ""}}) {
        settings().set(param::voucherMainSummary, rule);
        // Headers from the earlier pass go, so that the first one found is the one just saved.
        db().remove(acc::table, Sql());
        startVoucher();
        typeLine("1101", "收現", "5", "");
        typeLine("1201", "存貨", "", "5");
        saveNew();
        EXPECT_EQ(db().first(acc::table)[acc::memo], stored) << rule;
        press(Qt::Key_Escape);
    }
}

TEST_F(VoucherWindow, ASampleVoucherReplacesTheLinesOnlyWhenOneIsChosen)
{
    storeVoucher("A13050001", today(), {{"1101-000", 5, 0, "樣本"}, {"1201-000", 0, 5, "樣本"}});
    startVoucher();
    typeLine("1201", "自己的", "1", "");

    // A list closed without a choice is a cancel.
    click("scmdbtn4");
    // The only sample is dated 24 May, so a range from 1 June on lists nothing to choose.
    fill("pchoice_x1.xbeginno", "2024.06.01");
    click("okbtn");
    EXPECT_THAT(rows({"傳票編號"}), IsEmpty());
    click("command2");
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1201-000|存貨|自己的|1|0", "2.0||||0|0"));

    click("scmdbtn4");
    click("okbtn");
    willAnswer(Answer::Yes);
    // The question comes only once a sample is picked. Its lines then replace the typed ones,
    // including the unsaved 1 on 1201-000.
    doubleClickCell(0, "傳票編號");
    EXPECT_THAT(messages(), ElementsAre("此傳票已有資料,是否刪除重新抓入"));
    EXPECT_THAT(shownLines(), ElementsAre("1.0|1101-000|現金|樣本|5|0", "2.0|1201-000|存貨|樣本|0|5"));
    saveNew();
    // Number and date are the new voucher's own; only the lines come from the sample.
    EXPECT_THAT(voucherLines(), testing::Contains("A13050002|2024-05-24|2|1201-000|樣本|0|5"));
    EXPECT_FALSE(isEnabled("scmdbtn4")) << "a shown voucher takes no sample";
}

TEST_F(VoucherWindow, AStoredVoucherTakesASamplesLinesInAnEditAndKeepsItsNumber)
{
    storeVoucher("A13050001", today(), {{"1101-000", 5, 0, "樣本"}, {"1201-000", 0, 5, "樣本"}});
    storeVoucher("A13050002", today().addDays(-3), {{"1101-000", 9, 0, "舊的"}, {"1201-000", 0, 9, "舊的"}});
    open("acc");
    // The window opens on the first voucher, which is the sample, so it moves to the last one
    // before the edit.
    click("endbtn");
    alt('E');
    click("scmdbtn4");
    // A number typed here fetches that voucher directly, without the list, and the question
    // follows at once.
    fill("getkey1", "A13050001");
    willAnswer(Answer::No);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("此傳票已有資料,是否刪除重新抓入"));
    EXPECT_EQ(cell(0, "摘要說明"), "舊的");
    click("scmdbtn4");
    fill("getkey1", "A13050001");
    willAnswer(Answer::Yes);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("此傳票已有資料,是否刪除重新抓入"));
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // The sample's lines under the voucher's own number and date.
    EXPECT_THAT(voucherLines(),
                ElementsAre("A13050001|2024-05-24|1|1101-000|樣本|5|0", "A13050001|2024-05-24|2|1201-000|樣本|0|5",
                            "A13050002|2024-05-21|1|1101-000|樣本|5|0", "A13050002|2024-05-21|2|1201-000|樣本|0|5"));
    // The hidden main summary follows the first line.
    EXPECT_THAT(vouchers(), testing::Contains("A13050002|2024-05-21|2024-05-21|樣本|5|5"));
}

TEST_F(VoucherWindow, VouchersAreFoundByNumberByDatesAndInASortedBrowse)
{
    // The lower number gets the later date and is stored second, so order by number, by date and
    // by storage can be told apart.
    storeVoucher("A13050002", today(), {{"1101-000", 5, 0, "乙"}, {"1201-000", 0, 5}});
    storeVoucher("A13050001", today().addDays(1), {{"1101-000", 9, 0, "甲"}, {"1201-000", 0, 9}});
    open("acc");
    EXPECT_EQ(text("accno"), "A13050001");
    click("seabtn");
    enter("A13050002");
    click("okbtn");
    EXPECT_EQ(text("accno"), "A13050002");
    EXPECT_EQ(cell(0, "摘要說明"), "乙");

    click("seabtn");
    // Both dates, 24 and 25 May, lie before the end of the range, and the list comes in order of
    // number.
    fill("pchoice_x1.xendno", "2024.05.31");
    click("okbtn");
    EXPECT_THAT(rows({"傳票編號", "傳票總金額"}), ElementsAre("A13050001|9", "A13050002|5"));
    doubleClickCell(0, "傳票編號");
    EXPECT_EQ(text("accno"), "A13050001");

    click("browbtn");
    // By date the voucher of 24 May comes first, although its number is the higher one.
    choose("排序欄位", "傳票日期");
    EXPECT_THAT(rows({"傳票編號", "借方總計"}), ElementsAre("A13050002|5", "A13050001|9"));
    doubleClickCell(0, "傳票編號");
    EXPECT_EQ(text("accno"), "A13050002");
}

TEST_F(VoucherWindow, AnAccountIsPickedFromTheChartAndADeleteTakesTheLinesWithIt)
{
    // A second account beginning with 1101, so that the pick differs from what typing 1101 alone
    // would give.
    db().insert(items::table, {{items::itemno, "1101-001"}, {items::itemname, "零用金"}});
    startVoucher();
    press(Qt::Key_Return);
    // Typed without Enter, since F2 has to find the text still in the field. The list then starts
    // at the accounts beginning with it.
    type("1101");
    press(Qt::Key_F2);
    EXPECT_EQ(frontName(), "seekitem");
    EXPECT_THAT(rows({"科目代號"}).mid(0, 2), ElementsAre("1101-000", "1101-001"));
    doubleClickCell(1, "科目代號");
    press(Qt::Key_Return);
    enter("零用金", "30", "");
    typeLine("1101", "", "", "30");
    saveNew();

    storeVoucher("A13050002", today(), {{"1101-000", 1, 0}, {"1201-000", 0, 1}});
    // The window is closed and opened again to read the voucher stored behind its back. It shows
    // the first one, which the delete removes with its lines, leaving the second on show.
    press(Qt::Key_Escape);
    open("acc");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_EQ(text("accno"), "A13050002");
    EXPECT_THAT(voucherLines(),
                ElementsAre("A13050002|2024-05-24|1|1101-000||1|0", "A13050002|2024-05-24|2|1201-000||0|1"));

    open("seekitem1");
    // Nothing has removed the account from the chart, yet this list leaves it out while the one
    // reached by F2 shows it.
    EXPECT_THAT(rows({"科目代號"}), testing::Not(testing::Contains("1101-001")));
}

TEST_F(VoucherWindow, AnEmptyVoucherDateIsAskedAboutAndTheCalendarSetsADate)
{
    open("acc");
    alt('A');
    fill("accdate", "");
    // OK goes back to the date: the focus stays, no number is shown and the grid remains locked.
    willAnswer(Answer::Ok);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("傳票日期未輸入"));
    EXPECT_EQ(focused(), "accdate");
    EXPECT_FALSE(isEnabled("xbrowse1"));

    click("scmdbtn1");
    EXPECT_EQ(frontName(), "appcalendar");
    // Confirmed without picking a day, the calendar gives the working day. The date still has to
    // be left with Enter before a number appears.
    click("okbtn");
    EXPECT_EQ(text("accdate"), "2024.05.24");
    press(Qt::Key_Return);
    EXPECT_EQ(text("accno"), "A13050001");

    // Cancel numbers all the same, by a date of no year.
    press(Qt::Key_F7);
    fill("accdate", "");
    willAnswer(Answer::Cancel);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("傳票日期未輸入"));
    // With no date, the year and month digits are zeros where 24 May gives 1305.
    EXPECT_EQ(text("accno"), "A00000001");
    EXPECT_TRUE(isEnabled("xbrowse1"));
}

TEST_F(VoucherWindow, AVoucherLeftUndatedIsNotSavedNewOrEditedInEitherWindowUnderAnyScheme)
{
    // One numbering scheme, with the number expected once the date is filled in and the counter
    // rows expected after that save.
    struct Case {
        char scheme;
        QString number;
        QStringList counters;
    };
    // Dated on the working day, 24 May of the Republic's year 113, after the refusal.
    const std::vector<Case> cases{{'0', "A13050001", {"", "13050001"}},
                                  {'1', "V1", {""}},
                                  {'2', "0113052401", {"", "0113052401"}},
                                  {'3', "1305240001", {"", "1305240001"}}};
    // Reads every table that a save could touch in either window, so that one comparison shows
    // whether anything was written or numbered.
    const auto everything = [] {
        return stored(acc::table, {acc::accno, acc::accdate}) +
               stored(acitem::table, {acitem::accno, acitem::accdate}) +
               stored(cashacc::table, {cashacc::accno, cashacc::accdate}) +
               stored(cacitem::table, {cacitem::accno, cacitem::accdate}) + stored(seqno::table, {seqno::seqno});
    };
    for (const QString window : {"acc", "cashacc"}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(window.toStdString() + " " + each.scheme);
            settings().set(param::voucherNumbering, each.scheme);
            for (const Table* table : {&acc::table, &acitem::table, &cashacc::table, &cacitem::table})
                db().remove(*table, Sql());
            // Clears the counters of the previous round but keeps the row with an empty number,
            // which the expected lists begin with.
            db().remove(seqno::table, seqno::seqno != QString());
            open(window);
            alt('A');
            // With a typed number the cleared date raises no question, so no answer is queued. The
            // other schemes ask, and Cancel lets the entry go on undated.
            if (each.scheme == '1') {
                enter("V1");
                press(Qt::Key_F7);
                fill("accdate", "");
                press(Qt::Key_Return);
            } else {
                fill("accdate", "");
                willAnswer(Answer::Cancel);
                press(Qt::Key_Return);
                EXPECT_THAT(messages(), ElementsAre("傳票日期未輸入"));
            }
            press(Qt::Key_F6);
            typeLine("5121", "付", "100", "");
            typeLine("1201", "收", "", "100");
            // A refusal with OK alone: a question here would find no answer.
            press(Qt::Key_F3);
            EXPECT_THAT(messages(), ElementsAre("傳票日期未輸入"));
            EXPECT_EQ(focused(), "accdate");
            EXPECT_EQ(front().mode(), Mode::New);
            EXPECT_THAT(everything(), ElementsAre("")) << "nothing stored, no number taken";

            // The save had put the focus in the date field. The number is worked out anew from
            // this date, replacing the one shown while it was empty.
            enter("2024.05.24");
            saveNew();
            EXPECT_EQ(text("accno"), each.number);
            // The cash voucher window is checked against this table too, as its vouchers also end
            // up among the ordinary ones.
            EXPECT_THAT(stored(acc::table, {acc::accno, acc::accdate}), ElementsAre(each.number + "|2024-05-24"));
            EXPECT_EQ(stored(seqno::table, {seqno::seqno}), each.counters);

            // Taken before the edit, so that the refused save can be compared with what was on
            // file.
            const QStringList saved = everything();
            alt('E');
            press(Qt::Key_F7);
            fill("accdate", "");
            press(Qt::Key_F3);
            EXPECT_THAT(messages(), ElementsAre("傳票日期未輸入"));
            EXPECT_EQ(focused(), "accdate");
            EXPECT_EQ(front().mode(), Mode::Edit);
            EXPECT_EQ(everything(), saved);
            // Ends the edit and closes the window before the next round empties the tables.
            press(Qt::Key_F4);
            press(Qt::Key_Escape);
        }
    }
}

TEST_F(VoucherWindow, AVoucherOfAClosedPeriodIsShownOnly)
{
    // Closed periods have tables of their own, filled directly here because the window offers no
    // way to enter a voucher.
    db().insert(hacc::table, {{hacc::accno, "A12120001"}, {hacc::tpricea, 5}, {hacc::tpriceb, 5}});
    db().insert(
        hacitem::table,
        {{hacitem::accno, "A12120001"}, {hacitem::line_no, 1}, {hacitem::itemno, "1101-000"}, {hacitem::pricea, 5}});
    open("hacc");
    EXPECT_EQ(text("accno"), "A12120001");
    EXPECT_THAT(rows({"科目代號", "借方金額"}), ElementsAre("1101-000|5"));
    // Searching, printing, showing and closing are left; nothing here can add, edit or delete.
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("seabtn", "prnbtn", "showbtn", "closebtn"));
    EXPECT_FALSE(isShown("scmdbtn4"));
    EXPECT_FALSE(isShown("scmdbtn1")); // nor a calendar
}

} // namespace
} // namespace zf::test
