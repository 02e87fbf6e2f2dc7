#include "data/database.h"
#include "dating_vouchers.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/statements.h"
#include "ledger/books/undated_vouchers.h"

#include <QDir>
#include <QFile>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zf::test {
namespace {

using namespace ledger;
using testing::UnorderedElementsAre;

class WholeVouchers : public DatingVouchers {
protected:
    /// The rows of a trial balance: account, before the period, of it, closing.
    static QStringList trialRows(QDate from, QDate to)
    {
        return textsOf(
            trialBalance({.from = from, .to = to}).rows,
            {work::itemno, work::pricea, work::priceb, work::pricea1, work::priceb1, work::tpricea, work::tpriceb});
    }

    static QStringList linesOf(const QString& number)
    {
        return textsOf(db().select(acitem::table, acitem::accno == number, Sql("line_no")),
                       {acitem::line_no, acitem::accdate, acitem::itemno});
    }

    /// The income statement's 本期損益.
    static Decimal profitOf(const Records& income)
    {
        const auto line = std::ranges::find_if(
            income, [](const Record& line) { return line[work::itemname] == "◎  本  期  損  益  ◎"; });
        return line == income.end() ? Decimal() : (*line)[work::priceb];
    }

    static void undate(const Table& table, const Sql& rows)
    {
        db().update(table, {{table[acitem::accdate], QDate()}}, rows);
    }

    struct BookOfMay {
        std::string book;
        std::function<QString()> read;
        QString expected;
    };

