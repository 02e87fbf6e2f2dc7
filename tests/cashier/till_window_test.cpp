/*
 * Works the counter window "outputm" through its visible buttons, boxes and keys, then compares
 * what reached the database, the recorded printers and the recorded serial ports with figures
 * worked out by hand. A case usually changes settings, opens the window, enters goods in the entry
 * box, and leaves through the payment dialog "payform" or the toolbar's save. After that it reads
 * the stored slip, its lines, the receipt, the stock and the customer's balance, since one save
 * writes them all. The fixture's helpers ring up and pay a standard sale whose amounts many
 * expectations build on. Settings, clock, database and session are shared with the window under
 * test, so their order relative to opening, starting a sale or clicking decides what a case
 * proves.
 */
#include "accounts/statements/statement.h"
#include "cashier/desk/desk_reports.h"
#include "cashier/drawer.h"
#include "cashier/till_firm.h"
#include "core/big5.h"
#include "core/clock.h"

#include "core/files.h"
#include "framework/controls/table_view.h"
#include "sales/reports/goods_totals.h"
#include "services/login.h"
#include "services/look.h"
#include "services/reports/printers.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"
#include <QAbstractButton>
#include <QFile>
#include <QPrinter>

namespace zf::test {
namespace {

/// At the counter: C2 pays at the till of warehouse W1, with three-part invoices at 5 per cent.
class Till : public TillFirm {
protected:
    // Keeps the order of the names passed in, so that a caller can compare the result with an
    // ordered list. A control that exists but is disabled is left out.
    static QStringList usableButtonsOf(const QStringList& names)
    {
        QStringList usable;
        for (const QString& name : names) {
            if (isEnabled(name))
                usable << name;
        }
        return usable;
    }

    // With method 1 the 折扣 button goes straight to asking for an amount off the whole sale. Cases
    // that want a percentage or the choice dialog set another value themselves; the button reads
    // the setting when it is clicked.
    Till() { settings().set(param::slipDiscountMethod, '1'); }

    /// Two socks by scanner and keyboard, a scarf, and 50 off the whole sale: 400 and 20 tax.
    void ringUp()
    {
        // Leaves the sale unsaved on screen, for the caller to pay or to save. The first code is a
        // barcode that rings up goods A, so the lines are A, A, B and then the discount line.
        open("outputm");
        enter("4710001", "A", "B");
        click("折扣");
        EXPECT_EQ(text("entrymode"), "折讓金額");
        // 100 + 100 + 250 - 50 is 400, and 5 per cent of that is 20, which gives the 420 checked
        // below. The check stops a wrong start from showing up later as a puzzling payment.
        enter("50");
        EXPECT_EQ(text("tamount"), "420");
    }

    /// 100 in vouchers, 20 on account and 400 in cash.
    void pay()
    {
        // The same key opens the payment dialog and, once inside it, confirms the payment. The
        // tenders make 520 against the 420 due, so 100 goes back as change and 300 of the cash
        // stays in the drawer. A failed assertion in here leaves only this helper, not the test
        // that called it.
        press(Qt::Key_F3);
        ASSERT_EQ(frontName(), "payform");
        fill("禮券金額", "100");
        fill("簽帳金額", "20");
        fill("收現金額", "400");
        press(Qt::Key_F3);
    }

    /// Invoices of range V00001, May and June 2024, printed through the company form's layout at checkout.
    static void printInvoicesByLayout()
    {
        // Output 1 prints the invoice through a report layout, and the range in use has to name a
        // row of the range table. That row holds separate letters, limits and counters for
        // three-part (AB) and two-part (CD) invoices. Both counters start at zero, so the first
        // three-part invoice is AB00000001. The months are written in the ROC calendar: 113 + 1911
        // is 2024.
        settings().set(param::checkoutOutput, '1');
        settings().set(param::invoiceRangeInUse, "V00001");
        sample::addRows(recpseq::table,
                        {recpseq::tradeno, recpseq::titleno, recpseq::brecpmoth, recpseq::erecpmoth, recpseq::rphead3,
                         recpseq::rphead2, recpseq::init3, recpseq::init2, recpseq::final3, recpseq::final2,
                         recpseq::nowcount3, recpseq::nowcount2},
                        {{"V00001", "01", "11305", "11306", "AB", "CD", "00000001", "00000001", "00000050", "00000050",
                          "00000000", "00000000"}});
    }

    /// Whether the control's face shows the pure blue of a caption.
    static bool paintsBlue(const QString& name)
    {
        // Looks at the rendered pixels rather than at a style property, so it sees what the
        // cashier sees. The limits let slightly blended edges of the letters count as blue, while
        // greys and whites fail on their red and green parts. One matching pixel is enough.
        const QImage face = control(name).widget()->grab().toImage();
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QColor colour = face.pixelColor(x, y);
                if (colour.blue() > 200 && colour.red() < 60 && colour.green() < 60)
                    return true;
            }
        }
        return false;
    }

    // The columns in order are number, customer, goods amount, tax, total, cash kept, amount on
    // account, amount settled, amount still open, cost, and the two texts. The expectations below
    // are read by this order, so a column added here changes each of them.
    static QStringList storedSlip()
    {
        return stored(outp::table,
                      {outp::tradeno, outp::ctmno, outp::amount, outp::tax, outp::tamount, outp::muamt, outp::debtamt,
                       outp::moneypay, outp::unpay, outp::costamt, outp::tkname, outp::remark});
    }
    // The columns in order are slip, line number, goods, quantity, price charged, share of the
    // whole-sale discount, tax, unit cost, list price and percentage charged. A returned line
    // shows a negative quantity with a positive price.
    static QStringList storedLines()
    {
        return stored(opitem::table,
                      {opitem::tradeno, opitem::line_no, opitem::goodno, opitem::tradeqty, opitem::saleprice,
                       opitem::disprice, opitem::taxamt, opitem::cost, opitem::saleprice2, opitem::discrate});
    }
    // Puts the receipt headers first and the rows that tie a receipt to a slip after them, in one
    // list. A sale with one receipt therefore gives two entries: the header with its customer and
    // amounts, then the link with the slip number and what it settles.
    static QStringList storedReceipt()
    {
        QStringList rows = stored(cashin::table, {cashin::cashino, cashin::ctmno, cashin::cashpay, cashin::dispay,
                                                  cashin::totpay, cashin::remark});
        rows << stored(cashtra::table, {cashtra::cashino, cashtra::tradeno, cashtra::tpay, cashtra::tdis});
        return rows;
    }
};

// Follows one sale into every table it touches. The discount is shared by price: 50 x 100 / 450 is
// 11 and 50 x 250 / 450 is 28, together 50. The lines' taxes are rounded one by one, 5 + 5 + 13 -
// 3, and meet the slip's 20 exactly.
TEST_F(Till, ASaleByScannerAndKeyboardIsStoredWithItsStockReceiptAndCharge)
{
    ringUp();
    // The discount is a line like the goods, so four items are counted. The sold quantity and the
    // sold amount leave it out: three pieces, and 450 before the 50 comes off.
    EXPECT_EQ(text("items"), "4");
    EXPECT_EQ(text("soldqty"), "3");
    EXPECT_EQ(text("soldamt"), "450");
    pay();

    // The 300 is the cash of 400 less the change of 100. Settled is 400, the total without the 20
    // on account, which stays open. The cost is 60 + 60 + 200.
    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|400|20|420|300|20|400|20|320|前台收銀|前檯收銀找零:100"));
    // The 50 off is shared 11, 11 and 28; each line carries its tax and its goods' average cost.
    EXPECT_THAT(storedLines(), ElementsAre("S00001|1|A|1|100|11|5|60|100|100", "S00001|2|A|1|100|11|5|60|100|100",
                                           "S00001|3|B|1|250|28|13|200|250|100", "S00001|4|DISC|1|-50|0|-3|0|0|0"));
    // The discount goods are booked out like any other goods, so their stock falls to -1, both in
    // total and in the warehouse of the till.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|-1", "A|98", "B|9"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|98", "W1|B|9", "W1|DISC|-1"));
    // The receipt covers cash and vouchers, 300 + 100. The 20 on account is not on it and appears
    // as the customer's balance instead.
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|400|0|400|前台收銀轉帳", "C00001|S00001|400|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|20"));

    // The next sale is on screen at once.
    EXPECT_EQ(text("tradeno"), "S00002");
    // The new sale must be empty and the keyboard back in the entry box, or the next scan would go
    // astray.
    EXPECT_EQ(text("items"), "0");
    EXPECT_EQ(focused(), "getkey1");
}

TEST_F(Till, AnIdleTillRenewsItsClockEachSecondAndReadsNothingForIt)
{
    // A line is rung up first so that the till has a sale in hand while it idles. Reads made for
    // that line come before the watch starts and are not counted.
    open("outputm");
    enter("A");
    QStringList read;
    // The watcher collects each statement sent to the database into a local list. It has to be
    // taken off again before the list goes out of scope, since it holds a reference to it.
    db().watchStatements([&read](const QString& sql) { read << sql; });
    // The fixed clock is moved on by one second, and the test then waits for the window's own
    // timer to show the new time. This makes sure that a tick really happened before the list of
    // statements is judged.
    const QDateTime later = clock::now().addSecs(1);
    clock::fix(later);
    ASSERT_TRUE(waitUntil([] { return text("clock") == clock::now().toString("HH:mm:ss"); }));
    db().watchStatements({});
    EXPECT_THAT(read, IsEmpty());
}

TEST_F(Till, ASaleScannedAndThenWorkedByTouchAloneIsStoredLikeAnyOther)
{
    open("outputm");
    enter("A", "B");
    // From here on only the screen's buttons: 結帳, then 現金 in the payment dialog.
    click("checkoutbtn");
    // The button on the till opens the payment dialog; the dialog's own cash button then pays the
    // whole total and confirms in one touch.
    ASSERT_EQ(frontName(), "payform");
    click("scmdbtn5");

    // 100 and 250 at 5%: line taxes 5 and 13, the slip's 18; paid whole in cash.
    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|350|18|368|368|0|368|0|260|前台收銀|前檯"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|368|0|368|前台收銀轉帳", "C00001|S00001|368|0"));
    // No whole-sale discount was given, so the discount goods' stock stays at zero, unlike in the
    // sale with 50 off.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|9"));
    EXPECT_EQ(text("tradeno"), "S00002");
}

// Reads the till's sale back through the customer statement and the goods totals, which know
// nothing of the till window. The sale has to carry the month, amounts and settlement that those
// reports add up.
TEST_F(Till, AStoredSaleIsAnOrdinarySlipOfTheStatementAndTheGoodsTotals)
{
    ringUp();
    pay();
    // The month code 1305 is May 2024: year 113 of the ROC calendar without its first digit, then
    // the month. Of the 420 charged, 400 is settled, so 20 is open.
    const StatementFigures month = statementFigures(partyDocuments(customerStatements(), "C2", "1305"), {});
    EXPECT_EQ(month.amount, 400);
    EXPECT_EQ(month.tax, 20);
    EXPECT_EQ(month.settled, 400);
    EXPECT_EQ(month.monthOpen, 20);

    // A range from the empty text to the tilde takes in the codes used here, since the tilde sorts
    // after letters and digits.
    const Bounds all{QString(), QString("~")};
    const GoodsTotalsAsked asked{{QDate(2024, 5, 1), QDate(2024, 5, 31)}, all, all, all};
    EXPECT_THAT(textsOf(goodsTotals(asked), {line::goodno, line::tradeqty}), ElementsAre("A|2", "B|1", "DISC|1"));
}

// In a two-part sale the prices already hold the tax, so the slip's tax column stays 0 and the
// contained tax goes to a column of its own. The line taxes are rounded singly and then corrected
// on the first line, so that they add up to the slip's contained tax.
TEST_F(Till, ATwoPartSaleKeepsItsTaxInsideTheTotalAndAZeroTaxSaleHasNone)
{
    // The setting's numbers are not those stored on the slip: setting 1 gives a two-part sale
    // marked 2, and setting 2 a zero-tax sale marked 3.
    settings().set(param::defaultTaxKind, '1');
    open("outputm");
    EXPECT_EQ(text("taxkind"), "二聯");
    enter("A", "A", "A");
    click("單折");
    enter("90");
    click("折扣");
    enter("50");
    EXPECT_EQ(text("tax"), "0");
    EXPECT_EQ(text("tamount"), "240");
    press(Qt::Key_F3);
    // Card and cash make 300 against 240, so 60 is change and 140 of the cash stays. The remark on
    // the slip names both the change and the card amount.
    fill("刷卡金額", "100");
    fill("收現金額", "200");
    press(Qt::Key_F3);

    // 240 holds 240 - 229 = 11 of tax; the lines' 4, 5, 5 and -2 make 12, so the first line gives one back.
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::tax, outp::tamount, outp::tax2, outp::retcash}),
                ElementsAre("2|0|240|11|60"));
    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|240|0|240|140|0|240|0|180|前台收銀|前檯收銀找零:60刷卡金額:100"));
    // The 50 off is shared 16, 17 and 17 over the 90, 100 and 100 charged.
    EXPECT_THAT(storedLines(), ElementsAre("S00001|1|A|1|90|16|3|60|100|90", "S00001|2|A|1|100|17|5|60|100|100",
                                           "S00001|3|A|1|100|17|5|60|100|100", "S00001|4|DISC|1|-50|0|-2|0|0|0"));
    // The receipt's first amount holds the card payment together with the cash kept: 100 + 140.
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|240|0|240|前台收銀轉帳", "C00001|S00001|240|0"));

    // A sale takes its tax kind when it starts. The setting is therefore changed first, and the
    // cancel button then starts the fresh sale that shows it.
    settings().set(param::defaultTaxKind, '2');
    click("cancelbtn");
    EXPECT_EQ(text("taxkind"), "零稅");
    enter("B");
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::taxmark, outp::tax, outp::tamount, outp::tax2}),
                ElementsAre("S00001|2|0|240|11", "S00002|3|0|250|0"));
    // A zero-tax sale must not leave a contained tax on its line either.
    EXPECT_EQ(stored(opitem::table, {opitem::tradeno, opitem::taxamt}).last(), "S00002|0");
}

