#include "ledger/books/undated_vouchers.h"

#include "data/database.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/messages.h"

namespace zf::ledger {

namespace {

/// Their numbers, once each.
Sql undatedNumbers()
{
    return Sql("SELECT accno FROM acitem WHERE accdate = '' UNION SELECT accno FROM acc WHERE accdate = ''");
}

} // namespace

QStringList undatedVouchers()
{
    QStringList numbers;
    db().forEach(undatedNumbers() + "ORDER BY accno",
                 [&](const Record& row) { numbers << row.value("accno").toText(); });
    return numbers;
}

bool anyUndatedVoucher()
{
    return db().exists(acitem::table, Sql("accdate = ''")) || db().exists(acc::table, Sql("accdate = ''"));
}

Sql ofUndatedVouchers(const Field& accno)
{
    return Sql(accno) + "IN (" + undatedNumbers() + ")";
}

Sql outsideUndatedVouchers(const Field& accno)
{
    return anyUndatedVoucher() ? Sql(accno) + "NOT IN (" + undatedNumbers() + ")" : Sql();
}

QString namingFirst(const QStringList& labels, int few)
{
    const QString named = labels.mid(0, few).join(u'、');
    return labels.size() > few ? QString("%1 等 %2 張").arg(named).arg(labels.size()) : named;
}

QString undatedVouchersNotice()
{
    const QStringList undated = undatedVouchers();
    if (undated.isEmpty())
        return {};
    return "W帳上有傳票沒有傳票日期,有起日的期間都不計入:" + namingFirst(undated) + ",請先在轉帳傳票補上日期";
}

void tellUndatedVouchers()
{
    if (const QString notice = undatedVouchersNotice(); !notice.isEmpty())
        msgbox(notice);
}

namespace {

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
