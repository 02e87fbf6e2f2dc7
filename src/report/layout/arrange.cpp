/*
 * Works out where boxes stand across the page and turns a layout's columns into rows of its bands.
 * arranged() settles the columns first, since spanning cells and the rows of the table take their
 * widths from them. It then places the rows and items that the layout wrote itself, and adds the
 * table's rows last. Those come ready placed from the columns, so they must not go through
 * place(), which would spread them anew.
 */
#include "report/layout/arrange.h"

namespace zf::report {
namespace {

constexpr QRgb titleShade = qRgb(0xee, 0xee, 0xee);
constexpr QRgb faintLine = qRgb(0xc8, 0xc8, 0xc8);
// In millimetres and before scaling: spread() may still shrink such a cell below this.
constexpr double narrowestShare = 12;
constexpr Qt::Edges sides = Qt::LeftEdge | Qt::RightEdge;
constexpr Qt::Edges topAndBottom = Qt::TopEdge | Qt::BottomEdge;

/// Cells without a width share what the others leave. What is too wide is scaled to fit; with `stretch`, so is what is
/// too narrow.
void spread(const std::vector<Box*>& cells, double room, bool stretch)
{
    double given = 0;
    int sharing = 0;
    for (const Box* cell : cells) {
        given += cell->width ? cell->width->within(room) : 0;
        sharing += !cell->width;
    }
    // In a room of 100 with 90 given and two cells sharing, each would get 5 but is raised to 12.
    // That makes 114 wanted, and the widths are then scaled by 100 / 114 to fit.
    const double share = sharing ? std::max((room - given) / sharing, narrowestShare) : 0;
    const double wanted = given + share * sharing;
    // The test for more than zero keeps stretching from dividing by zero when there are no cells.
    const double scale = wanted > room || (stretch && wanted > 0) ? room / wanted : 1;

    double x = 0;
    for (Box* cell : cells) {
        cell->left = x;
        x += (cell->width ? cell->width->within(room) : share) * scale;
        cell->right = x;
    }
}

// If a cell of the row has a span and there are columns, the cells take their widths from the
// columns in turn, and one without a span counts for one column. Over columns of 30, 50 and 106,
// cells with spans 2 and 1 become 80 and 106 wide. The columns must have been placed before. A
// cell beyond the last column gets a width of 0.
void placeCells(Row& row, const std::vector<Column>& columns, double room)
{
    const bool followsTable = !columns.empty() && std::ranges::any_of(row.cells, &Box::span);
    const bool wraps = std::ranges::any_of(row.cells, [](const Box& cell) { return cell.look.wrap; });
    std::vector<Box*> cells;
    size_t column = 0;
    for (Box& cell : row.cells) {
        // One wrapping cell moves the text of the whole row to the top, so that the first lines
        // stay level.
        cell.look.top = wraps;
        if (followsTable) {
            double width = 0;
            for (int taken = 0; taken < std::max(cell.span, 1) && column < columns.size(); ++taken, ++column)
                width += columns[column].cell.right - columns[column].cell.left;
            cell.width = Length{width};
        }
        cells.push_back(&cell);
    }
    spread(cells, room, false);
}

void place(Band& band, const Layout& layout)
{
    const double room = layout.bandWidth();
    for (Row& row : band.rows)
        placeCells(row, layout.columns, room);
    for (Box& item : band.items) {
        // A negative x counts from the right edge: -40 in a room of 186 gives 146.
        item.left = item.x.within(room) + (item.x.amount < 0 ? room : 0);
        // Without a width the item reaches to the right edge of the band.
        item.right = item.width ? item.left + item.width->within(room) : room;
        item.look.top = item.look.wrap;
    }
}

/// Makes the rows of the table, whose columns have been placed.
class TableRows {
public:
    explicit TableRows(const Layout& layout) : layout_(layout) {}

    Row titles() const
    {
        Row row{.height = layout_.look.heightOf(1) + 0.8};
        for (const Column& column : layout_.columns) {
            Box& title = row.cells.emplace_back(caption(column, column.title));
            // Columns of numbers were aligned right by placeColumns(), and their titles follow
            // them unless the table is boxed.
            title.look.align = isBoxed() ? Align::Center : column.cell.look.align;
            // No caption stands above this title, so its top line goes. overTitles() leaves out
            // the bottom line of the blank box above, and the two look like one tall box.
            if (hasOverTitles() && column.over.pieces.empty())
                title.look.borders.setFlag(Qt::TopEdge, false);
        }
        return row;
    }

    bool hasOverTitles() const
    {
        return std::ranges::any_of(layout_.columns, [](const Column& column) { return !column.over.pieces.empty(); });
    }

    Row overTitles() const
    {
        Row row;
        for (const Column& column : layout_.columns) {
            // A neighbour with the same caption widens the last box instead of adding one:
            // captions A, A, B make two boxes. Empty captions are not joined, so such a column
            // keeps a box of its own.
            if (!row.cells.empty() && !column.over.pieces.empty() &&
                row.cells.back().text.source == column.over.source) {
                row.cells.back().right = column.cell.right;
                continue;
            }
            Box& over = row.cells.emplace_back(caption(column, column.over));
            over.look.align = Align::Center;
            over.look.borders.setFlag(Qt::BottomEdge, false);
        }
        return row;
    }

