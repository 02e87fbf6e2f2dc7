#include "touch/tile_data.h"

#include "core/big5.h"

namespace zf::touch {
namespace {

Sql selection(std::string_view table, const Sql& condition, const Sql& order)
{
    Sql sql = "SELECT * FROM" + Sql::name(table);
    if (!condition.isEmpty())
        sql += "WHERE" + condition;
    sql += "ORDER BY";
    if (!order.isEmpty())
        sql += order + Sql(",");
    return sql + "rowid";
}

int indexOf(const Record& row, std::string_view field)
{
    return row.shape().indexOf(QString::fromUtf8(field.data(), std::ssize(field)));
}

constexpr int localNameWidth = 40;

} // namespace

Sql equals(std::string_view field, const Value& value)
{
    return Sql::name(field) + Sql("= ?", value);
}

bool has(const Record& row, std::string_view field)
{
    return indexOf(row, field) >= 0;
}

Decimal numberOf(const Record& row, std::string_view field)
{
    const int index = indexOf(row, field);
    return index < 0 ? Decimal() : row.at(index).toDecimal();
}

QString textOf(const Record& row, std::string_view field)
{
    const int index = indexOf(row, field);
    return index < 0 ? QString() : row.at(index).toText();
}

QDate dateOf(const Record& row, std::string_view field)
{
    const int index = indexOf(row, field);
    return index < 0 ? QDate() : row.at(index).toDate();
}

std::optional<Record> TileData::find(std::string_view table, std::string_view key, const Value& value)
{
    const Records rows = select(table, equals(key, value));
    if (rows.empty())
        return std::nullopt;
    return rows[0];
}

QString TileData::text(std::string_view table, std::string_view key, const Value& value, std::string_view field)
{
    const std::optional<Record> row = find(table, key, value);
    return row ? textOf(*row, field) : QString();
}

QString TileData::goodsName(const QString& goodno)
{
    const QString name = text("goods", "goodno", goodno, "goodname");
    return remote() ? name : big5::padRight(name, localNameWidth);
}

Records LocalTileData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    return database_.query(selection(table, condition, order));
}

Records ServerTileData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    try {
        // The members keep their own table on the server; every other table is the local one's copy.
        const std::string name = table == "me_meb" ? std::string(table) : "st_" + std::string(table);
        return connection_.query(selection(name, condition, order));
    } catch (const DatabaseError& failure) {
        throw RemoteFailure(failure.message());
    }
}

} // namespace zf::touch
