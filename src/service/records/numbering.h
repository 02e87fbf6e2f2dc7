#pragma once

#include "services/numbering.h"

namespace zf {

/// Message records: serial, typed, by day, by month; any later scheme counts as by month.
extern const Numbering::Kind messageNumbering;
/// To-do items, numbered the same ways in counters of their own.
extern const Numbering::Kind toDoNumbering;

/// A message left for a call needs a number that can be taken at once, a text and the staff member it goes to; when
/// one is missing the user is told which, and the answer is false.
bool mayLeaveMessage(const Numbering& numbering, const QString& text, const QString& staff);

} // namespace zf
