#pragma once

#include "data/record.h"

namespace zf::ledger {

/// The accounts being edited: both ends included, each padded to the width of a number.
struct AccountRange {
    QString first;
    QString last;
    bool covers(const QString& account) const { return first <= account && account <= last; }
};

/// The stored accounts of the range, in number order.
Records accountsIn(const AccountRange& range);

/// The first account number, in number order, that more than one of the rows holds.
std::optional<QString> repeatedAccount(const Records& rows);
/// Whether the chart's opening debits would equal its credits with the rows in place of the range. An account outside
/// the range that a row is numbered like counts once, as the row.
bool wouldBalance(const Records& rows, const AccountRange& range);

/// Inside a transaction: the rows in place of the range's accounts. An account that stays keeps what the grid does not
/// show; a row numbered like an account outside the range changes that account.
void writeChart(const Records& rows, const AccountRange& range);

} // namespace zf::ledger
