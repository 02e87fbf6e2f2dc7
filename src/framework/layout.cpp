/*
 * Turns nested pieces into nested Qt layouts. Each constructor places the captions, widgets and
 * layouts of its parts and collects their controls in the order written. Whether a piece takes
 * spare room is asked of grows(), from its stretch or from the size policies inside it, so that
 * the wish to grow travels outward from the innermost widget. Copies of a piece share the same
 * widgets and layouts, so a piece can be placed only once.
 */
#include "framework/layout.h"

#include "framework/controls/control.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace zf {
namespace {

constexpr int gap = 6;

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel(text);
    // Left to itself, QLabel would take a text that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The layout is asked before the widget; a piece with neither grows only by its stretch.
bool grows(const Piece& piece, Qt::Orientation direction)
{
    const auto directions = piece.layout   ? piece.layout->expandingDirections()
                            : piece.widget ? piece.widget->sizePolicy().expandingDirections()
                                           : Qt::Orientations();
    return piece.stretch > 0 || directions.testFlag(direction);
}

int preferredWidth(const Piece& piece)
{
    return piece.layout ? piece.layout->sizeHint().width() : piece.widget ? piece.widget->sizeHint().width() : 0;
}

// An empty piece without a share adds nothing at all, not even a spacer.
void addBody(QBoxLayout& box, const Piece& piece, int stretch)
{
    if (piece.widget)
        box.addWidget(piece.widget, stretch);
    else if (piece.layout)
        box.addLayout(piece.layout, stretch);
    else if (stretch > 0)
        box.addStretch(stretch);
}

void adoptControls(Piece& whole, const Piece& part)
{
    whole.controls.insert(whole.controls.end(), part.controls.begin(), part.controls.end());
}

std::vector<Pieces> inRowsOf(int columns, const Pieces& pieces)
{
    std::vector<Pieces> rows;
    // Starting as if a row were full makes the first piece open one. With 3 columns, spans of 1, 2
    // and 2 give the rows {1, 2} and {2}; a span wider than the row gets a row to itself.
    for (int used = columns; const Piece& piece : pieces) {
        if (used + piece.span > columns) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(piece);
        used += piece.span;
    }
    return rows;
}

// QScrollArea limits its own size hint however large the content is. This one asks for the whole
// content, and for the width of the vertical bar, so that the bar takes nothing from it when it
// appears.
class ScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0); }
};

} // namespace

Piece::Piece(Control& control) : caption(control.captionWidget()), widget(control.widget()), controls(control.stops())
{
}

Piece::Piece(const QString& text) : widget(plainLabel(text)) {}

QLayout* Piece::asLayout() const
{
    if (layout && !caption)
        return layout;
    // A new layout at each call, which takes in the caption and the body: call it once for a piece
    // and add the result to something that will own it.
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    if (caption) {
        // Beside a box that may grow, the caption stays with its first line, as a Form places it.
        const bool tall = widget && widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
        if (tall)
            caption->setContentsMargins(0, 2, 0, 0);
        row->addWidget(caption, 0, tall ? Qt::AlignTop : Qt::Alignment());
    }
    addBody(*row, *this, 1);
    // A widget of fixed width cannot fill the row; the empty room behind it keeps it beside its
    // caption.
    if (widget && widget->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
        row->addStretch();
    return row;
}

Row::Row(const Pieces& pieces)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    const bool shared = std::ranges::any_of(pieces, [](const Piece& piece) { return piece.stretch > 0; });
    bool filled = false;
    for (const Piece& piece : pieces) {
        // The first caption becomes the row's own, which a Form can then line up with the captions
        // above and below; the later ones stand inside the row.
        if (&piece == &pieces.front())
            caption = piece.caption;
        else if (piece.caption)
            row->addWidget(piece.caption);
        const bool wide = grows(piece, Qt::Horizontal);
        // As soon as one piece has a stretch, only stretches count. Otherwise the pieces that can
        // grow share by the width they prefer: 200 and 100 are widened two to one.
        addBody(*row, piece, shared ? piece.stretch : wide ? preferredWidth(piece) : 0);
        filled |= wide;
        adoptControls(*this, piece);
    }
    // Nothing in the row can take the spare room, so it goes to the end and the pieces stay
    // together on the left.
    if (!filled)
        row->addStretch();
    layout = row;
}

