/*
 * Posts sales returns with the same functions as sales slips, given another member, and then
 * through the window in which a clerk does it. A return mirrors a sale: returned sales and tax are
 * debited and the receivable is credited. The first test calls the functions directly for the memo
 * format. The others work the window by keys and clicks and show how it reacts to a refused save
 * and which slips end up stamped.
 */
#include "ledger/posting/posting.h"
#include "sample/subjects.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

using namespace ledger::posting;
using sample::addRows;

// Two returns of one customer: R01 of 105 on 3 May and R02 of 42 on 24 May. C1 has no receivable
// account of its own here, so the credit goes to 1131-000.
class SalesReturnPosting : public WindowTest {
protected:
    SalesReturnPosting()
    {
        addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C1", "永豐行"}});
        addRows(outback::table,
                {outback::tradeno, outback::tradedate, outback::ctmno, outback::taxmark, outback::amount, outback::tax,
                 outback::tamount, outback::curtype},
                {{"R01", QDate(2024, 5, 3), "C1", 1, 100, 5, 105, "NTD"},
                 {"R02", QDate(2024, 5, 24), "C1", 1, 40, 2, 42, "NTD"}});
    }

    static QStringList memos() { return stored(outbacc2::table, {outbacc2::line_no, outbacc2::memo}); }
};

TEST_F(SalesReturnPosting, AReturnBatchKeepsTheReturnNumbersWidthAndTheRatesPlacesInItsMemos)
{
    Record header{outbacc::table};
    Records documents{outbacc1::table};
    Records lines{outbacc2::table};
    Built built;
    // Const applies to the Batch itself; the records it refers to are still filled by the calls
    // below.
    const Batch batch{header, documents, lines, built};
    const Member& member = salesReturnMember();
    startBatch(member, header);
    // Returns count separately under the letter B and start from template 04.
    EXPECT_EQ(header[outbacc::tranno], "B00001");
    EXPECT_EQ(header[outbacc::modelno], "04");
    header.set(outbacc::bdate, QDate(2024, 5, 1));
    loadDocuments(member, batch);
    tickAll(member, batch);
    // No grouping is chosen in this test, and the lines come out as one voucher for each return.
    buildLines(member, batch);
    EXPECT_THAT(
        textsOf(lines, {outbacc2::line_no, outbacc2::itemno, outbacc2::memo, outbacc2::pricea, outbacc2::priceb}),
        ElementsAre("1|4111-000|永豐行  -R01|100|0", "2|2144-000|永豐行  -R01|5|0", "3|1131-000|永豐行  -R01|0|105",
                    "1|4111-000|永豐行  -R02|40|0", "2|2144-000|永豐行  -R02|2|0", "3|1131-000|永豐行  -R02|0|42"));

    // A rate of 0 counts as 1, written in ten places after the number's own ten.
    settings().set(param::postConvertsCurrency, true);
    // The setting is read during the build, so the lines have to be built again before it shows in
    // the memo.
    buildLines(member, batch);
    EXPECT_EQ(lines[0][outbacc2::memo], "永豐行  -R01       NTD      1.0000");

    // At a rate of 1 the amounts stay as they were, 105 and 42.
    EXPECT_EQ(saveBatch(member, batch), "B00001");
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::acsource}),
                ElementsAre("A13050001|105|銷退轉帳", "A13050002|42|銷退轉帳"));
    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::accno}),
                ElementsAre("R01|A13050001", "R02|A13050002"));
}

