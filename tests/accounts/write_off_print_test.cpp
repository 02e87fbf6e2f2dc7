/*
 * Checks what the write-off windows print and how the check in chkcashin rebuilds settled amounts.
 * The printing tests store receipts, payments or slips, press the preview button, then read the
 * latest printout from the fixture's PrintedReports: its layout, its rows or its lines of text.
 * The check test spoils stored amounts instead and compares the tables afterwards.
 */
#include "accounts/write_off_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Eq;
using testing::Not;

class WriteOffPrint : public WriteOffTest {
protected:
    PrintedReports printed;
};

TEST_F(WriteOffPrint, TheVoucherListsBothSectionsInWholeNumbersFromItsWindow)
{
    // With two decimals set, the whole numbers expected below can't come from the setting itself.
    settings().set(param::amountDecimals, '2');
    addReturn(salesReturns(), "R1", "C1", 105);
    db().update(outback::table, {{outback::amount, 100}, {outback::otradeno, "S00002"}}, outback::tradeno == "R1");
    WriteOff writeOff = receipt("C00001", 300, {{"S00002", 200}, {"S00001", 100}}, {"R1"});
    // The expected 13 needs rounding by way of cents: 12.496 becomes 12.50 and then 13, where
    // rounding it directly would give 12.
    writeOff.settled[0].set(cashtra::tdis, 12.496_d);
    writeOff.settled[1].set(cashtra::tdis, 12.678_d);
    store(writeOff);
    // This second receipt lowers what S00001 still owes: 300 less 100 less 50 leaves the 150 on
    // the first voucher, which therefore shows the balance as it is now, not as the first receipt
    // left it.
    store(receipt("C00002", 50, {{"S00001", 50}}));

    open("cashin");
    alt('P');
    EXPECT_EQ(frontName(), "pcashin");
    click("prvbtn");
    const Printed& voucher = printed.last();
    EXPECT_EQ(voucher.layout, "rpcashin");
    EXPECT_THAT(voucher.document.unsetNames, IsEmpty());
    EXPECT_THAT(textsOf(voucher.rows,
                        {Field("field01", type::memo), Field("field03", type::memo), Field("field04", type::memo),
                         Field("field05", type::memo), Field("field06", type::memo), Field("field08", type::memo)}),
                ElementsAre("銷貨資料|||||01", "銷貨單號|銷貨金額|未收款金額|本筆折讓金額|沖帳總額(含折讓)|",
                            "S00002|       500|       300|        13|       200|",
                            "S00001|       300|       150|        13|       100|",
                            "合計|       800|       450|        26|       300|", "退貨資料|||||01",
                            "退貨單號|退貨金額|出貨單號|訂單單號||", "R1|       100|S00002|||", "合計|       100||||"));
    // The total adds the printed figures, 13 + 13 = 26; the unrounded discounts come to 25.174 and
    // would give 25.
    EXPECT_EQ(voucher.variable("lnTdis"), Value(Decimal(26)));
    EXPECT_THAT(voucher.text(), HasText("永豐行"));

    fill("fgetkey1", "C00002");
    click("prvbtn");
    // Title, headings, one slip and the total: without a ticked return the second section is left
    // out.
    EXPECT_EQ(printed.last().rows.size(), 4);
    fill("fgetkey1", "");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無資料"));
}

TEST_F(WriteOffPrint, TheVoucherPrintsItsAmountsGroupedAndItsNumbersAsTyped)
{
    const QString slip = sell("C1", 1500);
    addReturn(salesReturns(), "R1", "C1", 1200);
    db().update(outback::table, {{outback::otradeno, "20240001"}}, outback::tradeno == "R1");
    // Cash of 300 and the return of 1,200 together cover the slip's 1,500, so nothing is left
    // unpaid.
    store(receipt("C00001", 300, {{slip, 1500}}, {"R1"}));

    open("cashin");
    alt('P');
    click("prvbtn");
    const QStringList lines = printed.last().lines();
    EXPECT_THAT(lines, Contains(HasText("1,500|0|0|1,500")));
    // The slip number is all digits and has to stay ungrouped, not turn into 20,240,001.
    EXPECT_THAT(lines, Contains(HasText("1,200|20240001")));
    EXPECT_THAT(lines, Contains(HasText("銷貨金額|未收款金額")));
}

