#include "services/look_up.h"

#include "core/big5.h"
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

constexpr int mostKept = 2000;

/// Starts afresh for another database, after a write and when it has grown too large.
void refresh()
{
    if (cache.database != &db() || cache.changeCount != db().changeCount() || cache.rows.size() > mostKept)
        cache = {&db(), db().changeCount()};
}

template <class Read>
Record cached(const QString& key, Read read)
{
    refresh();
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

void lookUpAhead(const TextField& key, const std::vector<QString>& values)
{
    refresh();
    if (db().inTransaction())
        return;
    std::vector<QString> unread;
    std::vector<Sql> asked;
    for (const QString& value : values) {
        if (!cache.rows.contains(cacheKey(key, value)) && std::ranges::find(unread, value) == unread.end()) {
            unread.push_back(value);
            asked.push_back(Sql("?", value));
        }
    }
    if (unread.empty() || cache.rows.size() + std::ssize(unread) > mostKept)
        return;
    const Table table{key.table};
    // By key, then as stored: the first row of each key is the one that find() gives.
    const Records rows = db().query("SELECT * FROM" + Sql(table) + "WHERE" + key + "IN (" + listOf(asked) + ")" +
                                    "ORDER BY" + listOf({key, rowIdOf(table)}));
    for (const QString& value : unread) {
        // The key's collation decides which rows are the value's, as it does for find().
        const auto found =
            std::ranges::find_if(rows, [&](const Record& row) { return big5::compare(row[key], value) == 0; });
        // A key without a row is left to lookUp(), whose empty row has the shape of its own reading.
        if (found != rows.end())
            cache.rows.insert(cacheKey(key, value), *found);
    }
}

void forgetLookUps()
{
    cache = {};
}

} // namespace zf
