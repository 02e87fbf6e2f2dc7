/*
 * Follows sales slips on their way into the ledger: a batch gets its number, template and dates,
 * slips are loaded and ticked, voucher lines are built from them, and the save writes the vouchers
 * and stamps the slips. The steps are free functions sharing a Batch, which gives them the header,
 * slip rows, voucher lines and build state. Their order matters, because a save compares the ticks
 * and the grouping with those of the last build. Results are read back as bar-separated texts. Two
 * shorter tests check how transfer and template numbers are drawn.
 */
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger/posting/numbering.h"
#include "ledger/posting/posting.h"
#include "sample/subjects.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using namespace ledger::posting;
using sample::addRows;

// Relies on the counters that FirmTest sets up: the transfer counter starts without a number, so
// the first one drawn is A00001.
class PostingNumbers : public FirmTest {};

// The next number is the counter plus one, moved on past numbers that batches on file already
// carry. With the counter at A00007 and batches A00008 and A00009 stored, 8 and 9 are passed over
// and A00010 comes out.
TEST_F(PostingNumbers, ATransferNumberStepsByOnePastTheBatchesOnFile)
{
    // The caller supplies the letter and the column in which used numbers are looked up; the
    // counter's column is a separate argument.
    const auto number = [](Draw draw) { return batchNumber(tseqno::outpseqno, "A", outpacc::tranno, draw); };
    const auto counter = [] { return db().first(tseqno::table)[tseqno::outpseqno]; };
    EXPECT_EQ(number(Draw::Peek), "A00001");

    db().update(tseqno::table, {{tseqno::outpseqno, "A00007"}}, Sql());
    addRows(outpacc::table, {outpacc::tranno}, {{"A00008"}, {"A00009"}});
    EXPECT_EQ(number(Draw::Peek), "A00010");
    // A peek leaves the counter as it was. A take, below, writes the number it gives back to the
    // counter.
    EXPECT_EQ(counter(), "A00007");
    EXPECT_EQ(number(Draw::Take), "A00010");
    EXPECT_EQ(counter(), "A00010");
    // No batch A00010 was stored, so it is the counter alone that keeps the second take from
    // giving the same number again.
    EXPECT_EQ(number(Draw::Take), "A00011");

    // The letter stored is not read; the serials run round.
    db().update(tseqno::table, {{tseqno::outpseqno, "Z00012"}}, Sql());
    EXPECT_EQ(number(Draw::Take), "A00013");
    EXPECT_EQ(counter(), "A00013");
    db().update(tseqno::table, {{tseqno::outpseqno, "A99999"}}, Sql());
    // 99999 plus one keeps its last five digits, so the serial after A99999 is 00000 and the
    // number does not grow in width.
    EXPECT_EQ(number(Draw::Peek), "A00000");
}

// Template numbers follow the same rule without a letter and in two digits: 01 to 06 are on file,
// so 07 is the first free one.
TEST_F(PostingNumbers, ATemplateNumberPassesOverTheInstalledTemplates)
{
    EXPECT_THAT(stored(model::table, {model::modelno}), ElementsAre("01", "02", "03", "04", "05", "06"));
    EXPECT_EQ(templateNumber(Draw::Peek), "07");
    EXPECT_EQ(templateNumber(Draw::Take), "07");
    EXPECT_EQ(db().first(tseqno::table)[tseqno::modelno], "07");
    // Template 07 was taken but not stored. The step to 08 therefore comes from the counter and
    // not from the template table.
    EXPECT_EQ(templateNumber(Draw::Peek), "08");
}

