#pragma once

#include "data/table.h"

namespace zf {

/// How many characters of a date-based number name its period.
enum class PeriodKey { Month = 4, Day = 8 };

/// The first number in the counter's table that is of the period with which `text` begins; empty when there is none.
QString storedNumberOf(const TextField& counter, PeriodKey key, const QString& text);

/// Puts `number` in the place of the stored one of its own period. False when that period has none.
bool overwriteNumber(const TextField& counter, PeriodKey key, const QString& number);
/// For a period that has none; another workstation may have begun it since, and then its number is overwritten.
void addNumber(const TextField& counter, PeriodKey key, const QString& number);

} // namespace zf
