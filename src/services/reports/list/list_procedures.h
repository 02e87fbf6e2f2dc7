#pragma once

#include "services/reports/list/spreadsheet_list.h"

namespace zf {

/// `eprint`, `listdata` and their kin. They take the list's definition from the calling program's variables.
void registerListProcedures();

/// `eprint` for the running program. Throws Error.
void runProgramsList();

/// For a procedure that a program names as a hook. Throws Error when no list is being written.
SpreadsheetList& runningList();

} // namespace zf
