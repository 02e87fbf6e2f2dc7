#include "cashier/till_firm.h"
#include "core/big5.h"
#include "core/clock.h"
#include "schema/cashier_tables.h"
#include "schema/ledger_tables.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QLabel>
#include <QThread>

#include <thread>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

/// The counter prints its invoices through the company's layout and buys its ranges at the till.
class TillInvoices : public TillFirm {
protected:
    // Output 1 prints through the layout, so invoices land in printed. Tests of the ports set '2'
    // before they open the window.
    TillInvoices() { settings().set(param::checkoutOutput, '1'); }

    /// Through the 發票 button and the touch keyboard's boxes.
    void buyRange(const QString& letters, const QString& first, const QString& last)
    {
        // The ASSERTs leave only this helper, not the test that called it. When the purchase
        // succeeds, both windows close and outputm is in front again.
        click("發票");
        ASSERT_EQ(frontName(), "recpall");
        click("buybtn");
        ASSERT_EQ(frontName(), "recpadd");
        // Letters and numbers may be typed short: "ab" and "1" are kept as AB and 00000001.
        fill("getkey1", letters);
        fill("getkey2", first);
        fill("getkey3", last);
        click("okbtn");
    }

    // The cash button pays the whole total, so no tender needs to be filled in.
    void sell(const char* goods)
    {
        enter(goods);
        click("現金");
    }

    // One row a sale, as slip number, tax kind and invoice number; kind 1 is three-part and 2 is
    // two-part.
    static QStringList invoiced() { return stored(outp::table, {outp::tradeno, outp::taxmark, outp::recpno}); }

    // Collects from the start of the test, so its size also shows an invoice printed twice.
    PrintedReports printed;
};

TEST_F(TillInvoices, ARangeBoughtAtTheTillIsOneRunForBothKindsAndANewOneTakesOverWhenItIsUsedUp)
{
    open("outputm");
    EXPECT_EQ(text("nowrecp"), "");
    buyRange("ab", "1", "3");
    EXPECT_THAT(messages(), ElementsAre("新增購買發票序號:V00001"));
    ASSERT_EQ(frontName(), "outputm");
    // The field shows the last number used, not the next: a range from 1 stands at 0, and one from
    // 51 at 50.
    EXPECT_EQ(text("nowrecp"), "AB00000000");

    // A three-part sale and a two-part one draw on the two counters of one run of numbers.
    sell("A");
    settings().set(param::defaultTaxKind, '1');
    // The sale on screen took its tax kind when it began. Cancelling starts another one, which
    // picks up the new default.
    click("cancelbtn");
    EXPECT_EQ(text("taxkind"), "二聯");
    sell("B");
    EXPECT_EQ(text("nowrecp"), "AB00000002");
    sell("A");
    // The default stays two-part after the first sale, so the third one is kind 2 as well, and the
    // numbers run on across both kinds.
    EXPECT_THAT(invoiced(), ElementsAre("S00001|1|AB00000001", "S00002|2|AB00000002", "S00003|2|AB00000003"));
    // Both counters move together, whichever kind took the number. At 3, the last of the range,
    // the range is marked closed.
    EXPECT_THAT(stored(recpseq::table, {recpseq::nowcount3, recpseq::nowcount2, recpseq::clsmark}),
                ElementsAre("00000003|00000003|1"));

    // Used up, the range refuses the next sale, which keeps its goods and takes no slip number.
    sell("B");
    EXPECT_THAT(messages(), ElementsAre("發票號碼已用完,請輸入另一組新的號碼"));
    EXPECT_EQ(text("items"), "1");
    // The invoice number is settled before the slip number, so a refusal here leaves no gap in the
    // slips.
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "S00003");
    EXPECT_EQ(printed.size(), 3);

    // A range bought for it now serves the same sale.
    buyRange("CD", "00000051", "00000100");
    EXPECT_THAT(messages(), ElementsAre("新增購買發票序號:V00002"));
    EXPECT_EQ(text("nowrecp"), "CD00000050");
    // The refused sale is still on screen with its line, so paying again is enough.
    click("現金");
    EXPECT_EQ(invoiced().last(), "S00004|2|CD00000051");
    EXPECT_EQ(printed.last().variable("cRecpno").toText(), "CD00000051");
    EXPECT_EQ(printed.size(), 4);
}

TEST_F(TillInvoices, AFirmOfItsOwnRateAndCurrencyTaxesTheSaleAndItsInvoiceAtThem)
{
    settings().set(param::useCustomTaxRate, true);
    settings().set(param::customTaxRate, "7.5");
    settings().set(param::homeCurrency, "USD");
    open("outputm");
    buyRange("AB", "1", "50");
    // Throws away the purchase's message, so that the next reading holds only what the sale tells.
    messages();
    enter("A", "B");
    // 7.5 per cent of 350 is 26.25.
    EXPECT_EQ(text("tax"), "26");
    EXPECT_EQ(text("tamount"), "376");
    click("現金");

    EXPECT_THAT(stored(outp::table, {outp::taxrate, outp::amount, outp::tax, outp::tamount, outp::curtype, outp::recpno,
                                     outp::cashpay}),
                ElementsAre("7.5|350|26|376|USD|AB00000001|376"));
    // The lines' 7.5 and 18.75 round to 8 and 19; the first gives back the one that the slip's tax has less.
    EXPECT_THAT(stored(opitem::table, {opitem::goodno, opitem::taxrate, opitem::taxamt}),
                ElementsAre("A|7.5|7", "B|7.5|19"));
    EXPECT_THAT(stored(cashin::table, {cashin::curtype, cashin::totpay}), ElementsAre("USD|376"));
    const Printed& invoice = printed.last();
    EXPECT_EQ(invoice.variable("nTax").toDecimal(), 26);
    EXPECT_EQ(invoice.variable("nTamount").toDecimal(), 376);
    EXPECT_EQ(invoice.variable("cCurtype").toText(), "USD");
    // The amount in words covers the rounded total and ends the same way whatever the currency.
    EXPECT_EQ(invoice.variable("cCapprice").toText(), "參佰柒拾陸圓整");
}

/// The counter prints a sales slip at checkout, and dispatch tickets on its receipt printer after each save.
class TillSlips : public TillFirm {
protected:
    PrintedReports printed;
};

TEST_F(TillSlips, TheCheckoutsSlipRunsTenLinesAPageAndTotalsOnTheLast)
{
    settings().set(param::checkoutOutput, '3');
    open("outputm");
    for (int line = 0; line < 12; ++line)
        enter(line % 2 ? "B" : "A");
    click("現金");

    ASSERT_EQ(printed.size(), 1);
    const Printed& slip = printed.last();
    EXPECT_EQ(slip.layout, "rpoutfmt7");
    EXPECT_EQ(slip.pageCount(), 2);
    const QStringList first = slip.lines(1);
    EXPECT_TRUE(first.join('\n').contains("頁次:1/2"));
    EXPECT_TRUE(first.contains("1|A|棉襪|1|雙|100.00|100"));
    EXPECT_TRUE(first.contains("10|B|圍巾|1|條|250.00|250"));
    // The totals must wait for the last page, or the first would show a sum that leaves lines out.
    EXPECT_FALSE(first.join('\n').contains("合    計"));
    // Six socks and six scarves make 2,100, and 105 of tax.
    const QStringList last = slip.lines(2);
    EXPECT_THAT(last.mid(last.indexOf("11|A|棉襪|1|雙|100.00|100"), 6),
                ElementsAre("11|A|棉襪|1|雙|100.00|100", "12|B|圍巾|1|條|250.00|250", "***以下空白***",
                            "備    註|前檯|合    計|2,100", "付款方式|營 業 稅|105",
                            "NTD  貳仟貳佰零伍圓整|總    計|2,205"));
}

