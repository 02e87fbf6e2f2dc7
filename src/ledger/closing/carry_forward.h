#pragma once

#include "ledger/books/balances.h"

#include <QDate>

namespace zf::ledger {

/// The accounts that a carry-forward closes into and adjusts, each as a summary account.
struct ClosingAccounts {
    QString stock;
    QString currentProfit;
    QString priorProfit;
    QString openingStock;
    QString closingStock;
    /// The kind of a profit account that the carry-forward has to add; empty takes the number's first two characters.
    QString profitKind;

    /// A blank parameter takes the usual account.
    static ClosingAccounts fromSettings();
};

struct CarryPeriod {
    QDate from;
    QDate to;
    /// Set under periodic inventory: the values of the day before the period and of its last day.
    std::optional<StockValues> stock;
    ClosingAccounts accounts;
    /// Of the chart snapshot: "0113" or "2024".
    QString snapshotYear;
};

/// The message that stops a carry-forward of the period before anything changes; empty when it may go on.
QString carryRefusal(QDate from, QDate to);

/// Closes the period into the profit accounts, writes the next period's opening balances, moves the period's vouchers
/// into the history and deletes its cash vouchers, all in one transaction. Returns empty then, or the refusal of
/// carryRefusal() as it stands within that transaction, having changed nothing. Throws Error, and then has changed
/// nothing too.
[[nodiscard]] QString carryForward(const CarryPeriod& period);

/// Into `bak`, when it holds the latest backup of the ledger: a small database of each table that a carry-forward up
/// to `to` rewrites, named after the table and the date. The structure update leaves them there.
void backUpBeforeCarrying(QDate to, bool periodic);

/// "acc20241231.db" and the like: what backUpBeforeCarrying() names its files.
bool isCarryBackup(const QString& fileName);

} // namespace zf::ledger
