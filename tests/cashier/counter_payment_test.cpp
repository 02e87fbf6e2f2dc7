/*
 * Tests the desk window that takes a customer's payment and writes it off against open sales
 * slips. Each test enters tenders, spreads them over the slips by hand or with the automatic
 * button, and confirms. It then checks the receipt, its detail rows, the slips and the customer's
 * credit figure, which must change together or not at all.
 */
#include "cashier/desk/desk.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "schema/trade_tables.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

// Sums are easiest to follow from the starting figures: C1 has 300 open on S1 and 400 on S2, and
// each customer's credit figure starts at 1000.
class CounterPayment : public WindowTest {
protected:
    CounterPayment()
    {
        for (const char* customer : {"C1", "C2"})
            db().insert(ctm::table,
                        {{ctm::ctmno, customer}, {ctm::ctmname, "永豐行"}, {ctm::usecredit, Decimal(1000)}});
        // S3 is fully paid, S4 is in a foreign currency and S5 belongs to another customer, so
        // C1's payment must offer only S1 and S2. An empty currency and NTD are treated alike.
        for (const auto& [slip, customer, total, paid, currency] : {std::tuple{"S1", "C1", 300, 0, ""},
                                                                    {"S2", "C1", 500, 100, "NTD"},
                                                                    {"S3", "C1", 200, 200, ""},
                                                                    {"S4", "C1", 200, 0, "USD"},
                                                                    {"S5", "C2", 100, 0, ""}})
            db().insert(outp::table, {{outp::tradeno, slip},
                                      {outp::ctmno, customer},
                                      {outp::tradedate, QDate(2024, 5, 1)},
                                      {outp::amount, Decimal(total)},
                                      {outp::tamount, Decimal(total)},
                                      {outp::moneypay, Decimal(paid)},
                                      {outp::unpay, Decimal(total - paid)},
                                      {outp::curtype, currency}});
    }

    // The payment window is still open when this returns, so the test can go on to fill it in. If
    // the customer is refused, the front window stays `possch`.
    void payFor(const QString& customer)
    {
        open("possch");
        run([&] { takeCounterPayment(front(), customer, "S01"); });
    }

    static QStringList slips()
    {
        return stored(outp::table, {outp::tradeno, outp::moneypay, outp::discount, outp::unpay, outp::clsmark});
    }
    static QStringList receipts()
    {
        return stored(cashin::table, {cashin::cashino, cashin::ctmno, cashin::salesno, cashin::cashpay, cashin::dispay,
                                      cashin::totpay, cashin::tottdis, cashin::tottpay, cashin::remark});
    }
    // Reads the credit field, which falls by the cash, cheque and allowance of each receipt.
    static Decimal owed(const QString& customer) { return db().find(ctm::ctmno, customer)[ctm::usecredit]; }
};

TEST_F(CounterPayment, TheTendersAreSpreadOverTheOpenSlipsAndWrittenOffAsAReceipt)
{
    payFor("C1");
    EXPECT_EQ(front().caption(), "應收沖帳處理視窗");
    EXPECT_THAT(rows({"銷貨單號", "目前未收額", "客戶名稱"}), ElementsAre("S1|300|永豐行", "S2|400|永豐行"));
    EXPECT_EQ(text("未收總計"), "700");
    enter("500", "", "100");
    EXPECT_EQ(text("沖帳總計"), "600");
    click("autobtn");
    // The 600 includes the allowance of 100, which goes to the first slip: S1 takes 300, of which
    // 100 is allowance, and S2 gets the remaining 300.
    EXPECT_THAT(rows({"本筆折讓金額", "沖帳總額(含折讓)"}), ElementsAre("100|300", "0|300"));
    EXPECT_EQ(text("tottdis") + "/" + text("tottpay"), "100/600");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("已完成沖帳！"));
    EXPECT_EQ(frontName(), "possch");
    EXPECT_THAT(receipts(), ElementsAre("C00001|C1|S01|500|100|600|100|600|前台入金沖帳"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::cashino, cashtra::tradeno, cashtra::tpay, cashtra::tdis}),
                ElementsAre("C00001|S1|300|100", "C00001|S2|300|0"));
    // S1 is settled by 200 in money and 100 in allowance, so it is marked Y. S2 had 100 paid and
    // gets 300 more, leaving 100 open and the mark N.
    EXPECT_THAT(slips(), ElementsAre("S1|200|100|0|Y", "S2|400|0|100|N", "S3|200|0|0|", "S4|0|0|200|", "S5|0|0|100|"));
    // The slips it settles are paid today; the others keep their date.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::paydate}),
                ElementsAre("S1|2024-05-24", "S2|2024-05-24", "S3|", "S4|", "S5|"));
    // 1000 less the whole 600, allowance included.
    EXPECT_EQ(owed("C1"), Decimal(400));
}