TEST_F(TillSlips, TheTicketAfterTheSaveHasARowForEachGoodsRemarkAndPriceAndWhatWasPaid)
{
    settings().set(param::receiptPrinterName1, "COUNTER");
    settings().set(param::receiptCopies1, " 1");
    settings().set(param::receiptAtCheckout, '1');
    // A time of its own shows that the ticket is stamped from the clock, to the minute: the 9
    // seconds are left off.
    clock::fix(QDateTime(today(), QTime(14, 5, 9)));
    open("outputm");
    enter("A", "B", "A", "A");
    press(Qt::Key_F8);
    enter("3");
    fill("qtyrem", "禮盒");
    click("qtyok");
    // 550 and 27.5 of tax, rounded to 28, paid with 600 in cash.
    press(Qt::Key_F3);
    // The first F3 opened the tender boxes and the second settles. 600 less 578 leaves 22 of
    // change.
    fill("收現金額", "600");
    press(Qt::Key_F3);

    ASSERT_EQ(printed.size(), 1);
    const Printed& ticket = printed.last();
    EXPECT_EQ(ticket.printer, "COUNTER");
    // Stamped with the time of printing; the socks without a remark are one row of two.
    EXPECT_THAT(ticket.lines(),
                ElementsAre("送貨單", "單號|S00001", "日期|2024.05.24 14:05", "收銀|機號", "送貨", "品名|數量|單價",
                            "棉襪|2|100.00", "棉襪 禮盒|1|100.00", "圍巾|1|250.00", "合計|578", "收現|600|找零|22"));
}

// Each ticket must add up by itself: the tenders less the change give the total.
TEST_F(TillSlips, TheTicketNamesEachTenderThatPaidTheSaleSoThatItAddsUpToTheTotal)
{
    settings().set(param::receiptPrinterName1, "COUNTER");
    settings().set(param::receiptCopies1, " 1");
    settings().set(param::receiptAtCheckout, '1');
    // Two-part sales carry their tax in the price, so the totals are the goods' prices.
    settings().set(param::defaultTaxKind, '1');
    open("outputm");
    // F3 opens the tenders and F3 again settles, so the amounts must be filled between the two.
    const auto pay = [&](std::initializer_list<std::pair<const char*, const char*>> tenders) {
        press(Qt::Key_F3);
        for (const auto& [box, amount] : tenders)
            fill(box, amount);
        press(Qt::Key_F3);
    };
    // Cuts off the heading rows, up to and including the one that names the columns, and leaves
    // goods, total and tenders.
    const auto paidLines = [&] {
        const QStringList lines = printed.last().lines();
        return lines.mid(lines.indexOf("品名|數量|單價") + 1);
    };

    // Socks and a scarf, 350: 150 by card, a voucher of 100 and 200 in cash, less 100 of change.
    enter("A", "B");
    // The tenders make 450 against 350, and the 100 too much comes back from the cash.
    pay({{"刷卡金額", "150"}, {"禮券金額", "100"}, {"收現金額", "200"}});
    EXPECT_THAT(paidLines(),
                ElementsAre("棉襪|1|100.00", "圍巾|1|250.00", "合計|350", "刷卡|150", "禮券|100", "收現|200|找零|100"));

    // Each of the other tenders by its name; the cash row stays, as on every ticket.
    enter("B");
    // 10, 20, 30, 40, 50 and 100 make exactly 250, so nothing is left for cash and its row shows 0
    // and 0.
    pay({{"預收金額", "10"},
         {"預付卡額", "20"},
         {"簽帳金額", "30"},
         {"其它1", "40"},
         {"其它2", "50"},
         {"現金折讓", "100"}});
    EXPECT_THAT(paidLines(), ElementsAre("圍巾|1|250.00", "合計|250", "預收|10", "預付卡|20", "簽帳|30", "其它1|40",
                                         "其它2|50", "現金折讓|100", "收現|0|找零|0"));
    // One ticket for each sale, however many tenders paid it.
    EXPECT_EQ(printed.size(), 2);
}

// The probe runs before the slip number and the invoice number are taken, so a silent printer
// costs neither and the same sale can be paid again.
TEST_F(TillInvoices, AnInvoicePrinterThatDoesNotAnswerStopsTheCheckoutBeforeAnyNumberIsTaken)
{
    // Stands in for the serial ports as long as it lives, recording sessions and bytes. With no
    // answer queued, the probe hears nothing.
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::probeInvoicePrinter, true);
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    click("現金");
    ASSERT_EQ(frontName(), "errorhint");
    // A picture heads the hints.
    const auto* picture = frontWidget().findChild<QLabel*>("image1");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    click("quitbtn");
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    // Still blank: no slip number was drawn, and the field below shows that the range has not
    // moved either.
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "");
    EXPECT_EQ(text("nowrecp"), "AB00000000");
    // One session only, the probe's; neither the drawer nor the invoice was sent.
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_EQ(ports.sessions[0].handshake, Handshake::RequestToSend);
    EXPECT_EQ(ports.take(1), QByteArray("\x1b\x40\x10\x04\x01", 5));

    // Ready, it answers 22, and the sale goes through with its first number.
    ports.answers.push_back(QByteArray(1, 22));
    click("現金");
    // The sale that the probe stopped gets the first slip and the first invoice number, as if
    // nothing had been tried before.
    EXPECT_THAT(invoiced(), ElementsAre("S00001|1|AB00000001"));
}

TEST_F(TillInvoices, ADamagedCounterStopsTheInvoicePrinterBeforeTheSlipNumberAndAnyInvoice)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    // Seven digits where the counters hold eight. Such a counter must be refused, not read as 1,
    // or the next invoices could repeat numbers.
    db().execute(Sql("UPDATE recpseq SET nowcount2 = '0000001', nowcount3 = '0000001'"));
    enter("A");
    click("現金");
    // The message names the range from the setting, which is trimmed because it may be stored with
    // blanks around it.
    EXPECT_THAT(messages(), ElementsAre(QString("購買序號 %1 的發票號碼計數「0000001」已損壞,請以調整發票重新設定")
                                            .arg(settings().text(param::invoiceRangeInUse).trimmed())));
    // Not even the drawer's port was opened, so the counter is checked before any device is
    // touched.
    EXPECT_TRUE(ports.sessions.empty());
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
    EXPECT_EQ(focused(), "getkey1");
}

