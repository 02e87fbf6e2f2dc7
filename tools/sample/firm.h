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
/// Two months of its business, up to the working date, after a year closed in the ledger.
void addDocuments();
/// Pictures of the T-shirts and the accessories in the installation's jpg folder, each in its colour with its name.
/// Apart from makeFirm(), so that the windows that show a goods picture look as they always did. Needs a
/// QGuiApplication to draw.
void addGoodsPhotos();
/// In place of those two months: the firm grown to 50,000 goods and 5,000 customers, with `years` of trading up to
/// the day before the working date, 40,000 slips a year with the purchases, returns, receipts and payments to match;
/// some sales a day at the shop's till, goods at three customers' counters, and a ledger, into which every month is
/// posted but the last whole one, which the benchmark posts, and the working date's. The same seed gives the same firm.
void addYears(int years, quint32 seed = 20240524);
/// So many vouchers a day over those days, with the accounts they post to.
void addLedgerYears(QDate first, QDate last, quint32 seed, int vouchersPerDay);
/// Each kind of trade document and write-off of that month posted by a batch of its own, a voucher for each party,
/// on the month's last day.
void postMonth(QDate month);

} // namespace zf::sample
