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

} // namespace zf::ledger