// Follows the exact order of library calls and the text of the rows. Each form must open with the
// company's rows and end in its own cut, also when one sale needs two forms.
TEST_F(TillInvoices, TheLibraryPrinterHeadsEachInvoiceWithTheCompanyAndEndsEachForm)
{
    RecordingSerialPorts ports;
    RecordingInvoicePrinterLibrary library;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoicePrinterModel, '2');
    settings().set(param::invoicePrinterPort, " 3");
    // A port other than the printer's, so that the calls for the drawer and for the invoice can be
    // told apart by number.
    settings().set(param::drawerPort, " 4");
    settings().set(param::companyOnTwoPartInvoice, true);
    db().transaction([] {
        db().update(company::table,
                    {{company::titlename, "帳房商行"},
                     {company::idno, "12345675"},
                     {company::addresss, "台北市中正區忠孝西路一段一百號"},
                     {company::tel1, "02-2345-6789"}},
                    company::titleno == "01");
    });
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    // Four socks and four scarves make 1,400, and 1,470 with tax. Seven goods fit on the first
    // form, so the eighth needs a second.
    for (int line = 0; line < 8; ++line)
        enter(line % 2 ? "B" : "A");
    click("現金");

    // The drawer on its own port first; then two forms of 23 and 15 rows on the printer's.
    const QString row = "P20Prn 3 0 1";
    QStringList expected{"WPOpenPort 4 9600,N,8,1", "P20Open 4", "WPClosePort 4", "WPOpenPort 3 9600,N,8,1"};
    // The first form has 5 rows of company, 3 of heading, 14 for seven goods and 1 that says more
    // follows, which is 23. The second has 5, 3, 2 and 5 of totals, which is 15.
    expected << QStringList(23, row) << "P20CutFom 3 0" << QStringList(15, row) << "P20CutFom 3 0"
             << "WPClosePort 3";
    // The whole list is compared, so a call too many, or one out of order, fails as well.
    EXPECT_EQ(library.calls, expected);
    EXPECT_TRUE(ports.sessions.empty());
    QStringList rows;
    for (const QByteArray& bytes : library.rows)
        rows << big5::decode(bytes);
    // Rows are 24 columns wide and a Chinese character takes two. The address of 15 characters
    // therefore breaks after the twelfth, and shorter rows are filled with blanks.
    const QStringList title{"帳房商行                ", "12345675                ", "台北市中正區忠孝西路一段",
                            "一百號                  ", "02-2345-6789            "};
    EXPECT_EQ(rows.mid(0, 5), title);
    EXPECT_EQ(rows[22], "                *續下頁*");
    EXPECT_EQ(rows.mid(23, 5), title);
    // Only the last form carries the totals, and they cover all eight goods, not just the one
    // printed on it.
    EXPECT_THAT(rows.mid(28),
                ElementsAre("20240524 10:30 機:      ", "統編:         人員:     ", "序:S00001     頁:2/2    ",
                            "圍巾                    ", "$250.00*  1         250T", "合計:          $    1400",
                            "其它收款:      $       0", "應收:          $    1470", "收現:          $    1470",
                            "找零:          $       0"));
    // The sale is filed under its last invoice number, while the remark lists every number it
    // used, each after a slash.
    EXPECT_THAT(stored(outp::table, {outp::recpno, outp::rem}), ElementsAre("AB00000002|/AB00000001/AB00000002"));
}

TEST_F(TillInvoices, TheHistoryListsTheCustomersStoredSalesWithTheirInvoicesButNotTheSaleInHand)
{
    open("outputm");
    click("歷史");
    EXPECT_THAT(messages(), ElementsAre("目前尚無歷史資料"));
    buyRange("AB", "1", "50");
    messages();
    enter("A", "A");
    // The button turns the next entry into the company number instead of a goods code.
    click("統編");
    enter("12345675");
    click("現金");
    // This scarf is rung up but not paid, so it must be missing from the list below.
    enter("B");
    click("歷史");
    ASSERT_EQ(frontName(), "lookoutph");
    // One row for each line sold, not for each sale: the two socks were entered one by one and
    // show the same slip and invoice twice.
    EXPECT_THAT(
        rows({"銷貨單號", "發票號碼", "統一編號", "貨品名稱", "數量", "單價", "小計"}),
        ElementsAre("S00001|AB00000001|12345675|棉襪|1|100.00|100", "S00001|AB00000001|12345675|棉襪|1|100.00|100"));
    // A double click only closes the list. The sale in hand keeps its one line and takes nothing
    // over from the old one.
    doubleClickCell(0, "銷貨單號");
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(text("items"), "1");
}

TEST_F(TillInvoices, WithoutARangeTheSaleWaitsForOneAndAUsedUpRangeIsNoLongerOffered)
{
    open("outputm");
    enter("A");
    click("現金");
    // Without a range the checkout stops before a slip number is drawn or anything is printed, and
    // the goods stay on screen.
    EXPECT_THAT(messages(), ElementsAre("發票資料設定有誤,請重新確認03"));
    EXPECT_EQ(text("items"), "1");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "");
    EXPECT_TRUE(printed.empty());

    // A range of a single number: the first sale both starts it and closes it.
    buyRange("AB", "1", "1");
    messages();
    click("現金");
    EXPECT_THAT(invoiced(), ElementsAre("S00001|1|AB00000001"));
    EXPECT_THAT(stored(recpseq::table, {recpseq::clsmark}), ElementsAre("1"));
    click("發票");
    click("switchbtn");
    // Once the range is closed, no number is left to show as current, and the list to choose from
    // is empty.
    EXPECT_EQ(text("目前發票號碼"), "");
    click("發票購買序號");
    ASSERT_EQ(frontName(), "lookrecpseq");
    EXPECT_THAT(rows({"序號"}), IsEmpty());
}

// The invoice goes out before the save, so a failing save leaves a paper invoice without a stored
// sale. The test checks that storing it later neither prints again nor moves the number.
TEST_F(TillInvoices, APrintedSaleWhoseSaveFailsIsStoredLaterWithItsInvoiceAndPrintedOnce)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    // Opens the customer query, so that the missing pokbtn below shows that the checkout has put
    // it away.
    click("客查");
    breakWritesTo(outp::table);
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_FALSE(isShown("pokbtn"));
    // Reading the port takes its bytes, so the later reading covers only what came after this
    // point.
    EXPECT_TRUE(ports.take(1).contains(big5::encode(u"序:S00001")));
    EXPECT_EQ(text("recpno"), "AB00000001");
    // Paid and printed, it waits to be stored as it is: no line joins it, and the checkout's keys store it without
    // printing it again under the next number.
    for (const char* button : {"退貨", "折扣"})
        EXPECT_FALSE(isEnabled(button)) << button;
    for (const char* button : {"結帳", "現金"})
        EXPECT_TRUE(isEnabled(button)) << button;
    press(Qt::Key_F5);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    enter("B");
    EXPECT_THAT(messages(), ElementsAre("此筆已結帳未存檔,請按結帳存檔或按取消放棄"));
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_TRUE(ports.sessions.size() == 2u);
    EXPECT_EQ(text("items"), "1");

    // Until here each save fails. From here the same sale can be stored without being entered or
    // paid again.
    mendWritesTo(outp::table);
    click("cmdmenu1.savebtn");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::rem, outp::cashpay}),
                ElementsAre("S00001|AB00000001|/AB00000001|105"));
    // Nothing more went to the port: the save stored the sale without a second invoice.
    EXPECT_TRUE(ports.take(1).isEmpty());
    EXPECT_EQ(text("nowrecp"), "AB00000001");
    // Storing the kept sale starts the next one under the next slip number.
    EXPECT_EQ(text("tradeno"), "S00002");
}

