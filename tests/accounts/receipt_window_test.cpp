/*
 * Drives the receipt window through whole sessions and checks the slips, returns and customers'
 * balances that each leaves in the database. The usual order is customer, load, amounts,
 * allocation, save, with the answers queued before the key that asks. C1 starts with the slips
 * S00001 to S00003 of 300, 500 and 400, so its outstanding balance begins at 1200. slips() gives
 * number, paid, discount, unpaid and close mark; a slip that no receipt has touched shows a zero
 * balance and a blank mark. The later cases cover currencies, numbering, cheques, refused saves
 * and a second workstation.
 */
#include "accounts/write_off_test.h"
#include "support/statement_plans.h"

namespace zf::test {
namespace {

using testing::Contains;

using ReceiptWindow = WriteOffTest;

const QStringList lineColumns{"銷貨單號", "目前未收額", "本筆折讓金額", "沖帳總額(含折讓)"};

TEST_F(ReceiptWindow, TheWriteOffSlipAndCountWindowsOfferNoMaximiseButton)
{
    for (const char* name : {"cashin", "cashout", "output", "lookchsbrs", "ctm"}) {
        open(name);
        // The customer window is the counter-example: it keeps its button, so the test would
        // notice if the flag were missing everywhere.
        EXPECT_EQ(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint), name == QString("ctm")) << name;
    }
}

TEST_F(ReceiptWindow, AReceiptIsLoadedAllocatedSavedEditedAndDeleted)
{
    // R1 is loaded but left unticked throughout, so it changes no balance.
    addReturn(salesReturns(), "R1", "C1", 100);
    open("cashin");
    alt('A');
    EXPECT_EQ(text("fgetkey1"), "C00001");
    fill("fgetkey2", "C1");
    alt('G');
    enter("700", "", "50");
    EXPECT_EQ(text("getkey10"), "750");
    alt('T');
    // The allocation fills the slips from the top: S00001 takes its 300, of which 50 is the
    // discount, S00002 the 450 left of 750, and S00003 nothing.
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00001|300|50|300", "S00002|500|0|450", "S00003|400|0|0"));
    EXPECT_THAT(rows({"退貨單號", "退貨金額", "是否沖帳"}, "xbrowse2"), ElementsAre("R1|100|0"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(slips(), ElementsAre("S00001|250|50|0|Y", "S00002|450|0|50|N", "S00003|0|0|0|"));
    // Cash and discount both count: 1200 less 750.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|450", "C2|0"));
    // S00003 got nothing and is no longer among the receipt's lines once saved.
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00001|0|50|300", "S00002|50|0|450"));

    // The grid shows the balances as stored, which already include this receipt.
    alt('E');
    fillCell(1, "沖帳總額(含折讓)", "0");
    // Cash 250 and the discount of 50 make the 300 of the one line left, so the save asks nothing
    // about the total.
    fill("getkey5", "250");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // S00002 was settled in part and is reopened with its full 500 and the mark N; S00003 was
    // never touched and keeps its blank mark.
    EXPECT_THAT(slips(), ElementsAre("S00001|250|50|0|Y", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|900", "C2|0"));

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|0|0|500|N", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|0"));
    EXPECT_FALSE(db().exists(cashin::table) || db().exists(cashtra::table));
}

// Two account months of C1: S00001-S00003 (300, 500, 400) and a return R1 of 100 in 11305, S00004 of 200 and R2 of
// 50 in 11306; C2 owes S00005 of 150. Outstanding C1 1400, C2 150.
TEST_F(ReceiptWindow, AnEditTakesTheStoredReceiptBackBeforeTheNewMonthCustomerAndLinesApply)
{
    sell("C1", 200, "11306");
    sell("C2", 150);
    addReturn(salesReturns(), "R1", "C1", 100);
    addReturn(salesReturns(), "R2", "C1", 50, "11306");
    // Compared near the end, to show that a receipt which uses a prepayment leaves the customer's
    // own prepay field alone.
    const QStringList customers = stored(ctm::table, {ctm::ctmno, ctm::prepay});

    // 11305: slips of that month and before, returns of that month; cash 400, prepayment 200, return 100.
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    fill("getkey4", "11305");
    alt('G');
    enter("400", "", "", "200", "100");
    EXPECT_EQ(text("getkey10"), "700");
    alt('T');
    // S00004 belongs to 11306 and is not offered. The 700 covers S00001 and 400 of S00002.
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00001|300|0|300", "S00002|500|0|400", "S00003|400|0|0"));
    EXPECT_THAT(rows({"退貨單號", "退貨金額"}, "xbrowse2"), ElementsAre("R1|100"));
    clickCell(0, "是否沖帳", "xbrowse2");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(slips(), ElementsAre("S00001|300|0|0|Y", "S00002|400|0|100|N", "S00003|0|0|0|", "S00004|0|0|0|",
                                     "S00005|0|0|0|"));
    EXPECT_THAT(returns(), ElementsAre("R1|2|100|0|Y", "R2|1|0|0|"));
    // 1400 less the whole 700, the prepayment and the return included.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|700", "C2|150"));

    // 11306 takes the rest of May too, but only June's return; R1 falls out and is reopened.
    alt('E');
    fill("getkey4", "11306");
    willAnswer(Answer::Yes);
    alt('G');
    EXPECT_THAT(messages(), ElementsAre("此沖帳單已有資料,是否刪除重新抓入"));
    enter("250", "", "50", "0", "0");
    EXPECT_EQ(text("getkey10"), "300");
    // S00001 was settled by this very receipt, so its stored balance is zero and the load passes
    // it over, and S00002 shows the 100 still open. The receipt's old amounts are taken back at
    // the save, not at the load.
    EXPECT_THAT(rows(lineColumns, "xbrowse1"), ElementsAre("S00002|100|0|0", "S00003|400|0|0", "S00004|200|0|0"));
    EXPECT_THAT(rows({"退貨單號", "是否沖帳"}, "xbrowse2"), ElementsAre("R2|0"));
    fillCell(0, "本筆折讓金額", "50");
    fillCell(0, "沖帳總額(含折讓)", "100");
    // Typed by hand in place of an allocation: 100 and 200 make the total of 300.
    fillCell(2, "沖帳總額(含折讓)", "200");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), IsEmpty());
    // S00002 ends at 400 unpaid although the grid showed 100: its old 400 is taken back first, and
    // then 50 paid and 50 discount come off the full 500. S00001 is no longer on the receipt and
    // is open again.
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|50|50|400|N", "S00003|0|0|0|", "S00004|200|0|0|Y",
                                     "S00005|0|0|0|"));
    EXPECT_THAT(returns(), ElementsAre("R1|1|0|100|N", "R2|1|0|0|"));
    // From 700 the old receipt's 700 is added back, which gives 1400, and the new 300 taken off.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1100", "C2|150"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::tradeno, cashtra::tdis, cashtra::tpay}),
                ElementsAre("S00002|50|100", "S00004|0|200"));

    // Another customer: C1 gets the whole 300 back, C2 is charged its 150.
    alt('E');
    fill("fgetkey2", "C2");
    fill("getkey4", "");
    willAnswer(Answer::Yes);
    alt('G');
    enter("150", "", "0");
    fillCell(0, "沖帳總額(含折讓)", "150");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此沖帳單已有資料,是否刪除重新抓入"));
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|0|0|500|N", "S00003|0|0|0|", "S00004|0|0|200|N",
                                     "S00005|150|0|0|Y"));
    // The balance moves between customers in one save: C1 returns to 1400, C2 falls from 150 to
    // nothing.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1400", "C2|0"));
    EXPECT_THAT(stored(cashin::table, {cashin::ctmno, cashin::prepay, cashin::totpay}), ElementsAre("C2|0|150"));
    EXPECT_EQ(stored(ctm::table, {ctm::ctmno, ctm::prepay}), customers);

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|300|N", "S00002|0|0|500|N", "S00003|0|0|0|", "S00004|0|0|200|N",
                                     "S00005|0|0|150|N"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1400", "C2|150"));
}

