/*
 * Runs the ledger books and statements while a second writer saves to another data file before
 * every statement, and checks that no save has to wait. The fixture prepares vouchers, among them
 * one without a date; each reading is a named function, so a failure tells which book it was. The
 * watcher on `db()` is the link: it makes the save, counts it and notes the statement at which one
 * waited.
 */
#include "data/database.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger_firm.h"
#include "support/printed_reports.h"
#include "support/saving_elsewhere.h"

namespace zf::test {
namespace {

using namespace ledger;

class BookLocks : public LedgerFirm {
protected:
    BookLocks()
    {
        // The readings then also take the vouchers of no date away, and list the summary-only lines.
        voucher("A1130599", QDate(), {{"6101-000", 22, 0, "未定"}, {"1101-000", 0, 22, "未定"}});
        settings().set(param::voucherLineDropRule, '1');
        closedMarch2023();
    }

    // Built inside each reading that wants it, so the sheet's own statements are watched too.
    static BalanceSheet sheetOfMay()
    {
        return *balanceSheet({.to = may(31), .stockAccount = "1201-000", .profitAccount = "3219-000"});
    }

    PrintedReports printed;
};

TEST_F(BookLocks, AnotherWorkstationSavesToAnotherFileBeforeEveryStatementOfEachBooksReadingWithoutWaiting)
{
    const QDate march1{2023, 3, 1};
    const QDate march31{2023, 3, 31};
    const std::vector<std::pair<std::string, std::function<void()>>> readings{
        {"trial balance", [] { trialBalance({.from = may(1), .to = may(31)}); }},
        {"trial balance without a first day", [] { trialBalance({.to = may(31)}); }},
        {"journal by voucher date", [] { journal({.from = may(1), .to = may(31)}); }},
        {"journal by entry date", [] { journal({.by = JournalDate::Entry, .from = may(1), .to = may(31)}); }},
        {"account ledger", [] { accountLedger({.account = "1101-000", .from = may(1), .to = may(31)}); }},
        {"continuous ledger",
         [this] {
             open("pditem1");
             click("opkey/總科目");
             fill("pchoice_w2.xbeginno", "1101-000");
             fill("pchoice_w2.xendno", "6101-000");
             fill("pchoice_x1.xbeginno", "2024.05.01");
             fill("pchoice_x1.xendno", "2024.05.31");
             click("prvbtn");
             EXPECT_EQ(printed.size(), 7);
             messages(); // the notice of the voucher of no date
         }},
        {"history journal", [&] { journal({.books = Books::History, .from = march1, .to = march31}); }},
        {"history ledger",
         [&] {
             accountLedger({.books = Books::History,
                            .account = "1101-000",
                            .from = march1,
                            .to = march31,
                            .withContinuations = true,
                            .snapshotYear = "0112"});
         }},
        {"income statement", [] { incomeStatement({.from = may(1), .to = may(31)}); }},
        {"balance sheet in report form", [] { reportForm(sheetOfMay()); }},
        {"balance sheet in account form", [] { accountForm(sheetOfMay()); }},
    };
    SavingElsewhere other(path("data/st.db"));
    // Runs over all the books, unlike `inReading`, because `other.stored()` is compared with the
    // full number.
    int saves = 0;
    for (const auto& [book, read] : readings) {
        int inReading = 0;
        QStringList waitedBefore;
        db().watchStatements([&](const QString& sql) {
            ++saves;
            inReading += db().inTransaction() ? 1 : 0;
            // The text of the statement is kept, so a failure shows where the wait began.
            if (!other.savesAtOnce())
                waitedBefore << sql;
        });
        read();
        // The watcher holds references to locals of this pass, so it has to go before they do.
        db().watchStatements({});
        // A book that read outside a transaction would hold no lock between statements, and the
        // absence of waiting would prove nothing.
        EXPECT_GT(inReading, 1) << book;
        EXPECT_THAT(waitedBefore, IsEmpty()) << book;
        // One that waited is through now, and does not hold up the next book's first save.
        EXPECT_EQ(other.stored(), saves) << book;
    }
}

} // namespace
} // namespace zf::test
