#pragma once

#include "report/layout/layout.h"

#include <QImage>
#include <QSet>

namespace zf::report {

/// One box on a page, with all that is needed to draw it.
struct Mark {
    QRectF box;
    /// The text, the picture's stored path or the barcode's data.
    QString text;
    /// Among the document's looks.
    int look = 0;
    Content content = Content::Text;
    /// The text is a number, and stays one in a spreadsheet.
    bool isNumber = false;
};

struct Page {
    QSizeF size;
    std::vector<Mark> marks;
};

/// A report laid out: the one model that the printer, the preview and every export draw from.
struct Document {
    QString title;
    PrinterSettings printer;
    std::vector<Look> looks;
    std::vector<Page> pages;
    /// By their stored paths, when they have travelled with the report.
    QHash<QString, QImage> pictures;
    /// What the layout asked for and nobody had set. It printed empty.
    QSet<QString> unsetNames;

    int pageCount() const { return static_cast<int>(pages.size()); }
    const Look& lookOf(const Mark& mark) const { return looks[mark.look]; }
    /// Numbers stand right and texts left, unless their look says otherwise.
    Align alignOf(const Mark& mark) const;
    /// The place of the look, which is added when it is new.
    int add(const Look& look);

    /// Those of the pages `first` to `last`, counted from 1, that there are.
    [[nodiscard]] Document excerpt(int first, int last) const;
};

/// Empty cells and pictures.
enum class Blanks { LeftOut, Kept };

/// The page's marks, line by line and from left to right.
std::vector<std::vector<const Mark*>> linesOf(const Page& page, Blanks blanks = Blanks::LeftOut);

} // namespace zf::report
