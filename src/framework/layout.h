#pragma once

#include <QString>

#include <vector>

class QLayout;
class QWidget;

namespace zf {

class Control;

/// Part of a window's face. Pieces nest so that the code reads like the screen:
///
///     Column{Group{Form{{number, date},
///                       {Row{customer, find}, name},
///                       {Span{address, 2}}}},
///            lines,
///            Row{Stretch{}, total}}
///
/// Enter goes through the controls in the order in which they are written.
struct Piece {
    /// An empty cell.
    Piece() = default;
    Piece(Control& control);
    Piece(Control* control) : Piece(control ? Piece(*control) : Piece()) {}
    Piece(QWidget* widget) : widget(widget) {}
    /// A fixed text.
    Piece(const QString& text);
    Piece(const char* text) : Piece(QString(text)) {}

    /// A Form lines these up in a column of their own.
    QWidget* caption = nullptr;
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int span = 1;
    /// Its share of the room to spare.
    int stretch = 0;
    std::vector<Control*> controls;

    /// Caption and all, as one layout.
    QLayout* asLayout() const;
};

using Pieces = std::vector<Piece>;

struct Row : Piece {
    explicit Row(const Pieces& pieces);
    Row(std::initializer_list<Piece> pieces) : Row(Pieces(pieces)) {}
};

struct Column : Piece {
    explicit Column(const Pieces& pieces);
    Column(std::initializer_list<Piece> pieces) : Column(Pieces(pieces)) {}
};

/// Rows of cells, with the captions and the fields of each column lined up.
struct Form : Piece {
    explicit Form(const std::vector<Pieces>& rows);
    Form(std::initializer_list<Pieces> rows) : Form(std::vector<Pieces>(rows)) {}
    /// The pieces in reading order, so many to a row.
    Form(int columns, const Pieces& pieces);
};

/// Takes several cells of a Form's row.
struct Span : Piece {
    Span(const Piece& piece, int cells) : Piece(piece) { span = cells; }
};

/// A frame, with or without a title.
struct Group : Piece {
    explicit Group(const Piece& content) : Group({}, content) {}
    Group(const QString& title, const Piece& content);
};

/// Empty room; or, around a piece, lets that piece take the room.
struct Stretch : Piece {
    Stretch() { stretch = 1; }
    explicit Stretch(const Piece& piece, int share = 1) : Piece(piece) { stretch = share; }
};

/// Asks for all the room that the piece needs, and scrolls where the screen has less.
struct Scrolled : Piece {
    explicit Scrolled(const Piece& content);
};

/// A small grey explanation.
struct Hint : Piece {
    explicit Hint(const QString& text);
};

} // namespace zf
