/*
 * Builds and maintains one user's rows of rights from an edition's functions: rows start with each
 * flag on, take over stored flags where a name matches, and finally get the user and a digit
 * string. The array `flags` ties the steps together, as it says what is set, copied, counted and
 * spelled out.
 */
#include "admin/users/user_rights.h"

#include "data/database.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

// The order gives each flag its place in the rights string, so moving an entry changes what
// strings already stored mean.
constexpr std::array flags{useritem::ok0, useritem::ok1, useritem::ok2, useritem::ok3, useritem::ok4,
                           useritem::ok5, useritem::ok6, useritem::ok7, useritem::ok8, useritem::ok9};

void setFlags(Record& right, bool granted)
{
    for (const LogicalField& flag : flags)
        right.set(flag, granted);
}

} // namespace

void grantEverything(Records& list, const Records& items)
{
    list.clear();
    for (const Record& item : items)
        setFlags(list.append(item), true);
}

bool isOutOfDate(const Records& list, const Records& items)
{
    return std::ranges::any_of(items, [&](const Record& item) {
        const Record* right = list.find(useritem::funno, item[useritem::funno]);
        return !right || (*right)[useritem::funname] != item[useritem::funname];
    });
}

void rebuildRights(Records& list, const Records& items, const QString& user)
{
    const Records stored = db().select(useritem::table, useritem::logno == user);
    grantEverything(list, items);
    for (Record& right : list) {
        // Matched by name because a function's number can change: one that moves from 5 to 7 keeps
        // its flags, and a new name keeps the full rights just granted.
        if (const Record* before = stored.find(useritem::funname, right[useritem::funname]))
            right.assign(*before, {flags.begin(), flags.end()});
    }
}

void followUseFlag(Record& right)
{
    const auto isSet = [&](const LogicalField& flag) { return right[flag]; };
    // The count includes ok0 itself: 1 means use alone, while ok0 with ok3 counts 2 and leaves the
    // row as it is.
    if (!isSet(useritem::ok0) || std::ranges::count_if(flags, isSet) == 1)
        setFlags(right, isSet(useritem::ok0));
}

void completeRights(Records& list, const QString& user)
{
    for (Record& right : list) {
        QString digits;
        // With ok0 and ok2 set and the rest clear this gives 1010000000.
        for (const LogicalField& flag : flags)
            digits += right[flag] ? u'1' : u'0';
        right.set(useritem::usright, digits).set(useritem::logno, user);
    }
}

void updateRepresentative(const Record& user)
{
    const Value code = sales::salesno.coerce(user[usermark::logno].trimmed());
    const Value name = user[usermark::logname];
    // An update that touches no row means the code is new; trimming both sides lets a padded code
    // match.
    if (db().update(sales::table, {{sales::salesname, name}}, Sql("trim(salesno) = ?", code)) == 0)
        db().insert(sales::table, {{sales::salesno, code}, {sales::salesname, name}});
}

} // namespace zf
