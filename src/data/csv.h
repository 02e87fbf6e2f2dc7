#pragma once

#include "data/record.h"

namespace zf {

/// In Big5: a line of field names, then a line for each row, its texts as csvText() writes them.
QByteArray csvOf(const Records& rows, DateStyle dateStyle);

/// A text cell of a CSV file: in quotes, and with an apostrophe before a leading =, +, - or @, which a spreadsheet
/// would otherwise take for the start of a formula and run.
QString csvText(const QString& text);

} // namespace zf