TEST_F(Till, ATwoPartExchangePutsTheTaxRoundingOnTheReturnedLineThatComesFirst)
{
    settings().set(param::defaultTaxKind, '1');
    open("outputm");
    click("退貨");
    enter("B");
    click("退貨");
    enter("A", "A", "A", "A");
    EXPECT_EQ(text("tamount"), "150");
    click("現金");

    // 150 holds 150 - 143 = 7 of tax; the lines' -12 and four 5 make 8, so the returned scarf takes -1 more.
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::tax, outp::tamount, outp::tax2}), ElementsAre("2|0|150|7"));
    EXPECT_THAT(stored(opitem::table, {opitem::line_no, opitem::goodno, opitem::tradeqty, opitem::taxamt}),
                ElementsAre("1|B|-1|-13", "2|A|1|5", "3|A|1|5", "4|A|1|5", "5|A|1|5"));
    // The stock moves by the signed quantity of each line: four socks go out and one scarf comes
    // in.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|96", "B|11"));
}

// The allowance of 20 reduces what has to be paid but is no money. The slip therefore shows 400
// settled and 20 allowed, while the receipt accounts for the full 420.
TEST_F(Till, EveryTenderOfAMixedPaymentLandsOnTheReceiptAndTheAllowanceStaysOnTheSlip)
{
    ringUp();
    press(Qt::Key_F3);
    for (const auto& [box, amount] : {std::pair{"現金折讓", "20"},
                                      {"預收金額", "50"},
                                      {"預付卡額", "30"},
                                      {"刷卡金額", "100"},
                                      {"收現金額", "300"}})
        fill(box, amount);
    press(Qt::Key_F3);

    // 500 tendered for 420 gives 80 back; 220 of the 420 is paid in cash.
    EXPECT_THAT(stored(outp::table, {outp::muamt, outp::retcash, outp::moneypay, outp::discount, outp::unpay,
                                     outp::clsmark, outp::remark}),
                ElementsAre("220|80|400|20|0|Y|前檯收銀找零:80刷卡金額:100"));
    // The receipt's first amount gathers prepaid card, credit card and kept cash: 30 + 100 + 220 =
    // 350. The advance of 50 has its own column, and with the allowance of 20 the total is 420.
    EXPECT_THAT(
        stored(cashin::table, {cashin::cashpay, cashin::checkpay, cashin::prepay, cashin::dispay, cashin::totpay}),
        ElementsAre("350|0|50|20|420"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::tradeno, cashtra::tpay, cashtra::tdis}), ElementsAre("S00001|420|20"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

// Breaks only the receipt's table, which is one of several that the save writes. That the slip,
// lines, stock and balance are unchanged as well shows that the save is all or nothing.
TEST_F(Till, AFailedSaveStoresNothingAndKeepsTheSaleForTheNextSave)
{
    ringUp();
    // The fault is set after the sale has been rung up and before the payment confirms it, so that
    // it meets the save and nothing else.
    breakWritesTo(cashin::table);
    pay();
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(storedSlip(), IsEmpty());
    EXPECT_THAT(storedLines(), IsEmpty());
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
    // The number on screen is still S00001 and the four lines are there, so the cashier can save
    // again without typing anything.
    EXPECT_EQ(text("tradeno"), "S00001");
    EXPECT_EQ(text("items"), "4");
    // The return button waits with the other buttons of the sale, and looks it: its blue is for when it can be pressed.
    EXPECT_FALSE(isEnabled("退貨"));
    EXPECT_FALSE(paintsBlue("returnbtn"));

    // 存檔 stores it under the numbers it has, with its payment, and prints nothing again.
    mendWritesTo(cashin::table);
    click("cmdmenu1.savebtn");
    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|400|20|420|300|20|400|20|320|前台收銀|前檯收銀找零:100"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|400|0|400|前台收銀轉帳", "C00001|S00001|400|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|20"));
    EXPECT_TRUE(paintsBlue("returnbtn"));
}

// The save button passes over the payment dialog, so nothing is tendered. The whole 105 goes on
// the customer's account, and a receipt of zero is still written for the slip.
TEST_F(Till, ASaveWithoutCheckoutChargesTheWholeSale)
{
    open("outputm");
    enter("A");
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tamount, outp::debtamt, outp::moneypay, outp::unpay}),
                ElementsAre("S00001|105|105|0|105"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|0|0|0|前台收銀轉帳", "C00001|S00001|0|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|105"));
}

// Setting 5 names no kind at all. The box on screen stays empty, and the slip is stored with mark
// 3, the same as a zero-tax sale.
TEST_F(Till, ASaleWhoseTaxKindTheFirmLeavesOpenIsStoredWithoutTax)
{
    settings().set(param::defaultTaxKind, '5');
    open("outputm");
    EXPECT_EQ(text("taxkind"), "");
    enter("A");
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("3|100|0|100"));

    // Turned to 不印 and back, the invoice toggle leaves it so.
    enter("B");
    // The toggle is pressed twice to come back to where it began. If the way back set a taxed
    // kind, the amount due would be 263 instead of 250.
    press(Qt::Key_F3);
    click("scmdbtn3");
    click("scmdbtn3");
    EXPECT_EQ(text("應收總計"), "250");
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::tamount}), ElementsAre("3|100", "3|250"));
}

// A quantity of zero is allowed while the sale is open and still counts as an item. The line goes
// away only when the sale is saved, and the gap it leaves in the numbering, 1 and 3, is kept.
TEST_F(Till, ALineLeftWithoutQuantityIsDroppedAtTheSaveAndTheOthersKeepTheirNumbers)
{
    open("outputm");
    enter("A", "B", "A");
    press(Qt::Key_F8);
    enter("2");
    fill("qtyqty", "0");
    click("qtyok");
    EXPECT_EQ(text("items"), "3");
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(opitem::table, {opitem::line_no, opitem::goodno, opitem::tradeqty}),
                ElementsAre("1|A|1", "3|A|1"));
    // Two socks are booked out; the dropped scarf must not move the stock.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|98", "B|10"));
}

TEST_F(Till, ACancelledPaymentDropsTheTendersButTheOtherTwoAndTheCardNumberAndTheNextCheckoutAsksAgain)
{
    open("outputm");
    enter("A");
    click("現金");
    // Quick cash pays the whole 105 and confirms at once.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::cashpay, outp::muamt, outp::retcash}),
                ElementsAre("S00001|105|105|0"));

    enter("B");
    press(Qt::Key_F3);
    // These tenders are 30, 20 and 10, together 60 against 263. The first confirmation is
    // therefore refused and the dialog stays open, which lets F10 cancel it with the boxes filled.
    fill("其它1", "30");
    fill("其它2", "20");
    fill("信用卡號", "4000123412341234");
    fill("收現金額", "10");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("結帳金額小於應收總計"));
    press(Qt::Key_F10);
    EXPECT_EQ(frontName(), "outputm");
    // The other two tenders and the card number, as the slip keeps it, stay and count towards the change; the rest
    // are dropped.
    press(Qt::Key_F3);
    // Joins four boxes into one text to compare them at once. Of the sixteen card digits the first
    // twelve are starred, so the full number does not come back after a cancel.
    EXPECT_EQ(text("收現金額") + "|" + text("其它1") + "|" + text("其它2") + "|" + text("信用卡號"),
              "0|30|20|************1234");
    EXPECT_EQ(text("應收總計"), "263");
    // The 50 kept in the other two tenders counts: 213 + 50 is exactly 263, which gives change of
    // 0.
    fill("收現金額", "213");
    press(Qt::Key_Return);
    EXPECT_EQ(text("找零金額"), "0");
    press(Qt::Key_F10);
    // One slip is stored, the earlier quick-cash sale. The second payment was cancelled again and
    // must leave no trace.
    EXPECT_EQ(stored(outp::table, {outp::tradeno}).size(), 1);
}

// Quick cash is first refused on an empty sale. The following 結帳 must then stop at the payment
// dialog, which it would not do if the refused click were remembered.
TEST_F(Till, QuickCashHoldsForOneCheckoutAndTheOtherTendersAreReceivedOnTheReceipt)
{
    open("outputm");
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("無消費明細,故不可結帳"));
    enter("A");
    click("結帳");
    ASSERT_EQ(frontName(), "payform");
    // 30 + 20 + 55 pays the 105 exactly. The slip keeps the three tenders apart, while the receipt
    // shows them as one sum.
    fill("其它1", "30");
    fill("其它2", "20");
    fill("收現金額", "55");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(outp::table, {outp::tamount, outp::othpay1, outp::othpay2, outp::muamt, outp::moneypay}),
                ElementsAre("105|30|20|55|105"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|105|0|105|前台收銀轉帳", "C00001|S00001|105|0"));
}

// Works the line panel three ways: cancelled, confirmed with quantity and price changes, and on
// the discount line. The panel writes to the sale only when it is confirmed.
TEST_F(Till, ThePanelEditsOneLineByTouchAndItsCancelLeavesTheLineAsItWas)
{
    open("outputm");
    enter("A", "B");
    click("editlinebtn");
    // The grid is locked while the panel is open, so the line being edited cannot change under it.
    // The cancel has to unlock it again.
    EXPECT_FALSE(isEnabled("xbrowse1"));
    EXPECT_EQ(text("qtyno"), "1");
    // The stored quantity with the unit price's two decimals.
    EXPECT_EQ(text("qtyname"), "棉襪  X 1.00");
    fill("qtyqty", "3");
    // The entry mode follows the box being filled, so the cashier can see which value is being
    // changed.
    EXPECT_EQ(text("entrymode"), "修改數量");
    fill("qtyprice", "120");
    EXPECT_EQ(text("entrymode"), "修改單價");
    fill("qtyrem", "贈品");
    // 3 x 120, worked out in the panel alone; the rows checked after the cancel still hold 1 x
    // 100.
    EXPECT_EQ(text("qtytotal"), "360");
    click("qtyquit");
    EXPECT_TRUE(isEnabled("xbrowse1"));
    EXPECT_EQ(text("entrymode"), "新增項目");
    EXPECT_THAT(rows({"數量", "單價", "總價"}), ElementsAre("1|100.00|100", "1|250.00|250"));
    EXPECT_EQ(text("tamount"), "368");

    // A quantity of 0 keeps the line; 150 of a list price of 250 is 60 per cent.
    click("editlinebtn");
    fill("qtyqty", "0");
    click("qtyok");
    press(Qt::Key_F8);
    enter("2");
    fill("qtyprice", "150");
    click("qtyok");
    EXPECT_THAT(rows({"產品編號", "數量", "折扣%", "總價"}), ElementsAre("A|0|100|0", "B|1|60|150"));
    EXPECT_EQ(text("amount"), "150");
    EXPECT_EQ(text("tax"), "8");
    EXPECT_EQ(text("tamount"), "158");

    // The whole-sale discount has no list price, so no rate either.
    click("折扣");
    enter("20");
    press(Qt::Key_F8);
    enter("3");
    // The discount line of -20 becomes -30. 150 - 30 is 120, and with its tax of 6 the total is
    // 126.
    fill("qtyprice", "-30");
    click("qtyok");
    EXPECT_THAT(rows({"產品編號", "數量", "折扣%", "總價"}), ElementsAre("A|0|100|0", "B|1|60|150", "DISC|1|0|-30"));
    EXPECT_EQ(text("tamount"), "126");
}

TEST_F(Till, ThePanelShowsTheWholeDescriptionOfALongNameOnTheScreenItFills)
{
    // The name has twelve characters, two more than the panel shows. The expected text keeps the
    // first ten and then adds the quantity.
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::listprice},
                    {{"L", "純棉長袖襯衫白色加大尺碼", "500"}});
    open("outputm");
    enter("L");
    click("editlinebtn");
    EXPECT_EQ(text("qtyname"), "純棉長袖襯衫白色加大  X 1.00");
    // Compares the label's width with the measured width of its own text in its own font, plus 8
    // pixels to spare. A label too narrow would cut off the quantity at the end although its text
    // were right.
    const QWidget& description = *control("qtyname").widget();
    EXPECT_GE(description.width(), description.fontMetrics().horizontalAdvance(text("qtyname")) + 8);
}

TEST_F(Till, TheDeleteButtonTakesTheCurrentLineAndStandsOnTheOneAboveIt)
{
    open("outputm");
    enter("A", "B", "A", "B", "A", "B", "A", "B");
    // The current line starts at the first, so four steps down reach the fifth, a sock. Taking it
    // out leaves two scarves next to each other, which shows that the right line went.
    for (int line = 1; line < 5; ++line)
        click("downbtn");
    click("dellinebtn");
    EXPECT_EQ(rows({"產品編號"}), QStringList({"A", "B", "A", "B", "B", "A", "B"}));
    EXPECT_EQ(text("items"), "7");
    // Number and name are read together: the current line is now the fourth, a scarf.
    EXPECT_EQ(text("shownno") + text("shownname"), "4圍巾");
    // 單折 now acts on that line.
    click("單折");
    enter("50");
    // Half of 250 is 125, on the fourth row. The seven lines left made 1300 before, and 1175
    // after.
    EXPECT_EQ(cell(3, "單價"), "125.00");
    EXPECT_EQ(text("amount"), "1175");

    click("upbtn");
    click("upbtn");
    click("dellinebtn");
    EXPECT_EQ(text("shownno") + text("shownname"), "1棉襪");
    EXPECT_EQ(rows({"產品編號"}).size(), 6);
}

