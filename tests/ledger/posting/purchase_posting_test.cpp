/*
 * Checks how purchases, purchase returns and supplier payments become ledger vouchers. Posting
 * tests drive the real windows by keys, clicks and grid cells, or call the posting functions
 * directly through a held batch; both routes start a batch, set its first date, load and tick
 * documents, build lines and save. A save writes vouchers and their lines, keeps the batch with
 * its documents, and stamps the voucher number on the source document, which keeps that document
 * out of later loads. The sample rows and the settings are the state these steps share, so a test
 * arranges them before the load or build that reads them. The remaining tests cover browsing,
 * printing and the grid of supplier accounts.
 */
#include "ledger/posting/posting.h"
#include "sample/subjects.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

using namespace ledger::posting;
using sample::addRows;

/// Two suppliers, S1 with its own payable and notes accounts; purchases, a return and payments of May 2024, posted
/// by the installed templates 02, 03 and 06.
class PurchasePosting : public WindowTest {
protected:
    PurchasePosting()
    {
        // S2's name is longer than the room a voucher memo gives it: memos cut it to 中興電機 and pad
        // 大華 with four spaces to the same eight columns.
        addRows(sup::table, {sup::supno, sup::supname}, {{"S1", "大華"}, {"S2", "中興電機行有限公司"}});
        // S2 has no row here, so its vouchers show 2131-000 and 2121-000 where those of S1 show
        // the accounts given here.
        addRows(supitem::table, {supitem::supno, supitem::itemno1, supitem::itemno2}, {{"S1", "2131-001", "2121-001"}});
        addRows(items::table, {items::itemno, items::itemname},
                {{"2131-001", "應付帳款-大華"}, {"2121-001", "應付票據-大華"}});
        // P02 stores only its total, with amount and tax at zero, for the tests that work the tax
        // out. P03 already carries a voucher number, so loads pass it over and its number must
        // survive every save.
        addRows(inp::table,
                {inp::tradeno, inp::tradedate, inp::supno, inp::taxmark, inp::amount, inp::tax, inp::tamount,
                 inp::recpno, inp::accno},
                {{"P01", QDate(2024, 5, 3), "S1", 1, 1000, 50, 1050, "CD87654321", ""},
                 {"P02", QDate(2024, 5, 8), "S2", 2, 0, 0, 210, "", ""},
                 {"P03", QDate(2024, 5, 9), "S1", 1, 100, 5, 105, "", "A13050007"}});
        addRows(inpback::table,
                {inpback::tradeno, inpback::tradedate, inpback::supno, inpback::taxmark, inpback::amount, inpback::tax,
                 inpback::tamount, inpback::curtype},
                {{"D01", QDate(2024, 5, 12), "S1", 1, 200, 10, 210, "USD"}});
        // Each total is the sum of the five parts before it, for F01 500 + 1000 + 10 + 40 + 210 =
        // 1760. A payment voucher debits the total and credits the parts, so changed figures must
        // keep this sum or the voucher no longer balances.
        addRows(cashout::table,
                {cashout::cashino, cashout::datadate, cashout::supno, cashout::monthsec, cashout::cashpay,
                 cashout::checkpay, cashout::dispay, cashout::prepay, cashout::backpay, cashout::totpay},
                {{"F01", QDate(2024, 5, 6), "S1", "1305", 500, 1000, 10, 40, 210, 1760},
                 {"F02", QDate(2024, 5, 7), "S1", "1306", 300, 0, 0, 0, 0, 300},
                 {"F03", QDate(2024, 5, 8), "S2", "1305", 0, 700, 0, 0, 0, 700}});
    }

