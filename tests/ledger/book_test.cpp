/*
 * Checks the ledger and journal queries directly, without a window, against the small set of books
 * that LedgerFirm supplies. Results are mostly flattened to text rows joined by bars, so one
 * expectation pins the order of lines, the running balance and the side together. BookRules holds
 * the shortcuts for the current books. History builds on it and adds snapshots and lines of closed
 * years, so that openings and searches can be told apart from those of the current books.
 */
#include "ledger/books/ledgers.h"
#include "ledger_firm.h"

namespace zf::test {
namespace {

using namespace ledger;

class BookRules : public LedgerFirm {
protected:
    // The last two columns are the running balance and the side. A debit account has an empty
    // side, so its rows end in a bare bar, while lines of a credit account end in a minus sign.
    static QStringList ledgerOf(const LedgerQuery& query)
    {
        return textsOf(accountLedger(query).rows, {acitem::accdate, acitem::accno, acitem::itemno, acitem::memo,
                                                   acitem::pricea, acitem::priceb, work::presum, work::side});
    }

    // Both ends belong to the period: the closing voucher of 31 May shows up in ledgers asked for
    // with this query.
    static LedgerQuery inMay(const QString& account, Grouping grouping = Grouping::Detail)
    {
        return {.account = account, .grouping = grouping, .from = LedgerFirm::may(1), .to = LedgerFirm::may(31)};
    }