/// Two customers, C1 with its own receivable account; slips of May 2024.
class SalesPosting : public FirmTest {
protected:
    // Of the five slips three can be posted from 1 May on: S001 of 105, S002 of 210 and S003 of
    // 1050, together 1365. S004 already carries a voucher number and S005 lies in April, so both
    // show what a load leaves out.
    SalesPosting()
    {
        addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"C1", "永豐行"}, {"C2", "大同實業股份有限公司"}});
        // This row is why C1's receivable lines below go to 1131-001, while C2, which has none,
        // stays on the template's 1131-000.
        addRows(ctmitem::table, {ctmitem::ctmno, ctmitem::itemno1, ctmitem::itemno2}, {{"C1", "1131-001", "1121-001"}});
        addRows(outp::table,
                {outp::tradeno, outp::tradedate, outp::ctmno, outp::taxmark, outp::amount, outp::tax, outp::tamount,
                 outp::recpno, outp::accno},
                {{"S001", QDate(2024, 5, 2), "C1", 1, 100, 5, 105, "AB12345678", ""},
                 {"S002", QDate(2024, 5, 20), "C2", 1, 200, 10, 210, "", ""},
                 {"S003", QDate(2024, 5, 24), "C1", 1, 1000, 50, 1050, "", ""},
                 {"S004", QDate(2024, 5, 10), "C2", 1, 40, 2, 42, "", "A13040001"},
                 {"S005", QDate(2024, 4, 30), "C1", 1, 60, 3, 63, "", ""}});
        startBatch(member, header);
        // startBatch sets both ends of the date range to the working date, here 24 May. Without an
        // earlier start the load would miss S001 and S002.
        header.set(outpacc::bdate, QDate(2024, 5, 1));
    }

    // Loads afresh, which drops earlier ticks, edited values and added rows, then ticks exactly
    // the slips named. The order of the names has no effect, because the rows keep the order of
    // the load.
    void loadAndTick(const QStringList& documents)
    {
        loadDocuments(member, batch);
        for (Record& document : batch.documents)
            document.set(outpacc1::tranmark, documents.contains(document[outpacc1::tradeno]));
        // The ticks were set directly on the rows, so the header's totals have to be worked out
        // again here.
        totalTicked(member, batch);
    }
    // Grouping 1 gives a voucher for each slip, 2 one voucher for the whole batch and 3 one for
    // each customer. It is set in the header before the build because the save later checks that
    // it has not changed.
    void build(int grouping)
    {
        batch.header.set(outpacc::trantype, grouping);
        buildLines(member, batch);
    }
    // Shows a line as date, number, account, memo, debit, credit, slip and customer. The
    // receivable line of S001 reads 0524|1|1131-001|永豐行  -S001-AB12345678|105|0|S001|C1.
    QStringList lines() const
    {
        QStringList shown;
        for (const Record& line : batch.lines) {
            shown << QStringList{line[outpacc2::accdate].toString("MMdd"),
                                 QString::number(line[outpacc2::line_no]),
                                 line[outpacc2::itemno],
                                 line[outpacc2::memo],
                                 line[outpacc2::pricea].toString(),
                                 line[outpacc2::priceb].toString(),
                                 line[outpacc2::tradeno],
                                 line[outpacc2::ctmno]}
                         .join('|');
        }
        return shown;
    }
    // An empty second part means that the slip is not posted yet.
    static QStringList slips() { return stored(outp::table, {outp::tradeno, outp::accno}); }
    // The last part tells where a voucher came from: 銷貨轉帳 for sales, as against 銷退轉帳 for returns.
    static QStringList vouchers()
    {
        return stored(acc::table, {acc::accno, acc::accdate, acc::tpricea, acc::tpriceb, acc::memo, acc::tradeno,
                                   acc::ctmno, acc::acsource});
    }
    static QStringList voucherLines()
    {
        return stored(acitem::table,
                      {acitem::accno, acitem::line_no, acitem::itemno, acitem::pricea, acitem::priceb, acitem::ctmno});
    }

    /// A batch as a window holds it.
    struct Held {
        Record header{outpacc::table};
        Records documents{outpacc1::table};
        Records lines{outpacc2::table};
        Built built;
        // The batch refers to the four members above instead of holding copies, so what the
        // posting functions change shows in them. A copied Held would still work on the records of
        // the one it was copied from.
        Batch batch{header, documents, lines, built};
    };

    // The member picks the tables, counter and number letter that the shared posting functions
    // work with; returns pass another one to the same functions.
    const Member& member = salesMember();
    Record header{outpacc::table};
    Records documents{outpacc1::table};
    // The underscore keeps this apart from lines(), which turns the rows into text.
    Records lines_{outpacc2::table};
    Built built;
    Batch batch{header, documents, lines_, built};
};

