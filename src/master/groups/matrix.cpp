/*
 * Works on grids with a colour in each row and a size at each position. It builds their shape,
 * fills in the colour rows, and reads the filled cells back as colour, size and quantity. Those
 * cells lead either to new lines in a group being edited, through `addGroupLines`, or directly to
 * stored goods, through `createMissingMembers`.
 */
#include "master/groups/matrix.h"

#include "master/groups/colours.h"
#include "master/groups/goods_group.h"
#include "master/groups/sizes.h"
#include "schema/master_tables.h"
#include "services/settings/settings.h"

namespace zf {

// The colour comes first, then one field per size position, counted on from `firstCell`.
// `filledCells` walks the same series, so both must be given the same first cell.
Shape matrixShape(const Field& firstCell)
{
    std::vector<Field> fields{matrix::colorno};
    for (int position = 0; position < sizePositions; ++position)
        fields.push_back(laterInSeries(firstCell, position));
    return Shape(fields);
}

void addColourRows(Records& rows, const QStringList& colours)
{
    for (const QString& colour : colours) {
        // `coerce` brings the colour into the form the column holds, so that it is compared like
        // with like. Rows added in this loop are searched too, and a colour listed twice gets one
        // row.
        if (!rows.find(matrix::colorno, matrix::colorno.coerce(colour)))
            rows.append().set(matrix::colorno, colour);
    }
}

QStringList defaultMatrixColours()
{
    if (settings().flag(param::matrixColourSource) != '1')
        return {};
    const QString list = settings().text(param::defaultColours).trimmed();
    // One comma at the end is dropped: "RD,BL," gives two colours, where a plain split would add
    // an empty third.
    return (list.endsWith(u',') ? list.chopped(1) : list).split(u',');
}

QStringList coloursOfGroup(const QString& group)
{
    QStringList colours;
    for (const Record& row :
         db().query("SELECT DISTINCT colorno FROM goods" + where(goods::gitemno == group) + "ORDER BY colorno"))
        colours << row[goods::colorno];
    return colours;
}

std::vector<MatrixCell> filledCells(const Records& rows, const Field& firstCell, const QString& sizeGroup)
{
    const QStringList sizes = sizesOf(sizeGroup);
    std::vector<MatrixCell> cells;
    for (const Record& row : rows) {
        for (int position = 0; position < sizePositions; ++position) {
            const Decimal quantity = row.value(laterInSeries(firstCell, position)).toDecimal();
            // `value` gives an empty string past the end of the list. In a size group with three
            // sizes, a quantity at position 3 therefore gets its size from `unnamedSize`.
            const QString size = sizes.value(position);
            if (!quantity.isZero())
                cells.push_back({row[matrix::colorno], size.isEmpty() ? unnamedSize(position) : size, quantity});
        }
    }
    return cells;
}

void addGroupLines(Records& lines, const std::vector<MatrixCell>& cells, const Record& prices)
{
    for (const MatrixCell& cell : cells) {
        const auto isOfCell = [&](const Record& line) {
            return line[goods::colorno] == cell.colour && line[goods::size] == cell.size;
        };
        // Lines added earlier in the loop are compared as well, so a repeated cell adds nothing. A
        // line already there keeps its prices.
        if (std::ranges::none_of(lines, isOfCell)) {
            lines.append(prices)
                .set(goods::colorno, cell.colour)
                .set(goods::color, colourName(cell.colour))
                .set(goods::size, cell.size)
                .set(goods::discrate, 100);
        }
    }
    lines.renumber(goods::line_no);
}

void createMissingMembers(const QString& group, const std::vector<MatrixCell>& cells, Decimal listPrice)
{
    // The goods are created together or not at all.
    db().transaction([&] {
        const QString groupName = db().find(gitem::gitemno, group)[gitem::gname];
        Decimal line = db().decimal("SELECT max(line_no) FROM goods" + where(goods::gitemno == group));
        for (const MatrixCell& cell : cells) {
            const QString code = memberCode(group, cell.colour, cell.size);
            // Skipped cells come before the count, so they use up no line number. A negative
            // quantity, which `filledCells` lets through, creates no goods.
            if (cell.quantity <= 0 || db().exists(goods::goodno, code))
                continue;
            // Stops at the highest number the column holds: after 998, the next three goods get
            // 999, 999 and 999. Line numbers can thus repeat in a very large group.
            line = std::min<Decimal>(line + 1, lastGroupLine);
            db().insert(goods::table, {{goods::goodno, code},
                                       {goods::goodname, memberCode(groupName, cell.colour, cell.size)},
                                       {goods::gitemno, group},
                                       {goods::colorno, cell.colour},
                                       {goods::color, colourName(cell.colour)},
                                       {goods::size, cell.size},
                                       {goods::listprice, listPrice},
                                       {goods::line_no, line}});
        }
    });
}

} // namespace zf