    /// Books of LedgerFirm's May with their figures, which a voucher of no date leaves as they are.
    static std::vector<BookOfMay> booksOfMay()
    {
        return {
            {"trial balance",
             [] {
                 const TrialBalance trial = trialBalance({.from = may(1), .to = may(31)});
                 QStringList totals;
                 for (const Decimal& total : trial.totals)
                     totals << total.toString();
                 return totals.join(u'|');
             },
             "1700|1700|1350|1350|2700|2700"},
            {"journal",
             [] {
                 const Records lines = journal({.from = may(1), .to = may(31)});
                 return QString("%1|%2|%3")
                     .arg(lines.size())
                     .arg(lines.sum(acitem::pricea).toString(), lines.sum(acitem::priceb).toString());
             },
             "9|11349|11349"},
            {"ledger of the line of no date",
             [] {
                 const Ledger cash = accountLedger({.account = "1101-000", .from = may(1), .to = may(31)});
                 return QString("%1|%2|%3").arg(cash.opening.toString(), cash.debit.toString(), cash.credit.toString());
             },
             "1200|1000|300"},
            {"ledger of the dated line",
             [] {
                 const Ledger rent = accountLedger({.account = "6101-000", .from = may(1), .to = may(31)});
                 return QString("%1|%2|%3").arg(rent.opening.toString(), rent.debit.toString(), rent.credit.toString());
             },
             "0|300|0"},
            {"balance sheet",
             [] {
                 return balanceSheet({.to = may(31), .stockAccount = "1201-000", .profitAccount = "3219-000"})
                     ->assets.toString();
             },
             "2350"},
            {"income statement", [] { return profitOf(*incomeStatement({.from = may(1), .to = may(31)})).toString(); },
             "650"},
        };
    }
};

/// LedgerFirm with three vouchers of May that are not dated whole:
///
///     A1130505  no date   1101-000 debit 33 and 4101-000 credit 33, of no date either
///     A1130506  14 May    6101-000 debit 22 of 14 May, 1101-000 credit 22 of no date
///     A1130507  no date   1101-000 debit 11 and 4101-000 credit 11, both of 12 May
class ThreeOfMay : public WholeVouchers {
protected:
    ThreeOfMay()
    {
        voucher("A1130505", QDate(), {{"1101-000", 33, 0, "現銷"}, {"4101-000", 0, 33, "現銷"}});
        voucher("A1130506", may(14), {{"6101-000", 22, 0, "水電"}, {"1101-000", 0, 22, "付水電"}});
        undate(acitem::table, acitem::accno == "A1130506" && acitem::line_no == 2);
        voucher("A1130507", may(12), {{"1101-000", 11, 0, "現銷"}, {"4101-000", 0, 11, "現銷"}});
        undate(acc::table, acc::accno == "A1130507");
    }
};

TEST_F(ThreeOfMay, EveryTrialBalanceLeavesThemOutWholeAndBalancesInEachPairOfColumns)
{
    // Before the period, of it, closing. With a first day none of the three counts; from an empty one every line
    // counts once, theirs too: 1616 is April's 200, May's 1350 and their 66.
    const std::vector<std::tuple<QDate, QDate, std::array<int, 6>>> periods{
        {may(1), may(31), {1700, 1700, 1350, 1350, 2700, 2700}},
        {{2024, 1, 1}, may(31), {1500, 1500, 1550, 1550, 2700, 2700}},
        {{2024, 6, 1}, {2024, 12, 31}, {3050, 3050, 70, 70, 2770, 2770}},
        {may(14), may(14), {3000, 3000, 0, 0, 2700, 2700}},
        {QDate(), may(31), {1500, 1500, 1616, 1616, 2744, 2744}},
    };
    for (const auto& [from, to, totals] : periods)
        EXPECT_THAT(trialBalance({.from = from, .to = to}).totals, testing::ElementsAreArray(totals))
            << from.toString(Qt::ISODate).toStdString() << " to " << to.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(trialRows(may(1), may(31)), mayWithoutThem);
}

TEST_F(ThreeOfMay, TheJournalAndTheLedgersOfMayLeaveThemOutWhole)
{
    const Records inMay = journal({.from = may(1), .to = may(31)});
    EXPECT_THAT(textsOf(inMay, {acitem::accno}), ElementsAre("A1130502", "A1130502", "A1130502", "A1130503", "A1130503",
                                                             "A1130504", "A1130504", "A99999999", "A99999999"));
    EXPECT_EQ(inMay.sum(acitem::pricea), 11349);
    EXPECT_EQ(inMay.sum(acitem::priceb), 11349);

    const auto ledgerOf = [](const QString& account, Grouping grouping) {
        return textsOf(accountLedger({.account = account, .grouping = grouping, .from = may(1), .to = may(31)}).rows,
                       {acitem::accdate, acitem::accno, acitem::pricea, acitem::priceb, work::presum});
    };
    EXPECT_THAT(ledgerOf("6101-000", Grouping::Detail),
                ElementsAre("2024-04-30||0|0|0", "2024-05-03|A1130502|300|0|300"));
    // The opening leaves out 1101-000's line of no date, and the group's reading, another path, the line of 12 May.
    EXPECT_THAT(ledgerOf("1101-000", Grouping::Summary),
                ElementsAre("2024-04-30||0|0|1200", "2024-05-03|A1130502|0|300|900", "2024-05-10|A1130503|1000|0|1900",
                            "2024-05-20|A1130504|0|50|1850"));
}

TEST_F(ThreeOfMay, TheBalanceSheetsProfitToTheEndOfMayIsTheIncomeStatementsFromJanuary)
{
    // Revenue 200 + 1000 - 50, rent 300; the sheet's 3219-000 holds A99999999's 9999, which its margin of
    // 1900 - 50 + 500 - 300 - 1200 - 9999 brings back to the year's result.
    const BalanceSheet sheet = *balanceSheet({.to = may(31), .stockAccount = "1201-000", .profitAccount = "3219-000"});
    const auto profit = std::ranges::find(sheet.accounts, QString("3219-000"), &BalanceSheet::Line::itemno);
    ASSERT_NE(profit, sheet.accounts.end());
    EXPECT_EQ(profit->total, 850);
    EXPECT_EQ(sheet.assets, 2350);

    EXPECT_EQ(profitOf(*incomeStatement({.from = {2024, 1, 1}, .to = may(31)})), 850);
}

TEST_F(ThreeOfMay, OnceEachIsSavedInTheVoucherWindowWithADateItCountsWholeAndIsCarriedWithItsHeader)
{
    EXPECT_THAT(carryUntil("2024.05.31"),
                ElementsAre("傳票 A1130505、A1130506、A1130507 沒有傳票日期,請先在轉帳傳票補上日期,再執行結轉開帳"));
    EXPECT_THAT(carryOpened, ElementsAre("帳上有傳票沒有傳票日期,有起日的期間都不計入:A1130505、A1130506、A1130507,"
                                         "請先在轉帳傳票補上日期"));
    EXPECT_EQ(db().count(hacc::table), 0);

    // Each one in May, as it is dated; the others stay out whole.
    saveInTheVoucherWindow("A1130505", "2024.05.15");
    EXPECT_THAT(trialRows(may(1), may(31)),
                ElementsAre("1101-000|1200|0|1033|300|1933|0", "1101-001|0|0|0|50|0|50", "1201-000|500|0|0|0|500|0",
                            "2101-000|0|300|0|0|0|300", "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1033|0|1183",
                            "6101-000|0|0|300|0|300|0"));
    // Its header had a date: saved as it stands, every line takes it.
    saveInTheVoucherWindow("A1130506");
    EXPECT_THAT(linesOf("A1130506"), ElementsAre("1|2024-05-14|6101-000", "2|2024-05-14|1101-000"));
    EXPECT_THAT(trialRows(may(1), may(31)),
                ElementsAre("1101-000|1200|0|1033|322|1911|0", "1101-001|0|0|0|50|0|50", "1201-000|500|0|0|0|500|0",
                            "2101-000|0|300|0|0|0|300", "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1033|0|1183",
                            "6101-000|0|0|322|0|322|0"));
    saveInTheVoucherWindow("A1130507", "2024.05.13");
    EXPECT_THAT(linesOf("A1130507"), ElementsAre("1|2024-05-13|1101-000", "2|2024-05-13|4101-000"));
    EXPECT_THAT(trialRows(may(1), may(31)),
                ElementsAre("1101-000|1200|0|1044|322|1922|0", "1101-001|0|0|0|50|0|50", "1201-000|500|0|0|0|500|0",
                            "2101-000|0|300|0|0|0|300", "3101-000|0|1200|0|0|0|1200", "4101-000|0|200|50|1044|0|1194",
                            "6101-000|0|0|322|0|322|0"));

    open("trans");
    EXPECT_THAT(messages(), IsEmpty());
    enter("2024.05.31");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("結轉開帳作業完成"));
    EXPECT_THAT(stored(acitem::table, {acitem::accno}), ElementsAre("A1130601", "A1130601"));
    EXPECT_THAT(stored(hacc::table, {hacc::accno, hacc::accdate}),
                testing::IsSupersetOf({"A1130505|2024-05-15", "A1130506|2024-05-14", "A1130507|2024-05-13"}));
    EXPECT_THAT(textsOf(db().select(hacitem::table, Sql("accno IN ('A1130505', 'A1130506', 'A1130507')")),
                        {hacitem::accno, hacitem::accdate, hacitem::itemno}),
                UnorderedElementsAre("A1130505|2024-05-15|1101-000", "A1130505|2024-05-15|4101-000",
                                     "A1130506|2024-05-14|6101-000", "A1130506|2024-05-14|1101-000",
                                     "A1130507|2024-05-13|1101-000", "A1130507|2024-05-13|4101-000"));
    // The balances carried are those of the lines moved: cash as May closed above, and the year's result of revenue
    // 1194 less expenses 322 in the prior-period profit.
    EXPECT_THAT(stored(items::table, {items::itemno, items::remaina, items::remainb}),
                UnorderedElementsAre("1101-000|1922|0", "1101-001|0|50", "1201-000|500|0", "2101-000|0|300",
                                     "3101-000|0|1200", "3218-000|0|872", "3219-000|0|0", "4101-000|0|0",
                                     "6101-000|0|0"));
}