    static QStringList journalOf(const JournalQuery& query)
    {
        return textsOf(journal(query), {acitem::accno, acitem::memo});
    }
};

TEST_F(BookRules, TheLedgerOpensWithTheChartAndEarlierLinesAndRunsTheBalanceBySide)
{
    // The opening row is dated the day before the period. Cash has 1000 in the chart and 200 from
    // April, so it opens at 1200, then runs 1200 − 300 = 900 and 900 + 1000 = 1900.
    EXPECT_THAT(ledgerOf(inMay("1101-000")),
                ElementsAre("2024-04-30|||上日結餘|0|0|1200|", "2024-05-03|A1130502|1101-000|付房租|0|300|900|",
                            "2024-05-10|A1130503|1101-000|現銷|1000|0|1900|"));
    // The totals cover the period's lines and leave out the 1200 brought forward.
    const Ledger cash = accountLedger(inMay("1101-000"));
    EXPECT_EQ(cash.debit, 1000);
    EXPECT_EQ(cash.credit, 300);
    EXPECT_EQ(cash.name, "現金");

    // A credit-side account: credits raise it. The ledger leaves no voucher out.
    EXPECT_THAT(ledgerOf(inMay("4101-000")),
                ElementsAre("2024-04-30|||上日結餘|0|0|200|", "2024-05-10|A1130503|4101-000|現銷|0|1000|1200|-",
                            "2024-05-20|A1130504|4101-000|銷貨退回|50|0|1150|-",
                            "2024-05-31|A99999999|4101-000|結帳|9999|0|-8849|-"));

    // A group, under the sign of its summary account.
    EXPECT_THAT(ledgerOf(inMay("1101-000", Grouping::Summary)),
                ElementsAre("2024-04-30|||上日結餘|0|0|1200|", "2024-05-03|A1130502|1101-000|付房租|0|300|900|",
                            "2024-05-10|A1130503|1101-000|現銷|1000|0|1900|",
                            "2024-05-20|A1130504|1101-001|退款|0|50|1850|"));

    // Blanks name no account. The result is a single opening row of zero, and the rent's
    // summary-only line, whose account is empty too, must not match.
    EXPECT_THAT(ledgerOf(inMay("        ")), ElementsAre("2024-04-30|||上日結餘|0|0|0|"));
}

TEST_F(BookRules, NothingIsDatedBeforeAnEmptyStartSoAnUndatedVoucherCountsOnceInThePeriod)
{
    // A voucher whose date was left empty; the period that starts at the earliest date on file starts there.
    voucher("A00000001", QDate(), {{"1101-000", 7, 0, "無日期"}, {"4101-000", 0, 7, "無日期"}});
    // With a null start there is no day before it, so the opening is the chart's 1000 alone,
    // undated, and April's 200 becomes a line of the period. Were the undated 7 also brought
    // forward, the opening would read 1007 and the balances after it would be 7 too high.
    LedgerQuery query{.account = "1101-000", .from = QDate(), .to = may(31)};
    EXPECT_THAT(ledgerOf(query), ElementsAre("|||上日結餘|0|0|1000|", "|A00000001|1101-000|無日期|7|0|1007|",
                                             "2024-04-10|A1130401|1101-000|四月銷貨|200|0|1207|",
                                             "2024-05-03|A1130502|1101-000|付房租|0|300|907|",
                                             "2024-05-10|A1130503|1101-000|現銷|1000|0|1907|"));
    // The group adds the 50 refunded from 1101-001: 1907 − 50 = 1857.
    query.grouping = Grouping::Summary;
    EXPECT_EQ(ledgerOf(query).last(), "2024-05-20|A1130504|1101-001|退款|0|50|1857|");
}

TEST_F(BookRules, TheSummaryOnlyLineThatFollowsALineIsListedUnderItWhenAsked)
{
    LedgerQuery query = inMay("1101-000");
    query.withContinuations = true;
    EXPECT_THAT(ledgerOf(query),
                ElementsAre("2024-04-30|||上日結餘|0|0|1200|", "2024-05-03|A1130502|1101-000|付房租|0|300|900|",
                            "2024-05-03|A1130502||房東:王先生|0|0|900|",
                            "2024-05-10|A1130503|1101-000|現銷|1000|0|1900|"));
    // Only the line right after one of the account's.
    query.account = "6101-000";
    // The rent voucher runs expense, cash, landlord note. The note follows the cash line, so the
    // expense account gets just its opening and its own line.
    EXPECT_EQ(ledgerOf(query).size(), 2);
}

TEST_F(BookRules, TheJournalTakesWholeVouchersByEitherDate)
{
    // Dated in April but entered on 2 May, so the two kinds of date disagree about whether it
    // belongs to May.
    voucher("A1130430", {2024, 4, 28}, {{"1101-000", 10, 0, "補登"}, {"4101-000", 0, 10, "補登"}}, may(2));
    EXPECT_THAT(journalOf({.from = may(1), .to = may(31)}),
                ElementsAre("A1130502|五月房租", "A1130502|付房租", "A1130502|房東:王先生", "A1130503|現銷",
                            "A1130503|現銷", "A1130504|銷貨退回", "A1130504|退款", "A99999999|結帳", "A99999999|結帳"));
    // The blanks around the search text are dropped. One matching line brings its whole voucher,
    // which is why the landlord note appears although it lacks the text.
    EXPECT_THAT(journalOf({.from = may(1), .to = may(31), .memo = " 房租 "}),
                ElementsAre("A1130502|五月房租", "A1130502|付房租", "A1130502|房東:王先生"));

    const Records byEntry = journal({.by = JournalDate::Entry, .from = may(1), .to = may(2)});
    EXPECT_THAT(textsOf(byEntry, {acitem::accno, acitem::accdate, work::hindate}),
                ElementsAre("A1130430|2024-04-28|2024-05-02", "A1130430|2024-04-28|2024-05-02"));
    EXPECT_TRUE(journal({.from = {2024, 7, 1}, .to = {2024, 7, 31}}).empty());
}

class History : public BookRules {
protected:
    History()
    {
        // The order of these rows matters. 1101-000 has two snapshots for 0112 and the one
        // inserted first, 400, is the opening; the 999 and the row of 0111 must stay out.
        sample::addRows(hitems::table, {hitems::itemyear, hitems::itemno, hitems::remaina, hitems::remainb},
                        {{"0112", "1101-000", 400, 0},
                         {"0112", "1101-002", 0, 20},
                         {"0112", "1101-000", 999, 0},
                         {"0111", "1101-000", 7, 0}});
        sample::addRows(hacitem::table,
                        {hacitem::accno, hacitem::accdate, hacitem::indate, hacitem::line_no, hacitem::itemno,
                         hacitem::pricea, hacitem::priceb, hacitem::memo},
                        {{"A1120101", QDate(2023, 1, 15), QDate(2023, 1, 15), 1, "1101-000", 100, 0, "Rent January"},
                         {"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 2), 1, "1101-000", 0, 30, "March rent"},
                         {"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 2), 2, "", 0, 0, "押金另計"},
                         {"A1120302", QDate(2023, 3, 20), QDate(2023, 3, 20), 1, "1101-002", 5, 0, "零用"},
                         {"A1111201", QDate(2022, 12, 1), QDate(2022, 12, 1), 1, "1101-000", 1000, 0, "去年"}});
    }

    // The snapshot year is taken from the same date as the period's start, as the opening and the
    // lines brought forward have to come from one year.
    static LedgerQuery march(const QString& account, Grouping grouping = Grouping::Detail)
    {
        return {.books = ledger::Books::History,
                .account = account,
                .grouping = grouping,
                .from = {2023, 3, 1},
                .to = {2023, 3, 31},
                .withContinuations = true,
                .snapshotYear = yearName({2023, 3, 1})};
    }
};

TEST_F(History, TheFirstSnapshotOfTheYearOpensAndOnlyThatYearsLinesAreBroughtForward)
{
    EXPECT_EQ(yearName({2023, 3, 1}), "0112");
    // 400 from the snapshot plus January's 100 opens at 500. The 1000 of December 2022 is not
    // added, since the 0112 snapshot is the starting point.
    EXPECT_THAT(ledgerOf(march("1101-000")),
                ElementsAre("2023-02-28|||上日結餘|0|0|500|", "2023-03-01|A1120301|1101-000|March rent|0|30|470|",
                            "2023-03-01|A1120301||押金另計|0|0|470|"));
    // The group opens at 400 − 20 + 100 = 480, because the credit snapshot of 1101-002 lowers a
    // debit group.
    EXPECT_THAT(ledgerOf(march("1101-000", Grouping::Summary)),
                ElementsAre("2023-02-28|||上日結餘|0|0|480|", "2023-03-01|A1120301|1101-000|March rent|0|30|450|",
                            "2023-03-01|A1120301||押金另計|0|0|450|", "2023-03-20|A1120302|1101-002|零用|5|0|455|"));
}

TEST_F(History, TheHistoryJournalSortsEntriesByTheirOwnEntryDateAndTheMemoSearchMindsCase)
{
    // The lines exist already, but sorting by entry date needs the voucher heads in hacc, and
    // there are none yet.
    EXPECT_THAT(journalOf({.books = ledger::Books::History,
                           .by = JournalDate::Entry,
                           .from = {2023, 3, 2},
                           .to = {2023, 3, 31},
                           .sortsByEntryDate = true}),
                IsEmpty());
    sample::addRows(
        hacc::table, {hacc::accno, hacc::accdate, hacc::indate},
        {{"A1120301", QDate(2023, 3, 1), QDate(2023, 3, 2)}, {"A1120302", QDate(2023, 3, 20), QDate(2023, 3, 20)}});
    EXPECT_THAT(journalOf({.books = ledger::Books::History,
                           .by = JournalDate::Entry,
                           .from = {2023, 3, 2},
                           .to = {2023, 3, 31},
                           .sortsByEntryDate = true}),
                ElementsAre("A1120301|March rent", "A1120301|押金另計", "A1120302|零用"));

    // "Rent January" is passed over here and "March rent" in the next search, as the case differs.
    EXPECT_THAT(textsOf(historyMemoSearch("rent"), {hacitem::memo}), ElementsAre("March rent"));
    EXPECT_THAT(textsOf(historyMemoSearch("Rent"), {hacitem::memo}), ElementsAre("Rent January"));
    // A blank search text finds all five history lines instead of none.
    EXPECT_EQ(historyMemoSearch("  ").size(), 5);
}

} // namespace
} // namespace zf::test
