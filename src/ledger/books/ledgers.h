#pragma once

#include "data/record.h"
#include "ledger/books/balances.h"

#include <set>

namespace zf::ledger {

// The account ledger and the journal, over the current vouchers or over those of closed periods.

enum class Books { Current, History };

namespace work {
inline constexpr DecimalField presum{"presum", type::decimal(17, 2)};
inline constexpr TextField side{"short", type::text(2)};
/// The voucher's entry date, beside the line's own.
inline constexpr DateField hindate{"hindate", type::date};
} // namespace work

struct LedgerQuery {
    Books books = Books::Current;
    /// Its group of accounts under the summary grouping.
    QString account;
    Grouping grouping = Grouping::Detail;
    QDate from;
    QDate to;
    /// The summary-only line that follows each of the account's lines in its voucher is listed under it.
    bool withContinuations = false;
    /// Of closed periods: the chart snapshot of this year gives the opening, and only lines of `from`'s year are
    /// brought forward.
    QString snapshotYear;
};

struct Ledger {
    /// An opening row "上日結餘" dated the day before `from`, then the lines: `accdate` `accno` `itemno` `memo`
    /// `pricea` `priceb`, the running balance `presum` and the side `short` of the line's account.
    Records rows;
    /// Of the chart's account; blank when it has none.
    QString name;
    QChar side;
    Decimal opening;
    Decimal debit;
    Decimal credit;

    bool hasLines() const { return rows.size() > 1; }
};

Ledger accountLedger(const LedgerQuery& query);

/// "0094" for 2005 when the firm counts Republic years, else "2005": how closed years are named.
QString yearName(QDate day);

enum class JournalDate { Voucher = 1, Entry = 2 };

struct JournalQuery {
    Books books = Books::Current;
    JournalDate by = JournalDate::Voucher;
    QDate from;
    QDate to;
    /// Only the vouchers with a line whose summary contains it; all when blank.
    QString memo;
    /// By entry date, closed periods' lines sort by their own entry date; current ones keep the voucher date's order.
    bool sortsByEntryDate = false;
};

/// Whole voucher lines, with `hindate` by entry date.
Records journal(const JournalQuery& query);

/// The lines of closed periods whose summary contains the text, case and all; every line when it is blank.
Records historyMemoSearch(const QString& text);

} // namespace zf::ledger