// The payment's voucher; a purchase deleted since prints its number and what the line wrote off.
TEST_F(WriteOffPrint, ThePaymentVoucherKeepsTheLineOfAPurchaseDeletedSince)
{
    addPurchase("P1", "V1", 100);
    addPurchase("P2", "V1", 200);
    WriteOff payment = blankWriteOff(payments());
    payment.header.set(cashout::cashino, "D1").set(cashout::supno, "V1").set(cashout::totpay, 250);
    payment.settled.append().set(cashotra::tradeno, "P1").set(cashotra::tpay, 100).set(cashotra::tdis, 10);
    payment.settled.append().set(cashotra::tradeno, "P2").set(cashotra::tpay, 150);
    db().transaction([&] { writeWriteOff(payments(), completed(payment)); });
    // Removed after the payment is stored, so P1 has no date, amount or balance to look up. The
    // total row then takes 200 and 50 from P2 alone, but the written-off 10 and 250 from both
    // lines.
    db().remove(inp::table, inp::tradeno == "P1");

    open("cashout");
    alt('P');
    EXPECT_EQ(frontName(), "pcashout");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpcashout");
    EXPECT_THAT(textsOf(printed.last().rows,
                        {Field("field01", type::memo), Field("field02", type::memo), Field("field03", type::memo),
                         Field("field04", type::memo), Field("field05", type::memo), Field("field06", type::memo)}),
                ElementsAre("進貨資料|||||", "進貨單號|進貨日期|進貨金額|目前未付額|本筆折讓金額|沖帳總額(含折讓)",
                            "P1||||        10|       100", "P2|2024.05.24|       200|        50|         0|       150",
                            "合計||       200|        50|        10|       250"));
    EXPECT_EQ(printed.last().variable("csupname").toText(), "南方紡織");
}

TEST_F(WriteOffPrint, TheCheckRebuildsWhatTheLinesSettledInItsRanges)
{
    addReturn(salesReturns(), "R1", "C1", 100);
    addReturn(salesReturns(), "R2", "C1", 100);
    store(receipt("C00001", 300, {{"S00001", 100}, {"S00002", 200}}, {"R1"}));
    store(receipt("C00002", 50, {{"S00001", 50}}));
    // Spoils the settled amounts of all three slips; the next line marks R2 as settled though no
    // receipt ticks it. The check has to put both right.
    db().update(outp::table, {{outp::moneypay, 999}, {outp::discount, 9}}, Sql("1 = 1"));
    db().update(outback::table, {{outback::paymark, 2}}, outback::tradeno == "R2");

    open("chkcashin");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "S00001");
    EXPECT_EQ(text("pchoice_x1.xendno"), "S00003");
    fill("pchoice_x1.xendno", "S00002");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(notices(), ElementsAre("檢核 銷貨單號S00001", "檢核 銷貨單號S00002", "銷貨單檢核完畢", "銷退單號R1",
                                       "銷退單檢核完畢"));
    // S00001 gets 100 + 50 = 150 from the two receipts; S00003 lies outside the range and keeps
    // its 999 and 9.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::moneypay, outp::discount}),
                ElementsAre("S00001|150|0", "S00002|200|0", "S00003|999|9"));
    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::paymark}), ElementsAre("R1|2", "R2|1"));

    // A failed write names the table, and leaves both as they were.
    db().update(outp::table, {{outp::moneypay, 999}}, Sql("1 = 1"));
    // The flags hold one digit per table, slips first, with 0 for the one that failed. A failure
    // on the returns must undo the slips too, hence 999 in both rounds. Writes are mended within
    // the round so that only one table fails at a time.
    for (const auto& [broken, flags] : {std::pair{&outp::table, "01"}, {&outback::table, "10"}}) {
        breakWritesTo(*broken);
        click("okbtn");
        EXPECT_THAT(messages(), ElementsAre(QString("存檔不成功!請重存!(%1)").arg(flags)));
        mendWritesTo(*broken);
        EXPECT_THAT(stored(outp::table, {outp::moneypay}), Each(Eq("999")));
    }
}

