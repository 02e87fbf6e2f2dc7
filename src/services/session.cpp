#include "services/session.h"

#include "schema/master_tables.h"
#include "services/login.h"
#include "services/settings/settings.h"

namespace zf {

void Rights::deny(Right right)
{
    flags_ = flags_.trimmed().leftJustified(10, u'1');
    flags_[static_cast<int>(right) - 1] = u'0';
}

Rights Session::rightsAt(MenuPosition position) const
{
    const auto found = rights.find(position);
    return settings().flag(param::loginRequired) == '1' && found != rights.end() ? found->second : Rights();
}

bool Session::userMaySeeCosts() const
{
    if (settings().flag(param::loginRequired) != '1')
        return true;
    const Record row = findUser(user);
    return !row.isStored() || row[usermark::costmark] != 0;
}

bool Session::costsShown() const
{
    return settings().flag(param::showCosts) != '0' && userMaySeeCosts();
}

} // namespace zf