TEST_F(WholeVouchers, AnImportedLineOfNoDayUnderADatedHeaderLeavesItsVoucherOutOfItsMonthWhole)
{
    voucher("A1130210", {2024, 2, 10}, {{"6101-000", 101, 0, "二月房租"}, {"2101-000", 0, 101, "二月房租"}});
    QDir().mkpath(path("other"));
    ASSERT_TRUE(QFile::copy(path("data/ga.db"), path("other/ga.db")));
    {
        Database other(path("other/ga.db"), "ga");
        other.execute(Sql("UPDATE acitem SET accdate = '2023-13-01' WHERE accno = 'A1130210' AND itemno = '2101-000'"));
    }
    db().remove(acc::table, acc::accno == "A1130210");
    db().remove(acitem::table, acitem::accno == "A1130210");
    open("accin");
    fill("getkey1", "other\\");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("匯入存檔成功,請重新進入系統!",
                                        "匯入的傳票中,下列沒有傳票日期,有起日的期間都不計入,請在轉帳傳票補上日期:"
                                        "A1130210(原日期 2023-13-01)"));
    EXPECT_THAT(linesOf("A1130210"), ElementsAre("1|2024-02-10|6101-000", "2||2101-000"));

    // February holds nothing else: the chart's openings alone.
    EXPECT_THAT(trialRows({2024, 2, 1}, {2024, 2, 29}),
                ElementsAre("1101-000|1000|0|0|0|1000|0", "1201-000|500|0|0|0|500|0", "2101-000|0|300|0|0|0|300",
                            "3101-000|0|1200|0|0|0|1200"));
}

