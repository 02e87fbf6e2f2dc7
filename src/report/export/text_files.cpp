/*
 * Writes a document as HTML or as Big5 text. In HTML each mark is a box placed in millimetres
 * within its page's section, and its look is a CSS class numbered by index. Text has no such
 * freedom: marks are gathered into lines, and their positions are rounded to columns one byte
 * wide, counted from the page's leftmost mark.
 */
#include "core/big5.h"
#include "core/files.h"
#include "report/engine/painting.h"
#include "report/export/exports.h"

#include <QColor>

namespace zf::report {
namespace {

QString cssOf(const Look& look)
{
    QString css =
        QString("font-size:%1pt;color:%2;align-items:%3;white-space:%4;")
            .arg(look.size)
            .arg(QColor(look.colour).name(), look.top ? "flex-start" : "center", look.wrap ? "pre-wrap" : "pre");
    if (look.bold)
        css += "font-weight:bold;";
    if (look.italic)
        css += "font-style:italic;";
    // A fill of 0 means no background.
    if (look.fill)
        css += "background:" + QColor(look.fill).name() + u';';
    for (const auto& [edge, name] : {std::pair{Qt::TopEdge, "top"},
                                     {Qt::LeftEdge, "left"},
                                     {Qt::BottomEdge, "bottom"},
                                     {Qt::RightEdge, "right"}}) {
        if (look.borders & edge)
            css +=
                QString("border-%1:%2mm solid %3;").arg(name).arg(look.lineWidth).arg(QColor(look.lineColour).name());
    }
    return css;
}

QString htmlOf(const Document& document, const Mark& mark)
{
    // Indexed by Align. The first two need no class, since a flex box starts at the left by
    // itself.
    static constexpr std::array aligns{"", "", " center", " right"};
    // Both values go into one arg call, so a %2 within the alternative text is not taken for a
    // place to fill.
    const QString content =
        mark.content == Content::Text
            ? mark.text.toHtmlEscaped()
            : QString("<img alt=\"%1\" src=\"data:image/png;base64,%2\">")
                  .arg(mark.text.toHtmlEscaped(), encoded(markImage(document, mark), "PNG").toBase64());
    // The content is filled in last: any arg after it would replace a %1 that belongs to the
    // printed text.
    return QString("<div class=\"l%1%2\" style=\"left:%3mm;top:%4mm;width:%5mm;height:%6mm\">%7</div>\n")
        .arg(mark.look)
        .arg(aligns.at(static_cast<size_t>(document.alignOf(mark))))
        .arg(mark.box.left())
        .arg(mark.box.top())
        .arg(mark.box.width())
        .arg(mark.box.height())
        .arg(content);
}

QString textOf(const Document& document, const std::vector<const Mark*>& line, double leftMargin)
{
    constexpr double millimetresPerByte = 1.5;
    const auto columnAt = [&](double x) { return qRound((x - leftMargin) / millimetresPerByte); };

    QString text;
    for (const Mark* mark : line) {
        // A line end inside a mark would tear the printed line apart, so it becomes a space.
        const QString cell = QString(mark->text).remove(u'\r').replace(u'\n', u' ');
        const int left = columnAt(mark->box.left());
        // Columns left over once the text and one parting column are taken off. A box from column
        // 0 to 20 with a text 8 wide has 11 to spare: aligned right it starts at 11, centred at 5.
        const int spare = std::max(columnAt(mark->box.right()) - 1 - left - big5::width(cell), 0);
        const Align align = document.alignOf(*mark);
        const int start = left + (align == Align::Right ? spare : align == Align::Center ? spare / 2 : 0);
        // When earlier cells have run past this one's start, a single space still parts them. The
        // first cell may begin at column 0 with none.
        text += QString(std::max(start - big5::width(text), text.isEmpty() ? 0 : 1), u' ') + cell;
    }
    return text;
}

} // namespace

void exportHtml(const Document& document, const QString& path, const PageDone& onPage)
{
    // Sections are positioned so that their divs count from the page's corner, and each section
    // after the first starts a new sheet in print. The title is joined with + rather than arg, so
    // a % in it does no harm.
    QString html = "<!DOCTYPE html>\n<html lang=\"zh-Hant\"><head><meta charset=\"utf-8\"><title>" +
                   document.title.toHtmlEscaped() + R"(</title><style>
@page{margin:0}
@media screen{body{background:#ddd}section{margin:5mm auto}}
body{margin:0;font-family:"Noto Sans CJK TC","Microsoft JhengHei",sans-serif;line-height:1.3}
section{position:relative;background:#fff}
section+section{break-before:page}
div{position:absolute;display:flex;box-sizing:border-box;padding:.4mm .8mm}
img{width:100%;height:100%}
.center{justify-content:center}
.right{justify-content:flex-end}
)";
    // htmlOf names these classes by the same index, as l0, l1 and so on.
    for (size_t look = 0; look < document.looks.size(); ++look)
        html += QString(".l%1{%2}\n").arg(look).arg(cssOf(document.looks[look]));
    html += "</style></head><body>\n";
    for (const Page& page : document.pages) {
        html += QString("<section style=\"width:%1mm;height:%2mm\">\n").arg(page.size.width()).arg(page.size.height());
        for (const Mark& mark : page.marks)
            html += htmlOf(document, mark);
        html += "</section>\n";
        if (onPage)
            onPage();
    }
    writeFile(path, (html + "</body></html>\n").toUtf8());
}

void exportText(const Document& document, const QString& path, const PageDone& onPage)
{
    QStringList pages;
    for (const Page& page : document.pages) {
        // Starts at the page's full width so that any mark within the page lowers it.
        double leftMargin = page.size.width();
        for (const Mark& mark : page.marks)
            leftMargin = std::min(leftMargin, mark.box.left());
        QString& text = pages.emplace_back();
        for (const auto& line : linesOf(page))
            text += textOf(document, line, leftMargin) + "\r\n";
        if (onPage)
            onPage();
    }
    // Each line already ends in a line break, so the form feed stands at the start of a line of
    // its own, between pages and not after the last.
    writeFile(path, big5::encode(pages.join("\f\r\n")));
}

} // namespace zf::report