// A first form that is surely out and a second in doubt are named apart in the message. Neither
// number may go to another invoice.
TEST_F(TillInvoices, APrinterThatFailsMidSaleLeavesThePrintedNumbersOnTheSaleAndSaysWhichTheyAre)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    // Eight lines are one more than a form holds, which gives the two forms this test needs.
    for (int line = 0; line < 8; ++line)
        enter("A");
    // The second form's own write is refused whole, but its feed went with the first form.
    ports.jamsOn = big5::encode(u"頁:2/2");
    click("現金");
    EXPECT_THAT(
        messages(),
        ElementsAre(
            "發票列印中斷:序列埠 COM1 無法寫入。已印出的發票 AB00000001 請作廢。發票 AB00000002 可能已印出,請檢查並作廢"));
    // The number in doubt is the sale's latest, and the next print counts on from it.
    EXPECT_EQ(text("recpno"), "AB00000002");
    // The port must be closed after a failure too, or the next print could not open it.
    EXPECT_TRUE(ports.sessions.back().closed);
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    // The next checkout prints it again in whole, under new numbers; the first two stay with the sale.
    ports.jamsOn.clear();
    // Both are reset: the pattern that sets off the jam, and the jam that it has already caused.
    ports.jammed = false;
    // Two spoilt forms and two good ones make four numbers. The sale is filed under the last.
    click("現金");
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno, outp::rem}),
                ElementsAre("S00001|AB00000004|/AB00000001/AB00000002/AB00000003/AB00000004"));
}

// Here the first form's write already holds the second form's title. Giving that write up leaves
// both forms in doubt, although only the first was being printed.
TEST_F(TillInvoices,
       APrinterGivenUpInTheFirstFormsWriteNamesTheSecondFormWhoseTitleItHeldAndThePrintAgainGoesOnAfterBoth)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::companyOnTwoPartInvoice, true);
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    for (int line = 0; line < 8; ++line)
        enter("A");
    // Matches the page number of the first form, so the print hangs before a write for the second
    // is sent.
    ports.hangsOn = big5::encode(u"頁:1/2");
    click("現金");
    // While the printer hangs nothing is told yet; Esc ends the wait and brings the message.
    EXPECT_THAT(messages(), IsEmpty());
    press(Qt::Key_Escape);
    EXPECT_THAT(messages(),
                ElementsAre("發票列印中斷:序列埠 COM1 沒有回應。發票 AB00000001、AB00000002 可能已印出,請檢查並作廢"));
    EXPECT_EQ(text("nowrecp"), "AB00000002");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    // The write given up still holds the port until it is released. The pattern is cleared only
    // after that work has ended, and before the next print, which would hang on it again.
    ports.hang.release();
    waitForWorkBeside();
    ports.hangsOn.clear();
    click("現金");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(stored(outp::table, {outp::recpno, outp::rem}),
                ElementsAre("AB00000004|/AB00000001/AB00000002/AB00000003/AB00000004"));
}

// A write cut off inside a form may have left paper behind, so its number is used up. The cases
// run one after the other in one window, and the second counts on from the numbers of the first.
TEST_F(TillInvoices, AFormCutOffHalfWayHasUsedItsNumberSoTheSalePrintedAgainGoesOnFromTheNextOne)
{
    RecordingSerialPorts ports;
    RecordingRawPrinting printers;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    // Each case gives its name, which port it uses, how many lines it sells, the message and the
    // row stored in the end.
    const struct {
        const char* how;
        bool parallel;
        int lines;
        QString told;
        QString stored;
    } cuts[] = {
        // Into the second row of the form's header.
        {"a serial form", false, 1, "發票列印中斷:序列埠 COM1 無法寫入。發票 AB00000001 可能已印出,請檢查並作廢",
         "S00001|AB00000002|/AB00000001/AB00000002"},
        // Into the fourth line of the first of its two forms.
        {"a parallel stream", true, 8, "發票列印中斷:無法寫入平行埠 LPT1。發票 AB00000003 可能已印出,請檢查並作廢",
         "S00002|AB00000005|/AB00000003/AB00000004/AB00000005"},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.how);
        // Changed while the window is open, so the checkout must read the port setting anew for
        // each sale.
        settings().set(param::invoicePrinterOnParallelPort, cut.parallel);
        for (int line = 0; line < cut.lines; ++line)
            enter("A");
        (cut.parallel ? printers.jamsOn : ports.jamsOn) = big5::encode(u"頁:1/");
        ports.jamsAfter = 40;
        printers.jamsAfter = 300;
        click("現金");
        EXPECT_THAT(messages(), ElementsAre(cut.told));
        // The cut sale is not stored yet: no row in the first case, and in the second only the
        // sale of the first.
        EXPECT_EQ(stored(outp::table, {outp::tradeno}).size(), cut.parallel ? 1 : 0);

        ports.jamsOn.clear();
        ports.jammed = false;
        printers.jamsOn.clear();
        click("現金");
        EXPECT_THAT(messages(), IsEmpty());
        // The serial sale spoils 1 and prints 2. The parallel one spoils 3, never reaches its
        // second form, and then prints both anew as 4 and 5.
        EXPECT_EQ(stored(outp::table, {outp::tradeno, outp::recpno, outp::rem}).last(), cut.stored);
    }
}

// The window must stay alive while a port hangs: its clock ticks, entries wait their turn, and Esc
// ends the print with the words for that port.
TEST_F(TillInvoices, APrinterThatStopsAnsweringLeavesTheTillTickingUntilThePrintIsGivenUpWithThePortsWords)
{
    // Stretched so far that the deadline cannot end the hang first; only Esc does.
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(5s); // the port's five seconds
    // The scale is shared by all tests, so the guard puts it back even when an ASSERT leaves this
    // one early.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    TicksDuringWait ticks(ports.hang);
    // The ticks are watched on the window that is in front now, so this must come before the
    // checkout starts.
    run([&] { ticks.watch(front()); });
    ports.hangsOn = big5::encode(u"序:S00001");
    click("現金");

    // A line rung up meanwhile waits for the printer, and then joins the sale that it did not print.
    enter("B");
    EXPECT_EQ(text("items"), "1");
    EXPECT_THAT(messages(), IsEmpty());
    // The first function lets waiting events run, and the second presses Esc once the ticks have
    // been seen.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    EXPECT_EQ(text("items"), "2");
    // Its one write was under way, and may have printed the invoice.
    EXPECT_THAT(messages(), ElementsAre("發票列印中斷:序列埠 COM1 沒有回應。發票 AB00000001 可能已印出,請檢查並作廢"));
    EXPECT_EQ(text("recpno"), "AB00000001");
    // The number is taken although nothing is stored, because the invoice may be on paper.
    EXPECT_EQ(text("nowrecp"), "AB00000001");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    // Only after the release and the wait are both sessions finished, so the closed flags mean
    // something only from here on.
    ports.hang.release();
    waitForWorkBeside();
    ASSERT_EQ(ports.sessions.size(), 2u) << "the drawer's and the printer's";
    EXPECT_TRUE(ports.sessions[0].closed && ports.sessions[1].closed);
}

