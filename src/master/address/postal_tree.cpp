/*
 * Converts a flat postal table into a tree of cities, districts and roads, and maintains the
 * stored tree. Rows are linked by the parent's serial, and generated serials also tell the level
 * by their range. The conversion works in memory only; a separate step swaps its result for the
 * stored tree. Single places are corrected or added under a parent instead, with new serials
 * continuing the same ranges.
 */
#include "master/address/postal_tree.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "services/messages.h"

#include <set>

namespace zf {
namespace {

namespace postal {
constexpr TextField city{"city", type::text(6)};
constexpr TextField area{"area", type::memo};
constexpr TextField road{"road", type::memo};
constexpr TextField zipcode{"zipcode", type::memo};
constexpr TextField zip3a{"zip3a", type::memo};
constexpr TextField scoop{"scoop", type::memo};
} // namespace postal

/// The serials of a level lie in a range of their own.
constexpr int serialsPerLevel = 100'000;
enum Level { City = 1, District, Road };

bool hasTexts(const Shape& shape, std::span<const Field> fields)
{
    return std::ranges::all_of(fields, [&](const Field& field) {
        return shape.has(field) && shape.fields()[shape.indexOf(field)].type.kind == Value::Kind::Text;
    });
}

// Climbs from the parent towards the root, one level per step: a blank parent gives City, a city
// gives District, a district gives Road. The bound on Road ends the climb after two steps at the
// latest.
int levelUnder(QString parent)
{
    int level = City;
    for (; !parent.isEmpty() && level < Road; ++level)
        parent = db().find(addr::serno, parent)[addr::fatherno];
    return level;
}

QString freeSerial(int level)
{
    const int base = level * serialsPerLevel;
    const Sql inRange = between(addr::serno, base, base + serialsPerLevel - 1);
    // One above the highest serial of the range, or above its base when the range has no row: with
    // 200057 on file the next district gets 200058, the very first 200001.
    int serial = std::max(base, db().first(addr::table, inRange, Sql(addr::serno) + "DESC")[addr::serno].toInt()) + 1;
    while (db().exists(addr::serno, serial))
        ++serial;
    return QString::number(serial);
}

/// The first row of each distinct combination of the fields, in their order.
Records firstOfEach(const Records& rows, const std::vector<Field>& fields)
{
    std::set<QStringList> seen;
    Records first(rows.shape());
    for (const Record& row : rows) {
        QStringList key;
        for (const Field& field : fields)
            key << row.value(field).toText();
        // Later rows of a combination are dropped, so the first one's codes stand for the whole
        // group.
        if (seen.insert(key).second)
            first.append(row);
    }
    first.sortBy(fields);
    return first;
}

} // namespace

Records placesUnder(const QString& parent)
{
    return db().select(addr::table, addr::fatherno == parent, addr::serno);
}

void savePlaces(const Records& places, const QString& parent)
{
    // Nothing else is copied from the edited rows, so a stored place keeps its serial, parent and
    // type.
    const std::vector<Field> corrected{addr::name, addr::areano, addr::scoop};
    db().transaction([&] {
        const Record lastSibling = db().first(addr::table, addr::fatherno == parent, Sql(addr::serno) + "DESC");
        // Added last, so that a serial typed into a later row is not taken for one given just now.
        Records added{Shape(addr::table)};
        for (const Record& place : places) {
            if (const Record stored = db().find(addr::serno, place[addr::serno]); stored.isStored())
                db().update(addr::table, stored, Record(stored).assign(place, corrected));
            else
                added.append().assign(place, corrected);
        }
        for (Record& place : added) {
            // Each row must be inserted before the next asks for a serial, or two new places would
            // be given the same one.
            place.set(addr::serno, freeSerial(levelUnder(parent))).set(addr::fatherno, parent);
            db().insert(addr::table, place.set(addr::type, lastSibling[addr::type]));
        }
    });
}

bool isPostalTable(const Shape& shape)
{
    using namespace postal;
    return hasTexts(shape, std::array<Field, 6>{city, area, road, zipcode, zip3a, scoop});
}

bool isPostalTree(const Shape& shape)
{
    return hasTexts(shape, addr::table.fields);
}

std::optional<Records> postalTreeOf(const Records& postalTable)
{
    // The extra city column tells districts of the same name in different cities apart.
    Records tree(Shape(addr::table).with({postal::city}));
    int serial = 0;
    const auto add = [&](const Record& source, const QString& parent, const Field& name) -> Record& {
        return tree.append()
            .set(addr::serno, ++serial)
            .set(addr::fatherno, parent)
            .set(addr::name, source.value(name))
            .set(addr::areano, source[postal::zip3a])
            .set(addr::type, "0")
            .set(postal::city, source[postal::city]);
    };

    Records cities = firstOfEach(postalTable, {postal::city});
    // Sorting by code before numbering makes the city serials follow the codes.
    cities.sortBy({postal::zipcode});
    std::map<QString, QString> citySerials;
    serial = City * serialsPerLevel;
    for (const Record& row : cities) {
        const Record& city = add(row, {}, postal::city);
        // The key is the name as the tree row holds it, not as the source gives it. A name that
        // its field cut short no longer matches the source, and the searches below then end the
        // conversion.
        citySerials.try_emplace(city[addr::name], city[addr::serno]);
    }

    std::map<std::pair<QString, QString>, QString> districtSerials;
    serial = District * serialsPerLevel;
    for (const Record& row : firstOfEach(postalTable, {postal::city, postal::area})) {
        const auto city = citySerials.find(row[postal::city]);
        if (city == citySerials.end())
            return std::nullopt;
        const Record& district = add(row, city->second, postal::area);
        districtSerials.try_emplace({district[postal::city], district[addr::name]}, district[addr::serno]);
    }

    serial = Road * serialsPerLevel;
    for (const Record& row : postalTable) {
        const auto district = districtSerials.find({row[postal::city], row[postal::area]});
        if (district == districtSerials.end())
            return std::nullopt;
        // A road replaces the `zip3a` code and the type set by `add`. Its note loses ideographic
        // spaces wherever they stand, and other white space at the ends.
        add(row, district->second, postal::road)
            .set(addr::areano, row[postal::zipcode])
            .set(addr::type, "1")
            .set(addr::scoop, row[postal::scoop].remove(u'\u3000').trimmed());
    }
    return tree;
}

void replacePostalTree(const Records& tree)
{
    Progress progress("匯入資料中", tree.size());
    // Removal and insertion share the transaction, so a failed import leaves the old tree in
    // place.
    db().transaction([&] {
        db().remove(addr::table, Sql());
        for (const Record& place : tree) {
            db().insert(addr::table, place);
            progress.advance();
        }
    });
}

QString postalCodeOf(const QString& address)
{
    const QString code = address.left(3);
    // An address such as 100臺北市 gives 100; one that starts with a name has no leading number and
    // gives a blank.
    return Decimal::leading(code).isZero() ? QString() : code;
}

} // namespace zf