TEST_F(ReceiptWindow, AForeignReceiptTakesItsOwnCurrencysSlipsAndSettlesThemAsTyped)
{
    sample::addRows(currency::table, {currency::curtype, currency::exrate}, {{"NTD", 1}, {"USD", 30}});
    save(salesSlips(), "U1", "C1", 100, "11305", "USD");
    // X1 is saved without a currency, to show below that it loads with the home currency's slips.
    save(salesSlips(), "X1", "C1", 50, "11305");
    // Without currencies they are hidden, and a receipt is in the home currency at 1.
    open("cashin");
    alt('A');
    EXPECT_FALSE(isShown("curtype") || isShown("exrate"));
    // A receipt with neither amounts nor lines adds up, zero against zero, and saves without a
    // question about its total.
    fill("fgetkey2", "C2");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(cashin::table, {cashin::curtype, cashin::exrate}), ElementsAre("NTD|1"));
    alt('C');

    settings().set(param::foreignCurrencies, true);
    open("cashin");
    alt('A');
    EXPECT_EQ(text("curtype"), "NTD");
    EXPECT_EQ(text("exrate"), "1.0000");
    fill("fgetkey2", "C1");
    // A blank currency is the home one.
    alt('G');
    EXPECT_THAT(rows({"銷貨單號"}, "xbrowse1"), ElementsAre("S00001", "S00002", "S00003", "X1"));

    // A rate already there stays; a cleared one takes the currency's.
    choose("curtype", "USD");
    EXPECT_EQ(text("exrate"), "1.0000");
    fill("exrate", "0");
    choose("curtype", "USD");
    EXPECT_EQ(text("exrate"), "30.0000");
    willAnswer(Answer::Yes);
    alt('G');
    // The balance stands in the slip's own currency: 100, not 3000 at the rate of 30.
    EXPECT_THAT(rows({"銷貨單號", "目前未收額"}, "xbrowse1"), ElementsAre("U1|100"));
    enter("60", "", "40");
    alt('T');
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("此沖帳單已有資料,是否刪除重新抓入", "存檔完成,是否繼續"));
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|0|", "S00002|0|0|0|", "S00003|0|0|0|", "U1|60|40|0|Y", "X1|0|0|0|"));
    // The total is stored as typed, in the receipt's currency, with the rate beside it.
    EXPECT_THAT(stored(cashin::table, {cashin::curtype, cashin::exrate, cashin::totpay}),
                ElementsAre("NTD|1|0", "USD|30|100"));
    // What remains is the 1200 of the three home slips and the 50 of X1; U1 is gone entirely.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1250", "C2|0"));
}

