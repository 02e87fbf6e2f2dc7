#pragma once

#include "data/record.h"

namespace zf {

// A matrix has a row for each colour and a cell for each size position: ticks for a goods group, quantities for a
// document.

namespace matrix {
inline constexpr TextField colorno{"colorno", type::text(10)};
/// The first of each series of cells.
inline constexpr IntegerField a1{"a1", type::integer(1)};
inline constexpr DecimalField qty1{"qty1", type::decimal(14, 4)};
} // namespace matrix

Shape matrixShape(const Field& firstCell);

/// A row for each code that has none yet.
void addColourRows(Records& rows, const QStringList& colours);
/// The colours that every matrix starts with, when the firm has chosen that.
QStringList defaultMatrixColours();
/// Those of the group's goods, in code order.
QStringList coloursOfGroup(const QString& group);

struct MatrixCell {
    QString colour;
    QString size;
    Decimal quantity;
};

/// The cells that are not zero, row by row, with the sizes that the size group gives their positions.
std::vector<MatrixCell> filledCells(const Records& rows, const Field& firstCell, const QString& sizeGroup);

/// Appends a line to a group for each cell that has none. `prices` holds the fields that new lines start with.
void addGroupLines(Records& lines, const std::vector<MatrixCell>& cells, const Record& prices);

/// Creates the group's goods for the cells above zero that have none. One transaction.
void createMissingMembers(const QString& group, const std::vector<MatrixCell>& cells, Decimal listPrice);

} // namespace zf
