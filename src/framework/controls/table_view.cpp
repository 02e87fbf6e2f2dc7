/*
 * Shows rows that it does not hold: the owner's callback supplies a cell's text and colours at the
 * moment the delegate paints it. The model knows the number of rows and which one is current, and
 * reads the headings out of the view. Headings come in through setHeadings() and the state of the
 * rows through present(); both ask for the repainting themselves. Column widths are shared out
 * anew when the headings change, when the view is resized and, if a column fits its rows, when the
 * first rows arrive.
 */
#include "framework/controls/table_view.h"

#include "framework/controls/editors.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <numeric>
#include <optional>

namespace zf {
namespace {

constexpr int lineHeight = 25;
constexpr int markWidth = 16;

/// Paints a cell with one question to the owner, where the standard delegate would ask for each role.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QWidget* view, const TableView::CellPainter& cells, const std::vector<TableView::Heading>& headings)
        : QStyledItemDelegate(view), cells_(cells), headings_(headings)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TableView::Heading& heading = headings_[index.column()];
        const TableView::Cell cell = cellAt(index);
        // The painter serves the next cell too, so the pen set here must not outlive this one.
        painter->save();
        // Without a colour of its own the cell keeps the alternating row colour, which the view
        // has already drawn.
        if (cell.background.isValid())
            painter->fillRect(option.rect, cell.background);
        if (heading.ticks) {
            paintBox(*painter, option, cell.text == "1");
        } else {
            const bool isNumber =
                heading.type.kind == Value::Kind::Decimal || heading.type.kind == Value::Kind::Integer;
            const QRect room = option.rect.adjusted(4, 0, -4, 0);
            painter->setPen(cell.foreground.isValid() ? cell.foreground : option.palette.color(QPalette::Text));
            painter->drawText(room, Qt::AlignVCenter | Qt::TextSingleLine | (isNumber ? Qt::AlignRight : Qt::AlignLeft),
                              option.fontMetrics.elidedText(cell.text, Qt::ElideRight, room.width()));
        }
        // Selection is switched off in the view, so this frame is what marks the current cell.
        // Drawn one pixel in, its two-pixel line stays within the cell.
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    TableView::Cell cellAt(const QModelIndex& index) const
    {
        try {
            return cells_(index.row(), index.column());
        } catch (const std::exception&) {
            return {"?"}; // A message from inside a paint would bring on the next paint.
        }
    }

    static void paintBox(QPainter& painter, const QStyleOptionViewItem& option, bool ticked)
    {
        QStyleOptionButton box;
        box.palette = option.palette;
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {15, 15}, option.rect);
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
    }

    // References to the view's own members: headings assigned later are seen here without telling
    // the delegate.
    const TableView::CellPainter& cells_;
    const std::vector<TableView::Heading>& headings_;
};

/// The style sheet would paint over a heading's own colour.
class Header : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const auto colour = model()->headerData(section, orientation(), Qt::UserRole).value<QColor>();
        if (!colour.isValid())
            return QHeaderView::paintSection(painter, rect, section);
        // The pixel left free at the right and at the bottom separates the heading from its
        // neighbours.
        painter->fillRect(rect.adjusted(0, 0, -1, -1), colour);
        painter->drawText(rect, Qt::AlignCenter, model()->headerData(section, orientation()).toString());
    }
};

} // namespace

// Tells Qt the shape of the table and little else. It emits no signal when cell contents, captions
// or the current row change, so the view's methods repaint for those.
class TableView::Model : public QAbstractTableModel {
public:
    explicit Model(TableView& view) : QAbstractTableModel(&view), view_(view) {}

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(view_.headings_.size()); }

    /// For screen readers; the delegate paints without it.
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::AccessibleTextRole ? view_.textAt(index.row(), index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole && section == currentRow ? QVariant("›") : QVariant();
        // Header asks for the colour under this role; an invalid one makes it fall back to the
        // standard painting.
        if (role == Qt::UserRole)
            return view_.headings_[section].colour;
        return role == Qt::DisplayRole ? view_.headings_[section].caption : QVariant();
    }

    void setHeadings(std::vector<Heading> headings)
    {
        // A reset makes the view forget its current cell, so it is kept for a changed number of
        // columns. The assignment must then lie between begin and end, because columnCount() reads
        // these very headings.
        const bool reshaped = headings.size() != view_.headings_.size();
        if (reshaped)
            beginResetModel();
        view_.headings_ = std::move(headings);
        if (reshaped)
            endResetModel();
    }

    /// Rows come and go at the end, so that the view stays where it is scrolled.
    void setRows(int rows)
    {
        // Qt wants the first and last row affected, both included: going from 3 rows to 5 inserts
        // 3 to 4, and going back removes 3 to 4. An equal count signals nothing.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

    // Counted from 0; -1 puts the mark on no row. Setting it does not repaint the vertical header.
    int currentRow = -1;

private:
    TableView& view_;
    int rows_ = 0;
};

