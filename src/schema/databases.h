#pragma once

#include "data/table.h"

namespace zf {

/// The six databases, `st` first. Table names are unique across them.
const std::vector<Schema>& schemas();

/// Null when no database has the table. This is how a name from outside is checked.
const Table* findTable(const QString& name);

} // namespace zf
