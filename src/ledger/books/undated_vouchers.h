#pragma once

#include "core/value.h"
#include "data/field.h"
#include "data/sql.h"

#include <QStringList>

#include <vector>

namespace zf::ledger {

// A voucher of no date is stored with the empty date, which sorts before every day yet belongs to none. The books
// leave it out whole, whether its header or only one of its lines has no date, of every period that has a first day
// and of every reading up to a day, so while one is on file they say so.

/// Of the vouchers whose header or any line has no date, in order.
QStringList undatedVouchers();

// The books leave those vouchers out whole by the conditions below, on the lines' voucher number. Each is sound only
// inside the reading that it shapes (readingTheLedger()), which then sees the same vouchers as the test did.

bool anyUndatedVoucher();
/// The lines of those vouchers.
Sql ofUndatedVouchers(const Field& accno);
/// Every line but theirs; no condition while every voucher is dated, since the test would cost on every line.
Sql outsideUndatedVouchers(const Field& accno);

/// "A1、A2、A3 等 7 張": the first `few`, and how many there are when there are more.
QString namingFirst(const QStringList& labels, int few = 5);

/// Vouchers of no date, and the window where they are dated.
struct DatedIn {
    QString window;
    QStringList numbers;
};
/// The numbers under 轉帳傳票, then those of cash vouchers under 現金傳票, each in the order given; a window without
/// one is left out. A cash voucher's mirror in `acc` is dated with the cash voucher: a save there dates both, while
/// 轉帳傳票 would date the mirror alone.
std::vector<DatedIn> byDatingWindow(const QStringList& numbers);

/// What a book says when it opens while there are such vouchers; empty when every voucher is dated.
QString undatedVouchersNotice();
/// Says it, when there is one.
void tellUndatedVouchers();

/// The earliest and latest day of the field's table, leaving out the rows of no date; empty when none is dated.
Value firstDatedDay(const Field& date);
Value lastDatedDay(const Field& date);

} // namespace zf::ledger