TEST_F(ReceiptWindow, ContinuingAfterASaveStartsTheNextReceiptOnTheSlipPage)
{
    addReturn(salesReturns(), "R1", "C1", 100);
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    alt('G');
    enter("300");
    alt('T');
    // Yes goes straight on to a new receipt, where the other tests answer No and stay on the saved
    // one.
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("fgetkey1"), "C00002");
    EXPECT_EQ(text("fgetkey2"), "");
    EXPECT_EQ(text("getkey10"), "0");
    EXPECT_THAT(rows({"銷貨單號"}, "xbrowse1"), IsEmpty());
    // The saved receipt's slip is settled; the next one loads what is left.
    fill("fgetkey2", "C1");
    alt('G');
    EXPECT_THAT(rows({"銷貨單號", "目前未收額"}, "xbrowse1"), ElementsAre("S00002|500", "S00003|400"));
    // R1 was offered to the first receipt but not ticked, so it is still open to the second.
    EXPECT_THAT(rows({"退貨單號"}, "xbrowse2"), ElementsAre("R1"));
    enter("100");
    alt('T');
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay}), ElementsAre("C00001|300", "C00002|100"));
    EXPECT_THAT(slips(), ElementsAre("S00001|300|0|0|Y", "S00002|100|0|400|N", "S00003|0|0|0|"));
    // Both receipts count: 1200 less 300 and 100.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|800", "C2|0"));
}

