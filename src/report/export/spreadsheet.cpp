/*
 * Turns the printed lines into the rows of one sheet. columnEdges first goes through the whole
 * document, so that every page shares the same columns; then each line that holds some text takes
 * the next row, running on from page to page. Marks are put into columns by their left edges and
 * merged across those they cover, while cellOf supplies the value and style.
 */
#include "core/mask.h"
#include "report/export/exports.h"
#include "report/export/workbook.h"

#include <set>

namespace zf::report {
namespace {

constexpr double millimetresPerCharacter = 1.7;
/// Edges closer than this are one.
constexpr double slack = 1;

/// Where the sheet's columns begin. Those of the table decide: the fullest line, and wherever a number stands.
std::vector<double> columnEdges(const Document& document)
{
    // The set sorts the positions, which the single pass below relies on.
    std::set<double> lefts;
    std::vector<const Mark*> fullest;
    for (const Page& page : document.pages) {
        for (const auto& line : linesOf(page)) {
            if (line.size() > fullest.size())
                fullest = line;
            for (const Mark* mark : line) {
                if (mark->isNumber)
                    lefts.insert(mark->box.left());
            }
        }
    }
    for (const Mark* mark : fullest)
        lefts.insert(mark->box.left());

    std::vector<double> edges;
    for (const double left : lefts) {
        // Measured from the last edge kept, not from the last position seen: of 10, 10.8 and 11.5,
        // the edges 10 and 11.5 remain.
        if (edges.empty() || left - edges.back() > slack)
            edges.push_back(left);
    }
    return edges;
}

Workbook::Cell cellOf(const Mark& mark, const Look& look)
{
    const auto line = [&](Qt::Edge edge) { return look.borders & edge ? Workbook::Line::Thin : Workbook::Line::None; };
    Workbook::Cell cell{mark.text,
                        {.font = look.font,
                         .size = look.size,
                         .bold = look.bold,
                         .italic = look.italic,
                         .wrap = look.wrap,
                         .align = look.align,
                         .fill = look.fill,
                         .left = line(Qt::LeftEdge),
                         .top = line(Qt::TopEdge),
                         .right = line(Qt::RightEdge),
                         .bottom = line(Qt::BottomEdge)}};
    // A mark flagged as a number that does not parse stays text.
    if (const auto number = mark.isNumber ? Decimal::parse(mark.text) : std::nullopt) {
        const int decimals = maskDecimals(mark.text);
        // Below 1000 the print cannot show whether it groups digits, so the format with commas is
        // taken. With two decimals, 1234.50 gets "0.00", while 1,234.50 and 12.50 get "#,##0.00".
        const bool hasNoCommas = number->abs() >= 1000 && !mark.text.contains(u',');
        cell.value = *number;
        cell.style.numberFormat = (hasNoCommas ? "0" : "#,##0") + (decimals > 0 ? u'.' + QString(decimals, u'0') : "");
    }
    return cell;
}

} // namespace

void exportWorkbook(const Document& document, const QString& path, const PageDone& onPage)
{
    const std::vector<double> edges = columnEdges(document);
    // Counts the edges at or left of x, which is the column's number from 1. With edges 10, 40 and
    // 80, an x of 41 gives 2.
    const auto columnAt = [&](double x) {
        return static_cast<int>(std::ranges::upper_bound(edges, x) - edges.begin());
    };

    Workbook book;
    int row = 0;
    for (const Page& page : document.pages) {
        for (const auto& line : linesOf(page, Blanks::Kept)) {
            if (std::ranges::all_of(line, [](const Mark* mark) { return mark->text.isEmpty(); }))
                continue;
            ++row;
            int column = 0;
            for (auto mark = line.begin(); mark != line.end(); ++mark) {
                const QRectF& box = (*mark)->box;
                // A mark goes at least one column past the cells already used in its row, so cells
                // cannot overlap. The slack lets a left edge of 39.5 count as 40.
                column = std::max(column + 1, columnAt(box.left() + slack));
                const int next = mark + 1 == line.end() ? INT_MAX : columnAt(mark[1]->box.left() + slack);
                Workbook::Cell& cell = book.at(row, column) = cellOf(**mark, document.lookOf(**mark));
                // With edges 10, 40 and 80, a mark from 10 to 80 ends in column 2, since 80 less
                // the slack is 79, and so spans two columns. It stops short of the next mark's
                // column and is never narrower than one.
                cell.span = std::max(std::min(columnAt(box.right() - slack) + 1, next) - column, 1);
                // The first unmerged cell in a column sets its width. The loop at the end replaces
                // this wherever a further edge follows, so it lasts for the last column and those
                // beyond.
                if (cell.span == 1)
                    book.widths.try_emplace(column, box.width() / millimetresPerCharacter);
                column += cell.span - 1;
            }
        }
        if (onPage)
            onPage();
    }
    for (size_t column = 1; column < edges.size(); ++column)
        book.widths[static_cast<int>(column)] = (edges[column] - edges[column - 1]) / millimetresPerCharacter;
    book.save(path);
}

} // namespace zf::report
