#pragma once

#include "data/table.h"

#include <QString>

#include <functional>

namespace zf {

// Work on the databases st, ga, sg and cr for which this program must have the data folder to itself. Each throws
// InUseError when it has not, and Error on any other failure; the data is then as it was.

/// Called after each table.
using TableProgress = std::function<void(int done, int total)>;

struct IndexRebuild {
    /// Every table but `company`.
    bool emptyTables = false;
    /// Runs for each table before its turn. `listedName` is in lower case for `st`, in capitals for the others.
    std::function<void(const QString& listedName, const Table& table)> visit;
};

/// Rebuilds every index and gives the room of deleted rows back.
void rebuildIndexes(const IndexRebuild& options, const TableProgress& progress);

/// Builds the databases anew in the present structure, beside the old ones, and then swaps them in. A dated copy of the
/// old ones stays in `bak`. `source` says where the rows come from:
///
///     BAK\   the data itself, by way of a fresh copy in `bak`
///     SMP\   the installation's sample data
///     NEW    nowhere
///     else   that folder; a relative one is taken from the data folder
void updateStructure(const QString& source, const TableProgress& progress);

/// Of the folder's sales slips with one number keeps the first stored, and stores them in the order of their numbers.
/// Their table may have any older structure, or be missing.
void keepOneSlipPerNumber(const QString& folder);

} // namespace zf
