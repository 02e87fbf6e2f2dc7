/*
 * Finds the vouchers that have an empty date in their header or in any line, and gives the books
 * what they need to leave them out and to report them. One SELECT of their numbers underlies the
 * list, the two conditions on `acitem` and the notice. The conditions demand an open transaction,
 * while the list and the notice can be asked for at any time. The last two functions stand apart:
 * they find the first and last real day of any dated table.
 */
#include "ledger/books/undated_vouchers.h"

#include "data/database.h"
#include "ledger/vouchers/voucher.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/messages.h"

#include <QSet>

namespace zf::ledger {

namespace {

/// Their numbers, once each.
Sql undatedNumbers(const Table& headers = acc::table, const Table& lines = acitem::table)
{
    // UNION drops repeats, so a voucher with an undated header and two undated lines still comes
    // back once.
    return "SELECT accno FROM" + Sql(lines) + "WHERE accdate = '' UNION SELECT accno FROM" + Sql(headers) +
           "WHERE accdate = ''";
}

} // namespace

QStringList undatedVouchers(const Table& headers, const Table& lines)
{
    QStringList numbers;
    db().forEach(undatedNumbers(headers, lines) + "ORDER BY accno",
                 [&](const Record& row) { numbers << row.value("accno").toText(); });
    return numbers;
}

namespace {

// Both conditions pass through here, since outsideUndatedVouchers() starts by asking
// linesOfUndatedVouchers().
void requireReading()
{
    // Another workstation could date such a voucher, or store one, between the asking and the reading.
    if (!db().inTransaction())
        throw Error("略去沒有日期的傳票須在帳冊的同一次讀取之中");
}

} // namespace

Sql linesOfUndatedVouchers(const Sql& taken)
{
    requireReading();
    // SQLite refuses a statement whose INDEXED BY index is missing or unusable, so `accitemn` must
    // stay in the schema and serve a search by `accno`.
    return "FROM acitem INDEXED BY accitemn" + where(Sql(acitem::accno) + "IN (" + undatedNumbers() + ")" && taken);
}

Sql outsideUndatedVouchers(const Sql& taken)
{
    const Sql line = rowIdOf(acitem::table);
    std::vector<Sql> theirs;
    db().forEachRow("SELECT" + line + linesOfUndatedVouchers(taken),
                    [&](const Database::Row& row) { theirs.push_back(Sql("?", row.id())); });
    if (theirs.empty())
        return taken;
    // By their rows, which every index holds, while they are few enough to be bound: a statement takes only so many
    // values.
    constexpr size_t boundAtMost = 100;
    // Three such lines give a test against three bound row ids; 101 give a subquery on the numbers
    // instead. Inside one transaction both leave out the same lines.
    return taken && (theirs.size() <= boundAtMost ? line + "NOT IN (" + listOf(theirs) + ")"
                                                  : Sql(acitem::accno) + "NOT IN (" + undatedNumbers() + ")");
}

QString namingFirst(const QStringList& labels, int few)
{
    // With seven labels and `few` at 5, the first five are joined and 7 is given as the total;
    // five labels or fewer are joined whole.
    const QString named = labels.mid(0, few).join(u'、');
    return labels.size() > few ? QString("%1 等 %2 張").arg(named).arg(labels.size()) : named;
}

std::vector<DatedIn> byDatingWindow(const QStringList& numbers)
{
    // Every book asks on opening, mostly of none.
    if (numbers.isEmpty())
        return {};
    const QStringList cashOfNoDate = undatedVouchers(cashacc::table, cacitem::table);
    const QSet<QString> undatedCash(cashOfNoDate.begin(), cashOfNoDate.end());
    DatedIn transfer{.window = "轉帳傳票"};
    DatedIn cash{.window = "現金傳票"};
    // The condition picks one of the two lists by reference, so a number lands in exactly one
    // window and keeps its place in the order.
    for (const QString& number : numbers)
        (undatedCash.contains(number) || holdsItsMirror(number) ? cash : transfer).numbers << number;
    std::vector<DatedIn> windows;
    for (DatedIn* each : {&transfer, &cash}) {
        if (!each->numbers.isEmpty())
            windows.push_back(std::move(*each));
    }
    return windows;
}

QString undatedVouchersNotice()
{
    QStringList dating;
    for (const DatedIn& each : byDatingWindow(undatedVouchers()))
        dating << namingFirst(each.numbers) + ",請先在" + each.window + "補上日期";
    if (dating.isEmpty())
        return {};
    return "W帳上有傳票沒有傳票日期,有起日的期間都不計入:" + dating.join(u';');
}

void tellUndatedVouchers()
{
    if (const QString notice = undatedVouchersNotice(); !notice.isEmpty())
        msgbox(notice);
}

namespace {

// Without the condition the minimum would be the empty date as soon as one row had it, because it
// sorts before every day.
Value datedBound(const char* bound, const Field& date)
{
    return db().scalar(Sql::trusted(bound) + "(" + Sql(date) + ") FROM" + Sql::name(date.table) + "WHERE" + Sql(date) +
                           "> ''",
                       Value::Kind::Date);
}

} // namespace

Value firstDatedDay(const Field& date)
{
    return datedBound("SELECT min", date);
}

Value lastDatedDay(const Field& date)
{
    return datedBound("SELECT max", date);
}

} // namespace zf::ledger
