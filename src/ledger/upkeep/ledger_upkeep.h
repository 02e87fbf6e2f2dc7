#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace zf::ledger {

/// A voucher that came in without a date.
struct UndatedImport {
    QString accno;
    /// What the source held for a day that does not exist, such as "2024-02-30"; empty when it held none.
    QString sourceDate;
};

/// The vouchers, their lines, the chart and the counters of the ledger in another data folder (a stored path) take the
/// place of this installation's, all four in one transaction, with no other program on the folder. Throws an Error
/// for this installation's own folder, a missing file or a missing table, and then has changed nothing. Returns the
/// vouchers whose header or a line came without a day, in order of number.
std::vector<UndatedImport> importLedger(const QString& folder);

/// What the import says of them, each under the window that dates it as the ledger now stands (byDatingWindow()):
/// "W匯入的傳票中,…"; empty when there are none.
QString undatedImportNotice(const std::vector<UndatedImport>& undated);

/// Removes for good the vouchers of closed periods dated in the span, both ends included: the headers by their date
/// and the lines by theirs. The chart snapshots stay.
void purgeHistory(QDate from, QDate to);

} // namespace zf::ledger
