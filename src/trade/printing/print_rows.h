#pragma once

#include "services/reports/report_runner.h"
#include "trade/rules/fields.h"

namespace zf {

// What the layouts of documents are given.

/// Fills the last page with empty rows, of which the first says in that field that nothing follows. 0 adds none.
void padToPages(Records& rows, int linesPerPage, const TextField& note = line::goodno);

/// `cLine_1` to `cLine_8`: the texts of that footer, blank when it is not on file.
void addFooterLines(ReportVariables& variables, const QString& footerCode);
/// What the prints of a sales slip and a sales return both take from the header and its customer. Without prices the
/// amounts are 0 and the total in words is empty.
ReportVariables salesHeaderVariables(const Record& header, bool priced);

/// A row for each goods group and price, as the firm's code positions mark the group: `goodno` holds the group,
/// `rem` the sizes with their quantities ("S/2,M/5"), `tradeqty` the sum and `goodname` the first line's name.
Records byGroupAndPrice(const Records& lines);

/// A document's lines with a row for each item, colour and price, and the quantities side by side by size.
struct SizeGrid {
    static constexpr int columns = 14;

    /// With `goodname`, `itemno`, `mcolor`, `citemno`, and `sizeq1` to `sizeq14`; the line's own fields are the first
    /// line's, and `tradeqty` the sum.
    Records rows;
    /// The size codes `lcSize1` …, their headings `lcFs1` …, and the totals `nTotq1` and `nTotm1`.
    ReportVariables variables;
};

/// How the rows of one item and colour are brought together.
struct SizeFolding {
    /// Rows are summed only while this agrees too.
    Field alsoBy = line::saleprice;
    /// What goes into the size columns.
    Field quantity = line::tradeqty;
    /// The row keeps its first quantity, in place of the sum.
    bool keepsFirstQuantity = false;
    /// Lines that differ in one of these stay in rows of their own, which come in their order.
    std::vector<Field> apart = {};
};

/// A goods code reads item, colour and size with the firm's separator between them; parts that it lacks are blank.
/// Sizes beyond the last column go into that.
SizeGrid foldBySize(const Records& lines);
/// The same with another separator.
SizeGrid foldBySize(const Records& lines, const QString& separator, const SizeFolding& folding = {});
/// The separator between item, colour and size of the firm's codes; '-' when it has none.
QString codeSeparator();

} // namespace zf
