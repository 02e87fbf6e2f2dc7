/*
 * Keeps one optional time for the whole program; while it is set, it replaces the system's clock.
 */
#include "core/clock.h"

namespace zf::clock {
namespace {

std::optional<QDateTime> fixedTime;

} // namespace

QDateTime now()
{
    return fixedTime ? *fixedTime : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void fix(std::optional<QDateTime> time)
{
    fixedTime = std::move(time);
}

} // namespace zf::clock
