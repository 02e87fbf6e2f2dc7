/*
 * Turns bands into marks at a given position in the rows. compose walks the printed boxes through
 * eachBox, and addMarks asks contentOf for the text and lookOf for the place of the look in the
 * document. Measuring and printing share heightOf and contentOf, so a wrapped text gets the room
 * that its lines need.
 */
#include "report/engine/composer.h"

#include "report/engine/typeface.h"

namespace zf::report {
namespace {

constexpr QRgb labelColour = qRgb(0x50, 0x50, 0x50);

double labelWidthOf(const Box& box)
{
    return box.label.pieces.empty() ? 0 : std::min(box.labelWidth, box.right - box.left);
}

} // namespace

// Rows add up, while items are placed freely and can only stretch the band. Rows of 5 and 5 with
// an item of height 6 at 8 give 14, unless the band's own height is greater.
double Composer::heightOf(const Band& band, const Position& at, Rows rows)
{
    if (rows == Rows::ThatHold && !evaluator_.holds(band.when, at))
        return 0;
    double height = 0;
    for (const Row& row : band.rows)
        height += rows == Rows::All || evaluator_.holds(row.when, at) ? heightOf(row, at) : 0;
    for (const Box& item : band.items)
        height = std::max(height, item.y + heightOf(item, at));
    return std::max(height, band.height);
}

double Composer::heightOf(const Row& row, const Position& at)
{
    double height = row.height;
    for (const Box& cell : row.cells)
        height = std::max(height, heightOf(cell, at));
    return height;
}

double Composer::heightOf(const Box& box, const Position& at)
{
    if (box.height)
        return *box.height;
    if (box.content != Content::Text)
        return box.content == Content::Picture ? usualPictureHeight : usualBarcodeHeight;
    if (!box.look.wrap)
        return box.look.heightOf(1);
    // The width must match what addMarks leaves for the text: a box from 10 to 60 with a label of
    // 15 has 35, less the padding on both sides.
    const double width = box.right - box.left - labelWidthOf(box) - 2 * Look::sidePadding;
    return box.look.heightOf(Typeface::of(box.look).wrapped(contentOf(box, at).text, width).size());
}

Shown Composer::contentOf(const Box& box, const Position& at)
{
    // The first row of a page shows its value again even when it equals the row before, so that no
    // page begins with an unexplained blank.
    const bool repeats = box.once && at.row > at.pageRows.begin && !evaluator_.differsFromRow(at.row - 1, box.once, at);
    if (repeats || !evaluator_.holds(box.when, at))
        return {};
    return evaluator_.show(box.text, at, box.mask, box.blankZero);
}

void Composer::compose(const Band& band, const Position& at, QPointF corner, std::vector<Mark>& marks)
{
    // Compared by address, so the caller must pass the layout's own detail band and not a copy.
    const bool onFiller = &band == &layout_.detail && layout_.filler && evaluator_.holds(layout_.filler, at);
    eachBox(band, at,
            [&](const Box& box, const QRectF& area) { addMarks(box, at, area.translated(corner), onFiller, marks); });
}

void Composer::eachBox(const Band& band, const Position& at,
                       const std::function<void(const Box&, const QRectF&)>& visit)
{
    if (!evaluator_.holds(band.when, at))
        return;
    const auto add = [&](const Box& box, double y, double height) {
        visit(box, {box.left, y, box.right - box.left, height});
    };

    double y = 0;
    for (const Row& row : band.rows) {
        if (!evaluator_.holds(row.when, at))
            continue;
        // Every cell gets the height of the tallest, which keeps the borders of a row level.
        const double height = heightOf(row, at);
        for (const Box& cell : row.cells)
            add(cell, y, height);
        y += height;
    }
    // A cell that says nothing keeps its lines, so that the table stays whole; an item vanishes.
    for (const Box& item : band.items) {
        if (evaluator_.holds(item.when, at))
            add(item, item.y, heightOf(item, at));
    }
}

void Composer::addMarks(const Box& box, const Position& at, QRectF area, bool onFiller, std::vector<Mark>& marks)
{
    // The label becomes a mark of its own and the content keeps the rest: a label of 15 in a box
    // 50 wide leaves 35.
    if (const double width = labelWidthOf(box); width > 0) {
        Look look = box.look;
        look.colour = labelColour;
        look.align = Align::Left;
        look.bold = look.wrap = false;
        const QString label = evaluator_.holds(box.when, at) ? evaluator_.show(box.label, at).text : QString();
        marks.push_back({{area.topLeft(), QSizeF(width, area.height())}, label, document_.add(look)});
        area.setLeft(area.left() + width);
    }

    Shown shown = contentOf(box, at);
    // On a filler row a text that is one value alone stays; numbers and texts mixed with literals
    // go.
    if (onFiller && (shown.isNumber || !box.text.soleValue()))
        shown = {};
    if (shown.text.isEmpty() && !box.look.borders && !box.look.fill)
        return;
    const bool bold = box.look.bold || (box.boldWhen && evaluator_.holds(box.boldWhen, at));
    marks.push_back({area, std::move(shown.text), lookOf(box, bold), box.content, shown.isNumber});
}

// Remembered by the box's address, so boxes must neither move nor change their look once they have
// been composed.
int Composer::lookOf(const Box& box, bool bold)
{
    const auto [entry, isNew] = looks_.try_emplace({&box, bold});
    if (isNew) {
        Look look = box.look;
        look.bold = bold;
        entry->second = document_.add(look);
    }
    return entry->second;
}

} // namespace zf::report