    /// A batch as a window holds it, loaded from the first of May and every row ticked.
    struct Held {
        explicit Held(const Member& member)
            : member(member), header(*member.header), documents(*member.documents), lines(*member.lines)
        {
            // Gives the header its batch number and template number, which the tests read before
            // anything is built.
            startBatch(member, header);
            // The inpacc fields are set on return and payment headers too, so this relies on the
            // three headers sharing bdate and trantype.
            header.set(inpacc::bdate, QDate(2024, 5, 1));
            loadDocuments(member, batch);
            tickAll(member, batch);
        }
        void build(int grouping)
        {
            // Grouping 1 gives each document its own voucher; 3 merges payments of the same
            // supplier and month.
            header.set(inpacc::trantype, grouping);
            buildLines(member, batch);
        }
        // The document number is a parameter because its column differs: tradeno on return lines,
        // cashino on payment lines. The other columns are read through the inpacc2 fields for
        // both.
        QStringList shown(const TextField& number) const
        {
            return textsOf(lines, {inpacc2::line_no, inpacc2::itemno, inpacc2::memo, inpacc2::pricea, inpacc2::priceb,
                                   number, inpacc2::supno});
        }

        const Member& member;
        Record header;
        Records documents;
        Records lines;
        Built built;
        // The batch works on the four members above, not on copies: a date set on the header
        // reaches the load, and built lines appear in shown(). It stands last because members are
        // initialised in declaration order.
        Batch batch{header, documents, lines, built};
    };
};

TEST_F(PurchasePosting, AClerkPostsPurchasesAndAnInsertedLineStaysInItsVoucher)
{
    settings().set(param::postIncludedTax, true);
    open("inpacc");
    alt('A');
    EXPECT_EQ(text("tranno"), "C00001");
    EXPECT_EQ(text("modelno"), "02");
    fill("bdate", "2024.05.01");
    click("cmdload");
    // The two-part purchase's tax is worked back from its total: 210 is 200 and 10.
    EXPECT_THAT(rows({"進貨單號", "廠 商", "未稅金額", "稅 金", "進貨總額"}, "xbrowse1"),
                ElementsAre("P01|大華|1000|50|1050", "P02|中興電機行有限公司|200|10|210"));
    click("cmdall");
    // 1050 + 210; P03 is not in the grid because it already has a voucher number.
    EXPECT_EQ(text("tamountt"), "1260");
    click("cmdbuild");
    // Line numbers start again at 1 for each voucher. The memo ends with the receipt number when
    // the purchase has one, so P02's stops after its own number.
    EXPECT_THAT(rows({"項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("1|5121-000|大華    -P01-CD87654321|1,000|0", "2|1147-000|大華    -P01-CD87654321|50|0",
                            "3|2131-001|大華    -P01-CD87654321|0|1,050", "1|5121-000|中興電機-P02|200|0",
                            "2|1147-000|中興電機-P02|10|0", "3|2131-000|中興電機-P02|0|210"));

    // Ten of the first purchase go to another account on a line inserted after its first.
    clickCell(0, "借方金額", "xbrowse2");
    // The new line goes in below the row clicked just before, so that click decides which voucher
    // it joins.
    click("xbrowse2.scmdbtn1");
    // The account is typed without its dash and shown as 5124-000. The 10 here and the 990 left on
    // the first line still make 1,000, so the voucher stays balanced.
    fillCell(1, "科目代號", "5124000", "xbrowse2");
    fillCell(1, "借方金額", "10", "xbrowse2");
    fillCell(0, "借方金額", "990", "xbrowse2");
    clickCell(2, "借方金額", "xbrowse2");
    // After the insertion the numbers run 1 to 7 across both vouchers, so a line number can no
    // longer tell where the second voucher begins.
    EXPECT_THAT(rows({"項次", "科目代號", "借方金額"}, "xbrowse2"),
                ElementsAre("1|5121-000|990", "2|5124-000|10", "3|1147-000|50", "4|2131-001|0", "5|5121-000|200",
                            "6|1147-000|10", "7|2131-000|0"));
    EXPECT_EQ(text("tpricea"), "1260");

    // The answer has to be queued before F3, because the question comes up while the key is being
    // handled. No leaves the saved batch on screen.
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tpriceb, acc::tradeno, acc::supno, acc::acsource}),
                ElementsAre("A13050001|1050|1050|P01|S1|進貨轉帳", "A13050002|210|210|P02|S2|進貨轉帳"));
    // The inserted line was given neither document nor supplier, yet it is stored with P01 and S1
    // under the first voucher, and the second voucher still starts at P02's first line.
    EXPECT_THAT(stored(acitem::table, {acitem::accno, acitem::itemno, acitem::pricea, acitem::tradeno, acitem::supno}),
                ElementsAre("A13050001|5121-000|990|P01|S1", "A13050001|5124-000|10|P01|S1",
                            "A13050001|1147-000|50|P01|S1", "A13050001|2131-001|0|P01|S1",
                            "A13050002|5121-000|200|P02|S2", "A13050002|1147-000|10|P02|S2",
                            "A13050002|2131-000|0|P02|S2"));
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::accno}),
                ElementsAre("P01|A13050001", "P02|A13050002", "P03|A13050007"));
    EXPECT_FALSE(isEnabled("cmdbuild"));
}

