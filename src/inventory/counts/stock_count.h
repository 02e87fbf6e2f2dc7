#pragma once

#include "trade/rules/document_kind.h"

namespace zf {

// A stock count holds, per goods and warehouse, the book quantity `baseqty`, the counted `factqty` and their difference
// `tradeqty`. Saving it moves stock by the differences; saving it again first takes back what it had moved, so each
// stored line's difference is in the stock exactly once.

/// What the books hold of the goods in the warehouse, without what the count of that number has moved there: a count
/// that is edited must not see its own difference as stock.
Decimal bookQuantity(const QString& warehouse, const QString& goodsCode, const QString& countNumber);

/// The goods' cost that a counted line takes: the standard cost unless the firm values at the average. 0 off file.
Decimal countedCost(const QString& goodsCode);

/// A line of that goods in that warehouse, counted as the books say.
Record& addCountLine(Records& lines, const QString& goodsCode, const QString& warehouse, Decimal book);

/// The whole stock of a warehouse (of every warehouse when blank) as count lines, numbered from 1, each valued at the
/// goods' average cost.
Records countLinesOfStock(const QString& warehouse, const QString& countNumber);

/// Drops the lines without goods and gives the rest the number and their difference.
void completeCount(Record& header, Records& lines);

/// The next serial number; taking it also moves the counter past any stored serial of the same head.
QString nextCountNumber(Draw draw);

/// What saving or deleting a count writes: its header and lines, and the stock it moves.
Tables countWritten();

// Inside a transaction on countWritten().

/// Takes back what the stored count moved, and writes this one in its place. `read` is the header that the entry
/// began from: only the fields changed since are written, and the save is refused when another workstation has
/// deleted the count or changed one of those fields meanwhile. A header that was not read replaces the count of its
/// number.
void writeCount(const Record& read, const Record& header, const Records& lines);
/// Takes back what the stored count moved, and deletes it.
void eraseCount(const QString& number);

/// All of a save, for callers without a window; a count without a number takes the next. Returns the number.
QString saveCount(Document count);

} // namespace zf