    Row values() const
    {
        const bool wraps = std::ranges::any_of(layout_.columns, [](const Column& c) { return c.cell.look.wrap; });
        Row row{.height = layout_.rowHeight, .when = layout_.columnsWhen};
        for (const Column& column : layout_.columns) {
            Look& look = row.cells.emplace_back(column.cell).look;
            // This row does not pass through placeCells(), so what that does for wrapping rows is
            // repeated here.
            look.top = wraps;
            // Borders that the column has already stand as they are; the rules of the table only
            // fill in where there are none.
            if (look.borders)
                continue;
            look.borders = isBoxed() ? sides : Qt::Edges();
            look.borders.setFlag(Qt::BottomEdge, layout_.rules == Rules::Rows || layout_.rules == Rules::Grid);
            if (layout_.rules == Rules::Rows) {
                look.lineWidth = 0.1;
                look.lineColour = faintLine;
            }
        }
        return row;
    }

    /// Begins the band with a row of totals, if there are any. Their caption takes the columns before the first.
    void addTotals(Band& band, const std::optional<Template>& text, Qt::Edges borders, Expression when = {}) const
    {
        const auto first = std::ranges::find_if(layout_.columns, [](const Column& c) { return c.total.has_value(); });
        if (!text || first == layout_.columns.end())
            return;
        Row row{.height = layout_.look.heightOf(1) + 0.8, .when = std::move(when)};
        // When the first column has a total, no room is left for the caption and it is dropped.
        if (first != layout_.columns.begin())
            row.cells.push_back({.text = *text, .look = layout_.look, .right = first->cell.left});
        // Columns after the first total get a cell even without a total of their own, so that the
        // borders run on to the end of the table.
        for (const Column& column : std::ranges::subrange(first, layout_.columns.end())) {
            Box& total = row.cells.emplace_back(column.cell);
            // A total is plain text even in a column of barcodes or pictures, and the conditions
            // on the column's values do not apply to it. The mask stays, so a total is formatted
            // like the values above it.
            total.content = Content::Text;
            total.text = column.total.value_or(Template());
            total.when = total.once = nullptr;
        }
        for (Box& cell : row.cells) {
            cell.look.bold = true;
            cell.look.wrap = false;
            cell.look.borders = isBoxed() ? sides | topAndBottom : ruled(borders);
        }
        // The totals go before the rows that the layout gives the band itself.
        band.rows.insert(band.rows.begin(), row);
    }

private:
    bool isBoxed() const { return layout_.rules == Rules::Columns || layout_.rules == Rules::Grid; }
    Qt::Edges ruled(Qt::Edges edges) const { return layout_.rules == Rules::None ? Qt::Edges() : edges; }

    Box caption(const Column& column, const Template& text) const
    {
        Box box{.path = column.cell.path, .text = text, .look = layout_.look};
        box.left = column.cell.left;
        box.right = column.cell.right;
        box.look.bold = true;
        // A narrow column that wraps its values wraps its heading too, rather than cutting it.
        box.look.wrap = column.cell.look.wrap;
        box.look.fill = layout_.rules == Rules::None ? 0 : titleShade;
        box.look.borders = isBoxed() ? sides | topAndBottom : ruled(topAndBottom);
        return box;
    }

    // A reference, not a copy: addTable() adds rows to the bands while this object reads the
    // columns, look and rules, which must stay unchanged meanwhile.
    const Layout& layout_;
};

// Columns are dropped first, so that those left share the width. The pointers are collected only
// afterwards, because erasing moves the columns. The widths are stretched to fill the band, unlike
// those of other rows.
void placeColumns(Layout& layout, const std::function<Value(const Expression&)>& sample)
{
    if (sample)
        std::erase_if(layout.columns, [&](const Column& c) { return c.include && sample(c.include).isEmpty(); });
    std::vector<Box*> cells;
    for (Column& column : layout.columns) {
        Box& cell = column.cell;
        const Expression value = cell.text.soleValue();
        // A mask counts as a sign of numbers even without a sample. An alignment that the layout
        // gives is kept.
        if (cell.look.align == Align::ByKind && (cell.mask || (sample && value && sample(value).isNumber())))
            cell.look.align = Align::Right;
        cells.push_back(&cell);
    }
    spread(cells, layout.bandWidth(), true);
}

void addTable(Layout& layout)
{
    const TableRows table(layout);
    // One title is enough to get the row. Without any, the captions above the titles are left out
    // too.
    if (std::ranges::any_of(layout.columns, [](const Column& column) { return !column.title.pieces.empty(); })) {
        if (table.hasOverTitles())
            layout.columnTitles.rows.push_back(table.overTitles());
        layout.columnTitles.rows.push_back(table.titles());
    }
    // The row of values goes before the rows that the layout gives the detail band itself.
    layout.detail.rows.insert(layout.detail.rows.begin(), table.values());
    for (Group& group : layout.groups)
        table.addTotals(group.footer, group.total, Qt::TopEdge, group.totalWhen);
    table.addTotals(layout.summary, layout.total, topAndBottom);
}

} // namespace

Layout arranged(Layout layout, const std::function<Value(const Expression&)>& sample)
{
    placeColumns(layout, sample);
    // The pointers lead into this layout, so its groups must not grow or shrink during the loop.
    for (Band* band : layout.bands())
        place(*band, layout);
    if (!layout.columns.empty())
        addTable(layout);
    return layout;
}

} // namespace zf::report
