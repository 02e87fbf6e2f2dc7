#pragma once

#include "core/value.h"
#include "data/field.h"
#include "data/sql.h"
#include "schema/ledger_tables.h"

#include <QStringList>

#include <vector>

namespace zf::ledger {

// A voucher of no date is stored with the empty date, which sorts before every day yet belongs to none. The books
// leave it out whole, whether its header or only one of its lines has no date, of every period that has a first day
// and of every reading up to a day, so while one is on file they say so.

/// Of the vouchers whose header or any line has no date, in order: the ledger's, or of two tables shaped like its
/// own, as the cash vouchers are.
QStringList undatedVouchers(const Table& headers = acc::table, const Table& lines = acitem::table);

// The books leave those vouchers out whole of their readings of `acitem` by the two below. Each is sound only inside
// the reading that it shapes (readingTheLedger()), which then sees the same vouchers as it did, and is refused outside
// one.

/// "FROM acitem … WHERE …": of the lines that `taken` chooses, those of the vouchers, found through their numbers.
/// SQLite would rather take the index by account, and test every line of the account.
Sql linesOfUndatedVouchers(const Sql& taken);
/// Of the lines that `taken` chooses, every one but theirs. Which of theirs are among them is asked first: most often
/// none or one, and then a long reading tests none of its lines, or compares each with one.
Sql outsideUndatedVouchers(const Sql& taken);

/// "A1、A2、A3 等 7 張": the first `few`, and how many there are when there are more.
QString namingFirst(const QStringList& labels, int few = 5);

/// Vouchers of no date, and the window where they are dated.
struct DatedIn {
    QString window;
    QStringList numbers;
};
/// The numbers under 轉帳傳票, then those under 現金傳票, each in the order given; a window without one is left out.
/// A save in 現金傳票 dates a cash voucher and replaces whatever `acc` holds under its number with its mirror, so a
/// number goes there only when that loses nothing: the cash voucher itself has no date in its header or a line, which
/// 轉帳傳票 cannot mend, or `acc` holds its mirror, its date aside. An import may have left another voucher under a
/// cash voucher's number, and 轉帳傳票 dates that one alone.
std::vector<DatedIn> byDatingWindow(const QStringList& numbers);

/// What a book says when it opens while there are such vouchers; empty when every voucher is dated.
QString undatedVouchersNotice();
/// Says it, when there is one.
void tellUndatedVouchers();

/// The earliest and latest day of the field's table, leaving out the rows of no date; empty when none is dated.
Value firstDatedDay(const Field& date);
Value lastDatedDay(const Field& date);

} // namespace zf::ledger