TEST_F(ReceiptWindow, ADeleteShowsTheNextReceiptOrTheNewLastOne)
{
    store(receipt("C00001", 100, {{"S00001", 100}}));
    store(receipt("C00002", 200, {{"S00002", 200}}));
    store(receipt("C00003", 300, {{"S00003", 300}}));
    open("cashin");
    // Brings up the middle receipt, so that the first delete has a neighbour on either side.
    alt('K');
    EXPECT_EQ(text("fgetkey1"), "C00002");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // With a later receipt on file, that one follows the deleted one.
    EXPECT_EQ(text("fgetkey1"), "C00003");
    EXPECT_THAT(rows({"銷貨單號", "沖帳總額(含折讓)"}, "xbrowse1"), ElementsAre("S00003|300"));
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // C00003 was the last, so the view falls back to the one before it.
    EXPECT_EQ(text("fgetkey1"), "C00001");
    // The usable buttons are those of a last record, even though it is also the only one left.
    EXPECT_THAT(usableButtons("fpointer1"), ElementsAre("topbtn", "backbtn", "browbtn"));
    EXPECT_THAT(slips(), ElementsAre("S00001|100|0|200|N", "S00002|0|0|500|N", "S00003|0|0|400|N"));
    // Only the first receipt's 100 is still off the 1200.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1100", "C2|0"));
}

TEST_F(ReceiptWindow, NoKeyReadsAGrowingTableThrough)
{
    addReturn(salesReturns(), "R1", "C1", 100);
    // Set up before the window opens, so that the statements of the opening can be seen as well.
    StatementPlans plans;
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    click("scmdbtn3");
    enter("700", "", "50");
    click("scmdbtn4");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    // With a single receipt on file the moves run into both ends, which gives the two messages
    // about the last and the first record.
    for (const char move : {'I', 'K', 'L', 'J'})
        alt(move);
    alt('E');
    fillCell(1, "沖帳總額(含折讓)", "0");
    fill("getkey5", "250");
    press(Qt::Key_F3);
    willAnswer(Answer::Yes);
    alt('D');
    // Nothing has read the messages before, so those of the whole session stand here in order.
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續", "已最後一筆", "已最上一筆", "確定刪除本筆資料"));
    EXPECT_THAT(plans.scans(), IsEmpty());
}

TEST_F(ReceiptWindow, EachNumberingSchemePreviewsAndTakesItsNumber)
{
    settings().set(param::receiptHead, "E");
    // Scheme '0' is the head and a serial number. '2' has no head: year 0113, month 05, day 24,
    // then 01. '3' is the head, the year's last two digits 13, month 05, then 0001.
    for (const auto& [scheme, number] : {std::pair{'0', "E00001"}, {'2', "0113052401"}, {'3', "E13050001"}}) {
        settings().set(param::receiptNumbering, scheme);
        open("cashin");
        alt('A');
        enter("");
        EXPECT_EQ(text("fgetkey1"), number);
        EXPECT_FALSE(isEditable("fgetkey1"));
        fill("fgetkey2", "C2");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        // The number previewed on the new receipt is the one it is stored under.
        EXPECT_TRUE(db().exists(cashin::cashino, number));
        alt('C');
    }

    settings().set(param::receiptNumbering, '1');
    open("cashin");
    alt('A');
    press(Qt::Key_F3);
    // E00001 was stored by the first round of the loop, so typing it again has to be refused.
    enter("E00001");
    EXPECT_THAT(messages(), ElementsAre("沖帳單號無法為空白,故不可存檔", "此編號已存在檔內"));
}

TEST_F(ReceiptWindow, DateNumbersCountWesternYearsUnderOtherDateStylesAndNeedADate)
{
    settings().set(param::receiptHead, "E");
    settings().set(param::dateStyle, '2');
    // The same schemes as above with 2024 in place of 113: four digits of the year in '2', its
    // last two in '3'.
    for (const auto& [scheme, number] : {std::pair{'2', "2024052401"}, {'3', "E24050001"}}) {
        settings().set(param::receiptNumbering, scheme);
        open("cashin");
        alt('A');
        EXPECT_EQ(focused(), "datadate");
        // An emptied date builds no number: OK goes back to it, Cancel leaves it empty.
        willAnswer({Answer::Ok, Answer::Cancel});
        fill("getkey1", "");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "datadate");
        press(Qt::Key_Tab);
        EXPECT_THAT(messages(), ElementsAre("沖帳日期未輸入", "沖帳日期未輸入"));
        EXPECT_EQ(text("fgetkey1"), "");
        // Leaving the date empty is allowed, but without it there is no number, and that stops the
        // save.
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("沖帳單號無法為空白,故不可存檔"));
        fill("getkey1", "2024/05/24");
        press(Qt::Key_Tab);
        EXPECT_EQ(text("fgetkey1"), number);
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        EXPECT_TRUE(db().exists(cashin::cashino, number));
        alt('C');
    }
}