// The command keys change what the next entry in the box means: a line number to delete or to
// edit, or a tax id. After a command is done the box takes goods again.
TEST_F(Till, CommandWordsEditAndDeleteLinesByNumber)
{
    open("outputm");
    enter("A", "B", "A");
    press(Qt::Key_F7);
    EXPECT_EQ(text("entrymode"), "刪除項次");
    enter("2");
    EXPECT_THAT(rows({"產品編號"}), ElementsAre("A", "A"));
    EXPECT_EQ(text("entrymode"), "新增項目");

    // The line that was third is second now.
    press(Qt::Key_F8);
    enter("2");
    EXPECT_EQ(focused(), "qtyqty");
    fill("qtyqty", "3");
    fill("qtyprice", "80");
    click("qtyok");
    // The edited line is charged at 80 of a list price of 100, so 80 per cent, and 3 x 80 is 240.
    EXPECT_THAT(rows({"數量", "折扣%", "總價"}), ElementsAre("1|100|100", "3|80|240"));
    EXPECT_EQ(text("amount"), "340");
    EXPECT_EQ(focused(), "getkey1");

    press(Qt::Key_F8);
    enter("9");
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的項次編號"));

    click("統編");
    EXPECT_EQ(text("entrymode"), "修改統編");
    // The digits are taken as the customer's tax id and not as goods, which the unchanged amount
    // confirms.
    enter("12345678");
    EXPECT_EQ(text("idno"), "12345678");
    EXPECT_EQ(text("amount"), "340");
}

TEST_F(Till, ReturnModeRingsGoodsUpNegativeAndTheirSaveRaisesTheStock)
{
    open("outputm");
    // Reads the button's checked state at each call. The same control is clicked by its caption 退貨
    // and looked up here by its name.
    const auto pressedIn = [] { return qobject_cast<QAbstractButton*>(control("returnbtn").widget())->isChecked(); };
    click("退貨");
    EXPECT_TRUE(pressedIn());
    enter("A");
    EXPECT_EQ(text("backqty"), "1");
    EXPECT_EQ(text("tamount"), "-105");
    // Saved without a checkout, the return is a negative charge: the customer is owed 105 and one
    // sock is back in stock.
    click("cmdmenu1.savebtn");
    EXPECT_FALSE(pressedIn()) << "the next sale sells again";
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|101", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|-105"));
}

// Sells and takes back in one sale with a net amount in the customer's favour. Slip, receipt and
// stock carry the signs through, so that the balance ends at zero.
TEST_F(Till, AnExchangeThatGivesMoneyBackIsPaidOutInCashAndSettledByANegativeReceipt)
{
    open("outputm");
    enter("A");
    click("退貨");
    enter("B");
    // 100 sold and 250 taken back: 5 per cent of -150 is -7.5, rounded away from zero.
    EXPECT_EQ(text("soldamt"), "100");
    EXPECT_EQ(text("backamt"), "250");
    EXPECT_EQ(text("tax"), "-8");
    EXPECT_EQ(text("tamount"), "-158");
    // Quick cash pays the amount due whatever its sign, so cash kept and amount settled are both
    // -158. The cost is signed too: 60 for the sock less 200 for the scarf.
    click("現金");

    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|-150|-8|-158|-158|0|-158|0|-140|前台收銀|前檯"));
    EXPECT_THAT(storedLines(), ElementsAre("S00001|1|A|1|100|0|5|60|100|100", "S00001|2|B|-1|250|0|-13|200|250|100"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|-158|0|-158|前台收銀轉帳", "C00001|S00001|-158|0"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|11"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

// The discount is shared over signed line amounts, so the returned line gets a share of the
// opposite sign. 250 / 150 of 50 is 83 and -100 / 150 of 50 is -33, which together are the 50
// again.
TEST_F(Till, AnExchangeWithAWholeSaleAllowanceSharesItOverTheReturnAsWell)
{
    open("outputm");
    enter("B");
    click("退貨");
    enter("A");
    // Return mode is switched off before the discount is entered, so that the allowance is an
    // ordinary line of quantity 1.
    click("退貨");
    click("折扣");
    enter("50");
    // 250 sold, 100 back, 50 off: 100 and its 5 of tax.
    EXPECT_EQ(text("tamount"), "105");
    click("現金");

    // Of the 150 net, B's 250 takes -83 of the 50 and A's -100 takes 33; -2.5 of tax on the allowance is -3.
    EXPECT_THAT(storedLines(), ElementsAre("S00001|1|B|1|250|83|13|200|250|100", "S00001|2|A|-1|100|-33|-5|60|100|100",
                                           "S00001|3|DISC|1|-50|0|-3|0|0|0"));
    EXPECT_THAT(storedSlip(), ElementsAre("S00001|C2|100|5|105|105|0|105|0|140|前台收銀|前檯"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|-1", "A|101", "B|9"));
}

TEST_F(Till, TheToolbarDeletesAStoredSaleAsTheSlipWindowDoes)
{
    open("outputm");
    enter("A");
    // The key stores the sale and puts a fresh one on screen, which is why the next step has to go
    // back to the stored one.
    press(Qt::Key_F5);
    click("cmdmenu1.abortbtn"); // from the new sale back to the stored one
    // The answer is laid down before the click, because the question comes up while the click is
    // being handled.
    willAnswer(Answer::Yes);
    click("cmdmenu1.delbtn");
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    // Deleting reverses what the save did to the stock, both in total and for the warehouse.
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|A|100", "W1|B|10"));
    // The slip's 105 comes off the customer's account while the receipt that paid it stays, so he is owed it.
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|-105"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::cashino, cashtra::tradeno}), ElementsAre("C00001|S00001"));
}

// Three references are broken at once, and each gives its own message in a fixed order: staff,
// warehouse, discount goods. None of them keeps the window from opening.
TEST_F(Till, StartChecksTellOfAMissingStaffWarehouseAndDiscountGoodsAndTheSaleOpensAllTheSame)
{
    settings().set(param::loginRequired, true);
    session().user = "AMY";
    settings().set(param::cashierWarehouse, "W9");
    settings().set(param::discountGoods, "NONE");
    open("outputm");
    EXPECT_THAT(messages(), ElementsAre("登入者帳號在業務基本資料未建立,請檢查", "庫別在基本資料中未建立,請檢查",
                                        "折扣代號,未在貨品基本資料建立,請檢查"));
    // Without a staff record to translate it, the login account itself stands as the sales staff.
    EXPECT_EQ(text("salesno"), "AMY");
    EXPECT_EQ(text("tradeno"), "S00001");
    EXPECT_EQ(front().mode(), Mode::New);
}

TEST_F(Till, TheTillFillsTheScreenWithoutTitleBarOrFrame)
{
    open("outputm");
    // The free area of the screen is compared, not its full size, so a task bar keeps its place.
    const QWidget& till = frontWidget();
    EXPECT_TRUE(till.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(till.geometry(), till.screen()->availableGeometry());
}

TEST_F(Till, TheLineGridShowsThirteenColumnsOrTheNineThatTheFirmLeavesIn)
{
    open("outputm");
    EXPECT_THAT(headings(),
                ElementsAre("產品編號", "廠牌", "產品名稱", "數量", "單位", "牌價", "折扣%", "單價", "總價"));
    // The new sale is left before the window is closed. The window is opened again after the
    // settings have changed, so the second list of headings is that of a fresh opening.
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.closebtn");

    // Three switches bring in group, colour and size, and the stock setting below brings in the
    // current stock: 9 + 4 = 13 columns.
    for (const Switch& column : {param::showGroupColumn, param::showColourColumn, param::showSizeColumn})
        settings().set(column, '1');
    settings().set(param::cashierShowsStock, true);
    open("outputm");
    EXPECT_THAT(headings(), ElementsAre("產品編號", "貨組編號", "顏色", "尺寸", "廠牌", "產品名稱", "目前庫存", "數量",
                                        "單位", "牌價", "折扣%", "單價", "總價"));
}

TEST_F(Till, ASuspendedCustomerIsAskedAboutOnceForEachValue)
{
    // Marks C1 as suspended before the window opens. The sale starts with C2, so the question
    // comes up when C1 is entered.
    db().transaction([] { db().update(ctm::table, {{ctm::stopmk, 1}}, ctm::ctmno == "C1"); });
    open("outputm");
    click("客修");
    EXPECT_EQ(text("entrymode"), "客戶修改");
    // Refusing keeps both the typed code and the customer mode, so the cashier can correct the
    // code or confirm it again. The second Return asks the question anew, and Yes brings in the
    // customer and ends the mode.
    willAnswer(Answer::No);
    enter("C1");
    EXPECT_THAT(messages(), ElementsAre("此客戶已暫停交易，是否繼續"));
    EXPECT_EQ(text("getkey1"), "C1");
    EXPECT_EQ(text("entrymode"), "客戶修改");
    willAnswer(Answer::Yes);
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此客戶已暫停交易，是否繼續"));
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("ctmname"), "永豐行");
    EXPECT_EQ(text("entrymode"), "新增項目");
}

// Method 3 opens a choice first. The shared discount, unlike the others, adds no line: it lowers
// each line's price, 100 to 90 and 250 to 225.
TEST_F(Till, TheDiscountButtonAsksForTheMethodWhenTheFirmSaysSo)
{
    settings().set(param::slipDiscountMethod, '3');
    open("outputm");
    enter("A", "B");
    click("折扣");
    click("全單折扣(分攤)");
    EXPECT_EQ(text("entrymode"), "輸入折扣%");
    enter("90");
    EXPECT_THAT(rows({"單價", "折扣%"}), ElementsAre("90.00|90", "225.00|90"));

    // Leaving the choice without a method must put the box back to taking goods, or the next scan
    // would be read as a discount.
    click("折扣");
    click("取消");
    EXPECT_EQ(text("entrymode"), "新增項目");
}

// Each discount is worked out on the amount left by the earlier ones and is added as a line of its
// own. The percentage typed is what is still charged, so 90 takes 10 per cent off.
TEST_F(Till, EachWholeSaleDiscountMethodAddsItsLineOfTheAmountSoFar)
{
    settings().set(param::slipDiscountMethod, '3');
    open("outputm");
    enter("A", "B");
    click("折扣");
    click("全單折扣");
    EXPECT_EQ(text("entrymode"), "輸入折扣%");
    enter("90");
    click("折扣");
    click("全單折讓");
    EXPECT_EQ(text("entrymode"), "折讓金額");
    enter("15");
    // 10 per cent of 350, then 15 off.
    EXPECT_THAT(rows({"產品編號", "總價"}), ElementsAre("A|100", "B|250", "DISC|-35", "DISC|-15"));
    EXPECT_EQ(text("amount"), "300");

    // Asked for by percent without the dialog: above 100 is dropped, and 50 takes half of the 300 left.
    settings().set(param::slipDiscountMethod, '0');
    // The setting is read at each click, so the open till changes from the choice dialog to asking
    // for a percentage at once.
    click("折扣");
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(text("entrymode"), "輸入折扣%");
    enter("110");
    EXPECT_EQ(text("getkey1"), "");
    EXPECT_EQ(text("entrymode"), "新增項目");
    click("折扣");
    enter("50");
    EXPECT_EQ(rows({"產品編號", "總價"}).last(), "DISC|-150");
    EXPECT_EQ(text("amount"), "150");
    EXPECT_EQ(text("tamount"), "158");
}

// Each click of the toggle switches between the taxed and the untaxed total, and the sale behind
// the dialog takes the new pricing over. It therefore stays untaxed when the payment is cancelled
// after an odd number of clicks.
TEST_F(Till, TheInvoiceToggleRepricesTheSaleUnlessTheFirmKeepsItsTax)
{
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    click("scmdbtn3");
    EXPECT_EQ(text("應收總計"), "100");
    click("scmdbtn3");
    EXPECT_EQ(text("應收總計"), "105");
    click("scmdbtn3");
    press(Qt::Key_F10);
    // Cancelled, the sale keeps the pricing that the toggle gave it.
    EXPECT_EQ(text("taxkind") + "|" + text("tax") + "|" + text("tamount"), "零稅|0|100");

    // After the dialog is opened again, a single click still ends at the untaxed 100. The toggle
    // does not carry on from where the cancelled payment left it.
    press(Qt::Key_F3);
    click("scmdbtn3");
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::taxmark, outp::tax, outp::tamount, outp::cashpay}),
                ElementsAre("3|0|100|100"));
}

// With setting 3 the kind of a taxed sale comes from the customer, whose mark 4 here is none of
// the known kinds. Turning the invoice off and on again asks for that kind, and the sale ends with
// an empty kind and no tax.
TEST_F(Till, AnInvoiceAskedForACustomerOfNoKnownTaxKindLeavesTheKindEmptyAndTheSaleUntaxed)
{
    settings().set(param::defaultTaxKind, '3');
    db().transaction([] { db().update(ctm::table, {{ctm::taxmark, 4}}, ctm::ctmno == "C2"); });
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    click("scmdbtn3");
    click("scmdbtn3");
    EXPECT_EQ(text("稅　　金") + "|" + text("應收總計"), "0|100");
    press(Qt::Key_F10);
    EXPECT_EQ(text("taxkind") + "|" + text("tax") + "|" + text("tamount"), "|0|100");
}

// Read this setting by its effect and not by its name: when it is on, turning the invoice off
// leaves the tax in the sale. The toggle then changes its caption, while tax and total stay 5 and
// 105.
TEST_F(Till, WhereTheFirmKeepsTheTaxThePaymentShowsTheChangeAtOnceAndTheToggleOnlyChangesItsCaption)
{
    settings().set(param::zeroTaxWithoutInvoice, true);
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    // Nothing is tendered yet: 105 short.
    EXPECT_EQ(text("找零金額"), "-105");
    click("scmdbtn3");
    EXPECT_EQ(control("scmdbtn3").caption(), "   不印     發票");
    EXPECT_EQ(text("稅　　金") + "/" + text("應收總計"), "5/105");
    // After the toggle the keyboard is on the first box of the payment, ready for the tenders.
    EXPECT_EQ(focused(), "discount");
    fill("收現金額", "200");
    press(Qt::Key_F3);
    EXPECT_THAT(
        stored(outp::table, {outp::taxmark, outp::tax, outp::tamount, outp::cashpay, outp::retcash, outp::remark}),
        ElementsAre("1|5|105|200|95|前檯收銀找零:95"));
}

// Eight lines need two invoices at seven lines each, and the range holds exactly two numbers. The
// same range therefore also shows what happens when a third is wanted.
TEST_F(Till, InvoiceModePrintsAnInvoiceForEachSevenLinesWithANumberEach)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoiceRangeInUse, "V00001");
    sample::addRows(recpseq::table,
                    {recpseq::tradeno, recpseq::rphead2, recpseq::init2, recpseq::final2, recpseq::nowcount2},
                    {{"V00001", "AB", "00000001", "00000002", "00000000"}});
    open("outputm");
    for (int line = 0; line < 8; ++line)
        enter("A");
    click("現金");

    // The slip keeps the last invoice number in its own column and lists both in the other, each
    // after a slash.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::rem}),
                ElementsAre("S00001|AB00000002|/AB00000001/AB00000002"));
    // The port is opened twice: the drawer's pulse goes first, and the invoices follow in a
    // session of their own.
    ASSERT_EQ(ports.sessions.size(), 2u);
    EXPECT_EQ(ports.sessions[0].written.toHex(' '), cashier::drawer::sequenceA.toHex(' '));
    const QByteArray invoices = ports.sessions[1].written;
    EXPECT_TRUE(invoices.contains(big5::encode(u"頁:1/2")) && invoices.contains(big5::encode(u"頁:2/2")));
    EXPECT_TRUE(invoices.contains(big5::encode(u"*續下頁*")));

    // The range has no number left for the next sale, which therefore takes no slip number either.
    enter("A");
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("發票號碼已用完,請輸入另一組新的號碼"));
    // The slip counter still stands at the first sale. The range is checked before a slip number
    // is taken, so a refusal leaves no gap in the numbering.
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "S00001");
    EXPECT_EQ(ports.sessions.size(), 2u);

    settings().set(param::invoiceRangeInUse, "");
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("發票購買序號設定有誤,請檢查<>"));
}

