/*
 * Drives the payment window by keys, buttons and cells as a clerk would, then compares what is
 * stored. The usual course is to name the supplier, load with scmdbtn3, enter the amounts,
 * allocate with scmdbtn4 and save with F3. An answer has to be queued before the key that raises
 * its question, and each look at messages() covers those since the look before. Purchases read as
 * number, paid, unpaid and close mark. The window shares its fixture with receipts, so some cases
 * run both sides.
 */
#include "accounts/write_off_test.h"

namespace zf::test {
namespace {

using PaymentWindow = WriteOffTest;

TEST_F(PaymentWindow, APaymentSettlesTheMonthsPurchasesAndLeavesTheSupplierAlone)
{
    addPurchase("P1", "V1", 100, "11304");
    addPurchase("P2", "V1", 200);
    addPurchase("P3", "V2", 300);
    addReturn(purchaseReturns(), "B1", "V1", 30);
    // Taken before the payment and compared after its deletion, to show that neither step leaves a
    // trace in the suppliers' prepayments.
    const QStringList suppliers = stored(sup::table, {sup::supno, sup::prepay});

    open("cashout");
    alt('A');
    EXPECT_EQ(text("fgetkey1"), "D00001");
    fill("fgetkey2", "V1");
    // A payment loads the purchases of its own month: P1 of 11304 stays out, where a receipt would
    // take earlier months too.
    fill("getkey4", "11305");
    click("scmdbtn3");
    // Cash 170 and a return of 30 make the 200 that P2 needs.
    enter("170", "", "", "", "30");
    click("scmdbtn4");
    EXPECT_THAT(rows({"進貨單號", "目前未付額", "沖帳總額(含折讓)"}, "xbrowse1"), ElementsAre("P2|200|200"));
    clickCell(0, "是否沖帳", "xbrowse2");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // Documents that no write-off has touched have neither a balance nor a close mark yet.
    const auto purchases = [] { return stored(inp::table, {inp::tradeno, inp::moneypay, inp::unpay, inp::clsmark}); };
    EXPECT_THAT(purchases(), ElementsAre("P1|0|0|", "P2|200|0|Y", "P3|0|0|"));
    EXPECT_THAT(returns(inpback::table), ElementsAre("B1|2|30|0|Y"));

    alt('E');
    fill("fgetkey2", "V2");
    press(Qt::Key_F3);
    // The lines still hold V1's purchase, so the save is refused and the edit has to be quit
    // before the delete.
    EXPECT_THAT(messages(), ElementsAre("廠商代號與明細進貨資料不合,請檢查,或重代進貨資料"));
    alt('U');
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    // P2 is back at its full 200, but with an explicit balance and the mark N, unlike P1 and P3,
    // which were never touched.
    EXPECT_THAT(purchases(), ElementsAre("P1|0|0|", "P2|0|200|N", "P3|0|0|"));
    EXPECT_THAT(returns(inpback::table), ElementsAre("B1|1|0|30|N"));
    EXPECT_EQ(stored(sup::table, {sup::supno, sup::prepay}), suppliers);
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|1200", "C2|0"));
}

// Typed numbers; the cheque's face amount reaches the total; a return unticked in an edit is reopened, and a purchase
// whose line is removed is opened again.
TEST_F(PaymentWindow, ATypedPaymentIsEditedByItsChequeAndAnUntickedReturn)
{
    // Under this scheme the number is typed, hence the refused save below until PAY1 is filled in.
    settings().set(param::paymentNumbering, '1');
    addPurchase("P1", "V1", 100);
    addPurchase("P2", "V1", 200);
    addReturn(purchaseReturns(), "B1", "V1", 30);
    open("cashout");
    alt('A');
    fill("fgetkey2", "V1");
    click("scmdbtn3");
    // The 130 goes down the lines in order: P1 takes its 100, and P2 the 30 left over.
    enter("100", "", "", "", "30");
    click("scmdbtn4");
    EXPECT_THAT(rows({"進貨單號", "沖帳總額(含折讓)"}, "xbrowse1"), ElementsAre("P1|100", "P2|30"));
    clickCell(0, "是否沖帳", "xbrowse2");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("沖帳單號無法為空白,故不可存檔"));
    fill("fgetkey1", "PAY1");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    const auto purchases = [] { return stored(inp::table, {inp::tradeno, inp::moneypay, inp::unpay, inp::clsmark}); };
    EXPECT_THAT(purchases(), ElementsAre("P1|100|0|Y", "P2|30|170|N"));
    EXPECT_THAT(returns(inpback::table), ElementsAre("B1|2|30|0|Y"));