// S004 is left out for its voucher number and S005 for its date. What remains comes in unticked,
// so nothing is posted without being chosen.
TEST_F(SalesPosting, ALoadTakesTheUnpostedSlipsOfTheRangeUnticked)
{
    EXPECT_EQ(batch.header[outpacc::tranno], "A00001");
    EXPECT_EQ(batch.header[outpacc::modelno], "01");
    loadDocuments(member, batch);
    EXPECT_THAT(textsOf(batch.documents, {outpacc1::tradeno, outpacc1::tranmark}),
                ElementsAre("S001|F", "S002|F", "S003|F"));

    // The header's customer narrows the next load, and that load replaces the rows instead of
    // adding to them.
    batch.header.set(outpacc::ctmno, "C1");
    loadDocuments(member, batch);
    EXPECT_THAT(textsOf(batch.documents, {outpacc1::tradeno}), ElementsAre("S001", "S003"));

    // Ticking all works as a switch: the first call ticks S001 and S003, 105 + 1050 = 1155, and
    // the second clears both again.
    tickAll(member, batch);
    EXPECT_EQ(batch.header[outpacc::tamountt], 1155);
    tickAll(member, batch);
    EXPECT_EQ(batch.header[outpacc::tamountt], 0);
}

// With tax included at 5 percent, a total of 1000 holds 1000 / 21 = 47.62, rounded to 48, and the
// amount is 1000 - 48 = 952. For 1050 the tax is exactly 50. Subtracting the rounded tax makes
// both parts add up to the total again.
TEST_F(SalesPosting, TheTaxOfATwoPartSlipIsWorkedBackAndTheAmountIsWhatTheTotalLeaves)
{
    settings().set(param::postIncludedTax, true);
    db().update(outp::table, {{outp::taxmark, 2}, {outp::tamount, 1000}, {outp::tax, 0}}, outp::tradeno == "S001");
    db().update(outp::table, {{outp::taxmark, 2}, {outp::tamount, 1050}, {outp::tax, 0}}, outp::tradeno == "S002");
    // The number of decimals makes no difference here: even with two, the tax is a whole 48 and
    // not 47.62. S003 has tax mark 1 and keeps the tax stored with it.
    for (const auto& [decimals, first, second] :
         {std::tuple{'0', "952|48|1000", "1000|50|1050"}, {'2', "952|48|1000", "1000|50|1050"}}) {
        settings().set(param::amountDecimals, decimals);
        loadDocuments(member, batch);
        EXPECT_THAT(textsOf(batch.documents, {outpacc1::amount, outpacc1::tax, outpacc1::tamount}),
                    ElementsAre(first, second, "1000|50|1050"));
    }
}

// The goods number from the settings marks a slip line as tax. On S001 that line is 2 x 3.5 = 7,
// which replaces the stored 5, and the amount becomes 105 - 7 = 98, so the total stays at 105.
// S002 and S003 have no such line and keep their own tax.
TEST_F(SalesPosting, TheTaxOfATaxLineReplacesTheSlipsTax)
{
    settings().set(param::outputTaxFromGoods, true);
    settings().set(param::outputTaxGoods, "TAX");
    addRows(opitem::table, {opitem::tradeno, opitem::goodno, opitem::tradeqty, opitem::saleprice},
            {{"S001", "A", 1, 100}, {"S001", "TAX", 2, 3.5_d}});
    loadDocuments(member, batch);
    EXPECT_THAT(textsOf(batch.documents, {outpacc1::tradeno, outpacc1::amount, outpacc1::tax}),
                ElementsAre("S001|98|7", "S002|200|10", "S003|1000|50"));
}

