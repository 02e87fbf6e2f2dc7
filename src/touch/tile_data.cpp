/*
 * Builds the tiles' single-table queries and reads fields from their rows. The look-ups go through
 * the virtual `select`, so the same code serves the local tables and the server's. A failed server
 * query comes out as RemoteFailure, the one error that `readPatiently` catches to read again.
 */
#include "touch/tile_data.h"

#include "core/big5.h"
#include "services/messages.h"
#include "services/reports/stop_key.h"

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
    // The closing rowid settles ties and stands alone when no order is given, so the first row
    // that `find` takes is a definite one.
    return sql + "rowid";
}

int indexOf(const Record& row, std::string_view field)
{
    return row.shape().indexOf(QString::fromUtf8(field.data(), std::ssize(field)));
}

constexpr int localNameWidth = 40;

/// The members keep their own table on the server; every other table is the local one's copy.
std::string serverName(std::string_view table)
{
    return table == "me_meb" ? std::string(table) : "st_" + std::string(table);
}

QString text(std::string_view name)
{
    return QString::fromUtf8(name.data(), std::ssize(name));
}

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
    // A missing field reads as zero, just like a stored 0; only `has` tells the two apart.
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

bool readPatiently(const ParameterSource& parameters, const QString& details, const std::function<void()>& read)
{
    const int limit = parameters.number(param::retries);
    const QString note = (parameters.is(param::englishMessages, '!') ? "Remote Access" : "遠端存取中") + details;
    StopKey stop(Qt::Key_Tab);
    // A limit of 3 allows three reads; at 0 or below only success, Tab or another kind of
    // exception ends the loop.
    for (int tries = 0; limit <= 0 || tries < limit; ++tries) {
        try {
            read();
            return true;
        } catch (const RemoteFailure&) {
            msgbox("C" + note);
            // Tab is looked at only after a failure, so at least one read is made.
            if (stop.pressed())
                break;
        }
    }
    return false;
}

QString lookUp(TileData& data, const ParameterSource& parameters, std::string_view table, std::string_view key,
               const QString& value, std::string_view field)
{
    if (!data.remote())
        return data.text(table, key, value, field);
    // For `goodname` of goods A1 by `goodno` this gives ".#3goodname#st_goods#goodno#A1#goodname".
    const QString details =
        ".#3" + QStringList{text(field), text(serverName(table)), text(key), value.trimmed(), text(field)}.join(u'#');
    QString found;
    // The single blank sets a read that was given up apart from a missing row, which gives empty
    // text.
    return readPatiently(parameters, details, [&] { found = data.text(table, key, value, field); }) ? found
                                                                                                    : QString(" ");
}

QString TileData::goodsName(const QString& goodno)
{
    const QString name = text("goods", "goodno", goodno, "goodname");
    // A goods not on file gives empty text from the server but blanks locally, so trim before
    // testing for emptiness.
    return remote() ? name : big5::padRight(name, localNameWidth);
}

Records LocalTileData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    return database_.query(selection(table, condition, order));
}

Records ServerTileData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    try {
        return connection_.query(selection(serverName(table), condition, order));
    } catch (const DatabaseError& failure) {
        // The change of type is what lets `readPatiently` try again; a DatabaseError from the
        // local tables passes straight through it.
        throw RemoteFailure(failure.message());
    }
}

} // namespace zf::touch