// Giving a write up does not stop it: the printer may still finish the form. The test counts forms
// against numbers to see that none was printed without one.
TEST_F(TillInvoices, AnInvoiceGivenUpThatThePrinterPrintsLateHasItsNumberSoThatEveryFormPrintedHasOne)
{
    besideDeadlineScale = 0.1; // the port's five seconds end after half of one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    for (int line = 0; line < 8; ++line)
        enter("A");
    ports.hangsOn = big5::encode(u"頁:2/2");
    // Once released, the write given up goes through instead of failing, which puts the second
    // form on paper late.
    ports.answersLate = true;
    click("現金");
    QStringList told;
    // Each reading takes the messages, so the loop gathers them until the deadline, half a second
    // here, has brought one.
    ASSERT_TRUE(waitUntil([&] {
        told << messages();
        return !told.isEmpty();
    }));
    EXPECT_THAT(
        told,
        ElementsAre(
            "發票列印中斷:序列埠 COM1 沒有回應。已印出的發票 AB00000001 請作廢。發票 AB00000002 可能已印出,請檢查並作廢"));

    // The printer prints the second invoice after all, and the next checkout prints both again.
    ports.hang.release();
    waitForWorkBeside();
    ports.hangsOn.clear();
    click("現金");
    EXPECT_THAT(messages(), IsEmpty());
    // Two forms from the print given up and two from the next one make four cuts, one for each of
    // the four numbers below.
    EXPECT_EQ(ports.take(1).count(QByteArray("\x1b\x6f\x0c", 3)), 4) << "forms cut";
    EXPECT_THAT(stored(outp::table, {outp::recpno, outp::rem}),
                ElementsAre("AB00000004|/AB00000001/AB00000002/AB00000003/AB00000004"));
    EXPECT_EQ(text("nowrecp"), "AB00000004");
}

// While a print hangs, a scan must be kept but a checkout key must not, or the sale would be paid
// again as soon as the first print is given up.
TEST_F(TillInvoices, ACheckoutPressedAgainWhileThePrinterHangsIsDroppedOnceItIsGivenUpAndAScanMeanwhileJoinsTheSale)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    // Its own port lets the sessions of the drawer be counted apart from those of the invoice.
    settings().set(param::drawerPort, " 2");
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    ports.hangsOn = big5::encode(u"序:S00001");
    click("現金");
    // This second press, the two keys and the drawer button all fall into the wait and are
    // dropped; the scan after them is kept.
    click("現金");
    press(Qt::Key_F5);
    press(Qt::Key_F3);
    click("錢櫃");
    enter("B");
    press(Qt::Key_Escape);
    EXPECT_THAT(messages(), ElementsAre("發票列印中斷:序列埠 COM1 沒有回應。發票 AB00000001 可能已印出,請檢查並作廢"));
    EXPECT_EQ(text("items"), "2");
    EXPECT_EQ(ports.sessionsOn(2).size(), 1u) << "the drawer kicked once";
    EXPECT_EQ(ports.sessionsOn(1).size(), 1u) << "the invoice sent once";
    EXPECT_EQ(text("nowrecp"), "AB00000001");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    // Pressed once the stop was told, the key checks out: the printer's port refuses while the write given up still
    // holds it, and takes the invoice once it is let go.
    press(Qt::Key_F5);
    EXPECT_THAT(messages(), ElementsAre("發票列印中斷:序列埠 COM1 無法開啟:使用中"));
    ports.hang.release();
    waitForWorkBeside();
    ports.hangsOn.clear();
    press(Qt::Key_F5);
    EXPECT_THAT(messages(), IsEmpty());
    // The attempt refused at opening took no number, so the good print is the second invoice, not
    // the third.
    EXPECT_THAT(stored(outp::table, {outp::recpno, outp::rem}), ElementsAre("AB00000002|/AB00000001/AB00000002"));
    // Each of the three checkouts opened the drawer before it turned to the printer: the one given
    // up, the one refused and the one that went through.
    EXPECT_EQ(ports.sessionsOn(2).size(), 3u);
}

// The library cannot serve a second port while a call hangs in it. The drawer's job therefore
// waits, and either gets its turn after the print has closed its port, or gives up at its own
// deadline and is not run later.
TEST_F(TillInvoices, TheLibraryTakesOneCallerAtATimeSoTheDrawerWaitsForAPrintGivenUpInItWithinItsOwnDeadline)
{
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoicePrinterModel, '2');
    settings().set(param::invoicePrinterPort, " 3");
    settings().set(param::drawerPort, " 4");
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    for (const bool inTime : {true, false}) {
        SCOPED_TRACE(inTime ? "the printer answers within the drawer's deadline" : "it does not");
        // At full length the drawer's deadline outlasts the 100 ms that the printer needs. At a
        // tenth it passes while the library is still held.
        besideDeadlineScale = inTime ? 1 : 0.1;
        const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
        // New for each pass, so that its calls start empty, while the same unsaved sale stays on
        // screen for both.
        RecordingInvoicePrinterLibrary library;
        library.hangsOn = big5::encode(u"序:S00001");
        click("現金");
        press(Qt::Key_Escape);
        // Drops the message about the print given up, so that what follows belongs to the drawer
        // alone.
        messages();
        // The print given up still hangs in the library, with its port open there.
        if (inTime) {
            // The printer answers while the drawer's job waits for the library, where it ran into the hung print.
            const std::jthread answers([&library] {
                // The pause gives the click below time to reach the library and wait there. The
                // thread is joined when this block ends, so the release has been made by then.
                QThread::msleep(100);
                library.hang.release();
            });
            click("錢櫃");
            EXPECT_THAT(messages(), IsEmpty());
        } else {
            click("錢櫃");
            QStringList told;
            ASSERT_TRUE(waitUntil([&] {
                told << messages();
                return !told.isEmpty();
            }));
            EXPECT_THAT(told, ElementsAre("發票機程式庫 Wp.Dll 在 COM4 沒有回應"));
            // Released only after the drawer has given up; otherwise it could still get its turn.
            library.hang.release();
        }
        waitForWorkBeside();
        // What comes after the print's own close. The drawer's calls must stand here, since any
        // earlier would mean two callers in the library at once.
        const QStringList afterThePrint = library.calls.mid(library.calls.indexOf("WPClosePort 3") + 1);
        if (inTime)
            EXPECT_THAT(afterThePrint, ElementsAre("WPOpenPort 4 9600,N,8,1", "P20Open 4", "WPClosePort 4"));
        else
            EXPECT_THAT(afterThePrint, IsEmpty());
    }
}