// Checks single printed rows, since the invoice printer gets plain Big5 text in a fixed width. The
// buyer's tax id is entered before the payment, because the invoice is printed as part of it.
TEST_F(Till, TheInvoicePrinterPrintsTheBuyersNumberAndWhatEachTenderPaid)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoiceRangeInUse, "V00001");
    sample::addRows(recpseq::table,
                    {recpseq::tradeno, recpseq::rphead2, recpseq::init2, recpseq::final2, recpseq::nowcount2},
                    {{"V00001", "AB", "00000001", "00000009", "00000000"}});
    ringUp();
    click("統編");
    enter("12345678");
    pay();

    const QByteArray invoice = ports.take(1);
    // A row is looked for with its line end and has to be 24 columns wide, so missing padding
    // fails as well as wrong text. A Chinese character takes two columns. The width is checked on
    // the expected text first, to catch a slip in the test itself.
    const auto printed = [&invoice](const QString& row) {
        EXPECT_EQ(big5::width(row), 24) << row.toStdString();
        return invoice.contains(big5::encode(row) + '\n');
    };
    EXPECT_TRUE(printed("統編:12345678 人員:     "));
    EXPECT_TRUE(printed("序:S00001     頁:1/1    "));
    EXPECT_TRUE(printed("$-50.00*  1         -50T"));
    // 400 of goods; 100 in vouchers and 20 on account are other tenders, 300 of the total is due in cash.
    for (const char* row : {"合計:          $     400", "其它收款:      $     120", "應收:          $     300",
                            "收現:          $     400", "找零:          $     100"})
        EXPECT_TRUE(printed(row)) << row;
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::idno, outp::recpno, outp::rem, outp::tamount}),
                ElementsAre("S00001|12345678|AB00000001|/AB00000001|420"));
}

// Two sales get two invoice numbers in turn, and the first is voided from the till's own button.
// Both reports must then be able to leave that sale out while the second one stays.
TEST_F(Till, AVoidFromTheTillLeavesItsSaleOutOfBothReportsWhenAsked)
{
    RecordingSerialPorts ports;
    settings().set(param::defaultTaxKind, '1');
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoiceRangeInUse, "V00001");
    sample::addRows(recpseq::table,
                    {recpseq::tradeno, recpseq::rphead2, recpseq::init2, recpseq::final2, recpseq::nowcount2},
                    {{"V00001", "AB", "00000001", "00000009", "00000000"}});
    open("outputm");
    for (const char* goods : {"A", "B"}) {
        enter(goods);
        click("現金");
    }
    click("作廢");
    ASSERT_EQ(frontName(), "badrecp");
    alt('A');
    // The invoice number alone is enough for the voiding window to find its sale, S00001.
    enter("AB00000001");
    EXPECT_EQ(text("帳單單號"), "S00001");
    // No ends the voiding after this one invoice. The answer has to be in place before the key
    // that saves.
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    click("cmdmenu1.closebtn");
    ASSERT_EQ(frontName(), "outputm");

    const Bounds all{QString(), QString("~")};
    cashier::InvoiceListAsked asked{{today(), today()}, all, all, all, all};
    // Holds the request by reference, so the fields changed further down count at the next call
    // without building a new request.
    const auto invoices = [&asked] {
        return textsOf(cashier::invoiceListRows(asked),
                       {outp::recpno, outp::tradeno, outp::outmark, outp::tax, cashier::ntxamount});
    };
    // The voided sale is still listed, with mark 1. The tax column shows 0 for both, because a
    // two-part sale carries no separate tax.
    EXPECT_THAT(invoices(), ElementsAre("AB00000001|S00001|1|0|0", "AB00000002|S00002|0|0|0"));
    // The 250 of a two-part invoice holds 250 - 238 = 12 of tax.
    asked.withoutVoided = true;
    // Asks for the tax contained in the prices, rounded to whole units. Without this the column
    // shows the stored tax of 0, as in the list above.
    asked.containedTaxPlaces = 0;
    EXPECT_THAT(invoices(), ElementsAre("AB00000002|S00002|0|12|0"));
    EXPECT_THAT(textsOf(cashier::dailySalesRows({today(), today()}, "", true), {outp::tradeno, outp::tamount}),
                ElementsAre("S00002|250"));
}

// Takes the customer panel through its whole life: a search that fails, a copy, a takeover, a
// refused and a successful addition. C1 gets two telephone numbers first, so that a hit on the
// second can be told from the first.
TEST_F(Till, TheCustomerPanelFindsCopiesAddsAndTakesOverACustomer)
{
    db().transaction([] {
        db().update(ctm::table, {{ctm::tel1, "02-1111"}, {ctm::tel2, "02-2222"}, {ctm::idno, "12345678"}},
                    ctm::ctmno == "C1");
    });
    open("outputm");
    click("客查");
    EXPECT_EQ(focused(), "pctmno");
    // The telephone number would match C1, but the code C9 matches nobody, and the search as a
    // whole fails. The failed search empties the boxes.
    fill("pctmno", "C9");
    fill("ptel", "02-1111");
    click("pokbtn");
    EXPECT_THAT(messages(), ElementsAre("查無此客戶"));
    EXPECT_EQ(text("ptel"), "");

    // The search succeeds by the second number, yet the box then shows the first. The copy thus
    // fills the panel from the record and does not keep what was typed. The panel stays open until
    // the customer is taken over.
    fill("ptel", "02-2222");
    click("pcopybtn");
    EXPECT_EQ(text("pctmno"), "C1");
    EXPECT_EQ(text("ptel"), "02-1111");
    EXPECT_EQ(text("paddress"), "台北市中山路1號");
    fill("paddress", "");
    click("pokbtn");
    EXPECT_FALSE(isShown("pctmno"));
    EXPECT_EQ(focused(), "getkey1");
    EXPECT_EQ(text("ctmno"), "C1");
    EXPECT_EQ(text("idno"), "12345678");

    click("客查");
    // An existing code is refused and the panel stays open, so the code can be corrected without
    // typing the rest again.
    fill("pctmno", "C1");
    click("paddbtn");
    EXPECT_THAT(messages(), ElementsAre("此客戶編號已存在,請檢查後再新增"));
    EXPECT_TRUE(isShown("pctmno"));
    fill("pctmno", "N1");
    fill("pctmname", "新客人");
    fill("paddress", "高雄市");
    click("paddbtn");
    EXPECT_THAT(messages(), ElementsAre("新增客戶基本資料成功"));
    // The new record gets tax mark 2 and the day's date from the fixed clock, though neither was
    // typed.
    EXPECT_THAT(stored(ctm::table, {ctm::ctmno, ctm::ctmname, ctm::taxmark, ctm::datadate}),
                ElementsAre("0000|門市散客|2|", "C1|永豐行|0|", "C2|大同商號|0|", "N1|新客人|2|2024-05-24"));
    EXPECT_EQ(text("ctmno"), "N1");
    // The new customer was added without a tax id, and the sale still shows the one it had from
    // C1.
    EXPECT_EQ(text("idno"), "12345678");
    enter("A");
    click("cmdmenu1.savebtn");
    // The address typed into the panel goes onto the slip together with the new customer.
    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::addresss, outp::monthsec}), ElementsAre("N1|高雄市|1305"));
}

// Rights are a row of ones and zeros, one place for each kind of action; here the second place is
// the right to add. The button follows the rights found when the panel is opened, so a change of
// cashier counts without reopening the till.
TEST_F(Till, TheCustomerPanelOffersToAddACustomerByTheRightsOfWhoeverIsLoggedIn)
{
    settings().set(param::loginRequired, true);
    session().rights[{6, 1}] = Rights("1011111111");
    open("outputm");
    click("客查");
    EXPECT_FALSE(isShown("paddbtn"));
    click("pquitbtn");

    // As after a shift log-in of a cashier who may add customers.
    session().rights[{6, 1}] = Rights("1111111111");
    click("客查");
    EXPECT_TRUE(isShown("paddbtn"));
}

// A click into the grid hides the panel but does not clear it. What was typed is there again at
// the next opening, whereas a failed search empties the boxes.
TEST_F(Till, EnteringTheLineGridHidesTheCustomerPanelWithWhatItsBoxesHold)
{
    open("outputm");
    enter("A");
    click("客查");
    fill("ptel", "02-1111");
    clickCell(0, "產品名稱");
    EXPECT_FALSE(isShown("ptel"));
    click("客查");
    EXPECT_EQ(text("ptel"), "02-1111");
}

// Leaving the entry box confirms it: an empty one ends the mode that waited, so that the next scan is goods again;
// only 客戶修改 waits on, and 修改統編 takes the empty value and clears the tax id.
TEST_F(Till, LeavingTheEmptyEntryBoxEndsTheModeThatWaitedForIt)
{
    open("outputm");
    enter("A");
    // Moves the focus into the grid and back, which makes the box lose it once while empty. The
    // mode is read after the return, when the box would take the next scan.
    const auto leaveAndComeBack = [this] {
        clickCell(0, "產品名稱");
        click("getkey1");
        return text("entrymode");
    };
    click("單折");
    EXPECT_EQ(leaveAndComeBack(), "新增項目");
    enter("B");
    EXPECT_EQ(rows({"產品編號"}), QStringList({"A", "B"})) << "the scan is goods, not a percent";

    click("統編");
    enter("12345678");
    // The checkout's dialog takes the focus without confirming the box.
    click("統編");
    // The tax id mode is waiting with an empty box when the dialog opens. If that counted as
    // leaving the box, the tax id would be cleared here.
    press(Qt::Key_F3);
    ASSERT_EQ(frontName(), "payform");
    press(Qt::Key_F10);
    EXPECT_EQ(text("idno"), "12345678");
    click("統編");
    EXPECT_EQ(leaveAndComeBack(), "新增項目");
    EXPECT_EQ(text("idno"), "");
    // The customer mode is the exception and still waits after the empty box has been left.
    click("客修");
    EXPECT_EQ(leaveAndComeBack(), "客戶修改");
}

// Confirming a pick adds its lines and brings up an empty matrix for the next group, so a cashier
// can ring up several in a row. Only the cancel leads back to the till.
TEST_F(Till, TheMatrixOpensAgainAfterEachPickUntilItIsCancelled)
{
    sample::addRows(gitem::table, {gitem::gitemno}, {{"T1"}});
    settings().set(param::matrixColourSource, '1');
    settings().set(param::defaultColours, QString("RED,"));
    // The picked sizes are not created as goods. Their codes are still put on the lines, built
    // from group, colour and size.
    settings().set(param::matrixAddsNoGoods, true);
    open("outputm");
    enter("A");
    click("色盤");
    ASSERT_EQ(frontName(), "addsizecolor2");
    // The third entry is the price for this pick. The second pick leaves it out, and its line has
    // a price of 0.
    enter("T1", "", "350");
    fillCell(0, "尺寸1", "2");
    alt('O');
    ASSERT_EQ(frontName(), "addsizecolor2");
    enter("T1");
    fillCell(0, "尺寸2", "1");
    alt('O');
    ASSERT_EQ(frontName(), "addsizecolor2");
    alt('C');
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_THAT(rows({"產品編號", "數量", "單價"}),
                ElementsAre("A|1|100.00", "T1-RED-尺寸1|2|350.00", "T1-RED-尺寸2|1|0.00"));
    EXPECT_EQ(text("items"), "3");
    EXPECT_EQ(focused(), "getkey1");
}