// The template decides accounts, sides and order; the grouping decides which slips are summed into
// one set of lines. Numbering starts again at 1 for each voucher. In Big5 永豐行 takes six bytes and
// is filled up with two spaces, while the long name of C2 is cut after four characters.
TEST_F(SalesPosting, EachGroupingBuildsItsLinesFromTheTemplate)
{
    loadAndTick({"S001", "S002", "S003"});
    build(1);
    // The customer's own receivable account; a name part of eight bytes; the invoice number when there is one.
    EXPECT_THAT(
        lines(),
        ElementsAre("0524|1|1131-001|永豐行  -S001-AB12345678|105|0|S001|C1",
                    "0524|2|4101-000|永豐行  -S001-AB12345678|0|100|S001|C1",
                    "0524|3|2144-000|永豐行  -S001-AB12345678|0|5|S001|C1",
                    "0524|1|1131-000|大同實業-S002|210|0|S002|C2", "0524|2|4101-000|大同實業-S002|0|200|S002|C2",
                    "0524|3|2144-000|大同實業-S002|0|10|S002|C2", "0524|1|1131-001|永豐行  -S003|1050|0|S003|C1",
                    "0524|2|4101-000|永豐行  -S003|0|1000|S003|C1", "0524|3|2144-000|永豐行  -S003|0|50|S003|C1"));
    // 105 + 210 + 1050 = 1365 on both sides.
    EXPECT_EQ(batch.header[outpacc::tpricea], 1365);
    EXPECT_EQ(batch.header[outpacc::tpriceb], 1365);

    // Grouping 2 books everything to the earliest slip's customer; a ticked blank row, undated, is no slip.
    batch.documents.append().set(outpacc1::tranmark, true);
    // C2's 210 goes to C1's receivable account as well, because the earliest slip, S001, gives
    // customer, account and memo. A merged memo leaves out the invoice number, although S001 has
    // one.
    build(2);
    EXPECT_THAT(lines(), ElementsAre("0524|1|1131-001|永豐行  -S001|1365|0|S001|C1",
                                     "0524|2|4101-000|永豐行  -S001|0|1300|S001|C1",
                                     "0524|3|2144-000|永豐行  -S001|0|65|S001|C1"));

    // S001 and S003 merge to 1100 + 55 = 1155 for C1, and S002 stays alone for C2. The ticked
    // blank row is still in the batch and again adds nothing.
    build(3);
    EXPECT_THAT(
        lines(),
        ElementsAre("0524|1|1131-001|永豐行  -S001|1155|0|S001|C1", "0524|2|4101-000|永豐行  -S001|0|1100|S001|C1",
                    "0524|3|2144-000|永豐行  -S001|0|55|S001|C1", "0524|1|1131-000|大同實業-S002|210|0|S002|C2",
                    "0524|2|4101-000|大同實業-S002|0|200|S002|C2", "0524|3|2144-000|大同實業-S002|0|10|S002|C2"));

    // On the slip's own date; a tax of 0 gives no line and uses no number.
    settings().set(param::postOnDocumentDate, true);
    // The fresh load also removes the blank row appended above.
    loadAndTick({"S001"});
    // The amount takes over the 5 of tax, so the two remaining lines still balance at 105.
    batch.documents[0].set(outpacc1::tax, 0).set(outpacc1::amount, 105);
    build(1);
    EXPECT_THAT(lines(), ElementsAre("0502|1|1131-001|永豐行  -S001-AB12345678|105|0|S001|C1",
                                     "0502|2|4101-000|永豐行  -S001-AB12345678|0|105|S001|C1"));
}

// Converting at 30.5 gives 200 to 6100, 10 to 305 and 210 to 6405, so debit and credit agree. The
// memo ends with the currency and the rate in four decimals.
TEST_F(SalesPosting, ConvertedLinesCarryTheRateInTheirMemo)
{
    settings().set(param::postConvertsCurrency, true);
    settings().set(param::amountDecimals, '0');
    db().update(outp::table, {{outp::curtype, "USD"}, {outp::exrate, 30.5_d}}, outp::tradeno == "S002");
    loadAndTick({"S002"});
    build(1);
    EXPECT_THAT(lines(), ElementsAre("0524|1|1131-000|  大同實業-S002USD 30.5000|6405|0|S002|C2",
                                     "0524|2|4101-000|  大同實業-S002USD 30.5000|0|6100|S002|C2",
                                     "0524|3|2144-000|  大同實業-S002USD 30.5000|0|305|S002|C2"));
}