TEST_F(PurchasePosting, AConvertedTotalIsItsRoundedPartsSoAPurchaseThatDoesNotBalanceAsStoredPostsConverted)
{
    // With two decimals, 1.004 and 1.004 each round to 1.00 while their sum 2.008 rounds to 2.01.
    // The parts then make 2.00, one hundredth short of the total.
    settings().set(param::amountDecimals, '2');
    settings().set(param::ledgerDecimals, '2');
    db().update(inp::table,
                {{inp::amount, 1.004_d}, {inp::tax, 1.004_d}, {inp::tamount, 2.008_d}, {inp::curtype, "USD"}},
                inp::tradeno == "P01");
    // Run twice, since the refused batch has to be abandoned and loaded afresh. The end date of 3
    // May keeps P02, dated the 8th, out of the batch.
    const auto loadTickAndBuild = [this] {
        alt('A');
        fill("bdate", "2024.05.01");
        fill("edate", "2024.05.03");
        click("cmdload");
        clickCell(0, "選取", "xbrowse1");
        click("cmdbuild");
    };
    open("inpacc");
    loadTickAndBuild();
    EXPECT_THAT(rows({"進貨單號", "未稅金額", "稅 金", "進貨總額"}, "xbrowse1"), ElementsAre("P01|1.00|1|2.01"));
    EXPECT_THAT(rows({"科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("5121-000|大華    -P01-CD87654321|1.00|0.00", "1147-000|大華    -P01-CD87654321|1.00|0.00",
                            "2131-001|大華    -P01-CD87654321|0.00|2.01"));
    // Debits of 1.00 + 1.00 stand against a credit of 2.01, so the save is refused.
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不平衡"));
    EXPECT_EQ(focused(), "accno");
    // After the refusal the documents can be neither loaded nor built again; saving and abandoning
    // are what remain, hence Alt+U below.
    EXPECT_FALSE(isEnabled("cmdload"));
    EXPECT_FALSE(isEnabled("cmdbuild"));
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("savebtn", "abortbtn"));
    // The balance is checked before a batch number is drawn, so the counter is still blank. Saves
    // that fail at a later step do use up their number.
    EXPECT_EQ(db().first(tseqno::table)[tseqno::inpseqno], "");
    alt('U');

    // Converted at rate 1 (none stored): 1.00 and 1.00, and a total of 2.00 rather than 2.01.
    settings().set(param::postConvertsCurrency, true);
    loadTickAndBuild();
    EXPECT_THAT(rows({"摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("大華    -P01-CD87654321 USD 1.0000|1.00|0.00",
                            "大華    -P01-CD87654321 USD 1.0000|1.00|0.00",
                            "大華    -P01-CD87654321 USD 1.0000|0.00|2.00"));
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // The header takes its memo from the voucher, currency and rate included, and both sides now
    // total 2.
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tpriceb, acc::memo}),
                ElementsAre("A13050001|2|2|大華    -P01-CD87654321 USD 1.0000"));
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::accno}), ElementsAre("P01|A13050001", "P02|", "P03|A13050007"));
}

