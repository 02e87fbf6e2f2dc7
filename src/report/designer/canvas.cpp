/*
 * Draws the sketch of a layout draft and turns mouse and keys into changes of that draft. Sketch
 * areas, hits and drags are in millimetres; painting and areaOf() multiply them by the scale. A
 * press selects a part and may start a drag, moves only shift the dashed outline, and the release
 * writes the result. Selections and changes run inside edit_, after which reload() has to be
 * called so that sketch_ and selection_ agree with the draft again.
 */
#include "report/designer/canvas.h"

#include "report/engine/painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <ranges>

namespace zf::report {
namespace {

using Part = LayoutDraft::Part;

/// Pixels to a millimetre.
constexpr double scale = 4.4;
/// How near, in millimetres, the pointer must come to an edge.
constexpr double reach = 1;
constexpr double smallestWidth = 2;
constexpr QColor accent(0x1d, 0x5c, 0x7a);

// Rounds to the nearest half millimetre: 12.3 gives 12.5 and 12.2 gives 12.
double snapped(double millimetres)
{
    return std::round(millimetres * 2) / 2;
}

QRectF inPixels(const QRectF& area)
{
    return {area.topLeft() * scale, area.size() * scale};
}

} // namespace

Canvas::Canvas(LayoutDraft& draft, Edit edit) : draft_(draft), edit_(std::move(edit)), sketch_(draft.layout())
{
    setObjectName("canvas");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void Canvas::reload()
{
    // The selected part may be gone, for instance after its insertion was undone; the empty path
    // then selects the layout itself.
    if (!draft_.at(selection_).isObject())
        selection_.clear();
    sketch_ = Sketch(draft_.layout());
    setFixedSize((sketch_.page().size * scale).toSize());
    update();
}

QRectF Canvas::areaOf(const QString& path) const
{
    for (const auto* areas : {&sketch_.boxes, &sketch_.bands}) {
        if (const auto found = std::ranges::find(*areas, path, &Sketch::Area::path); found != areas->end())
            return inPixels(found->rect);
    }
    return {};
}

QRectF Canvas::Drag::result() const
{
    // The distance is snapped here, not the place: an area at 10.2 dragged by 3.1 is outlined at
    // 13.2. The methods that write the values snap them once more.
    const QPointF distance(snapped(to.x() - from.x()), snapped(to.y() - from.y()));
    if (grip == Grip::Body)
        return area.translated(distance);
    // A band edge changes the height alone. The height may shrink to 0, which a horizontal line
    // needs, but a corner keeps the width at 2 mm or more.
    const double width = grip == Grip::Corner ? std::max(area.width() + distance.x(), smallestWidth) : area.width();
    return {area.topLeft(), QSizeF(width, std::max(area.height() + distance.y(), 0.0))};
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont small = font();
    small.setPixelSize(12);
    painter.setFont(small);
    for (const Sketch::Area& band : sketch_.bands) {
        const QRectF area = inPixels(band.rect);
        const QRectF strip(0, area.top() - Sketch::captionHeight * scale + 1, width(),
                           Sketch::captionHeight * scale - 2);
        // Without the first test, a band with an empty path would look chosen whenever the layout
        // itself is selected.
        const bool chosen = !selection_.isEmpty() && band.path == selection_;
        painter.fillRect(strip, chosen ? accent : QColor(0xe3, 0xea, 0xed));
        painter.setPen(chosen ? Qt::white : accent);
        painter.drawText(strip.adjusted(6, 0, 0, 0), Qt::AlignVCenter, band.caption);
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
        painter.drawRect(area);
    }
    // The dotted outlines come before the page, so that its content is drawn over them; the
    // selection frame comes after it and stays visible.
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    for (const Sketch::Area& box : sketch_.boxes)
        painter.drawRect(inPixels(box.rect));
    paintPage(painter, sketch_.document, sketch_.page(), scale);

    painter.setPen(QPen(accent, 2));
    for (const Sketch::Area& box : sketch_.boxes) {
        if (box.path != selection_)
            continue;
        const QRectF area = inPixels(box.rect);
        painter.drawRect(area);
        painter.fillRect(QRectF(area.bottomRight() - QPointF(4, 4), QSizeF(8, 8)), accent);
    }
    if (drag_) {
        painter.setPen(QPen(accent, 1, Qt::DashLine));
        painter.drawRect(inPixels(drag_->result()));
    }
}

// Tries the selected box's right edge first, so that it can be resized even where another box lies
// over it, then the boxes, then the bands. Where boxes overlap, the later one wins.
Canvas::Hit Canvas::hitAt(QPointF place) const
{
    const auto nears = [&](const QRectF& area) { return area.adjusted(-reach, -reach, reach, reach).contains(place); };
    for (const Sketch::Area& box : sketch_.boxes) {
        if (box.path == selection_ && nears({box.rect.topRight(), box.rect.bottomRight()}))
            return {box.path, Grip::Corner, box.rect};
    }
    for (auto box = sketch_.boxes.rbegin(); box != sketch_.boxes.rend(); ++box) {
        // A box lower than 1 mm, such as a line of height 0, could hardly be hit exactly, so it is
        // given a margin on all sides.
        if (box->rect.height() < reach ? nears(box->rect) : box->rect.contains(place))
            return {box->path, Grip::Body, box->rect};
    }
    for (const Sketch::Area& band : sketch_.bands) {
        if (!band.path.isEmpty() && nears({band.rect.bottomLeft(), band.rect.bottomRight()}))
            return {band.path, Grip::BandEdge, band.rect};
        // Compares only the height, which relies on the bands being listed from top to bottom and
        // lets a band's caption strip count as the band. The area stays null, so a press here
        // selects without starting a drag.
        if (place.y() < band.rect.bottom())
            return {band.path};
    }
    return {};
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF place = event->position() / scale;
    const Hit hit = hitAt(place);
    if (event->button() == Qt::LeftButton && !hit.area.isNull())
        drag_ = Drag{hit.grip, hit.area, place, place};
    edit_([&] { select(hit.path); });
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    // Indexed by Grip, so the order must be that of Body, Corner and BandEdge.
    static constexpr std::array pointers{Qt::ArrowCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor};
    const QPointF place = event->position() / scale;
    if (!drag_)
        return setCursor(pointers.at(static_cast<size_t>(hitAt(place).grip)));
    drag_->to = place;
    update();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Emptied before anything else, so the dashed outline disappears even when the draft refuses
    // the change.
    std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
    if (!drag)
        return;
    drag->to = event->position() / scale;
    // An unsteady click is no drag.
    if ((drag->to - drag->from).manhattanLength() >= reach)
        edit_([&] { drop(*drag); });
    update();
}

void Canvas::drop(const Drag& drag)
{
    const QRectF result = drag.result();
    // In a label layout the height belongs to "labels" and not to the band whose edge was dragged.
    if (drag.grip == Grip::BandEdge)
        draft_.set(draft_.layout().labels ? "labels" : selection_, {{"height", snapped(result.height())}});
    else if (drag.grip == Grip::Corner)
        resizeSelection(drag.area, result.size());
    else if (LayoutDraft::partAt(selection_) == Part::Item)
        moveItem(result.topLeft() - drag.area.topLeft());
    else
        reorder(drag.area, drag.to.x());
}

void Canvas::moveItem(QPointF distance)
{
    const QRectF item = areaOf(selection_);
    // An item's place counts from its band: taking two steps off "detail/items/2" gives "detail",
    // whose corner is subtracted. The areas are in pixels, hence the division by the scale.
    const QPointF corner = (item.topLeft() - areaOf(listOf(listOf(selection_))).topLeft()) / scale + distance;
    QJsonObject values{{"x", std::max(snapped(corner.x()), 0.0)}, {"y", std::max(snapped(corner.y()), 0.0)}};
    // An item without a width of its own gets the shown one written along with its new place.
    if (draft_.at(selection_)["width"].isUndefined())
        values["width"] = snapped(item.width() / scale);
    draft_.set(selection_, values);
}

void Canvas::resizeSelection(const QRectF& before, QSizeF size)
{
    // Columns are scaled to fill the page, so what is written is not what is seen.
    const double written = draft_.at(selection_)["width"].toDouble(before.width());
    // A column written as 20 but shown as 30 and dragged to 45 is written as 45 * 20 / 30 = 30. A
    // width that is missing or a text counts as the shown width, and the lower bound keeps the
    // divisor from being 0.
    QJsonObject values{{"width", snapped(size.width() * written / std::max(before.width(), smallestWidth))}};
    // A height is written only when it changed by at least 1 mm, so that a sideways drag does not
    // fix it by accident.
    if (std::abs(size.height() - before.height()) >= reach && LayoutDraft::partAt(selection_) != Part::Column)
        values["height"] = snapped(size.height());
    draft_.set(selection_, values);
}

void Canvas::reorder(const QRectF& area, double x)
{
    // Uses the dragged box's own middle height, so a pointer that strays up or down still finds
    // its neighbour. Dropped on no box of the same list, the part stays where it was.
    for (const Sketch::Area& box : sketch_.boxes) {
        if (listOf(box.path) == listOf(selection_) && box.rect.contains(x, area.center().y()))
            return select(draft_.move(selection_, placeOf(box.path)));
    }
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    static const std::map<int, QPointF> steps{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto step = steps.find(event->key());
    const Part part = LayoutDraft::partAt(selection_);
    // Relies on the order of Part: Layout, Band and Group come before Column and leave the arrow
    // keys to the widget.
    if (step == steps.end() || part < Part::Column)
        return QWidget::keyPressEvent(event);
    // An item moves by half a millimetre, the same step that snapped() keeps. Cells and columns
    // change places with a neighbour; up and down have no x and leave them in place.
    edit_([&] {
        if (part == Part::Item)
            moveItem(step->second / 2);
        else
            select(draft_.move(selection_, placeOf(selection_) + static_cast<int>(step->second.x())));
    });
}

} // namespace zf::report