// Numbers are given in the order of the built lines, so S001 gets the first voucher although S003
// is named first. A13050001 is made of the letter, 13 for the year 113, 05 for May and a serial of
// four digits. Each voucher takes its memo, slip and customer from its first line.
TEST_F(SalesPosting, ASaveWritesOneVoucherPerSlipAndStampsTheSlips)
{
    loadAndTick({"S003", "S001"});
    build(1);
    // The blank row that an empty page gives holds no slip, even ticked.
    batch.documents.append().set(outpacc1::tranmark, true);
    // The save returns the transfer number it took, which also ties the stored header, slip rows
    // and lines together.
    EXPECT_EQ(saveBatch(member, batch), "A00001");

    // Republic years: May of 113.
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|105|105|永豐行  -S001-AB12345678|S001|C1|銷貨轉帳",
                                        "A13050002|2024-05-24|1050|1050|永豐行  -S003|S003|C1|銷貨轉帳"));
    EXPECT_THAT(voucherLines(), ElementsAre("A13050001|1|1131-001|105|0|C1", "A13050001|2|4101-000|0|100|C1",
                                            "A13050001|3|2144-000|0|5|C1", "A13050002|1|1131-001|1050|0|C1",
                                            "A13050002|2|4101-000|0|1000|C1", "A13050002|3|2144-000|0|50|C1"));
    // S002 was loaded but not ticked, so it stays open for a later batch. S004 keeps the voucher
    // number it had before.
    EXPECT_THAT(slips(), ElementsAre("S001|A13050001", "S002|", "S003|A13050002", "S004|A13040001", "S005|"));
    EXPECT_THAT(stored(outpacc::table, {outpacc::tranno, outpacc::tamountt, outpacc::tpricea}),
                ElementsAre("A00001|1155|1155"));
    // The batch on file keeps just the slips it posted; neither the unticked S002 nor the blank
    // row is stored.
    EXPECT_THAT(stored(outpacc1::table, {outpacc1::tranno, outpacc1::tradeno, outpacc1::accno}),
                ElementsAre("A00001|S001|A13050001", "A00001|S003|A13050002"));
    // Two vouchers of three lines.
    EXPECT_EQ(db().count(outpacc2::table, outpacc2::tranno == "A00001"), 6);

    // The ledger's books read them: 1100 of sales, and on the sheet the receivables, the tax owed and the profit.
    const QString receivables = db().first(items::table, items::itemno == "1131-000")[items::kindno];
    // The sheet gathers balances by the accounts on file and their kinds, so C1's own account
    // needs a row with the kind of 1131-000 before its 1155 counts among the assets.
    addRows(items::table, {items::itemno, items::itemname, items::kindno},
            {{"1131-001", "應收帳款-永豐", receivables}});
    EXPECT_EQ(ledger::accountLedger({.account = "4101-000", .from = {2024, 5, 1}, .to = {2024, 5, 31}}).credit, 1100);
    const ledger::BalanceSheet sheet =
        *ledger::balanceSheet({.to = {2024, 5, 31}, .stockAccount = "1201-000", .profitAccount = "3219-000"});
    // 1155 of receivables equals 55 of tax owed plus 1100 of profit.
    EXPECT_EQ(sheet.assets, 1155);
    EXPECT_EQ(sheet.liabilities, 55);
    EXPECT_EQ(sheet.equity, 1100);

    // A second load finds only the slip left.
    Held next;
    // The new batch is offered A00002 because the save above took A00001.
    startBatch(member, next.header);
    EXPECT_EQ(next.header[outpacc::tranno], "A00002");
    next.header.set(outpacc::bdate, QDate(2024, 5, 1));
    loadDocuments(member, next.batch);
    EXPECT_THAT(textsOf(next.documents, {outpacc1::tradeno}), ElementsAre("S002"));
}

// Two dates meet here. The fixture started its batch on 24 May, and its vouchers keep that date,
// while the entry date is the working date at the moment of the save, 31 May.
TEST_F(SalesPosting, ABatchIsDatedOnTheWorkingDateAndItsVouchersAreEnteredOnIt)
{
    session().workingDate = QDate(2024, 5, 31);
    Held next;
    startBatch(member, next.header);
    for (const DateField& date : {outpacc::datadate, outpacc::bdate, outpacc::edate})
        EXPECT_EQ(next.header[date], QDate(2024, 5, 31));

    loadAndTick({"S001"});
    build(1);
    saveBatch(member, batch);
    EXPECT_THAT(stored(acc::table, {acc::accdate, acc::indate}), ElementsAre("2024-05-24|2024-05-31"));
    EXPECT_THAT(stored(acitem::table, {acitem::indate}), ElementsAre("2024-05-31", "2024-05-31", "2024-05-31"));
}

// The voucher for C1 names S001 alone, yet S003 has to carry its number too; otherwise the next
// load would offer S003 again and post it twice.
TEST_F(SalesPosting, GroupingTwoAndThreeStampEverySlipOfTheirVoucher)
{
    loadAndTick({"S001", "S002", "S003"});
    build(3);
    saveBatch(member, batch);
    EXPECT_THAT(vouchers(), ElementsAre("A13050001|2024-05-24|1155|1155|永豐行  -S001|S001|C1|銷貨轉帳",
                                        "A13050002|2024-05-24|210|210|大同實業-S002|S002|C2|銷貨轉帳"));
    EXPECT_THAT(slips(), ElementsAre("S001|A13050001", "S002|A13050002", "S003|A13050001", "S004|A13040001", "S005|"));
}