// One size exists as goods and the other does not, which separates priced from unpriced picks. The
// goods carry four different figures, so that each expected number can have come from one of them
// only.
TEST_F(Till, APickOfSizesIsPricedForTheDealerAtTheStandardCostAndTakenBackNegativeInReturnMode)
{
    sample::addRows(gitem::table, {gitem::gitemno}, {{"T1"}});
    sample::addRows(goods::table,
                    {goods::goodno, goods::gitemno, goods::listprice, goods::listprice3, goods::cost, goods::scost},
                    {{"T1-RED-尺寸1", "T1", 300, 270, 150, 120}});
    settings().set(param::cashierPriceRule, '1');
    settings().set(param::dealerPrices, true);
    // With this rule off, the line's cost is the standard cost of 120 and not the average of 150.
    settings().set(param::costRule, false);
    settings().set(param::matrixColourSource, '1');
    settings().set(param::defaultColours, QString("RED,"));
    settings().set(param::matrixAddsNoGoods, true);
    open("outputm");
    // The customer is set before the picks, since the price level is the customer's and the lines
    // are priced when they are picked.
    click("客修");
    enter("C1");
    click("色盤");
    enter("T1");
    fillCell(0, "尺寸1", "2");
    fillCell(0, "尺寸2", "1");
    // The first key accepts the pick and opens the matrix again; the second closes that new, empty
    // one.
    alt('O');
    alt('C');
    // Return mode applies to the matrix as to scanned goods: the same size comes in with quantity
    // -1 and counts to the amount taken back.
    click("退貨");
    click("色盤");
    enter("T1");
    fillCell(0, "尺寸1", "1");
    alt('O');
    alt('C');
    // C1 buys at level 3; the size that is no goods is priced at nothing.
    EXPECT_THAT(rows({"產品編號", "數量", "單價"}),
                ElementsAre("T1-RED-尺寸1|2|270.00", "T1-RED-尺寸2|1|0.00", "T1-RED-尺寸1|-1|270.00"));
    EXPECT_EQ(text("soldamt"), "540");
    EXPECT_EQ(text("backamt"), "270");
    click("cmdmenu1.savebtn");
    // 270 of a list price of 300 is 90 per cent. The unknown size has neither list price nor cost,
    // so its rate is 0 as well.
    EXPECT_THAT(
        stored(opitem::table, {opitem::line_no, opitem::goodno, opitem::tradeqty, opitem::saleprice, opitem::saleprice2,
                               opitem::discrate, opitem::cost}),
        ElementsAre("1|T1-RED-尺寸1|2|270|300|90|120", "2|T1-RED-尺寸2|1|0|0|0|0", "3|T1-RED-尺寸1|-1|270|300|90|120"));
    // 540 - 270 is 270, and 5 per cent of it is 13.5, rounded up to 14.
    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::amount, outp::tax, outp::tamount}),
                ElementsAre("C1|270|14|284"));
}

TEST_F(Till, ThePictureBrowserChangesAndDeletesTheSalesLinesEightToAPage)
{
    open("outputm");
    click("看圖");
    EXPECT_THAT(messages(), ElementsAre("未輸入明細"));
    // Nine lines, socks and scarves in turn, are one more than a page of eight holds. The second
    // page therefore has a single tile.
    for (int line = 0; line < 9; ++line)
        enter(line % 2 ? "B" : "A");
    click("看圖");
    ASSERT_EQ(frontName(), "photobrowse");
    // On the first page there is nothing before it, so the two buttons leading back are off. On
    // the last page it is the other way round.
    EXPECT_THAT(usableButtonsOf({"firstbtn", "backbtn", "nextbtn", "lastbtn"}), ElementsAre("nextbtn", "lastbtn"));

    click("photobro1_editbtn");
    ASSERT_EQ(frontName(), "pbedit");
    fill("數　　量", "3");
    // The price is set to 0 first, so that the 85 which follows has to come from the list price:
    // 85 per cent of 100, times 3, is 255.
    fill("單　　價", "0");
    fill("折  扣  %", "85");
    press(Qt::Key_Return);
    EXPECT_EQ(text("小　　計"), "255");
    click("okbtn");
    // Deleting only marks the tile with a cross. The line leaves the sale when the browser is
    // confirmed, and the mark is kept while turning pages.
    click("photobro2_delbtn");
    EXPECT_TRUE(isShown("photobro2_cross"));
    click("nextbtn");
    EXPECT_TRUE(isShown("photobro1_goodno"));
    EXPECT_FALSE(isShown("photobro2_goodno"));
    EXPECT_THAT(usableButtonsOf({"firstbtn", "backbtn", "nextbtn", "lastbtn"}), ElementsAre("firstbtn", "backbtn"));
    click("firstbtn");
    EXPECT_TRUE(isShown("photobro2_cross"));
    click("photobro2_delbtn");
    click("okbtn");

    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(text("items"), "8");
    EXPECT_THAT(rows({"產品編號", "數量", "單價"}).mid(0, 2), ElementsAre("A|3|85.00", "A|1|100.00"));
}

// Edits the paid standard sale twice. The save compares the new sale with the stored one and books
// just the difference, so the goods already sold do not leave the stock a second time.
TEST_F(Till, AnEditedSaleMovesStockAndChargeByTheDifferenceAndKeepsItsOneReceipt)
{
    ringUp();
    pay();
    // Dropping the fresh, empty sale brings the stored one back on screen, from where it can be
    // edited.
    click("cmdmenu1.abortbtn");
    ASSERT_EQ(text("tradeno"), "S00001");
    click("cmdmenu1.editbtn");
    enter("B");
    click("cmdmenu1.savebtn");

    // 250 more and its tax of 13 stay on the customer's account; what was paid stays paid.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tamount, outp::moneypay, outp::unpay}),
                ElementsAre("S00001|683|400|283"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|-1", "A|98", "B|8"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|400|0|400|前台收銀轉帳", "C00001|S00001|400|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|283"));

    // A checkout of the edited sale keeps its number, so that its receipt still settles it.
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.editbtn");
    enter("A");
    // The amounts are now 750 and a tax of 37.5, rounded to 38. Although the checkout takes cash,
    // no second receipt is written and the first stays at 400.
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tamount}), ElementsAre("S00001|788"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|400|0|400|前台收銀轉帳", "C00001|S00001|400|0"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|-1", "A|97", "B|8"));
}

// Number and date are fixed at different moments. The number is taken for the day on which the
// sale was started, while date, time and statement month are those of the checkout.
TEST_F(Till, ASaleCheckedOutAfterMidnightIsNumberedForTheDayItBeganAndBelongsToTheMonthOfItsDate)
{
    settings().set(param::slipNumbering, '2');
    clock::fix(QDateTime(QDate(2024, 5, 31), QTime(23, 58)));
    open("outputm");
    // The number is made of the date and a count for the day: 0113 for the year, 05 and 31 for
    // month and day, then 01.
    EXPECT_EQ(text("tradeno"), "0113053101");
    enter("A");
    clock::fix(QDateTime(QDate(2024, 6, 1), QTime(0, 2)));
    click("現金");
    // C2 closes on the month's last day, so a sale of 1 June is on June's statement.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tradedate, outp::tradetime, outp::monthsec}),
                ElementsAre("0113053101|2024-06-01|00:02|1306"));
    EXPECT_THAT(stored(cashin::table, {cashin::datadate}), ElementsAre("2024-06-01"));
    // The sale that follows is started after midnight, so it opens with the first number of 1
    // June.
    EXPECT_EQ(text("tradeno"), "0113060101");

    // Where the invoice's print takes the number, it does so once the checkout has dated the sale: the day paid.
    PrintedReports printed;
    printInvoicesByLayout();
    clock::fix(QDateTime(QDate(2024, 6, 1), QTime(23, 59)));
    enter("A");
    clock::fix(QDateTime(QDate(2024, 6, 2), QTime(0, 1)));
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tradedate}),
                ElementsAre("0113053101|2024-06-01", "0113060201|2024-06-02"));
    EXPECT_EQ(printed.last().variable("cTradeno").toText(), "0113060201");
}

TEST_F(Till, WhereNumbersAreTypedTheyAreAskedForAndABlankOrStoredOneIsRefused)
{
    settings().set(param::slipNumbering, '1');
    sample::addRows(outp::table, {outp::tradeno}, {{"X1"}});
    sample::addRows(cashin::table, {cashin::cashino}, {{"R1"}});
    open("outputm");
    enter("A");
    press(Qt::Key_F5);
    ASSERT_EQ(frontName(), "gettradeno");
    // A blank number ends the attempt: the dialog closes and the sale remains unsaved on the till.
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("銷貨單號無法為空白,故不可存檔"));
    EXPECT_EQ(frontName(), "outputm");

    press(Qt::Key_F5);
    // A number already stored is refused as well, but this time the dialog stays and takes the
    // next one at once. The same typed number is then confirmed with the button.
    enter("X1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    enter("X2");
    click("okbtn");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tamount}), ElementsAre("X1|0", "X2|105"));

    // The receipt's number is asked for at the save, after the slip's.
    settings().set(param::receiptNumbering, '1');
    enter("A");
    press(Qt::Key_F5);
    enter("X3");
    click("okbtn");
    ASSERT_EQ(frontName(), "getcashino");
    // The slip's number was given but the receipt's was not. Nothing is stored, as the count of
    // two slips shows.
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳序號不可為空白"));
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(stored(outp::table, {outp::tradeno}).size(), 2);

    // 存檔 asks again and keeps the slip number that the checkout took.
    click("cmdmenu1.savebtn");
    // The save goes straight to the receipt's number. The slip number X3 and the cash payment are
    // still held from the checkout, so neither is asked for again.
    ASSERT_EQ(frontName(), "getcashino");
    enter("R1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    enter("R2");
    click("okbtn");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("X1", "X2", "X3"));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay}), ElementsAre("R1|0", "C00001|105", "R2|105"));
}

// Takes one sale through the layout invoice and then spoils the conditions one after another. Each
// refusal has to come before an invoice or slip number is used, and each condition is mended
// before the next is tested.
TEST_F(Till, ReportInvoiceModeChecksTheRangeAndFormThenPrintsTheInvoiceBeforeTheSave)
{
    PrintedReports printed;
    // The day has to lie in the months of the range, May and June, or the first print would
    // already be refused.
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    open("outputm");
    enter("B", "B");
    click("現金");

    ASSERT_EQ(printed.size(), 1);
    const Printed& invoice = printed.last();
    EXPECT_EQ(invoice.layout, "rprecp1");
    EXPECT_EQ(invoice.output.mode, OutputMode::Printer);
    // A three-part sale draws on the triplicate counter. The first company checks by scheme 1: 1+1·3+1·3 = 7
    // gives the code 2.
    EXPECT_EQ(invoice.variable("cRecpno").toText(), "AB00000001");
    EXPECT_EQ(invoice.variable("cChkrecpno").toText(), "2");
    EXPECT_EQ(invoice.variable("cTradeno").toText(), "S00001");
    // Two scarves are 500, with a tax of 25. The amount in words is split into digits: 伍 is the 5
    // of the hundreds and 貳 the 2 of the tens.
    EXPECT_EQ(invoice.variable("nTamount").toDecimal(), 525);
    EXPECT_EQ(invoice.variable("nTotpage").toInteger(), 1);
    EXPECT_EQ(invoice.variable("cGtamo6").toText(), "伍");
    EXPECT_EQ(invoice.variable("cGtamo7").toText(), "貳");
    // The page is filled up to eight rows. The two goods come first, and the third row says that
    // the rest is blank, so nothing can be added by hand.
    ASSERT_EQ(invoice.rows.size(), 8);
    EXPECT_EQ(invoice.rows[2].value("goodname").toText(), "     ----- 以下空白 -----");
    EXPECT_TRUE(invoice.text().contains("圍巾"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::taxmark, outp::curtype, outp::moneypay}),
                ElementsAre("S00001|AB00000001|1|NTD|525"));

    // A form without a layout is refused before a number is taken, and the sale stays unsaved on screen.
    db().update(company::table, {{company::recpform, 0}}, company::titleno == "01");
    enter("A");
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("(發票格式)資料不完全，無法列印發票"));
    // The counter still stands at the one invoice printed so far, and the slip counter likewise.
    EXPECT_EQ(db().first(recpseq::table)[recpseq::nowcount3], "00000001");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "S00001");
    EXPECT_EQ(printed.size(), 1);
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00001"));

    // Nor is a damaged counter printed from.
    db().update(company::table, {{company::recpform, 1}}, company::titleno == "01");
    // A counter has eight digits and this one has seven. It is reported with its value and not
    // repaired or counted on from.
    db().execute(Sql("UPDATE recpseq SET nowcount3 = '0000001'"));
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("購買序號 V00001 的發票號碼計數「0000001」已損壞,請以調整發票重新設定"));
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "S00001");
    EXPECT_EQ(printed.size(), 1);
    db().execute(Sql("UPDATE recpseq SET nowcount3 = '00000001'"));

    // Outside the range's months nothing is printed either.
    clock::fix(QDateTime(QDate(2024, 7, 1), QTime(10, 0)));
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("發票購買序號不屬於此銷貨月份,請檢查"));
    EXPECT_EQ(printed.size(), 1);

    // The toolbar prints the stored sale anew: a new invoice number, no slip number and no save.
    clock::fix(QDateTime(QDate(2024, 5, 21), QTime(10, 0)));
    // Leaves the unsaved sale and goes back to the stored one, which the print button then works
    // on.
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.prnbtn");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed.last().variable("cTradeno").toText(), "S00001");
    EXPECT_EQ(printed.last().variable("cRecpno").toText(), "AB00000002");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "S00001");
    // The new print used the number AB00000002, but the stored slip keeps the first one, because
    // printing from the toolbar saves nothing.
    EXPECT_THAT(stored(outp::table, {outp::recpno}), ElementsAre("AB00000001"));

    // Without printing, the sale gets its slip number only.
    click("cmdmenu1.newbtn");
    enter("A");
    press(Qt::Key_F3);
    ASSERT_EQ(frontName(), "payform");
    click("scmdbtn3");
    fill("收現金額", "600");
    press(Qt::Key_F3);
    EXPECT_EQ(printed.size(), 2);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("S00001|AB00000001", "S00002|"));
}