// Here the hang comes before the first byte. No form can have been printed, so no number is taken,
// and an opening that succeeds late must not send the invoice after all.
TEST_F(TillInvoices, AParallelPortPrinterGivenUpWhileItsPortOpensIsSentNothingOnceItAnswers)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoicePrinterOnParallelPort, true);
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    // Both ways of giving up, the deadline and Esc, must end alike; the same unsaved sale serves
    // for both.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "the deadline");
        besideDeadlineScale = escape ? 1 : 0.1; // the port's five seconds end after half of one
        const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
        RecordingRawPrinting printers;
        printers.opensHang = true;
        click("現金");
        if (escape)
            press(Qt::Key_Escape);
        QStringList told;
        ASSERT_TRUE(waitUntil([&] {
            told << messages();
            return !told.isEmpty();
        }));
        // The message names no invoice to void, since none was sent.
        EXPECT_THAT(told, ElementsAre("發票列印中斷:平行埠 LPT1 沒有回應"));
        EXPECT_EQ(text("nowrecp"), "AB00000000");

        printers.hang.release();
        waitForWorkBeside();
        // Lets what is still waiting for the window run once, so that a late print or message
        // would show up before the checks below.
        run([] {});
        EXPECT_TRUE(printers.parallelPortJobs.empty()) << "the printer answered at last, and got no invoice";
        EXPECT_THAT(messages(), IsEmpty());
    }
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());
}

// A probe that hangs is told in the port's words alone, without the notice of a broken print, as
// no print had begun.
TEST_F(TillInvoices, AProbeThatHangsIsEndedByItsDeadlineBeforeAnyNumberIsTaken)
{
    besideDeadlineScale = 0.1;
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::probeInvoicePrinter, true);
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    // Matches the bytes of the probe, so the hang comes before any invoice data.
    ports.hangsOn = QByteArray("\x10\x04\x01", 3);
    click("現金");
    QStringList told;
    ASSERT_TRUE(waitUntil([&] {
        told << messages();
        return !told.isEmpty();
    }));
    EXPECT_THAT(told, ElementsAre("序列埠 COM1 沒有回應"));
    EXPECT_EQ(frontName(), "outputm");
    EXPECT_EQ(db().first(stseqno::table)[stseqno::outseqno], "");
    EXPECT_EQ(text("nowrecp"), "AB00000000");

    ports.hang.release();
    waitForWorkBeside();
    // One session, the probe's own, and it is closed in the end although the checkout had long
    // moved on.
    ASSERT_EQ(ports.sessions.size(), 1u);
    EXPECT_TRUE(ports.sessions[0].closed);
}

// The library prints row by row. When it hangs in the second form, the first is known to be out
// and the second is in doubt, and the message keeps them apart.
TEST_F(TillInvoices, EscapeGivesUpAPrinterThatHangsMidSaleNamingTheInvoicesThatWentAndItsPortStillCloses)
{
    RecordingInvoicePrinterLibrary library;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::invoicePrinterModel, '2');
    settings().set(param::invoicePrinterPort, " 3");
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    for (int line = 0; line < 8; ++line)
        enter("A");
    library.hangsOn = big5::encode(u"頁:2/2");
    click("現金");
    EXPECT_THAT(messages(), IsEmpty());
    press(Qt::Key_Escape);
    // The second invoice's first rows had gone to the library.
    EXPECT_THAT(
        messages(),
        ElementsAre(
            "發票列印中斷:發票機程式庫 Wp.Dll 在 COM3 沒有回應。已印出的發票 AB00000001 請作廢。發票 AB00000002 可能已印出,請檢查並作廢"));
    EXPECT_EQ(text("recpno"), "AB00000002");
    EXPECT_THAT(stored(outp::table, {outp::tradeno}), IsEmpty());

    library.hang.release();
    waitForWorkBeside();
    // The close comes from the print given up: once its hanging call returns, it still ends its
    // work, or the port would stay open.
    EXPECT_EQ(library.calls.last(), "WPClosePort 3");
    // The numbers stay with the sale, which is not dropped unasked.
    willAnswer(Answer::No);
    // F10 would drop the sale, but it holds numbers that may be on paper. The question lists them,
    // and No keeps the sale.
    press(Qt::Key_F10);
    EXPECT_THAT(messages(), ElementsAre("此筆已結帳未存檔,放棄後請將發票 AB00000001、AB00000002 作廢,是否放棄"));
}