TEST_F(CounterPayment, AnOverCollectedSlipGivesItsExcessToTheNextSlipAsAnAllowance)
{
    db().insert(outp::table, {{outp::tradeno, "S0"},
                              {outp::ctmno, "C1"},
                              {outp::amount, Decimal(100)},
                              {outp::tamount, Decimal(100)},
                              {outp::moneypay, Decimal(150)},
                              {outp::unpay, Decimal(-50)}});
    payFor("C1");
    EXPECT_THAT(rows({"銷貨單號", "目前未收額"}), ElementsAre("S0|-50", "S1|300", "S2|400"));
    EXPECT_EQ(text("未收總計"), "650");
    enter("200");
    click("autobtn");
    // S0's -50 makes 50 of allowance and 250 to spread; S1 takes both, and the total has run out before S2.
    EXPECT_THAT(rows({"本筆折讓金額", "沖帳總額(含折讓)"}), ElementsAre("-50|-50", "50|250", "0|0"));
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("已完成沖帳！"));
    // The allowances of -50 and 50 cancel out, so the receipt shows the 200 in cash and no
    // allowance.
    EXPECT_THAT(receipts(), ElementsAre("C00001|C1|S01|200|0|200|0|200|前台入金沖帳"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::tradeno, cashtra::tpay, cashtra::tdis}),
                ElementsAre("S0|-50|-50", "S1|250|50"));
    // S1 gets 250, of which 50 is allowance: 200 is paid and 50 stays open. S2 received nothing,
    // so it has no detail row and no mark.
    EXPECT_THAT(slips().mid(0, 3), ElementsAre("S1|200|50|50|N", "S2|100|0|400|", "S3|200|0|0|"));
    EXPECT_EQ(slips().last(), "S0|150|-50|0|Y");
    EXPECT_EQ(owed("C1"), Decimal(800));
}

TEST_F(CounterPayment, TotalsThatDisagreeAreAskedAboutAndANumberOnceTakenStaysUsed)
{
    payFor("C1");
    // Nothing is spread over the slips, so the tender of 50 faces a detail total of 0 and the
    // question appears.
    enter("50");
    willAnswer(Answer::No);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於沖帳明細,是否存檔", "請修改沖帳資料!"));
    EXPECT_EQ(frontName(), "getmoney3");
    willAnswer(Answer::Yes);
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳總計不等於沖帳明細,是否存檔", "已完成沖帳！"));
    // The number is C00002 because the attempt answered with No had already used C00001.
    EXPECT_THAT(receipts(), ElementsAre("C00002|C1|S01|50|0|50|0|0|前台入金沖帳"));
    EXPECT_THAT(stored(cashtra::table, {cashtra::tradeno}), IsEmpty());
    // The credit figure follows the tender of 50, even though no slip was written off.
    EXPECT_EQ(owed("C1"), Decimal(950));

    payFor("C1");
    clickCell(1, "沖帳總額(含折讓)");
    // F4 fills the selected row with its open amount. S2 still shows 400 because the receipt
    // before it touched no slip.
    press(Qt::Key_F4);
    EXPECT_THAT(rows({"銷貨單號", "沖帳總額(含折讓)"}), ElementsAre("S1|0", "S2|400"));
    click("quitbtn");

    payFor(" ");
    EXPECT_THAT(messages(), ElementsAre("客戶代號不可為空白"));
    EXPECT_EQ(frontName(), "possch");
}

TEST_F(CounterPayment, TheChequeGoesWithTheReceiptAtTheAmountOfItsTender)
{
    payFor("C1");
    fill("期票", "300");
    press(Qt::Key_Return);
    click("chequebtn");
    EXPECT_EQ(front().caption(), "應收票據輸入視窗");
    fill("票據號碼", "CK001");
    fill("兌現日期", "2024.06.10");
    // Deliberately differs from the tender of 300, which is the amount that must be stored for the
    // cheque.
    fill("票面金額", "999");
    fill("預計兌現天數", "3");
    press(Qt::Key_Return);
    // The expected date is the cheque's date plus the days typed: 10 June and 3 days give 13 June.
    EXPECT_EQ(text("預估兌現日期"), "2024.06.13");
    click("closebtn");
    click("autobtn");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("已完成沖帳！"));
    EXPECT_THAT(
        stored(cashin::table, {cashin::checkno, cashin::checkpay, cashin::totpay, cashin::paydate, cashin::pcashdate}),
        ElementsAre("CK001|300|300|2024-05-24|2024-06-13"));
}

TEST_F(CounterPayment, ATypedNumberMustBeNewAndAFailedWriteStoresNothing)
{
    settings().set(param::receiptNumbering, '1');
    db().insert(cashin::table, {{cashin::cashino, "R1"}});
    payFor("C2");
    // Without a tender both totals are 0, so no question about them comes before the number is
    // asked for.
    click("autobtn");
    click("okbtn");
    enter("R1");
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    click("quitbtn");
    EXPECT_THAT(messages(), ElementsAre("沖帳序號不可為空白"));

    fill("現金", "100");
    press(Qt::Key_Return);
    click("autobtn");
    // The receipt's detail rows cannot be written, so the receipt, the slip and the credit figure
    // must all stay as they were.
    breakWritesTo(cashtra::table);
    click("okbtn");
    enter("R2");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重新動作！"));
    EXPECT_EQ(frontName(), "possch");
    // Only the receipt inserted at the start is there; R2 left no trace.
    EXPECT_THAT(receipts(), ElementsAre("R1|||0|0|0|0|0|"));
    EXPECT_EQ(slips().last(), "S5|0|0|100|");
    EXPECT_EQ(owed("C2"), Decimal(1000));
}

} // namespace
} // namespace zf::cashier