TEST_F(PurchasePosting, TheInputTaxOfAGoodsLineWinsOverTheTwoPartRule)
{
    // Left on so that both rules apply to P02 and the test shows which one wins.
    settings().set(param::postIncludedTax, true);
    settings().set(param::inputTaxFromGoods, true);
    settings().set(param::inputTaxGoods, "VAT");
    // The sales side's own tax goods are not the purchases'.
    settings().set(param::outputTaxFromGoods, true);
    // P01 has a line of goods A worth 1000, so mixing up the two settings would show at once as a
    // tax of 1000.
    settings().set(param::outputTaxGoods, "A");
    addRows(ipitem::table, {ipitem::tradeno, ipitem::goodno, ipitem::tradeqty, ipitem::saleprice},
            {{"P01", "A", 1, 1000}, {"P01", "VAT", 2, 24}, {"P02", "VAT", 1, 12.5_d}});
    // The load happens inside this constructor, so settings and goods lines have to be in place
    // first.
    Held held(purchaseMember());
    // P01: 2 × 24 = 48 of tax, 1050 − 48 untaxed. P02: 5% of 210 is 11, then its line's 12.5 rounds to 13.
    EXPECT_THAT(textsOf(held.documents, {inpacc1::tradeno, inpacc1::amount, inpacc1::tax, inpacc1::tamount}),
                ElementsAre("P01|1002|48|1050", "P02|197|13|210"));
}

TEST_F(PurchasePosting, AVoucherNumberInUseIsSteppedPastToTheFirstFreeOne)
{
    // Counter at 0005 and 0006, 0007 written by hand: the ledger's one numbering takes the first free number upward.
    addRows(seqno::table, {seqno::seqno}, {{"13050005"}});
    addRows(acc::table, {acc::accno}, {{"A13050006"}, {"A13050007"}});
    settings().set(param::postIncludedTax, true);
    Held held(purchaseMember());
    held.build(1);
    saveBatch(held.member, held.batch);
    // 0006 and 0007 are passed over, so P01 takes 0008 and P02 0009. The counter ends on the last
    // number given, not on 0005 plus two.
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::accno}),
                ElementsAre("P01|A13050008", "P02|A13050009", "P03|A13050007"));
    // The installation's blank counter row stays as it was.
    EXPECT_THAT(stored(seqno::table, {seqno::seqno}), ElementsAre("", "13050009"));
}

TEST_F(PurchasePosting, AReturnWritesItsNumberAtFullWidthBeforeTheRate)
{
    // Conversion is switched on so that the memo carries the currency and the rate, which is the
    // part whose spacing is tested.
    settings().set(param::postConvertsCurrency, true);
    Held held(purchaseReturnMember());
    EXPECT_EQ(held.header[inpbacc::tranno], "D00001");
    EXPECT_EQ(held.header[inpbacc::modelno], "03");
    held.build(1);
    // A return mirrors a purchase: the supplier's account is debited with the 210, and 200 and 10
    // are credited. Number and currency are padded to fixed widths here, where a purchase memo
    // puts single spaces.
    EXPECT_THAT(held.shown(inpbacc2::tradeno),
                ElementsAre("1|2131-001|大華    -D01         USD      1.0000|210|0|D01|S1",
                            "2|5123-000|大華    -D01         USD      1.0000|0|200|D01|S1",
                            "3|1147-000|大華    -D01         USD      1.0000|0|10|D01|S1"));
    EXPECT_EQ(saveBatch(held.member, held.batch), "D00001");
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::acsource}), ElementsAre("A13050001|210|進退轉帳"));
    EXPECT_THAT(stored(inpback::table, {inpback::tradeno, inpback::accno}), ElementsAre("D01|A13050001"));
}

