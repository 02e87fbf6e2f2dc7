/*
 * Checks a typed user and password and fills the session with the outcome. logIn() first cuts both
 * to their significant part and stores them in the session, then a parameter decides between the
 * single login kept in the settings and the user table. The user table path also needs stored
 * rights, which are read by menu position. Hashing and comparing cut the password in the same way,
 * so a hash made here matches the same text typed later.
 */
#include "services/login.h"

#include "core/big5.h"
#include "data/database.h"
#include "schema/master_tables.h"
#include "services/settings/secrets.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

constexpr int idWidth = 10;
constexpr int passwordWidth = 15;
constexpr int lastMenuColumn = 60;

// The second trim is needed because the cut can end on a blank: "abcdefghi jkl" cut to 10 leaves
// "abcdefghi " and counts as "abcdefghi".
QString significant(const QString& typed, int width)
{
    return trimmedRight(big5::left(typed.trimmed(), width));
}

// A wrong user name is also reported as WrongPassword.
LoginResult checkSingleLogin(const QString& user, const QString& password)
{
    const bool known = loginPasswordMatches(password, settings().text(setting::singlePasswordHash)) &&
                       user == settings().text(param::loginName);
    return known ? LoginResult::Accepted : LoginResult::WrongPassword;
}

LoginResult checkUserTable(const QString& id, const QString& password)
{
    const Record user = findUser(id);
    if (!user.isStored())
        return LoginResult::UnknownUser;
    if (!loginPasswordMatches(password, user[usermark::logid]))
        return LoginResult::WrongPassword;
    const auto rights = storedRightsOf(user[usermark::logno]);
    if (!rights)
        return LoginResult::NoRights;

    // Rights and extension are set last, so a refused login leaves those of the session as they
    // were.
    session().rights = *rights;
    if (settings().on(param::extensionByUser))
        session().telephoneExtension = user[usermark::telidno].trimmed();
    return LoginResult::Accepted;
}

} // namespace

QString loginPasswordHash(const QString& typed)
{
    const QString password = significant(typed, passwordWidth);
    return password.isEmpty() ? QString() : hashPassword(password);
}

bool loginPasswordMatches(const QString& typed, const QString& hash)
{
    const QString password = significant(typed, passwordWidth);
    // An empty hash stands for an empty password, so it matches when nothing but blanks was typed.
    return hash.isEmpty() ? password.isEmpty() : passwordMatches(password, hash);
}

QString loginId(const QString& typed)
{
    return significant(typed, idWidth);
}

Record findUser(const QString& typed)
{
    const QString id = loginId(typed);
    for (const Record& user : db().select(usermark::table, startsWith(usermark::logno, id))) {
        // The query narrows by prefix, so "AB" also brings "ABC"; this test keeps the row whose
        // own ID, cut the same way, is equal.
        if (trimmedRight(big5::left(user[usermark::logno], idWidth)) == id)
            return user;
    }
    return Record(usermark::table);
}

LoginResult logIn(const QString& user, const QString& password)
{
    const QString id = loginId(user);
    session().user = id;
    session().password = significant(password, passwordWidth);
    return !settings().on(param::loginByUserTable) ? checkSingleLogin(id, password) : checkUserTable(id, password);
}

std::optional<std::map<MenuPosition, Rights>> storedRightsOf(const QString& logno)
{
    const Records rows = db().select(useritem::table, useritem::logno == logno);
    if (rows.empty())
        return std::nullopt;
    std::map<MenuPosition, Rights> rights;
    for (const Record& row : rows) {
        const QString number = row[useritem::funno];
        // Characters 0-1 are the column and 3-4 the row, so "05.12" gives column 5, row 12. Text
        // that is no number becomes 0 and is dropped by the range test below.
        const MenuPosition position{number.left(2).toInt(), number.mid(3, 2).toInt()};
        if (position.column >= 1 && position.column <= lastMenuColumn && position.row >= 1)
            rights[position] = Rights(row[useritem::usright]);
    }
    return rights;
}

} // namespace zf
