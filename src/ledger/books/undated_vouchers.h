#pragma once

#include "core/value.h"
#include "data/field.h"

#include <QStringList>

namespace zf::ledger {

// A voucher of no date is stored with the empty date, which sorts before every day yet belongs to none. The books
// leave it out of every period that has a first day, so while one is on file they say so.

/// Of the vouchers whose header or any line has no date, in order.
QStringList undatedVouchers();

/// "A1、A2、A3 等 7 張": the first `few`, and how many there are when there are more.
QString namingFirst(const QStringList& labels, int few = 5);

/// What a book says when it opens while there are such vouchers; empty when every voucher is dated.
QString undatedVouchersNotice();
/// Says it, when there is one.
void tellUndatedVouchers();

/// The earliest and latest day of the field's table, leaving out the rows of no date; empty when none is dated.
Value firstDatedDay(const Field& date);
Value lastDatedDay(const Field& date);

} // namespace zf::ledger
