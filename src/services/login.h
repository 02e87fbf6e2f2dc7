#pragma once

#include "data/record.h"
#include "services/session.h"

#include <optional>

namespace zf {

/// What is stored of a password, in `usermark.logid` and for the single login: a salted hash of the typed text, trimmed
/// and cut to 15. Empty for an empty password.
QString loginPasswordHash(const QString& typed);
bool loginPasswordMatches(const QString& typed, const QString& hash);

/// A user's ID as it counts at the login: trimmed and cut to 10.
QString loginId(const QString& typed);
/// The first `usermark` row whose `logno` counts as that ID; a row that is not stored when there is none.
Record findUser(const QString& typed);

enum class LoginResult { Accepted, UnknownUser, WrongPassword, NoRights };

/// Against the single login or the user table, as the parameters say. The session takes the typed user in any case,
/// and the user's rights once accepted.
LoginResult logIn(const QString& user, const QString& password);

/// From the `useritem` rows of exactly that `logno`; nothing when there are none.
std::optional<std::map<MenuPosition, Rights>> storedRightsOf(const QString& logno);

} // namespace zf