// An invoice number is used up once its print has begun, whether the paper comes out or not. The
// number lost is therefore named to the cashier, and the next attempt takes the one after it.
TEST_F(Till, AnInvoiceNumberWhoseLayoutPrintFailsIsNamedForVoidingAndTheNextCheckoutPrintsUnderANewOne)
{
    PrintedReports printed;
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    open("outputm");
    enter("B");
    printed.jamsWith = "印表機缺紙";
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("印表機缺紙", "發票 AB00000001 未能印出,請作廢"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    // Not printed, it is not the sale's invoice: voiding it marks no sale.
    EXPECT_EQ(text("recpno"), "");

    printed.jamsWith.clear();
    // The same sale is still on screen and needs no new entry. It gets its second invoice number
    // but the first slip number, since no slip was stored before.
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("S00001|AB00000002"));

    // From the toolbar too: a stored sale printed anew in browse.
    click("cmdmenu1.abortbtn");
    printed.jamsWith = "印表機缺紙";
    click("cmdmenu1.prnbtn");
    EXPECT_THAT(messages(), ElementsAre("印表機缺紙", "發票 AB00000003 未能印出,請作廢"));
    // The stored sale keeps the invoice it had; the number of the failed print is not put in its
    // place.
    EXPECT_EQ(text("recpno"), "AB00000002");
}

// Here the pages are painted by work that runs beside the window. The checkout must wait for its
// outcome, since a sale stored too early would carry an invoice that never came out.
TEST_F(Till, TheCheckoutWaitsForTheInvoicePaintedBesideItAndAPrinterFailingThereKeepsTheSaleUnsaved)
{
    RecordingPagePrinters printers;
    currentPrinter().setOutputFileName(path("invoice.pdf"));
    // The current printer is shared beyond this test, so its output file is reset however the test
    // ends. Otherwise a later print would go to this test's file.
    const auto usual = qScopeGuard([] { currentPrinter().setOutputFileName({}); });
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    open("outputm");
    enter("B");
    printers.broken = true;
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("broken by the test", "發票 AB00000001 未能印出,請作廢"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    printers.broken = false;
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("S00001|AB00000002"));
    // The failed attempt leaves no job behind; the one recorded belongs to the second invoice.
    EXPECT_EQ(printers.jobs.size(), 1u);
}

// Tells two kinds of failure apart by whether the printer had received the pages. The wording for
// the cashier differs, but in both the sale stays unsaved and the number is used up, so the third
// try prints AB00000003.
TEST_F(Till, ALayoutInvoiceWhosePrinterFailsOnceItHadThePagesIsNamedAsOneThatMayHavePrinted)
{
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    settings().set(setting::tillPrinter, "COUNTER");
    RecordingPagePrinters printers;
    open("outputm");
    enter("B");

    // Refused by the spooler at the end of the job, the invoice may still come out: its number is to be checked.
    printers.refusesAtEnd = "COUNTER";
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("印表機 COUNTER 回報列印錯誤,可能已印出,請檢查",
                                        "發票 AB00000001 可能已印出,請檢查並作廢"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    EXPECT_EQ(text("recpno"), "") << "an invoice that may be out is not the sale's";

    // Not found, the printer never had it: its number is voided as one not printed.
    printers.refusesAtEnd.clear();
    printers.missing = {"COUNTER"};
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("找不到印表機 COUNTER", "發票 AB00000002 未能印出,請作廢"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    printers.missing.clear();
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("S00001|AB00000003"));
}

TEST_F(Till, AnEditedSaleGivenToAnotherCustomerTakesItsTotalOffTheFirstAndOntoTheSecond)
{
    open("outputm");
    enter("A");
    click("cmdmenu1.savebtn");
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|105"));
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.editbtn");
    click("客修");
    enter("C1", "B");
    click("cmdmenu1.savebtn");

    // 105 off C2, and the new 368 (350 and its 18 tax) onto C1; the receipt of 0 stays C2's.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::ctmno, outp::tamount, outp::moneypay, outp::unpay}),
                ElementsAre("S00001|C1|368|0|368"));
    EXPECT_THAT(stored(opitem::table, {opitem::line_no, opitem::ctmno, opitem::goodno}),
                ElementsAre("1|C1|A", "2|C1|B"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|368", "C2|0"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|0|0|0|前台收銀轉帳", "C00001|S00001|0|0"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|99", "B|9"));
}

// The setting only decides where the toggle starts. Quick cash never shows the dialog and follows
// the default, so the first sale gets no invoice but keeps its tax.
TEST_F(Till, WhereTheFirmPrintsNoInvoiceByDefaultQuickCashPrintsNoneAndTheToggleAsksForOne)
{
    PrintedReports printed;
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    settings().set(param::noInvoiceByDefault, true);
    open("outputm");
    enter("A");
    click("現金");
    EXPECT_EQ(printed.size(), 0);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::tamount}), ElementsAre("S00001||105"));

    enter("B");
    press(Qt::Key_F3);
    // The dialog opens with the caption for no invoice. One click asks for it, and the cash button
    // of the dialog then pays and prints.
    EXPECT_EQ(control("scmdbtn3").caption(), "   不印     發票");
    click("scmdbtn3");
    // Back to 要印: the three-part kind and its tax of 13 on 250.
    EXPECT_EQ(text("應收總計"), "263");
    click("scmdbtn5");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.last().variable("cRecpno").toText(), "AB00000001");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::tamount}),
                ElementsAre("S00001||105", "S00002|AB00000001|263"));
}

// The sale was first saved unpaid. Its later checkout prints and records an invoice, but writes no
// receipt, so the 105 stays open on the slip and on the account.
TEST_F(Till, AnInvoicePrintedForAnEditedSaleLeavesWhatWasPaidAsItWas)
{
    PrintedReports printed;
    printInvoicesByLayout();
    open("outputm");
    enter("A");
    click("cmdmenu1.savebtn");
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.editbtn");
    click("現金");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::tamount, outp::moneypay, outp::unpay}),
                ElementsAre("S00001|AB00000001|105|0|105"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|105"));
}

// The sale was already paid in full by its receipt. An allowance takes effect through a receipt,
// and an edited sale gets none, so the 10 typed here appears neither on the slip nor in the
// balance.
TEST_F(Till, AnAllowanceTypedAtTheCheckoutOfAnEditedSaleSettlesNothingWithoutAReceipt)
{
    open("outputm");
    enter("A");
    click("現金");
    click("cmdmenu1.abortbtn");
    click("cmdmenu1.editbtn");
    click("結帳");
    fill("現金折讓", "10");
    press(Qt::Key_F3);
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tamount, outp::moneypay, outp::discount, outp::unpay}),
                ElementsAre("S00001|105|105|0|0"));
    EXPECT_THAT(storedReceipt(), ElementsAre("C00001|C2|105|0|105|前台收銀轉帳", "C00001|S00001|105|0"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

// Compares two outputs on the same till. Mode 3 prints the sales slip and leaves the drawer alone;
// mode 4 prints nothing and sends the drawer two sequences in one session.
TEST_F(Till, SlipModePrintsTheSaleAsASalesSlipBeforeItIsStoredAndTheDrawerModeKicksAfter)
{
    PrintedReports printed;
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '3');
    open("outputm");
    enter("B");
    click("現金");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.last().output.mode, OutputMode::Printer);
    EXPECT_TRUE(printed.last().text().contains("S00001"));
    EXPECT_TRUE(printed.last().text().contains("圍巾"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00001"));
    EXPECT_TRUE(ports.sessions.empty());

    settings().set(param::checkoutOutput, '4');
    enter("B");
    click("現金");
    EXPECT_EQ(printed.size(), 1);
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00001", "S00002"));
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_EQ(ports.sessions[0].written.toHex(' '),
              cashier::drawer::sequenceC.toHex(' ') + " " + cashier::drawer::sequenceD.toHex(' '));
}

// A hanging print holds the save back, and Esc gives the print up. Unlike an invoice, a sales slip
// carries no number to account for, so the sale is then stored even though its slip may be
// missing.
TEST_F(Till, TheSaleIsStoredOnceItsSlipHasPrintedOrItsPrinterIsGivenUp)
{
    RecordingPagePrinters printers;
    currentPrinter().setOutputFileName(path("slip.pdf"));
    const auto usual = qScopeGuard([] { currentPrinter().setOutputFileName({}); });
    settings().set(param::checkoutOutput, '3');
    open("outputm");
    enter("B");
    // The recorded printer stops at the document with this title, so the test can look at the till
    // while the print is still under way.
    printers.hangsOn = "銷  貨  單";
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    press(Qt::Key_Escape);
    EXPECT_THAT(messages(), ElementsAre("印表機 " + path("slip.pdf") + " 沒有回應"));
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00001"));
    // The held print is let go and waited for, so that no work is left running when the recording
    // printers leave the scope.
    printers.hang.release();
    waitForWorkBeside();
}

// Runs five ways of losing a print through the same steps. What the cashier is told depends on
// whether the printer may have had the pages; whether the sale is stored depends on invoice or
// sales slip.
TEST_F(Till, APrintGivenUpAtTheCheckoutIsToldAsAPrinterThatDidNotAnswerUnlessItNeverHadThePages)
{
    clock::fix(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    printInvoicesByLayout();
    settings().set(setting::tillPrinter, "COUNTER");
    enum class GivenUp { ByEsc, ByTheDeadline, BeforeThePages };
    // The slips listed are all those stored so far, not just the one of the case, so the invoice
    // cases expect an empty list and the slip cases a growing one. The invoice numbers also run on
    // from case to case, which makes the order of the rows matter.
    const struct {
        char output;
        GivenUp givenUp;
        QStringList told;
        QStringList sales;
    } cases[] = {
        // The invoice's number is to be checked: it may still come out.
        {'1', GivenUp::ByEsc, {"印表機 COUNTER 沒有回應", "發票 AB00000001 可能已印出,請檢查並作廢"}, {}},
        {'1', GivenUp::ByTheDeadline, {"印表機 COUNTER 沒有回應", "發票 AB00000002 可能已印出,請檢查並作廢"}, {}},
        // Given up while its printer was looked for, it never goes: its number is voided as one not printed.
        {'1', GivenUp::BeforeThePages, {"無法列印到 COUNTER", "發票 AB00000003 未能印出,請作廢"}, {}},
        // The sales slip's sale is stored all the same.
        {'3', GivenUp::ByEsc, {"印表機 COUNTER 沒有回應"}, {"S00001"}},
        {'3', GivenUp::ByTheDeadline, {"印表機 COUNTER 沒有回應"}, {"S00001", "S00002"}},
    };
    open("outputm");
    enter("B");
    for (const auto& [output, givenUp, told, sales] : cases) {
        const char* const ways[] = {"by Esc", "by the deadline", "before the printer had its pages"};
        SCOPED_TRACE(std::string(1, output) + " given up " + ways[static_cast<int>(givenUp)]);
        // The spooler's thirty-one seconds end after about half of one.
        besideDeadlineScale = givenUp == GivenUp::ByTheDeadline ? 0.02 : 1;
        // Sets the scale back at the end of each round, even when an assertion leaves the test
        // early. The deadline is shared, and a shortened one would make other tests give up too
        // soon.
        const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
        settings().set(param::checkoutOutput, output);
        // After a lost invoice the sale is still on screen and is used again. After a sales slip
        // it has been stored, so the next round needs new goods.
        if (text("items") == "0")
            enter("B");
        RecordingPagePrinters printers;
        (givenUp == GivenUp::BeforeThePages ? printers.findingHangsOn : printers.hangsOn) = "COUNTER";
        click("現金");
        if (givenUp != GivenUp::ByTheDeadline)
            press(Qt::Key_Escape);
        // The messages are gathered over several rounds of waiting, since fetching them also takes
        // them away and they need not arrive together. The wait ends when as many have come as the
        // case expects.
        QStringList shown;
        ASSERT_TRUE(waitUntil([&] {
            shown << messages();
            return shown.size() >= told.size();
        }));
        EXPECT_EQ(shown, told);
        EXPECT_EQ(stored(outp::table, {outp::tradeno}), sales);
        EXPECT_EQ(text("recpno"), "") << "an invoice given up is not the sale's";

        printers.hang.release();
        waitForWorkBeside();
        run([] {});
        if (givenUp == GivenUp::BeforeThePages) {
            EXPECT_TRUE(printers.jobs.empty()) << "found at last, the printer gets nothing";
        }
        // The print that finishes late must not tell the cashier a second story about an invoice
        // already given up.
        EXPECT_THAT(messages(), IsEmpty());
    }
}

// The firm's chosen slip layout does not count at the till, which has a form of its own. The
// switch for printing by colour does count and brings in the size grid instead.
TEST_F(Till, TheCheckoutsSlipHasTenLinesAPageWhateverTheLayoutAndFollowsTheSizeGridWhereTheFirmSays)
{
    PrintedReports printed;
    settings().set(param::checkoutOutput, '3');
    settings().set(param::slipLayout, '2');
    open("outputm");
    enter("A", "B");
    click("現金");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.last().layout, "rpoutfmt8");
    // Two goods and the closing row at index 2, then empty rows up to ten.
    EXPECT_EQ(printed.last().rows.size(), 10);
    EXPECT_EQ(printed.last().rows[2][opitem::goodno], "***以下空白***");

    settings().set(param::printSlipByColour, true);
    enter("A");
    click("現金");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed.last().layout, "rpoutp");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), ElementsAre("S00001", "S00002"));
}

