/*
 * Turns calls that use the plain table names into SQL for the host's own tables or the server's.
 * nameOf picks the table's name for the side in use, values are bound as parameters, and the
 * statement runs inside guarded, which turns a database error on the remote side into
 * RemoteFailure. Reads go through list, which row narrows to one record and lookUp uses with a
 * condition built from keys. On the remote side lookUp also hands its read to readPatiently with a
 * text describing it.
 */
#include "touch/orders/order_data.h"

#include "core/big5.h"

#include <array>
#include <stdexcept>

namespace zf::touch {
namespace {

using namespace std::string_view_literals;

// On the remote side these take the prefix ts_, so tsmenu becomes ts_tsmenu.
constexpr std::array menuTables = {"tsmenu"sv,     "tsmenui"sv,    "tsmmk"sv,      "tsmmg"sv,     "tsmmgs"sv,
                                   "tsmmgt"sv,     "tsmmkt"sv,     "tsmmgp"sv,     "tstst"sv,     "tststm"sv,
                                   "tststg"sv,     "tststgi"sv,    "tsfset"sv,     "taste"sv,     "promotion1"sv,
                                   "promotion2"sv, "promotion3"sv, "promotion4"sv, "promotion5"sv};
// These take st_ there, so goods becomes st_goods.
constexpr std::array storeTables = {"goods"sv, "ctm"sv, "toutp"sv, "tsarea"sv};
/// Read from the host's own tables only, on either side.
constexpr std::array localOnly = {"flavor"sv, "scr2_data"sv, "scr2_datai"sv, "promo"sv};

bool among(const auto& names, std::string_view table)
{
    return std::find(names.begin(), names.end(), table) != names.end();
}

} // namespace

std::string OrderData::nameOf(std::string_view table) const
{
    // Checked before the side is considered, so a misspelt name fails on a local host too. The
    // callers build their SQL outside guarded, and the invalid_argument reaches them unchanged.
    const bool known = among(menuTables, table) || among(storeTables, table) || among(localOnly, table) ||
                       table == "psusermark" || table == "tstable" || table == "holitem";
    if (!known)
        throw std::invalid_argument("no ordering table " + std::string(table));
    // Local-only tables keep their plain names even when remote_ is set.
    if (!remote_ || among(localOnly, table))
        return std::string(table);
    if (among(menuTables, table))
        return "ts_" + std::string(table);
    if (table == "psusermark")
        return "ts_usermark";
    if (table == "holitem")
        return "sa_holitem";
    if (table == "tstable")
        return layout_ == TableLayout::PerArea ? "ts_tstable" : "st_tstable";
    // After the cases above just the storeTables names are left. A name added to the check without
    // a case of its own would also end up with st_ here.
    return "st_" + std::string(table);
}

// Exceptions other than DatabaseError pass through unchanged. The return type is deduced, so this
// definition must stand above the methods that call it.
template <class Work>
auto OrderData::guarded(Work work)
{
    if (!remote_)
        return work();
    try {
        return work();
    } catch (const DatabaseError& failure) {
        throw RemoteFailure(failure.message());
    }
}

Records OrderData::list(std::string_view table, const Sql& condition, const Sql& order, int limit, int skip)
{
    Sql sql = "SELECT * FROM" + Sql::name(nameOf(table));
    if (!condition.isEmpty())
        sql += "WHERE" + condition;
    sql += "ORDER BY";
    if (!order.isEmpty())
        sql += order + Sql(",");
    // rowid settles ties in the given order; without it, rows with equal keys could repeat or go
    // missing between pages.
    sql += Sql("rowid");
    // A limit of 0 still adds the clause and gives no rows; a negative limit without a skip leaves
    // it out. Limit 11 with skip 22 reads the third page of 11.
    if (limit >= 0 || skip > 0)
        sql += Sql("LIMIT ? OFFSET ?", limit, skip);
    return guarded([&] { return database_.query(sql); });
}

// SQL's count of a field passes over rows where that field is NULL.
int OrderData::count(std::string_view table, std::string_view field, const Sql& condition)
{
    Sql sql = "SELECT count(" + Sql::name(field) + Sql(") FROM") + Sql::name(nameOf(table));
    if (!condition.isEmpty())
        sql += "WHERE" + condition;
    return guarded([&] { return int(database_.integer(sql)); });
}

// When several rows match, the one with the lowest rowid is taken.
std::optional<Record> OrderData::row(std::string_view table, const Sql& condition)
{
    Records rows = list(table, condition, {}, 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows[0]);
}

// Unlike in list, the condition is required: an empty one leaves a bare WHERE at the end of the
// statement.
int OrderData::update(std::string_view table, const Sql& assignments, const Sql& condition)
{
    const Sql sql = "UPDATE" + Sql::name(nameOf(table)) + "SET" + assignments + "WHERE" + condition;
    return guarded([&] { return database_.execute(sql); });
}

int OrderData::remove(std::string_view table, const Sql& condition)
{
    const Sql sql = "DELETE FROM" + Sql::name(nameOf(table)) + "WHERE" + condition;
    return guarded([&] { return database_.execute(sql); });
}

void OrderData::insert(std::string_view table, const std::vector<std::pair<std::string_view, Value>>& fields)
{
    Sql names;
    Sql values;
    for (const auto& [name, value] : fields) {
        // Must be read before names changes: the next line fills names, and values still has to
        // know whether a comma is due. Two fields a and b give "a, b" and "?, ?".
        const bool first = names.isEmpty();
        names = first ? Sql::name(name) : names + Sql(",") + Sql::name(name);
        values = first ? Sql("?", value) : values + Sql(", ?", value);
    }
    const Sql sql = "INSERT INTO" + Sql::name(nameOf(table)) + "(" + names + ") VALUES (" + values + ")";
    guarded([&] { database_.execute(sql); });
}

void OrderData::transaction(const std::function<void()>& work)
{
    // The outer guard also covers a DatabaseError raised by the transaction itself, beside those
    // of the calls made inside work.
    guarded([&] { database_.transaction(work); });
}

// The keys are joined with AND, and one with a width above 0 is compared without regard to
// trailing blanks. Without keys the condition is empty and the table's first row by rowid comes
// back.
std::optional<Record> OrderData::lookUp(const FieldLookUp& lookUp, const ParameterSource& parameters)
{
    Sql condition;
    for (const LookUpKey& key : lookUp.keys) {
        const Sql match =
            key.width > 0 ? keyEquals(key.field, key.value.toText(), key.width) : equals(key.field, key.value);
        condition = condition.isEmpty() ? match : condition && match;
    }
    if (!remote_)
        return row(lookUp.table, condition);

    QString details = ".........#3";
    if (lookUp.keys.size() == 1) {
        // A string_view need not end in a null character, so the length is passed along.
        const auto text = [](std::string_view name) { return QString::fromUtf8(name.data(), std::ssize(name)); };
        const LookUpKey& key = lookUp.keys.front();
        // Looking up price in goods by code A01 gives ".#3price#st_goods#code#A01#price", with the
        // table under its server name. With more than one key the fixed text above stays.
        details = ".#3" + QStringList{text(lookUp.field), text(nameOf(lookUp.table)), text(key.field),
                                      key.value.toText().trimmed(), text(lookUp.field)}
                              .join(u'#');
    }
    std::optional<Record> found;
    // The lambda returns nothing; the row comes out through found, which stays empty when no row
    // matches.
    readPatiently(parameters, details, [&] { found = row(lookUp.table, condition); });
    return found;
}

// Trailing blanks count on neither side: "A01" with width 10 matches a stored "A01" with or
// without its padding. Leading blanks still count.
Sql keyEquals(std::string_view field, const QString& key, int width)
{
    const QString fitted = big5::padRight(key, width);
    return "rtrim(" + Sql::name(field) + Sql(") = rtrim(?)", fitted);
}

std::string slotColumn(std::string_view family, int slot)
{
    // Column names cannot be bound as parameters, so a slot outside 1 to 25 is stopped before it
    // becomes part of one. Slot 7 is appended as "7", without a leading zero.
    if (slot < 1 || slot > 25)
        throw std::out_of_range("no table slot " + std::to_string(slot));
    return std::string(family) + std::to_string(slot);
}

} // namespace zf::touch