TableView::TableView(CellPainter cells) : cells_(std::move(cells)), model_(new Model(*this))
{
    setHorizontalHeader(new Header(Qt::Horizontal, this));
    setModel(model_);
    setItemDelegate(new CellDelegate(this, cells_, headings_));
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    horizontalHeader()->setFixedHeight(lineHeight + 1);
    horizontalHeader()->setMinimumSectionSize(20);
    // Rows of one fixed height are what lets rowsPerPage() simply divide by lineHeight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    verticalHeader()->setFixedWidth(markWidth);
    verticalHeader()->setSectionsClickable(false);
    setMinimumHeight(lineHeight * 4);
}

void TableView::setHeadings(std::vector<Heading> headings)
{
    // Sharing out the width again would overwrite column widths that the user has dragged.
    if (headings == headings_)
        return;
    model_->setHeadings(std::move(headings));
    // Reads the view's headings, since the argument has been moved from. Each column is set, shown
    // or hidden, because the flags of the former headings may still be in force.
    for (int column = 0; const Heading& heading : headings_)
        setColumnHidden(column++, !heading.shown);
    shareWidth();
    horizontalHeader()->viewport()->update();
    updateGeometry();
}

void TableView::present(int rowCount, int currentRow, int currentColumn)
{
    // Must come first: the index of a row that the model does not have yet would be invalid. An
    // invalid index, as for row -1, clears the current cell.
    setRowCount(rowCount);
    model_->currentRow = currentRow;
    if (const QModelIndex cell = model_->index(currentRow, currentColumn); cell != currentIndex()) {
        // The scroll bar must know of new rows before it can go to one.
        updateGeometries();
        setCurrentIndex(cell);
    }
    // The contents may differ even when the count and the current cell do not, and the model
    // reports no such change.
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void TableView::setRowCount(int rowCount)
{
    // Widths are fitted to the rows only when the table goes from empty to filled, so that columns
    // do not shift as further rows come in.
    const bool first = model_->rowCount() == 0 && rowCount > 0;
    model_->setRows(rowCount);
    if (first && std::ranges::any_of(headings_, &Heading::fitsRows))
        shareWidth();
}

int TableView::rowsPerPage() const
{
    // A row that shows only in part does not count: a height of 110 gives 4. At least 1, so that
    // paging still moves in a very low view.
    return std::max(viewport()->height() / lineHeight, 1);
}

int TableView::naturalWidth(const Heading& heading) const
{
    // A width set in the heading is taken as it is, while the type's own counts for at most 24
    // digits. A tick column without a set width needs only its caption, and a hidden column gets
    // 0.
    const int digits = heading.digits > 0 ? heading.digits : std::min(displayWidth(heading.type), 24);
    const int content = heading.ticks && heading.digits == 0 ? 0 : widthOfDigits(*this, digits);
    // The 10 pixels hold the margins of 4 that the delegate leaves on either side of the text.
    return heading.shown ? std::max(content, fontMetrics().horizontalAdvance(heading.caption)) + 10 : 0;
}

int TableView::fittedWidth(int column) const
{
    constexpr int rowsMeasured = 50;
    const Heading& heading = headings_[column];
    const int natural = naturalWidth(heading);
    if (!heading.fitsRows || natural == 0)
        return natural;
    int widest = fontMetrics().horizontalAdvance(heading.caption);
    // Each measured row is a question to the owner, hence the limit. With a natural width of 210
    // and a widest text of 120 the column gets 130; it never exceeds the natural width.
    for (int row = 0; row < std::min(model_->rowCount(), rowsMeasured); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(textAt(row, column)));
    return std::min(natural, widest + 10);
}

void TableView::shareWidth()
{
    // Long texts take the room to spare, and give way, up to a third, before the view has to scroll; before that the
    // columns that may narrow to their rows do so.
    const auto isLong = [](const Heading& heading) {
        const bool keptShort = heading.digits > 0 && heading.digits <= 10;
        return heading.type.kind == Value::Kind::Text && !keptShort &&
               std::max(heading.digits, displayWidth(heading.type)) >= 20;
    };
    const bool anyLong = std::ranges::any_of(headings_, [&](const Heading& h) { return h.shown && isLong(h); });
    std::vector<int> widths;
    for (const Heading& heading : headings_)
        widths.push_back(naturalWidth(heading));
    if (std::reduce(widths.begin(), widths.end()) > viewport()->width()) {
        for (int column = 0; column < std::ssize(headings_); ++column)
            widths[column] = fittedWidth(column);
    }
    const int total = std::reduce(widths.begin(), widths.end());
    int spare = viewport()->width() - total;
    const bool squeezed = spare < 0;
    // A width chosen short of a long text's, as a phone's 14 of its 20, is what shows it whole.
    const auto elastic = [&](const Heading& heading) {
        // A text column set to 14 digits whose type takes 20 is thus left alone when room is
        // short, yet takes a part of any room to spare. Where no shown column is long, all of them
        // share the spare room.
        return squeezed ? isLong(heading) && (heading.digits == 0 || heading.digits >= 20)
                        : isLong(heading) || !anyLong;
    };
    int room = 0;
    for (size_t column = 0; column < headings_.size(); ++column)
        room += elastic(headings_[column]) ? widths[column] : 0;
    // With 600 pixels of elastic columns, a lack of 200 is still squeezed out; at 250 nothing
    // gives way, and the view scrolls.
    if (squeezed && -spare > room / 3)
        spare = 0;
    for (int column = 0; const Heading& heading : headings_) {
        int width = widths[column];
        if (width > 0 && spare != 0 && elastic(heading)) {
            // Dividing what remains by the widths that remain loses no pixel to rounding: 100 to
            // spare over widths of 100 and 200 gives 33, then 67. So room must drop by the old
            // width, before the share is added.
            const int share = spare * width / room;
            spare -= share;
            room -= width;
            // Giving way stops at the heading, which the user must still read.
            width = std::max(width + share, fontMetrics().horizontalAdvance(heading.caption) + 10);
        }
        setColumnWidth(column++, width);
    }
}

QSize TableView::sizeHint() const
{
    int width = markWidth + verticalScrollBar()->sizeHint().width() + 2;
    // One line more than the preferred rows, for the header: 10 rows make a height of 279.
    for (const Heading& heading : headings_)
        width += naturalWidth(heading);
    // As wide as the smallest screen leaves a window, less its margins.
    return {std::min(width, 1336), lineHeight * (preferredRows_ + 1) + 4};
}

// Remembers what is under the point, and returns a test of whether the same is there later. It
// compares texts, not row numbers, so a row that has moved away fails, while one with equal texts
// in its place passes.
std::function<bool()> TableView::stillThere(QPoint point) const
{
    // Nothing when a row cannot be read: it counts as another.
    const auto shown = [this, inside = viewport()->mapFrom(this, point)]() -> std::optional<QStringList> {
        const QModelIndex cell = indexAt(inside);
        QStringList texts;
        if (!cell.isValid())
            return texts;
        // Tells apart two cells of the same row, whose texts would otherwise be equal. A point
        // outside the cells gives an empty list, which matches only another such point.
        texts << QString::number(cell.column());
        try {
            for (int column = 0; column < std::ssize(headings_); ++column)
                texts << headings_[column].caption << textAt(cell.row(), column);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return texts;
    };
    // The view is tested first, because shown() uses it and the test may outlive it. A row that
    // could not be read at the start makes the test fail for good.
    return [view = QPointer(this), shown, then = shown()] { return view && then && shown() == then; };
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    shareWidth();
}

void TableView::updateGeometries()
{
    QTableView::updateGeometries();
    // Qt comes here when the layout of the cells changes, and present() calls it directly, so an
    // owner that places something over a cell can follow. The callback may be unset.
    if (moved)
        moved();
}

} // namespace zf
