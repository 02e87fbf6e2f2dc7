#pragma once

#include "services/reports/report_runner.h"

namespace zf::ledger {

/// How a voucher is put on paper.
enum class VoucherForm {
    Chosen,     ///< The layout of `_xsysmark3:244`, A4 without filler lines.
    Continuous, ///< The same, but A4 falls back to plain paper, and every layout is filled.
};

/// The lines of the voucher with their account names; unless the form is A4, filled to whole pages of ten.
Records voucherPrintLines(const QString& number, bool filled);
/// One voucher, as a report of its own. False when the printing failed.
bool printVoucher(const QString& number, VoucherForm form, const Output& output);

/// One cash voucher, its lines as entered: the cash line of its mirror is not among them.
bool printCashVoucher(const QString& number, const Output& output);

/// One voucher of a closed period, always on plain paper.
bool printPastVoucher(const QString& number, const Output& output);

} // namespace zf::ledger