// The first place of the rights decides whether a window may be opened at all. It is refused both
// for a zero and for a blank, as the two rights strings show.
TEST_F(Till, TheButtonsThatOpenWindowsTestTheUseRightAtTheirOwnPlaces)
{
    settings().set(param::loginRequired, true);
    session().rights[{16, 60}] = Rights("0111111111");
    session().rights[{1, 2}] = Rights(" 111111111");
    open("outputm");
    for (const char* button : {"作廢", "進貨"}) {
        click(button);
        EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能")) << button;
        EXPECT_EQ(frontName(), "outputm");
    }

    // The voided invoices take the rights of their own place.
    session().rights[{16, 60}] = Rights("1000010000");
    click("作廢");
    ASSERT_EQ(frontName(), "badrecp");
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("closebtn"));
}

// The same button looks up its rights at another menu position in this edition. Each step gives
// one position the rights and denies them at the other, so reading the wrong one would turn the
// result round.
TEST_F(Till, InTheSalesEditionTheVoidedInvoicesTakeTheRightsOfThatEditionsPlace)
{
    settings().set(param::combinedEdition, '0');
    settings().set(param::salesEdition, '1');
    settings().set(param::loginRequired, true);
    session().rights[{16, 60}] = Rights("1111111111");
    session().rights[{11, 53}] = Rights("0111111111");
    open("outputm");
    click("作廢");
    EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能"));
    session().rights[{16, 60}] = Rights("0000000000");
    session().rights[{11, 53}] = Rights("1000010000");
    click("作廢");
    ASSERT_EQ(frontName(), "badrecp");
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("closebtn"));
}

TEST_F(Till, TheSlipButtonOpensTheSlipWindowOfTheFirmsLayout)
{
    for (const auto& [layout, window] : {std::pair{'6', "output1"}, {'0', "output"}}) {
        // The layout decides which of the two slip windows opens: 6 brings up one, 0 the other.
        // The till is closed at the end of the round, so that each layout is met by a new till.
        settings().set(param::slipLayout, layout);
        open("outputm");
        click("查單");
        EXPECT_EQ(frontName(), window);
        click("cmdmenu1.closebtn");
        ASSERT_EQ(frontName(), "outputm");
        press(Qt::Key_F9);
    }
}

TEST_F(Till, TheAdjustPictureNeedsTheAdjustRightAndTheProgram)
{
    // Sets the stage for two hurdles in a row: the right to adjust, which is missing at first, and
    // the program file, which is removed. The right is tested first, so the second message can
    // only appear once it is no longer refused.
    writeFile(path("sysinit.set"), {});
    QFile::remove(path("prg/scr_outputm.prg"));
    settings().set(param::loginRequired, true);
    // The seventh place is the right to adjust; the others are granted, so nothing else can cause
    // the refusal.
    session().rights[{16, 61}] = Rights("1111110111");
    open("outputm", {.position = MenuPosition{16, 61}});
    click("adjustbtn");
    EXPECT_THAT(messages(), ElementsAre("本功能未授權,請洽資訊管理人員"));
    press(Qt::Key_F9);

    session().rights.clear();
    open("outputm", {.position = MenuPosition{16, 61}});
    click("adjustbtn");
    EXPECT_THAT(messages(), ElementsAre("欄位名稱及程式調整檔(prg\\scr_outputm.prg),不存在"));
}

TEST_F(Till, TheEntryBoxKeysStandInForTheDrawerCancelAndEndButtons)
{
    RecordingSerialPorts ports;
    open("outputm");
    enter("A");
    // Typed without Return, so the text is still waiting in the box. Neither F6 nor the drawer key
    // may take it as goods, which is why one item is still counted afterwards.
    type("B");
    press(Qt::Key_F6);
    EXPECT_EQ(text("getkey1"), "B");
    press(Qt::Key_F4);
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_EQ(ports.sessions[0].written.toHex(' '), cashier::drawer::sequenceA.toHex(' '));
    EXPECT_EQ(text("items"), "1");

    // The cancel key drops the lines and the text still waiting in the box. The next key closes
    // the window, and no slip has been stored.
    press(Qt::Key_F10);
    EXPECT_EQ(text("items"), "0");
    EXPECT_EQ(text("getkey1"), "");
    press(Qt::Key_F9);
    EXPECT_EQ(frontName(), "");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
}

// The first sequence depends on the output mode, the second is the same for both. The pulse is not
// the one that the drawer button sends in invoice mode, so the two ways of opening the drawer are
// tested apart.
TEST_F(Till, TheDrawerShapeSendsThePulseOfTheInvoiceModeAndLogsItsOwnName)
{
    settings().set(param::operationLog, true);
    open("outputm");
    for (const char mode : {'0', '2'}) {
        SCOPED_TRACE(mode);
        settings().set(param::checkoutOutput, mode);
        RecordingSerialPorts ports;
        click("shape46");
        // The port is written to by work beside the window, so the test waits before it reads what
        // was sent.
        waitForWorkBeside();
        ASSERT_EQ(ports.sessions.size(), 1u);
        const QByteArray pulse = mode == '2' ? cashier::drawer::sequenceB : cashier::drawer::sequenceC;
        EXPECT_EQ(ports.sessions[0].written.toHex(' '), (pulse + cashier::drawer::sequenceD).toHex(' '));
    }
    // Both openings are logged under the name of the shape, with the number of the sale in hand.
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table, sysapplog::cmdname == "Shape46"),
                        {sysapplog::sysname, sysapplog::tradeno, sysapplog::okmark}),
                ElementsAre("前台收銀管理系統|S00001|錢櫃", "前台收銀管理系統|S00001|錢櫃"));
}

TEST_F(Till, TheLineButtonsMoveTheCurrentLineAndCancelStartsAFreshSale)
{
    settings().set(param::operationLog, true);
    open("outputm");
    enter("A", "B");
    // There are two lines, so the second step down has nowhere to go and the current line stays on
    // the last. The same holds at the top for the two steps up.
    click("下移");
    click("下移");
    click("單折");
    enter("90");
    click("上移");
    click("上移");
    click("單折");
    enter("50");
    EXPECT_THAT(rows({"產品編號", "單價"}), ElementsAre("A|50.00", "B|225.00"));

    click("cancelbtn");
    EXPECT_EQ(text("items"), "0");
    // The cancelled sale had stored nothing, so its number is offered again.
    EXPECT_EQ(text("tradeno"), "S00001");
    EXPECT_THAT(rows({"產品編號"}), IsEmpty());
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table), {sysapplog::cmdname}),
                testing::Contains("放棄"));

    click("cmdmenu1.abortbtn");
    EXPECT_FALSE(isEnabled("結帳"));
    EXPECT_FALSE(isEnabled("單折"));
    // From browsing, where the sale's buttons are off, the cancel button starts a new sale.
    click("cancelbtn");
    EXPECT_EQ(front().mode(), Mode::New);
}

// A line is marked when the customer has not ordered these goods before. The mark shows as a
// background colour in some of the cells and is stored with the line, 2 for goods ordered earlier.
TEST_F(Till, FirstOrdersAreMarkedInTheirCodeQuantityAndPriceCellsAndTheColourButtonMarksThemAnew)
{
    // The colour is stored with red in its lowest byte, so 0x0000ff is pure red and not blue.
    settings().set(setting::markedLineColour, 0x0000ff);
    const QColor marked(255, 0, 0);
    open("outputm");
    enter("A");
    // Finds the column by its heading, since the positions depend on which columns the firm shows.
    // The colour is asked of the view for the first row.
    const auto colourOf = [](const QString& column) {
        const TableView* view = front().findChild<TableView*>();
        for (int at = 0; at < view->model()->columnCount(); ++at) {
            if (view->model()->headerData(at, Qt::Horizontal).toString() == column)
                return view->backgroundAt(0, at);
        }
        return QColor();
    };
    for (const char* column : {"產品編號", "數量", "牌價", "折扣%", "單價", "總價"})
        EXPECT_EQ(colourOf(column), marked) << column;
    for (const char* column : {"廠牌", "產品名稱", "單位"})
        EXPECT_NE(colourOf(column), marked) << column;

    // Adds an earlier order of the same goods by the same customer while the sale is open. The
    // mark is not worked out again by itself; the button does it, and the line loses its colour.
    sample::addRows(opitem::table, {opitem::tradeno, opitem::ctmno, opitem::goodno}, {{"S9", "C2", "A"}});
    click("重設GRID背景色");
    EXPECT_NE(colourOf("產品編號"), marked);
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::colormk}), ElementsAre("S9|0", "S00001|2"));
}

// Three tickets are expected: two copies on the first printer and one on the third, while the
// second has no name and gets none. The button prints the same set before the sale is saved.
TEST_F(Till, TheSavePrintsADispatchTicketOnEachReceiptPrinterInItsCopies)
{
    PrintedReports printed;
    settings().set(param::receiptPrinterName1, "COUNTER");
    settings().set(param::receiptCopies1, " 2");
    settings().set(param::receiptPrinterName3, "STORE");
    settings().set(param::receiptCopies3, " 1");
    settings().set(param::receiptAtCheckout, '1');
    open("outputm");
    enter("A", "B", "A");
    click("送單");
    ASSERT_EQ(printed.size(), 3);
    // Drops the tickets of the button, so that the count after the checkout is that of the save
    // alone.
    printed.clear();

    click("現金");
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[0].printer, "COUNTER");
    EXPECT_EQ(printed[1].printer, "COUNTER");
    EXPECT_EQ(printed[2].printer, "STORE");
    EXPECT_EQ(printed[2].layout, "rpoutfmtg");
    EXPECT_EQ(printed[2].variable("cTradeno"), "S00001");
    // One row for each goods and price, the socks' two lines summed.
    EXPECT_THAT(textsOf(printed[2].rows, {opitem::line_no, opitem::goodno, opitem::tradeqty}),
                ElementsAre("1|A|2", "2|B|1"));
    EXPECT_TRUE(printed[2].text().contains("棉襪"));
}

// Takes the amounts and the card number from the touch dialogs instead of the keyboard. The
// voucher of 100 and the 5 by card pay the 105 exactly, so no cash and no change are left.
TEST_F(Till, ThePaymentKeypadSetsATenderAndACardGetsItsNumberKeptButForTheLastFourDigits)
{
    settings().set(param::operationLog, true);
    installation().log.create();
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    // Without a title bar; the keypad and the card dialog stand to its right, as far as the screen lets them.
    EXPECT_TRUE(frontWidget().windowFlags().testFlag(Qt::FramelessWindowHint));
    const int middle = frontWidget().frameGeometry().center().x();
    // The focus is on the cash box, yet the key fills the vouchers: each function key belongs to
    // its tender, whatever box was touched last.
    click("收現金額");
    press(Qt::Key_F5);
    ASSERT_EQ(frontName(), "priceadd");
    EXPECT_GT(frontWidget().x(), middle);
    for (const char* key : {"key1", "key0", "key0"})
        click(key);
    click("okbtn");
    EXPECT_EQ(text("禮券金額"), "100");
    // The card key leads through two dialogs, first the amount and then the number. The second
    // opens by itself when the first is confirmed.
    press(Qt::Key_F7);
    click("key5");
    click("okbtn");
    ASSERT_EQ(frontName(), "idnoadd");
    EXPECT_GT(frontWidget().x(), middle);
    for (const char* key : {"key1", "key2", "key3", "key4", "key5", "key6"})
        click(key);
    click("opkey1/JCB");
    click("okbtn");
    EXPECT_EQ(text("刷卡金額"), "5");
    // The dialog still shows the full number; the stars come with the stored slip, where 123456
    // becomes **3456.
    EXPECT_EQ(text("getkey6"), "123456");
    fill("收現金額", "0");
    press(Qt::Key_F3);
    EXPECT_THAT(
        stored(outp::table, {outp::billpay, outp::crdpay, outp::crdno, outp::cardtype, outp::muamt, outp::retcash}),
        ElementsAre("100|5|**3456|3|0|0"));
    // The keypad logs its opening as every window does; the payment dialog does not.
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table, sysapplog::cmdname == "Form1"),
                        {sysapplog::sysname}),
                ElementsAre("前台收銀管理系統", "輸入金額視窗", "輸入金額視窗", "信用卡號輸入視窗"));
}

TEST_F(Till, TheKeypadAndTheCardDialogLeaveTheAmountDueTheCardNumberAndTheCheckoutInSight)
{
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    // The places are taken in screen coordinates while the payment dialog is in front. Once the
    // keypad is open, the front window is the keypad and these controls could no longer be looked
    // up the same way.
    std::vector<QRect> inSight;
    for (const char* name : {"應收總計", "信用卡號", "結帳"}) {
        const QWidget& widget = *control(name).widget();
        inSight.emplace_back(widget.mapToGlobal(QPoint()), widget.size());
    }
    // Returns the positions of the covered controls in the list above, so a failure tells which
    // one is hidden. It measures whatever window is in front at the time of the call, frame
    // included.
    const auto coveredOf = [&inSight] {
        QStringList covered;
        for (size_t index = 0; index < inSight.size(); ++index)
            if (frontWidget().frameGeometry().intersects(inSight[index]))
                covered << QString::number(index);
        return covered;
    };
    press(Qt::Key_F4);
    ASSERT_EQ(frontName(), "priceadd");
    EXPECT_THAT(coveredOf(), IsEmpty());
    click("key5");
    click("okbtn");
    press(Qt::Key_F7);
    click("key5");
    click("okbtn");
    ASSERT_EQ(frontName(), "idnoadd");
    EXPECT_THAT(coveredOf(), IsEmpty());
    click("quitbtn");
}