/// Another workstation, which stores a voucher of 14 May with a line of no date (6101-000 debit 22 of 14 May,
/// 1101-000 credit 22 of no date), or takes it away again, just before the chosen statement of this program's reading.
/// The reading goes on once the other has committed, unless this program is inside a transaction, whose locks that
/// commit may have to wait for.
class AnotherWorkstation {
public:
    explicit AnotherWorkstation(const QString& ledger)
        : thread_([this, ledger](const std::stop_token& stop) { storeAndRemove(ledger, stop); })
    {
    }

    /// Runs `reading` with one store or removal just before its `turn`th statement, when it runs that many. Returns how
    /// many it ran.
    int during(int turn, const std::function<void()>& reading)
    {
        int statements = 0;
        db().watchStatements([&](const QString&) {
            if (++statements != turn)
                return;
            std::unique_lock lock(mutex_);
            asked_ = true;
            changed_.notify_all();
            if (!db().inTransaction())
                changed_.wait(lock, [&] { return !asked_; });
        });
        reading();
        db().watchStatements({});
        // Whatever it held back is written before the next reading.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !asked_; });
        return statements;
    }

    int writes()
    {
        const std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    void storeAndRemove(const QString& ledger, const std::stop_token& stop)
    {
        Database other(ledger, "ga");
        bool stored = false;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                if (!changed_.wait(lock, stop, [&] { return asked_; }))
                    return;
            }
            other.transaction([&] {
                if (stored) {
                    other.remove(acc::table, acc::accno == "A1130599");
                    other.remove(acitem::table, acitem::accno == "A1130599");
                    return;
                }
                other.insert(acc::table, {{acc::accno, "A1130599"},
                                          {acc::accdate, QDate(2024, 5, 14)},
                                          {acc::tpricea, 22},
                                          {acc::tpriceb, 22}});
                for (const auto& [line, account, debit, credit, day] :
                     {std::tuple{1, "6101-000", 22, 0, QDate(2024, 5, 14)}, {2, "1101-000", 0, 22, QDate()}})
                    other.insert(acitem::table, {{acitem::accno, "A1130599"},
                                                 {acitem::line_no, line},
                                                 {acitem::accdate, day},
                                                 {acitem::itemno, account},
                                                 {acitem::pricea, debit},
                                                 {acitem::priceb, credit}});
            });
            stored = !stored;
            const std::lock_guard lock(mutex_);
            ++writes_;
            asked_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool asked_ = false;
    int writes_ = 0;
    std::jthread thread_;
};

TEST_F(WholeVouchers, EachBookReadsTheVouchersOfNoDateAndTheLinesTheyLeaveOutAsOfOneMoment)
{
    // LedgerFirm's May, which the voucher of the other workstation never changes, stored or not: a first day leaves
    // it out whole.
    const std::vector<BookOfMay> readings = booksOfMay();
    AnotherWorkstation other(path("data/ga.db"));
    int writes = 0;
    for (const auto& [book, read, expected] : readings) {
        int statements = 0;
        // Before each of its statements in turn, from either state.
        for (int turn = 1; turn <= std::max(statements, 1); ++turn) {
            for (int each = 0; each < 2; ++each) {
                QString figures;
                statements = other.during(turn, [&] { figures = read(); });
                writes += turn <= statements ? 1 : 0;
                EXPECT_EQ(figures, expected) << book << ", stored or removed before statement " << turn;
            }
        }
        EXPECT_GT(statements, 1) << book;
    }
    EXPECT_EQ(other.writes(), writes);
}

TEST_F(WholeVouchers, WithAVoucherOfNoDateEachBookReadsItsLinesAsWithoutOneAndThatVouchersByNumber)
{
    const std::vector<std::pair<std::string, std::function<void()>>> books{
        {"ledger", [] { accountLedger({.account = "1101-000", .from = may(1), .to = may(31)}); }},
        {"ledger with continuations",
         [] { accountLedger({.account = "1101-000", .from = may(1), .to = may(31), .withContinuations = true}); }},
        {"summary ledger",
         [] { accountLedger({.account = "1101-000", .grouping = Grouping::Summary, .from = may(1), .to = may(31)}); }},
        {"journal", [] { journal({.from = may(1), .to = may(31)}); }},
        {"journal of a memo", [] { journal({.from = may(1), .to = may(31), .memo = "現銷"}); }},
        {"trial balance", [] { trialBalance({.from = may(1), .to = may(31)}); }},
    };
    // How SQLite runs each statement of the book.
    const auto plansOf = [](const std::function<void()>& read) {
        QStringList run;
        db().watchStatements([&](const QString& sql) { run << sql; });
        read();
        db().watchStatements({});
        std::set<QString> plans;
        for (const QString& sql : run)
            plans.insert(db().queryPlan(sql).join(" / "));
        return plans;
    };
    std::vector<std::set<QString>> without;
    for (const auto& [book, read] : books)
        without.push_back(plansOf(read));

    // Its lines of 12 May are in every book's period, one of them in the cash account.
    voucher("A1130599", may(12), {{"1101-000", 11, 0, "現銷"}, {"4101-000", 0, 11, "現銷"}});
    undate(acc::table, acc::accno == "A1130599");
    // Besides, a book may read those vouchers' lines by their numbers, found by the empty date.
    const auto readsTheirLinesAlone = [](const QString& plan) {
        return std::ranges::all_of(plan.split(" / "), [](const QString& step) {
            return !(step.startsWith("SEARCH acitem") || step.startsWith("SCAN acitem")) ||
                   step.endsWith("accitemn (accno=?)") || step.endsWith("accitemd (accdate=?)");
        });
    };
    for (size_t each = 0; each < books.size(); ++each) {
        for (const QString& plan : plansOf(books[each].second))
            EXPECT_TRUE(without[each].contains(plan) || readsTheirLinesAlone(plan))
                << books[each].first << ": " << plan.toStdString();
    }
}

TEST_F(WholeVouchers, ManyVouchersOfNoDateAreLeftOutAsOneIs)
{
    // 150 cash sales of 15 May under headers of no date: more of their lines in one book than it binds one by one.
    db().transaction([] {
        for (int sale = 0; sale < 150; ++sale) {
            const QString number = QString("A11305%1").arg(sale + 600);
            voucher(number, may(15), {{"1101-000", 1, 0, "現銷"}, {"4101-000", 0, 1, "現銷"}});
            undate(acc::table, acc::accno == number);
        }
    });
    for (const auto& [book, read, expected] : booksOfMay())
        EXPECT_EQ(read(), expected) << book;
    EXPECT_THAT(textsOf(journal({.from = may(1), .to = may(31), .memo = "現銷"}), {acitem::accno, acitem::itemno}),
                ElementsAre("A1130503|1101-000", "A1130503|4101-000"));
}

TEST_F(WholeVouchers, TheVouchersOfNoDateAreLeftOutOnlyWithinTheReadingThatAsksWhichTheyAre)
{
    const Sql cash = acitem::itemno == "1101-000";
    EXPECT_THROW(outsideUndatedVouchers(cash), Error);
    EXPECT_THROW(linesOfUndatedVouchers(cash), Error);
    db().snapshot([&] {
        EXPECT_NO_THROW(outsideUndatedVouchers(cash));
        EXPECT_NO_THROW(linesOfUndatedVouchers(cash));
    });
}

} // namespace
} // namespace zf::test