// Voucher numbers follow the customer order as well: 王記 gets the first although its slip S007 was
// loaded after S006.
TEST_F(SalesPosting, CustomersMergedOneVoucherEachComeInTheOrderOfTheirCodes)
{
    // 王 comes before 李 in Big5, after it in Unicode.
    addRows(ctm::table, {ctm::ctmno, ctm::ctmname}, {{"李記", "李記商店"}, {"王記", "王記商行"}});
    addRows(outp::table, {outp::tradeno, outp::tradedate, outp::ctmno, outp::amount, outp::tax, outp::tamount},
            {{"S006", QDate(2024, 5, 3), "李記", 20, 1, 21}, {"S007", QDate(2024, 5, 4), "王記", 40, 2, 42}});
    loadAndTick({"S006", "S007"});
    build(3);
    EXPECT_THAT(textsOf(batch.lines, {outpacc2::line_no, outpacc2::ctmno, outpacc2::pricea, outpacc2::priceb}),
                ElementsAre("1|王記|42|0", "2|王記|0|40", "3|王記|0|2", "1|李記|21|0", "2|李記|0|20", "3|李記|0|1"));
    saveBatch(member, batch);
    EXPECT_THAT(stored(acc::table, {acc::accno, acc::ctmno}), ElementsAre("A13050001|王記", "A13050002|李記"));
}

// The save checks in a fixed order: first that the build still fits ticks and grouping, then that
// each voucher balances, and after that it takes numbers. A refusal therefore leaves no gap in the
// numbering.
TEST_F(SalesPosting, ASaveRefusesAnOutdatedBuildAndAnUnbalancedVoucherBeforeTakingAnyNumber)
{
    loadAndTick({"S001", "S002"});
    // Gives an empty text when the save goes through, so an expected refusal that does not come
    // shows up as a failed comparison.
    const auto refusal = [this] {
        try {
            saveBatch(member, batch);
        } catch (const Error& error) {
            return error.message();
        }
        return QString();
    };
    // Slips are ticked but nothing has been built yet, which counts as outdated too.
    EXPECT_EQ(refusal(), "W單據選取或傳票產生方式已變更,請重新產生傳票");
    build(1);
    batch.documents[1].set(outpacc1::tranmark, false);
    EXPECT_EQ(refusal(), "W單據選取或傳票產生方式已變更,請重新產生傳票");
    // The tick is put back so that the grouping is the one thing that differs in the next check.
    batch.documents[1].set(outpacc1::tranmark, true);
    batch.header.set(outpacc::trantype, 2);
    EXPECT_EQ(refusal(), "W單據選取或傳票產生方式已變更,請重新產生傳票");
    // With ticks and grouping as they were at the build, the build counts as current again without
    // a new one; the refusals below are about the balance.
    batch.header.set(outpacc::trantype, 1);

    // Each voucher balances, not only the batch: 1 moved from one slip's voucher to the other's.
    batch.lines[1].set(outpacc2::priceb, 101);
    batch.lines[4].set(outpacc2::priceb, 199);
    EXPECT_EQ(refusal(), "W借貸金額不平衡");
    // With the first voucher mended below, the second is short by 0.01, and even that is refused.
    batch.lines[4].set(outpacc2::priceb, 199.99_d);
    batch.lines[1].set(outpacc2::priceb, 100);
    EXPECT_EQ(refusal(), "W借貸金額不平衡");

    EXPECT_EQ(db().first(tseqno::table)[tseqno::outpseqno], "");
    EXPECT_THAT(stored(seqno::table, {seqno::seqno}), ElementsAre(""));
    EXPECT_EQ(db().count(acc::table), 0);
}