    // A cheque of 70 for the rest of P2, in place of the return; P1 leaves the payment.
    alt('E');
    click("scmdbtn5");
    EXPECT_EQ(frontName(), "cashckot");
    fill("checkpay", "70");
    click("closebtn");
    fill("getkey9", "0");
    fill("getkey5", "0");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("getkey10"), "70");
    fillCell(0, "沖帳總額(含折讓)", "0");
    // The lines now make 100 against a total of 70, which raises the question at the save.
    fillCell(1, "沖帳總額(含折讓)", "100");
    clickCell(0, "是否沖帳", "xbrowse2");
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於實際沖帳總額,是否繼續存檔"));
    // The edit first takes the stored amounts back: P2 returns from 30 to nothing paid, then gets
    // 100 of its 200.
    EXPECT_THAT(purchases(), ElementsAre("P1|0|100|N", "P2|100|100|N"));
    EXPECT_THAT(returns(inpback::table), ElementsAre("B1|1|0|30|N"));
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::checkpay, cashout::backpay, cashout::totpay}),
                ElementsAre("PAY1|70|0|70"));
    // A line set to zero is not stored, which is how P1 leaves the payment.
    EXPECT_THAT(stored(cashotra::table, {cashotra::tradeno, cashotra::tpay}), ElementsAre("P2|100"));
    EXPECT_EQ(db().count(cashotrb::table), 0);
}

TEST_F(PaymentWindow, EachSidesPartyQueryFillsThePartyAndAQuitLeavesIt)
{
    for (const auto& [window, query, criterion, name, code, fullName] :
         {std::tuple{"cashin", "outpcsfmt", "客戶名稱", "大同", "C2", "大同商號"},
          {"cashout", "supssfmt", "廠商名稱", "北港", "V2", "北港成衣"}}) {
        open(window);
        alt('A');
        click("scmdbtn2");
        EXPECT_EQ(frontName(), query);
        // Leaving the query by Escape must not fill in a party.
        press(Qt::Key_Escape);
        EXPECT_EQ(text("fgetkey2"), "") << window;
        click("scmdbtn2");
        fill(criterion, name);
        alt('O');
        press(Qt::Key_Return);
        EXPECT_EQ(frontName(), window);
        EXPECT_EQ(text("fgetkey2"), code);
        EXPECT_EQ(text("getkey3"), fullName);
        EXPECT_EQ(focused(), window == QString("cashin") ? "ctmno" : "supno");
        alt('U');
        alt('C');
    }
}

// Keeping the lines at a second load leaves a receipt's grids where they were, and takes a payment's to their first.
TEST_F(PaymentWindow, KeepingTheLinesAtALoadMovesOnlyAPaymentsGridsToTheirFirstLines)
{
    addPurchase("P1", "V1", 100);
    addPurchase("P2", "V1", 200);
    for (const auto& [window, party, second, kept] :
         {std::tuple{"cashin", "C1", "S00002", "S00002"}, {"cashout", "V1", "P2", "P1"}}) {
        open(window);
        alt('A');
        fill("fgetkey2", party);
        click("scmdbtn3");
        // Makes the second line current, so that a jump to the first can be told from staying put.
        clickCell(1, headings("xbrowse1")[0]);
        EXPECT_EQ(text("xbrowse1.column1"), second) << window;
        willAnswer(Answer::No);
        click("scmdbtn3");
        EXPECT_THAT(messages(), ElementsAre("此沖帳單已有資料,是否刪除重新抓入"));
        EXPECT_EQ(text("xbrowse1.column1"), kept) << window;
        // The focus goes on to the cash field although the load was declined.
        EXPECT_EQ(focused(), "cashpay");
        alt('U');
        alt('C');
    }
}

// Payments know no date numbers: every scheme but the serial one is typed.
TEST_F(PaymentWindow, OnlyTheSerialSchemeNumbersAPayment)
{
    settings().set(param::paymentHead, "X");
    // Scheme '1' is missing here because the typed payment above covers it.
    for (const auto& [scheme, preview, typed] : {std::tuple{'0', "X00001", false}, {'2', "", true}, {'3', "", true}}) {
        settings().set(param::paymentNumbering, scheme);
        open("cashout");
        alt('A');
        EXPECT_EQ(text("fgetkey1"), preview) << scheme;
        EXPECT_EQ(isEditable("fgetkey1"), typed) << scheme;
        alt('U');
        alt('C');
    }
}

} // namespace
} // namespace zf::test
