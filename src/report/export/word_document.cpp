/*
 * Writes a document as RTF in which each printed line is a table row of fixed cell edges. The
 * white between lines is made of empty paragraphs of exact height, while exportWordDocument
 * follows in `y` how far down the page it has come. Rows that touch get no paragraph between them
 * and so join into one table. Lengths are given in millimetres and turned into twips by length.
 */
#include "core/files.h"
#include "report/engine/painting.h"
#include "report/export/exports.h"

namespace zf::report {
namespace {

// word("fs", 24) gives \fs24. Nothing ends the number, so what follows must begin with a
// backslash, a space or another character that is no digit.
QByteArray word(const char* name, int number)
{
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

QByteArray length(const char* name, double millimetres)
{
    constexpr double twipsPerMillimetre = 1440 / 25.4;
    return word(name, qRound(millimetres * twipsPerMillimetre));
}

QByteArray escaped(const QString& text)
{
    QByteArray rtf;
    for (const QChar character : text) {
        if (character == u'\n')
            rtf += "\\line ";
        else if (character.unicode() >= 0x80 || QStringView(u"\\{}").contains(character))
            rtf += word("u", static_cast<qint16>(character.unicode())) + '?';
        else if (character.isPrint())
            rtf += character.toLatin1();
    }
    return rtf;
}

QByteArray cellEdges(const Look& look)
{
    QByteArray rtf = look.top ? "\\clvertalt" : "\\clvertalc";
    for (const auto& [edge, name] : {std::pair{Qt::TopEdge, "\\clbrdrt"},
                                     {Qt::LeftEdge, "\\clbrdrl"},
                                     {Qt::BottomEdge, "\\clbrdrb"},
                                     {Qt::RightEdge, "\\clbrdrr"}}) {
        if (look.borders & edge)
            rtf += name + ("\\brdrs" + length("brdrw", look.lineWidth));
    }
    constexpr int allShade = 10'000;
    // Shading counts hundredths of a percent of black, so a colour turns into its grey: white
    // gives 0, black 10000 and a grey of 128 gives 4981.
    return look.fill ? rtf + word("clshdng", allShade - qGray(look.fill) * allShade / 255) : rtf;
}

QByteArray cellContent(const Document& document, const Mark& mark)
{
    if (mark.content != Content::Text) {
        // The row's \trgaph pads the cell on both sides, so the picture is narrower than its box
        // by twice that.
        return "\\pard\\intbl{\\pict\\pngblip" + length("picwgoal", mark.box.width() - 2 * Look::sidePadding) +
               length("pichgoal", mark.box.height()) + '\n' + encoded(markImage(document, mark), "PNG").toHex() +
               "}\\cell\n";
    }
    static constexpr std::array aligns{"", "\\ql", "\\qc", "\\qr"};
    const Look& look = document.lookOf(mark);
    // A negative \sl sets the line height exactly, where a positive one could grow with the font.
    // \fs counts half points, so 12 points are \fs24. The space ends the last control word and is
    // not printed, and the braces keep the formatting within this cell.
    return "\\pard\\intbl" +
           (aligns.at(static_cast<size_t>(document.alignOf(mark))) + length("sl", -look.lineHeight())) + '{' +
           word("fs", qRound(look.size * 2)) + word("b", look.bold) + word("i", look.italic) + ' ' +
           escaped(mark.text) + "}\\cell\n";
}

/// A printed line becomes a table's row, so that it can be edited and still keeps its places.
QByteArray tableRow(const Document& document, const std::vector<const Mark*>& line, double height)
{
    constexpr double narrowestGap = 0.5;
    // Rows that follow each other are one table, which has one left edge.
    double x = 0;
    QByteArray edges = "\\trowd" + length("trgaph", Look::sidePadding) + length("trrh", height);
    QByteArray contents;
    for (const Mark* mark : line) {
        // A cell is defined by its right edge alone, so white before a mark needs an empty cell of
        // its own. After a mark that ends at 60, one at 60.3 simply begins at 60, while one at 70
        // gets a filler. Each \cellx here must be matched by one \cell in the contents.
        if (mark->box.left() > x + narrowestGap) {
            edges += length("cellx", mark->box.left());
            contents += "\\pard\\intbl\\cell\n";
        }
        // Edges have to increase along the row, so a mark hidden behind an earlier one still gets
        // a narrow cell.
        x = std::max(mark->box.right(), x + narrowestGap);
        edges += cellEdges(document.lookOf(*mark)) + length("cellx", x);
        contents += cellContent(document, *mark);
    }
    return edges + '\n' + contents + "\\row\n";
}

// The font is tiny so that the exact line height alone decides how tall the paragraph is. `more`
// adds paragraph settings, such as a page break before it.
QByteArray space(double height, const char* more = "")
{
    return "\\pard" + (more + length("sl", -height)) + "{\\fs2\\par}\n";
}

} // namespace

void exportWordDocument(const Document& document, const QString& path, const PageDone& onPage)
{
    // The first page's size holds for the whole file; a document without pages takes the default
    // paper.
    const QSizeF paper = document.pages.empty() ? Paper().size : document.pages.front().size;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg950\\uc1\\deff0{\\fonttbl{\\f0\\fnil\\fcharset136 Microsoft JhengHei;}}\n" +
                     length("paperw", paper.width()) + length("paperh", paper.height()) +
                     "\\margl0\\margr0\\margt0\\margb0" + (paper.width() > paper.height() ? "\\landscape" : "") +
                     "\\fs2\n";
    for (const Page& page : document.pages) {
        // The thin paragraph that opens each page and carries its page break takes up this much.
        double y = 0.1;
        rtf += space(y, &page == &document.pages.front() ? "" : "\\pagebb");
        for (const auto& line : linesOf(page, Blanks::Kept)) {
            const QRectF first = line.front()->box;
            if (first.top() > y + 0.1)
                rtf += space(first.top() - y);
            rtf += tableRow(document, line, first.height());
            y = first.bottom();
        }
        if (onPage)
            onPage();
    }
    // Word needs a paragraph after a table that ends the document.
    writeFile(path, rtf + space(0.1) + '}');
}

} // namespace zf::report
