/*
 * Answers what the logged-in user may do, from the rights map and the marks in the user's record.
 * While the login switch is off, neither can refuse anything; costsShown() still asks the firm's
 * own switch.
 */
#include "services/session.h"

#include "schema/master_tables.h"
#include "services/login.h"
#include "services/settings/settings.h"

namespace zf {

void Rights::deny(Right right)
{
    // Padding with '1' gives a short string all ten places: denying Query (3) in an empty one
    // yields "1101111111".
    flags_ = flags_.trimmed().leftJustified(10, u'1');
    flags_[static_cast<int>(right) - 1] = u'0';
}

Rights Session::rightsAt(MenuPosition position) const
{
    const auto found = rights.find(position);
    return settings().on(param::loginRequired) && found != rights.end() ? found->second : Rights();
}

bool Session::userMaySeeCosts() const
{
    if (!settings().on(param::loginRequired))
        return true;
    const Record row = findUser(user);
    return !row.isStored() || row[usermark::costmark] != 0;
}

bool Session::userMayChangePrices() const
{
    constexpr int pricesLocked = 1;
    return !settings().on(param::loginRequired) || findUser(user)[usermark::umark1] != pricesLocked;
}

bool Session::costsShown() const
{
    return settings().on(param::showCosts) && userMaySeeCosts();
}

} // namespace zf
