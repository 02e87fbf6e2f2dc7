#pragma once

#include "data/record.h"
#include "services/numbering.h"

namespace zf::ledger {

/// `_xsysmark3:242`
int ledgerDecimals();
/// Width 14 with the ledger's decimals and commas.
QString ledgerMask();

/// The period-and-serial number of a voucher of that date, head letter included; empty when numbers are typed. A
/// take passes over numbers that `acc` holds already, whoever wrote them.
QString voucherNumber(QDate date, Draw draw);
/// Takes the numbers of vouchers of those dates, as takes one after another in their order would, with one take for
/// each period among them.
QStringList voucherNumbers(const std::vector<QDate>& dates);
bool typedVoucherNumbers();
/// A voucher without a date belongs to no period, so no save takes it.
inline const QString undatedVoucher = "W傳票日期未輸入";

/// "1101-" becomes "1101-000": the summary account of what was typed.
QString completedAccount(const QString& typed);
/// The first two characters, which the kind of a new account defaults to.
QString defaultKind(const QString& account);

struct Totals {
    Decimal debit;
    Decimal credit;
    bool balance() const { return debit == credit; }
};
/// Of lines shaped like voucher lines, whichever table they come from.
Totals totalsOf(const Records& lines);

/// What a line whose two amounts are 0 is filled with on entering the debit (`pricea`) or the credit, when the firm
/// balances lines: what the other side has more.
std::optional<Decimal> balancingAmount(const Records& lines, const Record& line, const Field& side);

/// A summary that begins with the copy symbol names the line whose summary it takes; nothing when there is none.
std::optional<QString> copiedSummary(const QString& typed, const Records& lines);

/// The number after the copy symbol that begins a summary, when a digit follows it.
std::optional<int> copiedRow(const QString& typed);

/// Drops the lines that the firm's rule leaves out of a save, after a separator alone has become no account.
void cleanLines(Records& lines);
/// Empty when the cash lines agree with the lines marked as their counterpart, or the firm checks nothing.
QString cashLineMismatch(const Records& lines);

/// Numbers the lines 1, 2, 3 … in the order of their numbers, equal numbers in their order; each gets the voucher's
/// number and date.
void prepareLines(const Record& header, Records& lines);

/// A voucher saved without a window, as a posting or an import does: numbered by the firm's scheme unless the header
/// has a number, its lines renumbered and its totals set, in one transaction. Throws an Error unless it balances.
QString saveVoucher(Record header, Records lines);

/// The voucher of `acc` that carries a cash voucher to the books: its lines as they are and one line on the cash
/// account that balances them.
struct Mirror {
    Record header;
    Records lines;
};
Mirror mirrorOf(const Record& cashVoucher, const Records& cashLines);
/// Inside a save's transaction: the mirror takes the place of every voucher of its number.
void replaceMirror(const Record& cashVoucher, const Records& cashLines);
/// Whether `acc` and `acitem` hold, but for the voucher's date, just the mirror that a save of the stored cash voucher
/// of that number would write; false when there is no such cash voucher.
bool holdsItsMirror(const QString& number);
/// Inside a delete's transaction.
void removeMirror(const QString& number);

} // namespace zf::ledger