TEST_F(PurchasePosting, PaymentsMergeBySupplierAndMonthAndAFailedSaveChangesNothing)
{
    Held held(paymentMember());
    EXPECT_EQ(held.header[cashoacc::tranno], "F00001");
    // 1760 + 300 + 700, the three ticked payments.
    EXPECT_EQ(held.header[cashoacc::paytot], 2760);
    // The template line is changed after the load and still takes effect, so its remark is read
    // when the lines are built.
    db().update(modeli::table, {{modeli::remark, " 付款 "}}, modeli::modelno == "06" && modeli::line_no == 1);
    held.build(3);
    // The remark is trimmed here too: only receipts keep its ten places.
    EXPECT_THAT(held.shown(cashoac2::cashino),
                ElementsAre("1|2131-001|付款大華    1305-F01|1760|0|F01|S1", "2|1101-000|大華    1305-F01|0|500|F01|S1",
                            "3|2121-001|大華    1305-F01|0|1000|F01|S1", "4|5124-000|大華    1305-F01|0|10|F01|S1",
                            "5|2131-001|大華    1305-F01|0|210|F01|S1", "6|1261-000|大華    1305-F01|0|40|F01|S1",
                            "1|2131-001|付款大華    1306-F02|300|0|F02|S1", "2|1101-000|大華    1306-F02|0|300|F02|S1",
                            "1|2131-000|付款中興電機1305-F03|700|0|F03|S2",
                            "2|2121-000|中興電機1305-F03|0|700|F03|S2"));

    // Makes the save fail partway, when it comes to store the vouchers, so that its other writes
    // have to be undone with it.
    breakWritesTo(acc::table);
    EXPECT_THROW(saveBatch(held.member, held.batch), Error);
    // Writes must work again before the second batch is saved.
    mendWritesTo(acc::table);
    // The payments are still unposted and no trace of the batch is left, so the same three can be
    // loaded again.
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::accno}), ElementsAre("F01|", "F02|", "F03|"));
    EXPECT_EQ(db().count(acitem::table), 0);
    EXPECT_EQ(db().count(cashoacc::table), 0);
    EXPECT_EQ(db().count(cashoac1::table), 0);

    Held again(paymentMember());
    again.build(3);
    // The numbers the failed save took stay taken.
    EXPECT_EQ(saveBatch(again.member, again.batch), "F00002");
    // The first voucher is 0004, so the failed save had drawn a number for each of its three
    // vouchers, and undoing its writes did not give them back.
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tradeno, acc::acsource}),
                ElementsAre("A13050004|1760|F01|付沖轉帳", "A13050005|300|F02|付沖轉帳", "A13050006|700|F03|付沖轉帳"));
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::accno}),
                ElementsAre("F01|A13050004", "F02|A13050005", "F03|A13050006"));
}

TEST_F(PurchasePosting, AClerkPostsTheSuppliersPaymentsOfOneMonthMergedByTheWindow)
{
    open("cashoacc");
    alt('A');
    EXPECT_EQ(text("tranno"), "F00001");
    EXPECT_EQ(text("modelno"), "06");
    fill("bdate", "2024.05.01");
    // The month narrows the load: F02 belongs to 1306 and stays out, and it must still be without
    // a voucher at the end.
    fill("monthsec", "1305");
    click("cmdload");
    EXPECT_THAT(rows({"沖帳序號", "廠 商", "月份", "現  金", "期  票", "折  讓", "沖帳總額", "選取"}, "xbrowse1"),
                ElementsAre("F01|大華|1305|500|1000|10|1760|0", "F03|中興電機行有限公司|1305|0|700|0|700|0"));
    click("cmdall");
    // Sums over the ticked payments: notes 1000 + 700, and 1760 + 700 overall. F01's 40 and 210
    // have no box among these four but are part of the 2460.
    EXPECT_THAT((QStringList{text("cashtot"), text("checktot"), text("distot"), text("paytot")}),
                ElementsAre("500", "1700", "10", "2460"));

    click("trantype/合併廠商+帳款月份");
    click("cmdbuild");
    EXPECT_EQ(text("tpricea"), "2460");
    EXPECT_EQ(text("tpriceb"), "2460");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // The amounts per voucher show the grouping: two suppliers in one month give two vouchers,
    // each under its payment's number.
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::memo, acc::tradeno, acc::supno, acc::acsource}),
                ElementsAre("A13050001|1760|大華    1305-F01|F01|S1|付沖轉帳",
                            "A13050002|700|中興電機1305-F03|F03|S2|付沖轉帳"));
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::accno}),
                ElementsAre("F01|A13050001", "F02|", "F03|A13050002"));
}

