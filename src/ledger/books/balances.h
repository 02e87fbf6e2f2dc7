#pragma once

#include "core/decimal.h"

#include <QDate>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace zf::ledger {

// The balance engine: opening balances of the chart plus voucher lines, per account, summed exactly. The books and
// statements read their figures from here, and so does the carry-forward.

/// 細科目 or 總科目.
enum class Grouping { Detail = 1, Summary = 2 };

/// "1101-001" belongs to "1101-000".
QString summaryAccount(const QString& itemno);
/// The account under this grouping.
QString groupedAccount(const QString& itemno, Grouping grouping);
QString groupingCaption(Grouping grouping);
/// Whether the account is the chosen one, or under the summary grouping of its group.
bool belongsTo(const QString& itemno, const QString& chosen, Grouping grouping);

struct Account {
    QString itemno;
    QString name;
    QString kind;
    /// The first character of `short`: '-' for an account whose balance is credit minus debit.
    QChar side;
    Decimal openingDebit;
    Decimal openingCredit;

    bool creditSide() const { return side == u'-'; }
    /// Debit minus credit, or credit minus debit on the credit side.
    Decimal signedBalance(Decimal debit, Decimal credit) const
    {
        return creditSide() ? credit - debit : debit - credit;
    }
};

/// The chart of accounts, read once for a run. Of an account stored twice the first row counts.
class Chart {
public:
    static Chart read();

    const Account* find(const QString& itemno) const;
    QString name(const QString& itemno) const;
    QString kind(const QString& itemno) const;
    const std::map<QString, Account>& accounts() const { return accounts_; }
    void add(Account account);

private:
    std::map<QString, Account> accounts_;
};

struct Sums {
    Decimal openingDebit, openingCredit;
    /// Lines before the period.
    Decimal earlierDebit, earlierCredit;
    /// Lines of the period.
    Decimal debit, credit;

    Decimal totalDebit() const { return openingDebit + earlierDebit + debit; }
    Decimal totalCredit() const { return openingCredit + earlierCredit + credit; }

    Sums& operator+=(const Sums& more);
    friend bool operator==(const Sums&, const Sums&) = default;
};

/// The account's kind (blank unless asked for by kind, or when the chart lacks it) and its number under the grouping.
struct BalanceKey {
    QString kind;
    QString itemno;
    friend bool operator==(const BalanceKey&, const BalanceKey&) = default;
    friend bool operator<(const BalanceKey& a, const BalanceKey& b)
    {
        return std::tie(a.kind, a.itemno) < std::tie(b.kind, b.itemno);
    }
};
using Balances = std::map<BalanceKey, Sums>;

struct BalanceQuery {
    /// The period, both days included. A voucher whose header or any line has no date belongs to no day: a period
    /// with a first day counts none of its lines, neither before nor within, and nor does a reading up to `to` alone.
    /// An invalid `from` reads every line of the other vouchers up to `to` as the period's.
    QDate from;
    QDate to;
    /// With an invalid `from`, every line counts in the period, once, those of no date too: a period whose first day
    /// the clerk left empty asks for every line on file.
    bool withUndated = false;
    Grouping grouping = Grouping::Detail;
    /// Lines before `from` count as earlier ones; otherwise they are not read.
    bool broughtForward = false;
    /// The chart's opening balances count too.
    bool withOpenings = false;
    /// Voucher numbers whose characters 2 to this one are all nines are left out; 0 counts every voucher.
    int ninesThrough = 0;
    /// Only charted accounts whose kind begins with one of these characters; empty takes every account.
    QString classes;
    /// Keys carry the chart's kind of the account that was posted to.
    bool byKind = false;
    /// Accounts whose openings and lines are left out, compared whole, before grouping.
    std::vector<QString> leftOut;
    /// Only this account, or under the summary grouping its group.
    std::optional<QString> account;
    /// Lines of accounts that the chart lacks are left out.
    bool chartedOnly = false;
};

/// Every account with an opening balance or a line, even when they come to 0. Lines without an account and without
/// an amount only carry a voucher's summary onward and count nowhere. Each account's balance at the end of a period:
///
///     for (const auto& [key, sums] : balances({.to = last, .withOpenings = true}, chart))
///         … sums.totalDebit() - sums.totalCredit() …
Balances balances(const BalanceQuery& query, const Chart& chart);

/// Runs a book's reading as of one moment of the ledger, whose file alone it locks: other workstations' saves to the
/// other files go on meanwhile. Inside a transaction, as the carry-forward's, it is part of it.
void readingTheLedger(const std::function<void()>& reading);

// Stock values, for periodic inventory.

/// Periodic inventory's values at both ends of a period.
struct StockValues {
    /// Of the day before the period.
    Decimal opening;
    /// Of the period's last day.
    Decimal closing;
};

bool hasStockValues();
/// Of the earliest date on file; 0 when there is none.
Decimal earliestStockValue();
/// Of exactly that date.
std::optional<Decimal> stockValueOn(QDate day);

/// "S" + the date as the firm writes it + what is missing, as the stock look-ups say it.
QString missingStockValue(QDate day, const QString& what);

} // namespace zf::ledger
