#pragma once

namespace zf {

/// Moves an operation log of more than 10000 rows into a CSV file in `upd`. Throws Error, and then has kept the rows.
void archiveFullLog();

} // namespace zf