TEST_F(PurchasePosting, TypedPaymentsAreRefusedWhenPostedOrInTheBatchAndASaveThatGoesOnStartsTheNextBatch)
{
    // F03 counts as posted from here on, so the load leaves it out and only typing can bring it
    // in.
    db().update(cashout::table, {{cashout::accno, "A13050003"}}, cashout::cashino == "F03");
    db().update(modeli::table, {{modeli::remark, " 付款 "}}, modeli::modelno == "06" && modeli::line_no == 1);
    open("cashoacc");
    alt('A');
    fill("bdate", "2024.05.01");
    click("cmdload");
    EXPECT_THAT(rows({"沖帳序號"}, "xbrowse1"), ElementsAre("F01", "F02"));
    fillCell(1, "沖帳序號", "F03", "xbrowse1");
    // Leaving the cell is what triggers the check of the typed number.
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("此沖帳單已轉過傳票A13050003,請重新輸入"));
    clickCell(0, "選取", "xbrowse1");
    fillCell(1, "沖帳序號", "F01", "xbrowse1");
    press(Qt::Key_Tab);
    EXPECT_THAT(messages(), ElementsAre("此單據已在本批資料中,請重新輸入"));
    // A refused number is cleared together with the rest of its row, while the ticked F01 above
    // keeps its values.
    EXPECT_THAT(rows({"沖帳序號", "沖帳總額", "選取"}, "xbrowse1"), ElementsAre("F01|1760|1", "|0|0"));
    // An accepted number fills in the row from the payment on file, but the row still has to be
    // ticked to count.
    fillCell(1, "沖帳序號", "F02", "xbrowse1");
    clickCell(1, "選取", "xbrowse1");
    EXPECT_THAT(rows({"沖帳序號", "月份", "沖帳總額", "選取"}, "xbrowse1"),
                ElementsAre("F01|1305|1760|1", "F02|1306|300|1"));
    EXPECT_EQ(text("paytot"), "2060");

    // One voucher on the earliest payment: its supplier's own accounts, the remark trimmed and no month.
    click("trantype/合併所有");
    click("cmdbuild");
    // Merging adds like parts: cash is 500 + 300 = 800, while the other credits come from F01
    // alone. They sum to the debit of 2,060.
    EXPECT_THAT(rows({"項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("1|2131-001|付款大華    -F01|2,060|0", "2|1101-000|大華    -F01|0|800",
                            "3|2121-001|大華    -F01|0|1,000", "4|5124-000|大華    -F01|0|10",
                            "5|2131-001|大華    -F01|0|210", "6|1261-000|大華    -F01|0|40"));
    // Yes goes straight on to a new batch, with the next number, an empty grid and loading
    // enabled.
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_EQ(text("tranno"), "F00002");
    EXPECT_TRUE(isEnabled("cmdload"));
    EXPECT_THAT(rows({"沖帳序號"}, "xbrowse1"), testing::IsEmpty());

    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::memo, acc::tradeno, acc::supno, acc::acsource}),
                ElementsAre("A13050001|2060|付款大華    -F01|F01|S1|付沖轉帳"));
    // Both payments are kept with the batch under the one voucher they share, even though the
    // voucher itself names only F01.
    EXPECT_THAT(stored(cashoac1::table, {cashoac1::tranno, cashoac1::cashino, cashoac1::prepay, cashoac1::accno}),
                ElementsAre("F00001|F01|40|A13050001", "F00001|F02|0|A13050001"));
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::accno}),
                ElementsAre("F01|A13050001", "F02|A13050001", "F03|A13050003"));
}