// The voucher's lines cannot be written, and with them the voucher, the batch and the stamp on the
// slip are undone. The numbers are not given back, so the next save leaves a gap.
TEST_F(SalesPosting, AFailedWriteChangesNoneOfTheThreeFilesAndItsNumbersStayTaken)
{
    loadAndTick({"S001"});
    build(1);
    breakWritesTo(acitem::table);
    EXPECT_THROW(
        {
            try {
                saveBatch(member, batch);
            } catch (const Error& error) {
                EXPECT_EQ(error.message(), notSaved);
                // Thrown on so that EXPECT_THROW sees the exception once its message has been
                // checked.
                throw;
            }
        },
        Error);
    // Writing has to work again before the second attempt below.
    mendWritesTo(acitem::table);
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_EQ(db().count(outpacc::table), 0);
    EXPECT_EQ(db().count(outpacc1::table), 0);
    EXPECT_THAT(slips(), ElementsAre("S001|", "S002|", "S003|", "S004|A13040001", "S005|"));

    Held again;
    startBatch(member, again.header);
    again.header.set(outpacc::bdate, QDate(2024, 5, 1));
    loadDocuments(member, again.batch);
    again.documents[0].set(outpacc1::tranmark, true);
    buildLines(member, again.batch);
    // A00001 and A13050001 went with the failed save, so both numbers continue at 2.
    EXPECT_EQ(saveBatch(member, again.batch), "A00002");
    EXPECT_THAT(stored(acc::table, {acc::accno}), ElementsAre("A13050002"));
}

// The save looks at the slips on file again, because they may have changed since the load. One
// slip that is posted or gone stops the batch, and the other one is not posted alone.
TEST_F(SalesPosting, ASlipPostedOrDeletedElsewhereSinceTheLoadFailsTheWholeSave)
{
    loadAndTick({"S001", "S002"});
    build(1);
    db().update(outp::table, {{outp::accno, "A13059999"}}, outp::tradeno == "S002");
    EXPECT_THROW(saveBatch(member, batch), Error);
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_THAT(slips(), ElementsAre("S001|", "S002|A13059999", "S003|", "S004|A13040001", "S005|"));

    // Revenue for a slip that no longer exists would be wrong in the books, so the other slip waits too.
    otherWorkstation()->remove(outp::table, outp::tradeno == "S002");
    // The build works from the loaded rows, which still hold S002, so it succeeds; the deletion is
    // noticed at the save.
    buildLines(member, batch);
    try {
        saveBatch(member, batch);
        ADD_FAILURE() << "saved";
    } catch (const NotSaved& refused) {
        EXPECT_EQ(refused.reason(), "銷貨單 S002 已被其他工作站刪除,請重新讀入");
    }
    EXPECT_EQ(db().count(acc::table), 0);
    EXPECT_EQ(db().count(outpacc1::table), 0);
    EXPECT_THAT(slips(), ElementsAre("S001|", "S003|", "S004|A13040001", "S005|"));

    // Loaded again, the batch holds what is on file and posts it.
    loadAndTick({"S001"});
    build(1);
    // Each refused save took its transfer number and one voucher number a slip.
    EXPECT_EQ(saveBatch(member, batch), "A00003");
    EXPECT_THAT(slips(), ElementsAre("S001|A13050005", "S003|", "S004|A13040001", "S005|"));
}

// A number typed into a row is checked against the other rows and against the file. An empty text
// means it was accepted; otherwise the text is the message to show.
TEST_F(SalesPosting, ATypedSlipTakesEveryValueOfTheLoadOrIsRefused)
{
    loadDocuments(member, batch);
    // A refused number leaves the row without the slip it held, or a build would post that slip's amounts for none.
    batch.documents[0].set(outpacc1::tranmark, true);
    // S003 already stands in the third row, and posting it twice in one batch is refused.
    EXPECT_EQ(typeDocument(member, batch, 0, "S003"), "S此單據已在本批資料中,請重新輸入");
    const auto first = [this] {
        return textsOf(batch.documents, {outpacc1::tradeno, outpacc1::ctmno, outpacc1::tamount, outpacc1::tranmark})
            .first();
    };
    EXPECT_EQ(first(), "||0|F");
    EXPECT_EQ(typeDocument(member, batch, 0, "S004"), "S此銷貨單已轉過傳票A13040001,請重新輸入");
    EXPECT_EQ(batch.documents[0][outpacc1::tradeno], "");

    // The refusals cleared the tick. It is set again to show that an accepted number keeps it.
    batch.documents[0].set(outpacc1::tranmark, true);
    // S005 lies before the date range, which limits a load but not a typed number. Customer, date
    // and total come from the file.
    EXPECT_EQ(typeDocument(member, batch, 0, "S005"), "");
    EXPECT_THAT(textsOf(batch.documents, {outpacc1::tradeno, outpacc1::ctmno, outpacc1::tradedate, outpacc1::tamount,
                                          outpacc1::tranmark}),
                ElementsAre("S005|C1|2024-04-30|63|T", "S002|C2|2024-05-20|210|F", "S003|C1|2024-05-24|1050|F"));
}

} // namespace
} // namespace zf::test
