#pragma once

#include "data/record.h"

namespace zf {

/// What becomes of a row whose code is on file, or came earlier in the same import.
enum class KnownCodes { Skip, Replace };

// Each is one transaction, and throws DatabaseError.

/// Stores the rows under their first field. Fields that the rows lack keep their values.
void importRows(const Table& table, const Records& rows, KnownCodes known);

/// Also adds the groups and colours that the rows name, and numbers all goods within their groups.
void importGroupedGoods(const Records& rows, KnownCodes known);

} // namespace zf