// Each case loads and builds a batch, changes one of its documents through a second workstation,
// then saves and expects that document to be named in the refusal.
TEST_F(PurchasePosting, ASaveRefusesADocumentChangedPostedOrDeletedOnAnotherWorkstationSinceTheLoadAndStoresNothing)
{
    struct Case {
        const Member& member;
        /// None: the document is deleted.
        Database::Assignments meanwhile;
        Sql condition;
        QString reason;
    };
    // The cases share one database and their changes stay, so the order matters: P02 gets its
    // voucher number in the third case and is left out of loads afterwards, so the second has to
    // come before it. The tax case alters P01's tax but not its total, so comparing totals alone
    // would not notice it.
    const std::vector<Case> cases{
        {paymentMember(),
         {{cashout::cashpay, 600}, {cashout::totpay, 1860}},
         cashout::cashino == "F01",
         "沖帳單 F01 已被其他工作站修改,請重新讀入"},
        {purchaseMember(), {{inp::supno, "S1"}}, inp::tradeno == "P02", "進貨單 P02 已被其他工作站修改,請重新讀入"},
        {purchaseMember(),
         {{inp::accno, "A13059999"}},
         inp::tradeno == "P02",
         "進貨單 P02 已在其他工作站轉過傳票 A13059999,請重新讀入"},
        {purchaseMember(), {{inp::tax, 60}}, inp::tradeno == "P01", "進貨單 P01 已被其他工作站修改,請重新讀入"},
        {purchaseReturnMember(), {}, inpback::tradeno == "D01", "進退單 D01 已被其他工作站刪除,請重新讀入"},
        {paymentMember(), {}, cashout::cashino == "F02", "沖帳單 F02 已被其他工作站刪除,請重新讀入"},
    };
    settings().set(param::postIncludedTax, true);
    for (const Case& change : cases) {
        SCOPED_TRACE(change.reason.toStdString());
        Held held(change.member);
        held.build(1);
        // The change falls after the lines are built and before the save, so only a check made
        // during the save can find it.
        if (change.meanwhile.empty())
            otherWorkstation()->remove(*change.member.stored, change.condition);
        else
            otherWorkstation()->update(*change.member.stored, change.meanwhile, change.condition);
        // Caught by hand because the reason is compared as well. The failure line covers a save
        // that returns without refusing.
        try {
            saveBatch(change.member, held.batch);
            ADD_FAILURE() << "saved";
        } catch (const NotSaved& refused) {
            EXPECT_EQ(refused.reason(), change.reason);
        }
        // Counting after each case shows that the refused save left neither voucher nor batch, so
        // the next case starts from empty tables.
        EXPECT_EQ(db().count(acc::table), 0);
        EXPECT_EQ(db().count(*change.member.header), 0);
        EXPECT_EQ(db().count(*change.member.documents), 0);
    }
    // P02 keeps the number the other workstation gave it, and the documents deleted there stay
    // deleted.
    EXPECT_THAT(stored(cashout::table, {cashout::cashino, cashout::accno}), ElementsAre("F01|", "F03|"));
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::accno}), ElementsAre("P01|", "P02|A13059999", "P03|A13050007"));
    EXPECT_EQ(db().count(inpback::table), 0);

    // Loaded again, the batch holds the payments as they are on file, and posts them.
    Held payments(paymentMember());
    payments.build(1);
    // The refused saves took their numbers.
    EXPECT_EQ(saveBatch(payments.member, payments.batch), "F00003");
    // F01 is posted with the 1860 of the first case and F02 is gone, so the new batch was read
    // from the changed rows.
    EXPECT_THAT(stored(cashoac1::table, {cashoac1::cashino, cashoac1::totpay}), ElementsAre("F01|1860", "F03|700"));
    // The batch and the payments must name the same voucher for each payment.
    EXPECT_EQ(stored(cashout::table, {cashout::cashino, cashout::accno}),
              stored(cashoac1::table, {cashoac1::cashino, cashoac1::accno}));
    // Only the prefix is checked, because the running number depends on how many the refused saves
    // used up.
    for (const QString& voucher : stored(cashout::table, {cashout::accno}))
        EXPECT_TRUE(voucher.startsWith("A1305")) << voucher.toStdString();
}

TEST_F(PurchasePosting, ThePaymentBrowseShowsTheMonthAndSortsDatesAsTheyAreShown)
{
    // F00003 has no supplier, which must give an empty name in the browse and not drop the row.
    addRows(cashoacc::table, {cashoacc::tranno, cashoacc::datadate, cashoacc::supno, cashoacc::monthsec},
            {{"F00001", QDate(2024, 5, 3), "S1", "202405"},
             {"F00002", QDate(2023, 12, 1), "S2", "202312"},
             {"F00003", QDate(2024, 1, 15), "", "202401"}});
    settings().set(param::dateStyle, '1');
    open("cashoacc");
    click("browbtn");
    EXPECT_THAT(rows({"轉帳單號", "廠商名稱", "帳款月份"}),
                ElementsAre("F00001|大華|202405", "F00002|中興電機行有限公司|202312", "F00003||202401"));
    // Month first: January of 2024 before May, and December of 2023 last.
    choose("排序欄位", "轉帳日期");
    EXPECT_THAT(rows({"轉帳單號", "轉帳日期"}),
                ElementsAre("F00003|01/15/2024", "F00001|05/03/2024", "F00002|12/01/2023"));
    // The search goes by the text shown in the sorted column: 05 finds 05/03/2024, the middle row.
    // Alt+O then opens that batch in the window.
    fill("速        查", "05");
    alt('O');
    EXPECT_EQ(text("tranno"), "F00001");
}