Column::Column(const Pieces& pieces)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(gap);
    // Qt hands out the whole height by the shares, not just the room to spare: a piece that merely can grow would
    // take as much as one that is meant to, and squeeze it below its size.
    const bool shared = std::ranges::any_of(pieces, [](const Piece& piece) { return piece.stretch > 0; });
    for (const Piece& piece : pieces) {
        const int share = shared ? piece.stretch : grows(piece, Qt::Vertical);
        if (piece.caption)
            column->addLayout(piece.asLayout(), share);
        else
            addBody(*column, piece, share);
        adoptControls(*this, piece);
    }
    layout = column;
}

Form::Form(const std::vector<Pieces>& rows)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(4);
    for (int row = 0; const Pieces& cells : rows) {
        for (int column = 0; const Piece& cell : cells) {
            // Each cell has one grid column for its caption and one for its body. A cell of span 2
            // at column 0 has its caption in 0 and its body in 1 to 3, and the next cell starts at
            // 4.
            const int width = cell.span * 2 - 1;
            const bool tall = grows(cell, Qt::Vertical);
            if (cell.caption) {
                cell.caption->setContentsMargins(column > 0 ? gap : 0, tall ? 2 : 0, 0, 0);
                grid->addWidget(cell.caption, row, column, Qt::AlignRight | (tall ? Qt::AlignTop : Qt::AlignVCenter));
            }
            const bool wide = grows(cell, Qt::Horizontal);
            if (cell.widget)
                grid->addWidget(cell.widget, row, column + 1, 1, width, wide ? Qt::Alignment() : Qt::AlignLeft);
            else if (cell.layout)
                grid->addLayout(cell.layout, row, column + 1, 1, width);
            // A cell across several columns counts as 1, since its width says nothing about the
            // first of them. The column takes the largest share among its rows: growing fields
            // that prefer 120 and 80 give it 120.
            const int share = wide && cell.span == 1 ? preferredWidth(cell) : 1;
            grid->setColumnStretch(column + 1, std::max(grid->columnStretch(column + 1), share));
            adoptControls(*this, cell);
            column += width + 1;
        }
        ++row;
    }
    layout = grid;
}

Form::Form(int columns, const Pieces& pieces) : Form(inRowsOf(columns, pieces)) {}

Group::Group(const QString& title, const Piece& content)
{
    auto* box = new QGroupBox;
    // Before the title, since setting that is what makes the box measure its frame.
    box->setProperty("titled", !title.isEmpty());
    // Polishing applies the style, which can then see the property set just before.
    box->ensurePolished();
    box->setTitle(title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(0);
    const bool tall = grows(content, Qt::Vertical);
    column->addLayout(content.asLayout(), tall);
    // In a group made taller than its content, the content stays at the top.
    if (!tall)
        column->addStretch();
    // The box reports what its content wants, since from outside grows() sees only the box's own
    // size policy.
    box->setSizePolicy(grows(content, Qt::Horizontal) ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                       tall ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    widget = box;
    controls = content.controls;
}

Scrolled::Scrolled(const Piece& content)
{
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(content.asLayout());
    column->addStretch(1);

    auto* area = new ScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // Only once the layout inside is filled, as QScrollArea requires; the area then owns the
    // widget.
    area->setWidget(inside);
    // After setWidget(), which turns the filling of the background on.
    inside->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    widget = area;
    // In a Column this gives the room to the scrolled part, as pieces without a stretch then get
    // no share.
    stretch = 1;
    controls = content.controls;
}

Hint::Hint(const QString& text) : Piece(text)
{
    widget->setProperty("hint", true);
}

} // namespace zf
