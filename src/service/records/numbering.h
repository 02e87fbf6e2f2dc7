#pragma once

#include "services/numbering.h"

namespace zf {

/// Message records: serial, typed, by day, by month; any later scheme counts as by month.
extern const Numbering::Kind messageNumbering;
/// To-do items, numbered the same ways in counters of their own.
extern const Numbering::Kind toDoNumbering;

} // namespace zf