TEST_F(PurchasePosting, SupplierAccountsAreUndoneAndPrintedByTheirRange)
{
    addRows(supitem::table, {supitem::supno, supitem::itemno1}, {{"S2", "2131-000"}});
    open("supitem");
    alt('E');
    fillCell(0, "應付帳款科目", "2131000");
    // A second row is changed, to a supplier already listed, so that F4 is seen to undo the whole
    // grid and not just the current row.
    fillCell(1, "廠商代號", "S1");
    press(Qt::Key_F4);
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_THAT(rows({"廠商代號", "應付帳款科目"}), ElementsAre("S1|2131-001", "S2|2131-000"));

    // Created before the first preview, so that it receives the reports printed from here on.
    PrintedReports printed;
    click("prnbtn");
    EXPECT_EQ(text("pchoice_w1.xbeginno"), "S1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpsupitem");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    EXPECT_THAT(textsOf(printed.last().rows, {supitem::supno, sup::supname, supitem::itemno1, supitem::itemno2}),
                ElementsAre("S1|大華|2131-001|2121-001", "S2|中興電機行有限公司|2131-000|"));
    // A range that runs backwards is not turned round. The last report with rows had two, so an
    // empty one also shows that this preview did print.
    fill("pchoice_w1.xbeginno", "S2");
    fill("pchoice_w1.xendno", "S1");
    click("prvbtn");
    EXPECT_THAT(printed.last().rows, IsEmpty());
}

TEST_F(PurchasePosting, APaymentBatchPrintsEachOfItsVouchersAsAReportOfItsOwn)
{
    Held held(paymentMember());
    // Grouping 1 turns the three payments into three vouchers, hence three reports below.
    held.build(1);
    ASSERT_EQ(saveBatch(held.member, held.batch), "F00001");
    PrintedReports printed;
    open("cashoacc");
    click("prnbtn");
    EXPECT_EQ(text("getkey1"), "F00001");
    click("prvbtn");
    // Asserted, since the loop indexes three reports and must not run past the end.
    ASSERT_EQ(printed.size(), 3);
    for (int each = 0; each < 3; ++each) {
        const Printed& voucher = printed[each];
        EXPECT_EQ(voucher.layout, "rpaccfmt");
        EXPECT_THAT(voucher.document.unsetNames, IsEmpty());
        // The vouchers have six, two and two lines, yet each report holds ten rows: short ones are
        // filled up to the length of the form.
        EXPECT_EQ(voucher.rows.size(), 10);
        EXPECT_EQ(voucher.variable("nTpricea"), voucher.variable("nTpriceb"));
    }
    EXPECT_EQ(printed[0].variable("cAccno").toText(), "A13050001");
    EXPECT_EQ(printed[2].variable("cAccno").toText(), "A13050003");
    EXPECT_EQ(printed[0].variable("nTpricea").toDecimal(), 1760);
    EXPECT_EQ(printed[0].rows[0].value("itemname").toText(), "應付帳款-大華");
}

TEST_F(PurchasePosting, SupplierAccountsAreKeptInOneGrid)
{
    // Clears the row for S1 so that the entries below start in an empty grid.
    db().execute(Sql("DELETE FROM supitem"));
    open("supitem");
    alt('E');
    enter("S2", "2131001", "");
    // No supplier code: the row is accepted into the grid, but the save passes over it and stores
    // S2 alone. The last, blank row is the one waiting for the next entry.
    enter("", "2121001", "");
    EXPECT_THAT(rows({"廠商代號", "廠商名稱", "應付帳款科目", "應付票據科目"}),
                ElementsAre("S2|中興電機行有限公司|2131-001|", "||2121-001|", "|||"));
    click("savebtn");
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(stored(supitem::table, {supitem::supno, supitem::itemno1, supitem::itemno2}),
                ElementsAre("S2|2131-001|"));
}

} // namespace
} // namespace zf::test