TEST_F(ReceiptWindow, ATotalThatTheLinesDoNotMakeUpIsSavedOnlyWhenConfirmed)
{
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    alt('G');
    // Cash of 350 against a line of 300 leaves 50 that no slip accounts for.
    enter("350");
    fillCell(0, "沖帳總額(含折讓)", "300");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於實際沖帳總額,是否繼續存檔"));
    EXPECT_EQ(db().count(cashin::table), 0);
    // Declining stores nothing and leaves the receipt open for editing, so the missing 50 can be
    // added to it.
    EXPECT_THAT(usableButtons("cmdmenu1"), Contains("savebtn"));
    fillCell(1, "沖帳總額(含折讓)", "50");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(slips(), ElementsAre("S00001|300|0|0|Y", "S00002|50|0|450|N", "S00003|0|0|0|"));
    // 1200 less the 350 that the two lines now make up.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|850", "C2|0"));
}

TEST_F(ReceiptWindow, ATypedSlipMustBeOnFileAndOfTheReceiptsCustomer)
{
    const QString other = sell("C2", 80);
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    fill("getkey5", "80");
    fillCell(0, "銷貨單號", "S99999");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    // This slip is on file, so the cell takes it; that it belongs to C2 is found only at the save.
    fillCell(0, "銷貨單號", other);
    fillCell(0, "沖帳總額(含折讓)", "80");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("客戶代號與明細銷貨資料不合,請檢查,或重代銷貨資料"));
    EXPECT_EQ(db().count(cashin::table), 0);
    EXPECT_THAT(usableButtons("cmdmenu1"), Contains("savebtn"));
    // Changing the customer to the slip's own is enough: the line need not be typed again.
    fill("fgetkey2", "C2");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|0"));
}

TEST_F(ReceiptWindow, AReturnOfAnotherCustomerOrOffsetElsewhereStopsTheSave)
{
    addReturn(salesReturns(), "R1", "C1", 100);
    addReturn(salesReturns(), "R2", "C2", 100);
    store(receipt("C00009", 100, {}, {"R1"}));
    // R2 belongs to another customer; R1 is the right customer's, but C00009 has already offset
    // it. Both end in the same message.
    for (const QString returned : {"R2", "R1"}) {
        open("cashin");
        alt('A');
        fill("fgetkey2", "C1");
        fill("getkey9", "100");
        fillCell(0, "退貨單號", returned, "xbrowse2");
        clickCell(0, "是否沖帳", "xbrowse2");
        // The receipt has a return but no slips, so its total does not match. Only a Yes lets the
        // save get as far as the check of the return.
        willAnswer(Answer::Yes);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於實際沖帳總額,是否繼續存檔",
                                            "客戶代號與明細銷貨資料不合,請檢查,或重代銷貨資料"));
        EXPECT_EQ(db().count(cashin::table), 1);
        alt('U');
        alt('C');
    }
    // R1 is still offset by C00009, and R2 is untouched.
    EXPECT_THAT(returns(), ElementsAre("R1|2|100|0|Y", "R2|1|0|0|"));
}

TEST_F(ReceiptWindow, TheChequesFaceAmountReachesTheTotal)
{
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    fill("getkey5", "100");
    click("scmdbtn5");
    EXPECT_EQ(frontName(), "cashckin");
    fill("checkpay", "200");
    fill("cashdate", "2024.06.01");
    fill("cashday", "10");
    press(Qt::Key_Return);
    click("closebtn");
    // The dialog's 200 joins the cash of 100 as soon as it closes, while nothing is stored yet.
    EXPECT_EQ(text("getkey10"), "300");
    EXPECT_EQ(db().count(cashin::table), 0);
    // Taken in order: Yes to the total that no line makes up, No to going on with another receipt.
    willAnswer({Answer::Yes, Answer::No});
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於實際沖帳總額,是否繼續存檔", "存檔完成,是否繼續"));
    // The ten days are added to the cheque's date: 1 June becomes 11 June.
    EXPECT_THAT(stored(cashin::table, {cashin::checkpay, cashin::totpay, cashin::paydate, cashin::pcashdate}),
                ElementsAre("200|300|2024-05-24|2024-06-11"));
    // The balance follows the receipt's total: it falls by 300 although no slip was settled.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|900", "C2|0"));
}