// Once the last form is out, the sale is good whatever the port does. A close that hangs must not
// undo the save or stop the till, so it is told as a notice and not as a message.
TEST_F(TillInvoices, APrinterWhoseCloseHangsAfterTheLastFormLeavesTheSaleStoredAndTellsTheCloseAsANotice)
{
    settings().set(param::checkoutOutput, '2');
    settings().set(param::drawerPort, " 2");
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    const struct {
        bool library;
        bool escape;
        QString told;
    } cases[] = {
        {false, false, "序列埠 COM1 沒有回應"},
        {false, true, "序列埠 COM1 沒有回應"},
        {true, false, "發票機程式庫 Wp.Dll 在 COM1 沒有回應"},
        {true, true, "發票機程式庫 Wp.Dll 在 COM1 沒有回應"},
    };
    QStringList sales;
    for (const auto& [library, escape, told] : cases) {
        SCOPED_TRACE(std::string(library ? "the library, " : "the serial port, ") + (escape ? "Esc" : "the deadline"));
        // Model 2 goes through the library and model 0 through the serial port, which also decides
        // the wording of the notice.
        settings().set(param::invoicePrinterModel, library ? '2' : '0');
        besideDeadlineScale = escape ? 1 : 0.1; // the port's five seconds end after half of one
        const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
        RecordingSerialPorts ports;
        RecordingInvoicePrinterLibrary printerLibrary;
        ports.closeHangsOn = 1;
        printerLibrary.closeHangsOn = 1;
        enter("A");
        click("現金");
        // Its one form has come back: the sale is stored under its number while the port closes behind the till.
        const QString number = QString("AB%1").arg(sales.size() + 1, 8, 10, QChar(u'0'));
        // The size is read before the row is added, so the first pass expects
        // "S00001|AB00000001|/AB00000001" and the list grows by one each time.
        sales << QString("S%1|%2|/%2").arg(sales.size() + 1, 5, 10, QChar(u'0')).arg(number);
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_EQ(stored(outp::table, {outp::tradeno, outp::recpno, outp::rem}), sales);
        EXPECT_EQ(text("nowrecp"), number);
        if (escape) {
            // The drawer opened meanwhile waits for the close, which Esc gives up; the library's drawer then waits for
            // the close given up to let the library go, which it does once the printer answers at last.
            click("錢櫃");
            // Keeps both hangs until Hang::hanging has fallen to 0, or for ten seconds at most,
            // and then releases them. It is joined when the block ends.
            const std::jthread answers([&] {
                for (const QDeadlineTimer limit(10'000); Hang::hanging > 0 && !limit.hasExpired();)
                    QThread::msleep(5);
                ports.hang.release();
                printerLibrary.hang.release();
            });
            press(Qt::Key_Escape);
        }
        QStringList noticed;
        // Gathers notices until the expected one is among them, since others may come as well.
        ASSERT_TRUE(waitUntil([&] {
            noticed << notices();
            return noticed.contains(told);
        }));
        EXPECT_THAT(messages(), IsEmpty());
        // Needed where the deadline ended the wait, as nothing has been released there yet.
        // Without it the work waited for below would not end.
        ports.hang.release();
        printerLibrary.hang.release();
        waitForWorkBeside();
        if (library) {
            EXPECT_TRUE(printerLibrary.calls.contains("WPClosePort 1"));
            // The checkout opens the drawer once, and the button adds a second time in the passes
            // with Esc.
            EXPECT_EQ(printerLibrary.calls.count("P20Open 2"), escape ? 2 : 1);
        } else {
            EXPECT_TRUE(ports.sessionsOn(1).back().closed);
            EXPECT_EQ(ports.sessionsOn(2).size(), escape ? 2u : 1u);
        }
    }
    // The next sale goes out under the next number.
    RecordingSerialPorts ports;
    settings().set(param::invoicePrinterModel, '0');
    enter("A");
    click("現金");
    // The four passes used 1 to 4, so none of the hanging closes lost or repeated a number.
    EXPECT_EQ(stored(outp::table, {outp::recpno}).last(), "AB00000005");
}

// Whatever stops the checkout, the cashier must be able to scan on: the focus returns to the entry
// box and a scan made during the hang joins the sale. One sale runs through all four stops and
// grows by a line each time.
TEST_F(TillInvoices,
       APrinterOrProbeGivenUpMidCheckoutPutsTheFocusAndWhatWasScannedMeanwhileInTheEntryBoxAsAFailingPrinterDoes)
{
    besideDeadlineScale = 0.1; // the port's five seconds end after half of one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    settings().set(param::checkoutOutput, '2');
    settings().set(param::probeInvoicePrinter, true);
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    const QByteArray firstPage = big5::encode(u"頁:1/1");
    const QByteArray probe("\x10\x04\x01", 3);
    // A printer given up in the middle of its write may have printed the invoice, which takes its number.
    const struct {
        const char* how;
        // Points at the pattern to set, so that one loop can make the port either jam or hang.
        QByteArray RecordingSerialPorts::*stopsOn;
        QByteArray bytes;
        bool escape;
        QStringList told;
    } stops[] = {
        {"the printer jams", &RecordingSerialPorts::jamsOn, firstPage, false, {"發票列印中斷:序列埠 COM1 無法寫入"}},
        {"the printer's deadline passes",
         &RecordingSerialPorts::hangsOn,
         firstPage,
         false,
         {"發票列印中斷:序列埠 COM1 沒有回應。發票 AB00000001 可能已印出,請檢查並作廢"}},
        {"Esc gives the printer up",
         &RecordingSerialPorts::hangsOn,
         firstPage,
         true,
         {"發票列印中斷:序列埠 COM1 沒有回應。發票 AB00000002 可能已印出,請檢查並作廢"}},
        {"Esc gives the probe up", &RecordingSerialPorts::hangsOn, probe, true, {"序列埠 COM1 沒有回應"}},
    };
    // The numbers tell which stops used one: the jam refused the write whole and took none, the
    // deadline then used 1, Esc used 2, and the probe named none.
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.how);
        RecordingSerialPorts ports;
        // One ready answer lets the probe pass, so that the stops meant for the printer get as far
        // as the printer.
        ports.answers.push_back(QByteArray(1, 22));
        ports.*stop.stopsOn = stop.bytes;
        // Takes the focus out of the entry box first, or its return there would prove nothing.
        click("客查");
        ASSERT_EQ(focused(), "pctmno");
        const int items = text("items").toInt();
        click("現金");
        // Scanned while the printer hangs, it waits, and joins the sale once the checkout has stopped.
        enter("B");
        if (stop.escape)
            press(Qt::Key_Escape);
        QStringList told;
        ASSERT_TRUE(waitUntil([&] {
            told << messages();
            return !told.isEmpty();
        }));
        EXPECT_EQ(told, stop.told);
        EXPECT_EQ(focused(), "getkey1");
        EXPECT_EQ(text("items").toInt(), items + 1);
        // The hanging work must end before this pass's ports go away and the next pass sets up its
        // own.
        ports.hang.release();
        waitForWorkBeside();
    }
}

// Five ways lead out of a sale, and each would leave printed invoices that no stored sale knows.
// Each must ask first and name all the numbers, not just the last.
TEST_F(TillInvoices, AKeyThatWouldDropAPaidSaleAsksFirstNamingItsInvoices)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    for (int line = 0; line < 8; ++line)
        enter("A");
    // The print succeeds and the save fails, which leaves the sale paid, numbered and not stored.
    breakWritesTo(outp::table);
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));

    const QString question = "此筆已結帳未存檔,放棄後請將發票 AB00000001、AB00000002 作廢,是否放棄";
    const std::vector<std::pair<QString, std::function<void()>>> drops{
        {"F9", [this] { press(Qt::Key_F9); }},
        {"F10", [this] { press(Qt::Key_F10); }},
        {"取消", [this] { click("cancelbtn"); }},
        {"結束", [this] { click("endbtn"); }},
        {"還原", [this] { click("cmdmenu1.abortbtn"); }},
    };
    for (const auto& [key, drop] : drops) {
        SCOPED_TRACE(key.toStdString());
        // Set before the key is pressed, because the question is answered while the key is still
        // being handled.
        willAnswer(Answer::No);
        drop();
        EXPECT_THAT(messages(), ElementsAre(question));
        EXPECT_EQ(frontName(), "outputm");
        EXPECT_EQ(text("recpno"), "AB00000002");
    }
    willAnswer(Answer::Yes);
    press(Qt::Key_F10);
    EXPECT_THAT(messages(), ElementsAre(question));
    // The dropped sale keeps its slip number used up, and the next one starts without an invoice
    // number.
    EXPECT_EQ(text("tradeno"), "S00002");
    EXPECT_EQ(text("recpno"), "");
}

// The drawer must not open for a sale that failed to save. With ticket mode 2 the save opens it
// after printing, and with output 4 the checkout opens it as well.
TEST_F(TillSlips, TheSaveThatOpensTheDrawerAfterItsTicketDoesSoOnlyOnceStoredAndTheDrawerModeKicksAgain)
{
    RecordingSerialPorts ports;
    settings().set(param::operationLog, true);
    settings().set(param::receiptPrinterName1, "COUNTER");
    settings().set(param::receiptCopies1, " 1");
    settings().set(param::receiptAtCheckout, '2');
    settings().set(param::checkoutOutput, '4');
    open("outputm");
    enter("A");
    // Breaks the cash receipt's table, not the sale's, so a failure in the later part of the save
    // must also hold back ticket and drawer.
    breakWritesTo(cashin::table);
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ports.sessions.empty());

    mendWritesTo(cashin::table);
    click("cmdmenu1.savebtn");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.last().printer, "COUNTER");
    // Stored by the save button, the sale gets only the save's own opening.
    EXPECT_EQ(ports.take(1), QByteArray("\x1b\x70\x00\x19\xfa\x0a\x05\x01", 8));

    // A checkout in the drawer mode opens it after the save's own opening, by which time the next sale is on screen.
    enter("B");
    click("現金");
    EXPECT_EQ(printed.size(), 2);
    EXPECT_EQ(ports.take(1), QByteArray("\x1b\x70\x00\x19\xfa\x0a\x05\x01", 8).repeated(2));
    // The first sale logs one opening and the second logs two. The checkout's own comes when the
    // next sale is already on screen, so it is logged under S00003.
    EXPECT_THAT(textsOf(installation().log.database().select(sysapplog::table, sysapplog::okmark == "錢櫃"),
                        {sysapplog::tradeno, sysapplog::cmdname}),
                ElementsAre("S00001|Shape46", "S00002|Shape46", "S00003|Shape46"));
}

