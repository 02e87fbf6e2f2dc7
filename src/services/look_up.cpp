#include "services/look_up.h"

#include "data/database.h"

#include <QHash>

namespace zf {
namespace {

struct Cache {
    const Database* database = nullptr;
    qint64 changeCount = 0;
    QHash<QString, Record> rows;
};

Cache cache;

QString cacheKey(const Field& key, const Value& value)
{
    return key.tableText() + u'.' + key.nameText() + u'=' + value.toText() + QChar::Null;
}

template <class Read>
Record cached(const QString& key, Read read)
{
    constexpr int mostKept = 2000;
    if (cache.database != &db() || cache.changeCount != db().changeCount() || cache.rows.size() > mostKept)
        cache = {&db(), db().changeCount()};
    // What a transaction has written may yet be rolled back.
    if (db().inTransaction())
        return read();
    if (const auto found = cache.rows.constFind(key); found != cache.rows.cend())
        return *found;
    const Record row = read();
    cache.rows.insert(key, row);
    return row;
}

} // namespace

Record lookUp(const Field& key, const Value& value)
{
    return cached(cacheKey(key, value), [&] { return db().find(key, value); });
}

Record lookUp(const Field& key1, const Value& value1, const Field& key2, const Value& value2)
{
    return cached(cacheKey(key1, value1) + cacheKey(key2, value2),
                  [&] { return db().first(Table{key1.table}, key1 == value1 && key2 == value2); });
}

void forgetLookUps()
{
    cache = {};
}

} // namespace zf
