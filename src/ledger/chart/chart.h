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

/// Why the grid's rows cannot take the place of the range: a number held twice, or a chart whose opening debits and
/// credits would differ. Empty when they can. Another account of a grid row's number counts once, as the row.
QString chartRefusal(const Records& rows, const AccountRange& range);

/// Inside a transaction: the rows in place of the range's accounts. An account that stays keeps what the grid does not
/// show; a row numbered like an account outside the range changes that account.
void writeChart(const Records& rows, const AccountRange& range);

} // namespace zf::ledger