// Without a ticket only the checkout opens the drawer, so the opening has to wait until a later
// key has stored the kept sale, and then happen just once.
TEST_F(TillSlips, AfterAFailedSaveTheCheckoutKeysStoreTheKeptSaleAndOpenTheDrawerOnce)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '4');
    open("outputm");
    enter("A");
    breakWritesTo(cashin::table);
    click("現金");
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    // A scan meant for the next sale is refused aloud and leaves the box empty for the scan after it.
    type("B");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此筆已結帳未存檔,請按結帳存檔或按取消放棄"));
    EXPECT_EQ(text("getkey1"), "");
    EXPECT_EQ(text("items"), "1");

    // Each checkout key stores it as it stands, paid and numbered; the drawer opens once it is stored.
    press(Qt::Key_F5);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    // Two checkouts have failed by now and the drawer has stayed shut through both.
    EXPECT_TRUE(ports.sessions.empty());
    mendWritesTo(cashin::table);
    click("結帳");
    // This key would normally ask for the tenders. The sale is paid already, so it is stored at
    // once and no window opens.
    EXPECT_EQ(frontName(), "outputm");
    // The amount is 100 and 5 of tax, paid once although three keys tried to store it.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::cashpay}), ElementsAre("S00001|105"));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::cashpay}), ElementsAre("C00001|105"));
    EXPECT_EQ(ports.take(1), QByteArray("\x1b\x70\x00\x19\xfa\x0a\x05\x01", 8));
    EXPECT_EQ(text("tradeno"), "S00002");
}

TEST_F(TillInvoices, ARangeSwitchedToAtTheTillServesTheNextSale)
{
    open("outputm");
    buyRange("AB", "1", "50");
    // A range just bought becomes the one in use, so AB, still unused, has to be chosen again by
    // hand.
    buyRange("CD", "101", "150");
    messages();
    EXPECT_EQ(text("nowrecp"), "CD00000100");
    click("發票");
    click("switchbtn");
    ASSERT_EQ(frontName(), "recpseqset");
    EXPECT_EQ(text("目前購買序號"), "V00002");
    click("發票購買序號");
    ASSERT_EQ(frontName(), "lookrecpseq");
    // The first row is V00001, the AB range, which is still offered because none of its numbers
    // has been used.
    doubleClickCell(0, "序號");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("系統參數更新完成"));
    ASSERT_EQ(frontName(), "recpall");
    click("quitbtn");
    // Back at the till the field shows the chosen range at once, one below its first number.
    EXPECT_EQ(text("nowrecp"), "AB00000000");
    enter("A");
    click("現金");
    EXPECT_THAT(invoiced(), ElementsAre("S00001|1|AB00000001"));
}

TEST_F(TillInvoices, ATypedSlipNumberLeftOutTakesNoInvoiceNumber)
{
    // Slip numbers are now typed at the checkout instead of being counted.
    settings().set(param::slipNumbering, '1');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    click("現金");
    ASSERT_EQ(frontName(), "gettradeno");
    // Leaving the box empty must stop the checkout before an invoice is numbered or printed.
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("銷貨單號無法為空白,故不可存檔"));
    EXPECT_EQ(text("nowrecp"), "AB00000000");
    EXPECT_TRUE(printed.empty());

    click("現金");
    enter("X1");
    click("okbtn");
    // The second try gets the first number of the range, so the one left off had taken nothing.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("X1|AB00000001"));
    EXPECT_EQ(printed.last().variable("cTradeno").toText(), "X1");
}

// The receipt number is asked for only in the save, after the invoice has been printed. Leaving it
// out keeps a paid and printed sale waiting, and each later key asks again.
TEST_F(TillInvoices, APrintedSaleWithoutItsTypedReceiptNumberWaitsForItAtTheSave)
{
    RecordingSerialPorts ports;
    settings().set(param::checkoutOutput, '2');
    settings().set(param::receiptNumbering, '1');
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    enter("A");
    click("現金");
    ASSERT_EQ(frontName(), "getcashino");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳序號不可為空白"));
    // The checkout's keys store it as 存檔 does, without paying or printing again.
    press(Qt::Key_F3);
    ASSERT_EQ(frontName(), "getcashino");
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳序號不可為空白"));

    click("cmdmenu1.savebtn");
    ASSERT_EQ(frontName(), "getcashino");
    enter("R1");
    click("okbtn");
    // Still the first number: asking three times did not print another invoice.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::recpno}), ElementsAre("S00001|AB00000001"));
    EXPECT_THAT(stored(cashin::table, {cashin::cashino, cashin::totpay}), ElementsAre("R1|105"));
    // Only the first checkout's two sessions, for the drawer and the invoice, so none of the later
    // keys opened a port.
    EXPECT_EQ(ports.sessions.size(), 2u);
}

TEST_F(TillInvoices, TheInvoiceListShowsAVoidedInvoiceOfTheTillButLeavesItOutOfItsTotals)
{
    open("outputm");
    buyRange("AB", "1", "50");
    messages();
    for (const char* goods : {"A", "B"}) {
        enter(goods);
        click("現金");
    }
    click("作廢");
    alt('A');
    enter("AB00000001");
    // The save asks whether to go on with another; No ends the entry, and the window can be
    // closed.
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    click("cmdmenu1.closebtn");
    click("endbtn");

    open("precp");
    click("prvbtn");
    ASSERT_EQ(printed.last().layout, "rprecp");
    const QString list = printed.last().text();
    // The voided invoice stays on the list with its amounts and the mark at the end, so the run of
    // numbers has no gap.
    EXPECT_TRUE(list.contains("AB00000001|2024.05.24|S00001|C2 大同商號|三聯|100|0|5|105|作廢")) << list.toStdString();
    EXPECT_TRUE(list.contains("AB00000002|2024.05.24|S00002|C2 大同商號|三聯|250|0|13|263")) << list.toStdString();
    // One invoice is counted, the second. Its tax is 5 per cent of 250, 12.5 rounded to 13, and
    // the voided 100 and 5 are left out.
    EXPECT_TRUE(list.contains("總計 1 張|250|0|13|263")) << list.toStdString();
}

} // namespace
} // namespace zf::test