TEST_F(WriteOffPrint, ThePeriodListsTakeTheirBoundsAndOrderByTheStyle)
{
    // D4 falls after the default end date and stays off the lists; V15 has no supplier name, so D5
    // prints a blank one.
    for (const auto& [number, supplier, day] :
         {std::tuple{"D1", "V2", 20}, {"D2", "V1", 20}, {"D3", "V1", 24}, {"D4", "V1", 25}, {"D5", "V15", 21}})
        sample::addRows(cashout::table, {cashout::cashino, cashout::supno, cashout::datadate},
                        {{number, supplier, QDate(2024, 5, day)}});
    open("pdaysis");
    EXPECT_EQ(text("pchoice_x1.xendno"), "2024.05.24");
    const auto listed = [this](const QString& style) {
        click("opkey1/" + style);
        click("prvbtn");
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
        return printed.last().layout + ":" + textsOf(printed.last().rows, {cashout::cashino, sup::supname}).join(",");
    };
    // The day comes first in all four styles. D1 and D2 share 20 May and show the second key:
    // number order puts D1 first, supplier order puts D2 of V1 before D1 of V2.
    EXPECT_EQ(listed("依日小計"), "rpdaysid:D1|北港成衣,D2|南方紡織,D5|,D3|南方紡織");
    EXPECT_EQ(listed("依廠商做小計"), "rpdaysis:D2|南方紡織,D1|北港成衣,D5|,D3|南方紡織");
    EXPECT_EQ(listed("一般"), "rpdaysig:D2|南方紡織,D1|北港成衣,D5|,D3|南方紡織");
    EXPECT_EQ(listed("票據"), "rpdaysick:D1|北港成衣,D2|南方紡織,D5|,D3|南方紡織");

    // With no receipt on file the period starts empty, and an empty list still goes to the layout.
    open("pdayci");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "");
    EXPECT_EQ(text("pchoice_x1.xendno"), "");
    click("prvbtn");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(printed.last().layout, "rpdayci");
    EXPECT_THAT(printed.last().rows, IsEmpty());
    alt('C');

    store(receipt("C00001", 300, {{"S00001", 300}}));
    open("pdayci");
    fill("pchoice_w1.xendno", "C1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpdayci");
    EXPECT_THAT(printed.last().lines(), Contains(HasText("C00001")));
}

TEST_F(WriteOffPrint, TheChequeListsLeaveOutWhatWasPaidOtherwise)
{
    sample::addRows(
        cashin::table,
        {cashin::cashino, cashin::ctmno, cashin::datadate, cashin::cashpay, cashin::checkpay, cashin::checkno},
        {{"C00001", "C1", QDate(2024, 5, 20), 300, 0, ""}, {"C00002", "C1", QDate(2024, 5, 21), 0, 500, "AB0000001"}});
    sample::addRows(
        cashout::table,
        {cashout::cashino, cashout::supno, cashout::datadate, cashout::cashpay, cashout::checkpay, cashout::checkno},
        {{"D00001", "V1", QDate(2024, 5, 20), 0, 700, "QK0000002"}, {"D00002", "V1", QDate(2024, 5, 21), 400, 0, ""}});
    // The cheque is the second receipt but the first payment, so picking rows by position would
    // fail in one of the windows.
    for (const auto& [window, cheque, cash] :
         {std::tuple{"pdayci", "C00002|C1", "C00001"}, {"pdaysis", "D00001|V1", "D00002"}}) {
        SCOPED_TRACE(window);
        open(window);
        click("opkey1/票據");
        click("prvbtn");
        const QStringList lines = printed.last().lines();
        EXPECT_THAT(lines, Contains(HasText(cheque)));
        EXPECT_THAT(lines, Not(Contains(HasText(cash))));
    }
}

TEST_F(WriteOffPrint, TheEnvelopeEditorsChangesReachThePrint)
{
    // Billed to another month, so C2 is missing when the window asks for 11305.
    sell("C2", 10, "11304");
    open("penvelop");
    fill("getkey1", "11305");
    click("prvbtn");
    EXPECT_EQ(frontName(), "penvelopc");
    EXPECT_THAT(rows({"客戶代號", "客戶名稱", "收件者"}), ElementsAre("C1|永豐行|會計部"));
    fillCell(0, "收件者", "王會計");
    press(Qt::Key_Down);
    fillCell(1, "客戶代號", "C9");
    fillCell(1, "客戶名稱", "新客戶");
    press(Qt::Key_Down);
    // A row without a customer number is dropped, so only two envelopes reach the print.
    fillCell(2, "客戶名稱", "沒有代號");
    click("okbtn");
    EXPECT_EQ(printed.last().layout, "rpenvelop");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    EXPECT_THAT(textsOf(printed.last().rows, {ctm::ctmno, ctm::ctmname, Field("attention", type::memo)}),
                ElementsAre("C1|永豐行|王會計", "C9|新客戶|"));

    // Preview opens the editor again; quitting it prints nothing, so the count stays at one.
    click("prvbtn");
    click("quitbtn");
    EXPECT_EQ(printed.size(), 1);
}

} // namespace
} // namespace zf::test
