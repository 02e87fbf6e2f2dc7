#include "ledger/books/undated_vouchers.h"

#include "data/database.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"
#include "services/messages.h"

namespace zf::ledger {

QStringList undatedVouchers()
{
    QStringList numbers;
    db().forEach(Sql("SELECT accno FROM acitem WHERE accdate = '' UNION SELECT accno FROM acc WHERE accdate = '' "
                     "ORDER BY accno"),
                 [&](const Record& row) { numbers << row.value("accno").toText(); });
    return numbers;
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