// The first entry of 25 digits is cut to 20. In the second a card kind is picked without a number,
// and then the whole entry is dropped: the number stays, and so does the earlier kind, stored as
// 2.
TEST_F(Till, ACardNumberTooLongIsCutToTwentyAndABlankOneKeepsTheCardAsItWas)
{
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    click("卡號");
    ASSERT_EQ(frontName(), "idnoadd");
    fill("getkey1", "1234567890123456789012345");
    click("opkey1/MASTER");
    click("okbtn");
    EXPECT_EQ(text("getkey6"), "12345678901234567890");
    click("卡號");
    click("opkey1/JCB");
    click("okbtn");
    EXPECT_EQ(text("getkey6"), "12345678901234567890");
    click("scmdbtn5");
    EXPECT_THAT(stored(outp::table, {outp::crdno, outp::cardtype}), ElementsAre("****************7890|2"));
}

// Works the dialog by its Alt keys. The clearing empties the other tenders and the card number as
// well, which a cancelled payment would keep.
TEST_F(Till, ThePaymentDialogClearsItsTendersOpensTheDrawerAndPaysTheRestInCash)
{
    settings().set(param::operationLog, true);
    RecordingSerialPorts ports;
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    for (const auto& [box, amount] : {std::pair{"禮券金額", "100"}, {"其它1", "30"}, {"getkey6", "4111"}})
        fill(box, amount);
    alt('2');
    // The four boxes are read as one text: the three amounts give a zero each, and the cleared
    // card number adds nothing.
    EXPECT_EQ(text("禮券金額") + text("其它1") + text("getkey6") + text("找零金額"), "000");
    EXPECT_EQ(focused(), "discount");

    // Not on the invoice printer: sequences C and D on the drawer's port.
    alt('1');
    EXPECT_EQ(ports.take(1), QByteArray("\x1b\x70\x00\x19\xfa\x0a\x05\x01", 8));
    EXPECT_THAT(
        textsOf(installation().log.database().select(sysapplog::table), {sysapplog::cmdname, sysapplog::okmark}),
        testing::Contains("Scmdbtn12|錢櫃"));

    // 現金 pays the whole 105 in cash whatever else is tendered, so a voucher of 100 comes back as change.
    fill("禮券金額", "100");
    alt('5');
    EXPECT_THAT(stored(outp::table, {outp::cashpay, outp::billpay, outp::retcash, outp::othpay1, outp::crdno}),
                ElementsAre("105|100|100|0|"));
}

// The port is worked beside the window, so a port that hangs must not hold up the cashier or the
// log. The failure is told later, when the deadline has passed.
TEST_F(Till, ADrawerOnAPortThatHangsIsLoggedAtOnceAndItsDeadlineTellsThePortsWords)
{
    // Shortens the deadline to a tenth, and the guard restores it for the tests that follow.
    besideDeadlineScale = 0.1;
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    settings().set(param::operationLog, true);
    // Each case names the command as it appears in the log, the pulse at which the port is to
    // hang, and the keys that open the drawer. The second opens the payment dialog first.
    const struct {
        const char* command;
        QByteArray pulse;
        std::function<void()> open;
    } drawers[] = {
        {"execbtn", cashier::drawer::sequenceA, [this] { press(Qt::Key_F4); }},
        {"Scmdbtn12", cashier::drawer::sequenceC,
         [this] {
             press(Qt::Key_F3);
             alt('1');
         }},
    };
    open("outputm");
    enter("A");
    for (const auto& drawer : drawers) {
        SCOPED_TRACE(drawer.command);
        RecordingSerialPorts ports;
        ports.hangsOn = drawer.pulse;
        drawer.open();
        // Checked straight after the key, while the port still hangs: the opening is already
        // logged and there is no message yet.
        EXPECT_EQ(installation().log.database().select(sysapplog::table, sysapplog::cmdname == drawer.command).size(),
                  1u);
        EXPECT_THAT(messages(), IsEmpty());
        QStringList told;
        ASSERT_TRUE(waitUntil([&] {
            told << messages();
            return !told.isEmpty();
        }));
        EXPECT_THAT(told, ElementsAre("序列埠 COM1 沒有回應"));

        // Lets the held port go and waits for its work, then makes sure that the port was closed
        // even though the cashier had long been told of the failure.
        ports.hang.release();
        waitForWorkBeside();
        ASSERT_EQ(ports.sessions.size(), 1u);
        EXPECT_TRUE(ports.sessions[0].closed);
    }
}

// Goes from a sale fully on account to its payment at the same till. The window behind has to show
// the new balance after the payment, without the sale being opened again.
TEST_F(Till, ASaleChargedAtTheTillIsPaidOffAtItsCounterAndTheBalanceShownAnew)
{
    settings().set(param::receiptNumbering, '2');
    // A firm that names no home currency keeps its accounts in NTD.
    settings().set(param::homeCurrency, "");
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    // Charging the whole 105 pays nothing now, so the sale's own receipt is written with an amount
    // of 0.
    fill("簽帳金額", "105");
    press(Qt::Key_F3);
    EXPECT_EQ(text("unpay"), "105");
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|105"));

    click("入金");
    ASSERT_EQ(frontName(), "getmoney3");
    EXPECT_THAT(rows({"銷貨單號", "銷貨金額", "目前未收額"}), ElementsAre("S00001|105|105"));
    // The amount received is typed first; the button then spreads it over the open slips, here the
    // single one of 105.
    enter("105");
    click("autobtn");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("已完成沖帳！"));
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(text("unpay"), "0");
    // The sale's own receipt of nothing is numbered by the date; the counter's takes a serial number.
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay, cashin::remark}),
                ElementsAre("0113052401|0|前台收銀轉帳", "C00001|105|前台入金沖帳"));
    EXPECT_THAT(stored(outp::table, {outp::curtype, outp::moneypay, outp::unpay, outp::clsmark}),
                ElementsAre("NTD|105|0|Y"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

// The first user and the new cashier differ in rights, so the same two buttons are looked at
// before and after the change. The till stays open throughout, which shows that the rights are not
// fixed when it opens.
TEST_F(Till, AShiftLogInMakesTheNewCashierTheSalesStaffAndTheCounterPaymentNeedsACustomer)
{
    settings().set(param::loginByUserTable, true);
    db().transaction([] {
        db().insert(sales::table, {{sales::salesno, "S01"}, {sales::salesname, "王小明"}});
        db().insert(possch::table, {{possch::schno, "A"}, {possch::schname, "早班"}});
        db().insert(usermark::table,
                    {{usermark::logno, "B1"}, {usermark::logid, loginPasswordHash("12")}, {usermark::salesno, "S01"}});
        // In the till's rights the fifth place, deleting, is denied; in those for customers it is
        // the second place, adding. Everything else is granted.
        for (const auto& [position, rights] : {std::pair{"16-61", "1111011111"}, {"06-01", "1011111111"}})
            db().insert(useritem::table,
                        {{useritem::logno, "B1"}, {useritem::funno, position}, {useritem::usright, rights}});
    });
    settings().set(param::loginRequired, true);
    session().user = "S01";
    open("outputm", {.position = MenuPosition{16, 61}});
    click("客查");
    EXPECT_TRUE(isShown("paddbtn"));
    click("pquitbtn");
    EXPECT_TRUE(isShown("cmdmenu1.delbtn"));
    click("換班");
    ASSERT_EQ(frontName(), "class2");
    fill("人員帳號", "B1");
    fill("登入密碼", "12");
    fill("班別代號", "A");
    click("okbtn");
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(text("salesno"), "S01");
    EXPECT_EQ(text("schno"), "A");
    // The new cashier's rights hold at once: B1 may neither add customers nor delete sales.
    click("客查");
    EXPECT_FALSE(isShown("paddbtn"));
    click("pquitbtn");
    EXPECT_FALSE(isShown("cmdmenu1.delbtn"));

    // The default customer is taken over when a sale starts, so the cancel button is needed before
    // the sale is without one. A payment on account has nobody to book to and is refused.
    settings().set(param::cashierCustomer, "");
    click("cancelbtn");
    click("入金");
    EXPECT_THAT(messages(), ElementsAre("客戶代號不可為空白"));
}

TEST_F(Till, TheKeyboardButtonsOfThePanelsCallTheScreenKeyboardAndLeaveTheFocusInTheirBox)
{
    RecordingDesktop desktop;
    // The chosen keyboard has to exist as a file under the installation's folder, so an empty one
    // is put there. The recorded desktop notes the program instead of starting it.
    settings().set(param::screenKeyboard, '2');
    makeFolder(path("lib/kb"));
    writeFile(path("lib/kb/click-n-type.exe"), {});
    const QStringList keyboard{path("lib/kb/click-n-type.exe")};
    open("outputm");
    enter("A");
    click("editlinebtn");
    click("qtykeybbtn");
    // The button takes no focus for itself: what the screen keyboard types has to arrive in the
    // panel's first box.
    EXPECT_EQ(focused(), "qtyqty");
    click("qtyquit");
    click("客查");
    click("pkeybbtn");
    EXPECT_EQ(focused(), "pctmno");
    EXPECT_THAT(desktop.programs, ElementsAre(keyboard, keyboard));

    // Where the chosen keyboard is not installed, the buttons do nothing.
    settings().set(param::screenKeyboard, '0');
    click("pkeybbtn");
    EXPECT_EQ(desktop.programs.size(), 2u);
}

TEST_F(Till, GoingOnFromThePaymentsLastBoxLeadsBackToTheAllowance)
{
    open("outputm");
    enter("A");
    press(Qt::Key_F3);
    ASSERT_EQ(frontName(), "payform");
    EXPECT_EQ(focused(), "discount");
    click("其它2");
    // Three times Return, starting from the last amount box: to the allowance, on to the card
    // kind, and from there back to the allowance. The card kind therefore does not lead out of the
    // boxes to the buttons.
    for (const char* expected : {"discount", "opkey1", "discount"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), expected);
    }
    // Tab from the last button comes back the same way.
    click("收現金額");
    run([] { control("quitbtn").focus(); });
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "discount");
    press(Qt::Key_F10);
}

// The lock is a mark on the login account and covers list price, rate and price together. The
// quantity can still be changed, and confirming the editor keeps the old price.
TEST_F(Till, AClerkWhosePricesAreLockedChangesOnlyQuantitiesInThePictureEditor)
{
    settings().set(param::loginRequired, true);
    db().transaction([] {
        db().insert(usermark::table, {{usermark::logno, "AMY"}, {usermark::salesno, "R1"}, {usermark::umark1, 1}});
    });
    session().user = "AMY";
    open("outputm");
    enter("A");
    // Opens the editor on the first line and is used for both halves of the test. The assertion
    // inside ends just this helper, so the checks after it would still run.
    const auto editFirstTile = [this] {
        click("看圖");
        click("photobro1_editbtn");
        ASSERT_EQ(frontName(), "pbedit");
    };
    const std::vector<const char*> prices{"牌　　價", "折  扣  %", "單　　價"};
    editFirstTile();
    for (const char* price : prices)
        EXPECT_FALSE(isEditable(price)) << price;
    fill("數　　量", "2");
    click("okbtn");
    click("okbtn");
    EXPECT_THAT(rows({"數量", "單價"}), ElementsAre("2|100.00"));

    // Without the login nobody's prices are locked.
    settings().set(param::loginRequired, false);
    editFirstTile();
    for (const char* price : prices)
        EXPECT_TRUE(isEditable(price)) << price;
    click("okbtn");
    click("okbtn");
}

/// The counter as a new installation has it: its own warehouse, walk-in customer and discount goods.
class NewTill : public WindowTest {
protected:
    // Adds a single article and changes no setting. It starts from the plain window test and not
    // from the firm with its warehouse, customers and prices, so the cases run on the defaults.
    NewTill()
    {
        sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::listprice}, {{"A", "棉襪", 100}});
    }
};

// Shows that the defaults fit together: warehouse 01, customer 0000 and the discount goods are all
// found, so opening brings no message. The discount button asks for a percentage here, as no
// method has been set.
TEST_F(NewTill, SellsToTheWalkInCustomerFromItsWarehouseAndGivesDiscountsAsItsDiscountGoods)
{
    open("outputm");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(text("ctmno"), "0000");
    EXPECT_EQ(text("ctmname"), "門市散客");
    EXPECT_EQ(text("stno"), "01");
    enter("A", "A");
    click("折扣");
    EXPECT_EQ(text("entrymode"), "輸入折扣%");
    // 90 per cent charged of 200 is 20 off, and 5 per cent tax on the 180 left.
    enter("90");
    // The 20 off is shared evenly, 10 on each sock, and the discount line itself carries no share.
    click("現金");

    EXPECT_THAT(stored(outp::table, {outp::ctmno, outp::stno, outp::amount, outp::tax, outp::tamount, outp::cashpay}),
                ElementsAre("0000|01|180|9|189|189"));
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::saleprice, opitem::disprice}),
                ElementsAre("A|100|10", "A|100|10", "DISC|-20|0"));
    // No stock was entered beforehand, so the sale takes the quantities below zero instead of
    // being refused.
    EXPECT_THAT(stored(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity}),
                ElementsAre("01|A|-2", "01|DISC|-1"));
    EXPECT_THAT(stored(ctm::table, {ctm::ctmno, ctm::usecredit}), ElementsAre("0000|0"));
}

} // namespace
} // namespace zf::test
