#pragma once

#include "data/record.h"

namespace zf {

inline constexpr int sizePositions = 20;
inline constexpr int sizeCodePairs = 14;

/// The size at each position of a size group, blank where it has none. Empty when the group is not on file.
QStringList sizesOf(const QString& sizeGroup);

/// "尺寸1" for position 0: what a position without a size is called.
QString unnamedSize(int position);

/// How many positions the firm uses.
int sizeColumnsShown();

/// Every size group holds the same pairs.
void copySizeCodePairs(const Record& from, Record& to);

/// Before they are saved, all size groups get the list of their sizes and the code pairs of the one shown.
void completeSizeGroups(Records& groups, Record shown);

/// The size that prints show for a size code; empty when the parameters have no pair for it.
QString getsize(const QString& code);

} // namespace zf
