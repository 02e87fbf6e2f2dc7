#pragma once

#include "data/database.h"

namespace zf {

using StatusLine = std::function<void(const QString& status)>;

/// Brings a file of the connection to the schema: makes missing tables and indexes, and rebuilds a table whose fields
/// differ, carrying every row over by field name in stored order. Tables that the schema doesn't know are left alone.
/// It is one transaction, or part of the caller's.
void buildStructure(Database& database, const Schema& schema, const StatusLine& status = {});

/// Whether buildStructure() would find nothing to do.
bool hasStructure(Database& database, const Schema& schema);

} // namespace zf
