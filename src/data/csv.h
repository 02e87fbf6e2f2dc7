#pragma once

#include "data/record.h"

namespace zf {

/// In Big5: a line of field names, then a line for each row, its texts in quotes.
QByteArray csvOf(const Records& rows, DateStyle dateStyle);

} // namespace zf