TEST_F(ReceiptWindow, TheChequeDialogOnlyShowsAStoredReceiptsChequeWhileBrowsing)
{
    open("cashin");
    alt('A');
    fill("fgetkey2", "C2");
    click("scmdbtn5");
    fill("cashdate", "2024.06.01");
    fill("cashday", "0");
    press(Qt::Key_Tab);
    // Zero days give the cheque's own date.
    EXPECT_EQ(text("pcashdate"), "2024.06.01");
    click("closebtn");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));

    click("scmdbtn5");
    EXPECT_EQ(frontName(), "cashckin");
    // The receipt is stored and the window is browsing, so the same button opens the dialog with
    // its fields locked.
    EXPECT_FALSE(isEditable("cashdate") || isEditable("checkpay") || isEditable("cashday"));
    EXPECT_EQ(text("cashdate"), "2024.06.01");
    click("closebtn");
    EXPECT_EQ(frontName(), "cashin");
}

TEST_F(ReceiptWindow, TwoWorkstationsSettlingOneSlipKeepBothPayments)
{
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    click("scmdbtn3");
    enter("300");
    click("scmdbtn4");
    {
        const std::unique_ptr<Database> other = otherWorkstation();
        // Until the end of this block the helpers work on the other connection, while the window
        // still holds S00001 as it read it, with 300 open.
        const DatabaseScope there(*other);
        collectCash("S00001", 100, 0);
    }
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // The save adds to what is stored by then: 100 and 300 make 400 paid on a slip of 300. The
    // balance goes to -100, and the slip is not marked closed.
    EXPECT_THAT(slips(), ElementsAre("S00001|400|0|-100|N", "S00002|0|0|0|", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|800", "C2|0"));
}

TEST_F(ReceiptWindow, ASerialNumberTakenMeanwhileElsewhereGivesTheSaveTheNextOne)
{
    open("cashin");
    alt('A');
    // This is a preview: the number is not held for the window and may be gone by the time of the
    // save.
    EXPECT_EQ(text("fgetkey1"), "C00001");
    fill("fgetkey2", "C1");
    alt('G');
    enter("300");
    alt('T');
    {
        const std::unique_ptr<Database> other = otherWorkstation();
        const DatabaseScope there(*other);
        // The other workstation's receipt takes C00001.
        collectCash("S00002", 500, 0);
    }
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("fgetkey1"), "C00002");
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay}), ElementsAre("C00001|500", "C00002|300"));
    // The lines go under the new number too, so neither receipt gets the other's.
    EXPECT_THAT(stored(cashtra::table, {cashtra::cashino, cashtra::tradeno, cashtra::tpay}),
                ElementsAre("C00001|S00002|500", "C00002|S00001|300"));
    EXPECT_THAT(slips(), ElementsAre("S00001|300|0|0|Y", "S00002|500|0|0|Y", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|400", "C2|0"));
}

TEST_F(ReceiptWindow, AFailedSaveStoresNothingOfTheReceipt)
{
    open("cashin");
    alt('A');
    fill("fgetkey2", "C1");
    click("scmdbtn3");
    enter("300");
    click("scmdbtn4");
    // The save also has to write the customer's balance, so breaking that table fails it partway.
    breakWritesTo(ctm::table);
    press(Qt::Key_F3);
    // No answer is queued, as a failed save does not get to the question about going on.
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    mendWritesTo(ctm::table);
    // The slips' amounts and the receipt's rows are undone together with the balance that could
    // not be written.
    EXPECT_THAT(slips(), ElementsAre("S00001|0|0|0|", "S00002|0|0|0|", "S00003|0|0|0|"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|0"));
    EXPECT_FALSE(db().exists(cashin::table) || db().exists(cashtra::table));
    // The window is ready for a new receipt, unlike after a declined question, where the save
    // button stays usable.
    EXPECT_THAT(usableButtons("cmdmenu1"), Contains("newbtn"));
}

} // namespace
} // namespace zf::test
