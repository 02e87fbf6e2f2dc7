/*
 * Lays the bands of a layout one beneath another on a single page, together with the areas by
 * which a band or box can be found. The constructor works on an arranged copy: showSource puts
 * source text in place of values and clears conditions, then Composer measures the band and adds
 * its marks. One running corner places marks and areas alike, which keeps them in step.
 */
#include "report/designer/sketch.h"

#include "report/engine/composer.h"
#include "report/layout/arrange.h"

namespace zf::report {
namespace {

/// So that an empty band can be clicked.
constexpr double leastBandHeight = 3.5;
constexpr QRgb valueColour = qRgb(0x1d, 0x4f, 0xb0);

QString captionOf(const QString& path)
{
    static const std::map<QString, QString> captions{
        {"pageHeader", "頁首"}, {"header", "表頭 (每頁)"}, {"titleBand", "標題 (第一頁)"}, {"", "欄名"},
        {"detail", "明細"},     {"summary", "總結"},       {"footer", "表尾 (每頁)"},      {"pageFooter", "頁尾"}};
    if (captions.contains(path))
        return captions.at(path);
    // The second part of the path counts from 0: with 0 there and "header" at the end, the caption
    // is 群組 1 首.
    return QString(path.endsWith("header") ? "群組 %1 首" : "群組 %1 尾").arg(path.section(u'/', 1, 1).toInt() + 1);
}

void showSource(Template& text)
{
    text.pieces.assign(text.pieces.empty() ? 0 : 1, {text.source});
}

void showSource(Box& box)
{
    // Must come before showSource(box.text), which leaves no piece with a value to find.
    if (std::ranges::any_of(box.text.pieces, [](const Template::Piece& piece) { return piece.value != nullptr; }))
        box.look.colour = valueColour;
    showSource(box.text);
    showSource(box.label);
    box.when = box.once = box.boldWhen = nullptr;
    if (box.content == Content::Picture) {
        // Fixed while the box is still a picture; as text without a height it would be measured by
        // its lines.
        box.height = box.height.value_or(usualPictureHeight);
        box.content = Content::Text;
        box.text.pieces = {{"[圖] " + box.text.source}};
    }
}

void showSource(Band& band)
{
    band.when = nullptr;
    for (Row& row : band.rows) {
        row.when = nullptr;
        for (Box& cell : row.cells)
            showSource(cell);
    }
    for (Box& item : band.items)
        showSource(item);
}

} // namespace

Sketch::Sketch(const Layout& written)
{
    Layout layout = arranged(written);
    // With a filler, Composer could blank numbers and mixed texts in the detail band.
    layout.filler = nullptr;
    const Source nothing;
    Evaluator evaluator(nothing);
    Composer composer(layout, evaluator, document);

    Page page;
    QPointF corner(layout.paper.margins.left(), 2);
    for (Band* band : layout.bands()) {
        if (band == &layout.columnTitles && band->isEmpty())
            continue;
        showSource(*band);
        corner.ry() += captionHeight;
        const double height = layout.labels ? layout.labels->size.height() : composer.heightOf(*band, {});
        bands.push_back({band->path,
                         {corner, QSizeF(layout.bandWidth(), std::max(height, leastBandHeight))},
                         captionOf(band->path)});
        composer.compose(*band, {}, corner, page.marks);
        composer.eachBox(*band, {}, [&](const Box& box, const QRectF& area) {
            if (!box.path.isEmpty())
                boxes.push_back({box.path, area.translated(corner)});
        });
        // Takes the height after the minimum is applied: an empty band at 6.6 ends at 10.1, and
        // the next begins at 14.7.
        corner.ry() += bands.back().rect.height();
    }
    page.size = {layout.paper.size.width(), corner.y() + 2 * captionHeight};
    document.pages.push_back(std::move(page));
}

} // namespace zf::report
