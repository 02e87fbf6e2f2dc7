#pragma once

#include <QDate>

/// A small clothing wholesaler in Taipei. All names and numbers are invented, and the same at every run.
namespace zf::sample {

/// The day on which the firm's books stand.
inline QDate today()
{
    return {2024, 5, 24};
}

/// Fills the open Installation, which must be new.
void makeFirm();
/// Two months of its business, up to the working date.
void addDocuments();
/// In place of those two months: the firm grown to 50,000 goods and 5,000 customers, with `years` of trading up to
/// the day before the working date, 40,000 slips a year with the purchases, returns, receipts and payments to match.
/// The same seed gives the same firm.
void addYears(int years, quint32 seed = 20240524);
/// So many vouchers a day over those days, with the accounts they post to.
void addLedgerYears(QDate first, QDate last, quint32 seed, int vouchersPerDay);

} // namespace zf::sample
