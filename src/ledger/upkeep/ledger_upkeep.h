#pragma once

#include <QDate>
#include <QString>

namespace zf::ledger {

/// The vouchers, their lines, the chart and the counters of the ledger in another data folder (a stored path) take the
/// place of this installation's, all four in one transaction, with no other program on the folder. Throws an Error
/// for this installation's own folder, a missing file or a missing table, and then has changed nothing.
void importLedger(const QString& folder);

/// Removes for good the vouchers of closed periods dated in the span, both ends included: the headers by their date
/// and the lines by theirs. The chart snapshots stay.
void purgeHistory(QDate from, QDate to);

} // namespace zf::ledger
