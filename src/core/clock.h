#pragma once

#include <QDateTime>

#include <optional>

/// The computer's clock. Everything asks the time here, so that tests and sample data can fix it.
namespace zf::clock {

QDateTime now();
QDate today();

/// Nothing lets the clock run again.
void fix(std::optional<QDateTime> time);

} // namespace zf::clock