// After an unbalanced save the window stops building and loading, either of which would replace
// the lines the clerk has to mend. The lines themselves stay open for typing.
TEST_F(SalesReturnPosting, TheBalanceRefusalLeavesTheActionsDisabledUntilTheLinesAreMended)
{
    open("outbacc");
    EXPECT_FALSE(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    alt('A');
    fill("bdate", "2024.05.01");
    // Ending on 3 May leaves R02 of 24 May out, so one return makes a simple voucher.
    fill("edate", "2024.05.03");
    click("cmdload");
    EXPECT_THAT(rows({"銷退單號", "銷退總額"}, "xbrowse1"), ElementsAre("R01|105"));
    clickCell(0, "選取", "xbrowse1");
    click("cmdbuild");
    // The third line is the credit of 105. At 104 it no longer meets the debits of 100 + 5.
    fillCell(2, "貸方金額", "104", "xbrowse2");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不平衡"));
    EXPECT_EQ(focused(), "accno");
    EXPECT_FALSE(isEnabled("cmdbuild"));
    EXPECT_FALSE(isEnabled("cmdload"));
    // The refusal came before a transfer number was taken.
    EXPECT_EQ(db().first(tseqno::table)[tseqno::outbseqno], "");

    // Mending the line by hand is enough. Typed amounts do not make the build outdated, so the
    // next save goes through without a new one.
    fillCell(2, "貸方金額", "105", "xbrowse2");
    // The answer is prepared first because the question appears while the key press is still being
    // handled.
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::accno}), ElementsAre("R01|A13050001", "R02|"));
}

// The way out of the disabled state when the clerk changes the choice of returns instead of
// mending the lines.
TEST_F(SalesReturnPosting, ATickChangedAfterARefusedSaveOpensTheBuildAgain)
{
    open("outbacc");
    alt('A');
    fill("bdate", "2024.05.01");
    fill("edate", "2024.05.31");
    click("cmdload");
    clickCell(0, "選取", "xbrowse1");
    click("cmdbuild");
    fillCell(2, "貸方金額", "104", "xbrowse2");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("借貸金額不平衡"));
    ASSERT_FALSE(isEnabled("cmdbuild"));

    // The lines are now both unbalanced and outdated. The message is the one about the outdated
    // build, as that check comes first, and it frees both buttons.
    clickCell(1, "選取", "xbrowse1");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("單據選取或傳票產生方式已變更,請重新產生傳票"));
    EXPECT_TRUE(isEnabled("cmdbuild"));
    EXPECT_TRUE(isEnabled("cmdload"));
    EXPECT_EQ(db().first(tseqno::table)[tseqno::outbseqno], "");

    // The new build replaces the typed 104 with the computed 105 and adds the lines of R02, so
    // both returns can be saved.
    click("cmdbuild");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::accno}),
                ElementsAre("R01|A13050001", "R02|A13050002"));
}

// Amount and tax of each return are converted and rounded before they are added, since the two
// returns have different currencies. The merged memo then carries neither currency nor rate.
TEST_F(SalesReturnPosting, AMergedCustomerConvertsEachReturnAtItsOwnRateBeforeTheSums)
{
    settings().set(param::postConvertsCurrency, true);
    db().update(outback::table, {{outback::curtype, "USD"}, {outback::exrate, 30.5_d}}, outback::tradeno == "R01");
    db().update(outback::table, {{outback::curtype, "JPY"}, {outback::exrate, 0.255_d}}, outback::tradeno == "R02");
    open("outbacc");
    alt('A');
    // The end of the range stays on the working date, 24 May, which still takes in R02.
    fill("bdate", "2024.05.01");
    click("cmdload");
    click("cmdall");
    click("trantype/合併客戶");
    click("cmdbuild");
    // R01: 3050 and 152.5 to 153; R02: 10.2 to 10 and 0.51 to 1. The total is their sum, not 105 and 42 converted.
    EXPECT_THAT(rows({"傳票日期", "項次", "科目代號", "摘     要", "借方金額", "貸方金額"}, "xbrowse2"),
                ElementsAre("2024.05.24|1|4111-000|永豐行  -R01|3,060|0", "2024.05.24|2|2144-000|永豐行  -R01|154|0",
                            "2024.05.24|3|1131-000|永豐行  -R01|0|3,214"));
    // The field gives the plain number, whereas the grid writes it with a thousands comma.
    EXPECT_EQ(text("tpricea"), "3214");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::tpricea, acc::tpriceb, acc::memo, acc::acsource}),
                ElementsAre("A13050001|3214|3214|永豐行  -R01|銷退轉帳"));
    // Both returns carry the number of the single voucher, although its memo names R01 alone.
    EXPECT_THAT(stored(outback::table, {outback::tradeno, outback::accno}),
                ElementsAre("R01|A13050001", "R02|A13050001"));
}

} // namespace
} // namespace zf::test
