#include "admin/maintenance/number_adjustment.h"

#include "data/database.h"
#include "schema/databases.h"

namespace zf {
namespace {

const Table& tableOf(const TextField& counter)
{
    return *findTable(counter.tableText());
}

Record rowOfPeriod(const TextField& counter, PeriodKey key, const QString& text)
{
    const int length = static_cast<int>(key);
    return db().first(tableOf(counter), "substr(" + Sql(counter) + Sql(", 1, ?) = ?", length, text.left(length)));
}

} // namespace

QString storedNumberOf(const TextField& counter, PeriodKey key, const QString& text)
{
    return rowOfPeriod(counter, key, text)[counter];
}

bool overwriteNumber(const TextField& counter, PeriodKey key, const QString& number)
{
    bool found = false;
    db().transaction([&] {
        const Record row = rowOfPeriod(counter, key, number);
        found = row.isStored();
        if (found)
            db().update(tableOf(counter), row, Record(row).set(counter, number));
    });
    return found;
}

void addNumber(const TextField& counter, PeriodKey key, const QString& number)
{
    db().transaction([&] {
        if (!overwriteNumber(counter, key, number))
            db().insert(tableOf(counter), {{counter, number}});
    });
}

} // namespace zf
