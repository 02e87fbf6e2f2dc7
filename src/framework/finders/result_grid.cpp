/*
 * Shows the rows of a Listing in a table and lets the user walk through them and choose one. The
 * table asks cellAt() for its cells, which reads the row from listing_, and scrolling near the
 * last known row makes the listing read on. Keys and clicks set column_ here and position_ through
 * stepTo(), inside a step of the window, and refresh() carries both to the view. position_ is set
 * only by moveTo(), which keeps it at -1 unless the row was found.
 */
#include "framework/finders/result_grid.h"

#include "framework/window.h"
#include "services/look.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace zf {
namespace {

constexpr QColor sortedHeading{236, 236, 255};
constexpr QColor sortedCells{128, 255, 128};

} // namespace

ResultGrid::ResultGrid(Window& window, const QString& name, ListColumns columns)
    : ControlOf(window, name), columns_(std::move(columns)),
      view_(new TableView([this](int row, int column) { return cellAt(row, column); }))
{
    // The conditions are asked once, here: a column left out is gone for the life of the grid, and
    // column numbers everywhere else count only those that stay.
    std::erase_if(columns_, [](const ListColumn& column) { return column.shown && !column.shown(); });
    for (ListColumn& column : columns_)
        column.mask = column.mask.text();
    view_->setPreferredRows(14);
    setWidget(view_);

    // Reading the last row that is known makes more of them known.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int firstRow) {
        const int known = listing_.size();
        // With 100 rows known and 14 to a page, this holds from first row 85 on, and row 99 is
        // read.
        if (firstRow + view_->rowsPerPage() + 1 >= known && guarded([&] { listing_.row(known - 1); }))
            view_->setRowCount(listing_.size());
    });
}

void ResultGrid::show(Listing rows)
{
    listing_ = std::move(rows);
    moveTo(0);
}

ResultGrid& ResultGrid::onChosen(std::function<void(const Record&)> choose)
{
    choose_ = std::move(choose);
    return *this;
}

ResultGrid& ResultGrid::rows(int count)
{
    view_->setPreferredRows(count);
    return *this;
}

void ResultGrid::moveTo(int position)
{
    // The row is really looked up, so an empty listing or a position beyond its end leaves no row
    // current.
    position_ = listing_.row(position) ? position : -1;
}

void ResultGrid::choose()
{
    // The callback gets a copy, because the pointer leads into listing_, which show() may replace
    // while the callback still runs.
    if (const Record* row = current(); row && choose_)
        choose_(Record(*row));
}

void ResultGrid::markColumn(const Field& field)
{
    const auto found = std::ranges::find_if(columns_, [&](const ListColumn& c) { return c.source.field.is(field); });
    // For a field that no column shows, this is the number of columns: no cell matches it, yet it
    // is not negative, so cellAt() does not colour the current row either.
    marked_ = static_cast<int>(found - columns_.begin());
    column_ = found == columns_.end() ? 0 : marked_;
}

TableView::Cell ResultGrid::cellAt(int row, int column)
{
    const Record* record = listing_.row(row);
    if (!record)
        return {};
    const ListColumn& shown = columns_[column];
    // The marked column goes before the current row, which is coloured only as long as
    // markColumn() has not been called.
    const QColor background = column == marked_                 ? sortedCells
                              : marked_ < 0 && row == position_ ? palette::currentRow
                                                                : QColor();
    const Value value = shown.source.read(*record);
    if (shown.source.field.type.kind == Value::Kind::Logical)
        return {value.toLogical() ? "1" : "0", background};
    return {displayText(value, shown.source.field.type, shown.mask.text()), background};
}

void ResultGrid::refresh()
{
    Control::refresh();
    std::vector<TableView::Heading> headings;
    for (const ListColumn& column : columns_) {
        const FieldType type = column.source.field.type;
        // The size of `headings` before this one is added is the number of the column being
        // described.
        headings.push_back({column.caption, type, column.width, true, type.kind == Value::Kind::Logical,
                            std::ssize(headings) == marked_ ? sortedHeading : QColor(), true});
    }
    view_->setHeadings(std::move(headings));
    view_->present(listing_.size(), position_, column_);
}

void ResultGrid::stepTo(int position)
{
    window().step([&] {
        position = std::max(position, 0);
        // Asking for the row comes first, as reading it may raise size(). In a list of 30, going
        // on from 20 by a page of 14 asks for row 34 and ends on 29.
        moveTo(listing_.row(position) ? position : listing_.size() - 1);
    });
}

bool ResultGrid::handleKey(const QKeyEvent& key)
{
    if (key.modifiers().testFlag(Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: window().step([this] { choose(); }); return true;
    // With no row current, Up starts behind the last row of all and so lands on it, which needs
    // the full count; Down starts from -1 and lands on row 0.
    case Qt::Key_Up: stepTo((position_ < 0 ? listing_.fullSize() : position_) - 1); return true;
    case Qt::Key_Down: stepTo(position_ + 1); return true;
    case Qt::Key_PageUp: stepTo(position_ - view_->rowsPerPage()); return true;
    case Qt::Key_PageDown: stepTo(position_ + view_->rowsPerPage()); return true;
    case Qt::Key_Home: stepTo(0); return true;
    case Qt::Key_End: stepTo(listing_.fullSize() - 1); return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        column_ = std::clamp<int>(column_ + (key.key() == Qt::Key_Left ? -1 : 1), 0, std::ssize(columns_) - 1);
        refresh();
        return true;
    default: return false;
    }
}

bool ResultGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that nobody handled are still kept from the table, whose own navigation would otherwise
    // move its cell away from position_.
    if (event->type() == QEvent::KeyPress)
        return Control::eventFilter(watched, event) || watched == view_;
    const bool twice = event->type() == QEvent::MouseButtonDblClick;
    if (watched != view_->viewport() || !(twice || event->type() == QEvent::MouseButtonPress))
        return watched == view_->viewport() && event->type() == QEvent::MouseMove;

    const QModelIndex cell = view_->indexAt(static_cast<QMouseEvent*>(event)->pos());
    focus();
    // The click counts only if the grid did get the focus; the control being left may have
    // refused.
    if (hasFocus() && cell.isValid()) {
        column_ = cell.column();
        stepTo(cell.row());
        if (twice && columns_[column_].chooses)
            window().step([this] { choose(); });
    }
    return true;
}

Scriptable ResultGrid::scriptable()
{
    Scriptable object = Control::scriptable();
    // Built when asked for, since the object contains itself and would otherwise never be
    // finished.
    object.members["grid1"] = [this] { return scriptable(); };
    for (int number = 0; ListColumn & column : columns_) {
        // Holds a reference into columns_, so that vector must not grow or shrink after the
        // constructor.
        object.members[QString("column%1").arg(++number)] = [&column] {
            Scriptable part;
            part.expose("caption", column.caption);
            part.members["header1"] = [part] { return part; };
            return part;
        };
    }
    return object;
}

} // namespace zf
