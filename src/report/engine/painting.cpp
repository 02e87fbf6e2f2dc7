/*
 * Draws finished pages with QPainter, on a paged device or into an image. paintPages and pageImage
 * both go through paintPage, which scales the painter so that PagePainter can work in fixed
 * typeface units at any resolution. PagePainter fills all backgrounds first, then rules the
 * borders, then draws the contents, so no fill covers a neighbour's line or text. Marks are kept
 * in millimetres and converted just before drawing. Pictures come from the document if it carries
 * them, otherwise from disk through a cache that threads share under a mutex.
 */
#include "report/engine/painting.h"

#include "platform/paths.h"
#include "report/engine/barcode.h"
#include "report/engine/typeface.h"

#include <QBuffer>
#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>

#include <mutex>

namespace zf::report {
namespace {

constexpr double units = Typeface::unitsPerMillimetre;
constexpr double millimetresPerInch = 25.4;
/// A text that is too long is set narrower down to this, and cut beyond it. A number is never cut.
constexpr double narrowest = 0.62;
constexpr double widestModule = 0.4;

QRectF inUnits(const QRectF& area)
{
    return {area.topLeft() * units, area.size() * units};
}

/// No larger than print needs: a camera's picture would swell a catalogue to gigabytes. Kept as an image, since a
/// print job paints beside the window, where no pixmap may be.
QImage pictureAt(const QString& storedPath)
{
    constexpr QSize largest(1200, 1200);
    static std::mutex guard;
    // The cost of an entry is its size in bytes, so the cache holds up to 64 MiB.
    static QCache<QString, QImage> read(64 << 20);
    const QString path = resolvePath(storedPath.trimmed());
    // With the time of change in the key, a replaced file is read anew.
    const QString key = path + QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
    // The lock covers the lookup and the copy but not the decoding below, so a slow picture holds
    // up no other thread. Two threads may then read the same file; the later insert replaces the
    // earlier.
    if (const std::scoped_lock reading(guard); const QImage* known = read.object(key))
        return *known;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Scales while reading, and only when a side exceeds the limit: 4000 x 3000 becomes 1200 x
    // 900. An unknown size is invalid, equals its own bound and is left alone.
    if (const QSize size = reader.size(); size.boundedTo(largest) != size)
        reader.setScaledSize(size.scaled(largest, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    const std::scoped_lock keeping(guard);
    // The cache owns the new image and may drop it at once if it is too large, so `picture` is
    // returned instead. A failed read is kept too, at a cost of 1, since its size is 0.
    read.insert(key, new QImage(picture), std::max<qsizetype>(picture.sizeInBytes(), 1));
    return picture;
}

class PagePainter {
public:
    PagePainter(QPainter& painter, const Document& document) : painter_(painter), document_(document) {}

    void paint(const Page& page)
    {
        for (const Mark& mark : page.marks) {
            if (const QRgb fill = document_.lookOf(mark).fill)
                painter_.fillRect(inUnits(mark.box), QColor(fill));
        }
        paintBorders(page);
        for (const Mark& mark : page.marks) {
            if (mark.text.isEmpty())
                continue;
            if (mark.content == Content::Text)
                paintText(mark);
            else if (mark.content == Content::Picture)
                paintPicture(mark);
            else
                paintBarcode(mark);
        }
    }

private:
    /// The edges of neighbouring cells are joined and all lines of one pen drawn together, which keeps a PDF small.
    void paintBorders(const Page& page)
    {
        // The edge is part of the key so that only lines of one direction are joined. Two cells
        // from 0 to 20 and from 20 to 50 share one top line from 0 to 50; a top line joined to the
        // right edge that starts at its end would become a diagonal.
        std::map<std::tuple<double, QRgb, Qt::Edge>, QList<QLineF>> linesByPen;
        for (const Mark& mark : page.marks) {
            const Look& look = document_.lookOf(mark);
            const QRectF box = inUnits(mark.box);
            const auto add = [&](Qt::Edge edge, QPointF from, QPointF to) {
                if (!look.borders.testFlag(edge))
                    return;
                QList<QLineF>& lines = linesByPen[{look.lineWidth, look.lineColour, edge}];
                if (!lines.isEmpty() && lines.last().p2() == from)
                    lines.last().setP2(to);
                else
                    lines << QLineF(from, to);
            };
            add(Qt::LeftEdge, box.topLeft(), box.bottomLeft());
            add(Qt::RightEdge, box.topRight(), box.bottomRight());
            add(Qt::TopEdge, box.topLeft(), box.topRight());
            add(Qt::BottomEdge, box.bottomLeft(), box.bottomRight());
        }
        for (const auto& [pen, lines] : linesByPen) {
            painter_.setPen(QPen(QColor(std::get<QRgb>(pen)), std::get<double>(pen) * units));
            painter_.drawLines(lines);
        }
    }

    // Must run before paintLine, which reads look_ and face_. Looks and typefaces are compared by
    // address, and each exchange remembers the new one even when nothing has to be set.
    void use(const Look& look)
    {
        if (std::exchange(look_, &look) == &look)
            return;
        if (const Typeface& face = Typeface::of(look); std::exchange(face_, &face) != &face)
            painter_.setFont(face.font());
        if (std::exchange(colour_, look.colour) != look.colour)
            painter_.setPen(QColor(look.colour));
    }

    void paintText(const Mark& mark)
    {
        const Look& look = document_.lookOf(mark);
        use(look);
        const Align align = document_.alignOf(mark);
        QRectF line = mark.box.adjusted(Look::sidePadding, Look::topPadding, -Look::sidePadding, -Look::topPadding);
        if (look.top)
            line.setHeight(look.lineHeight());
        if (!look.wrap || mark.isNumber) {
            // What stays on one line has its line breaks turned into spaces.
            const bool broken = mark.text.contains(u'\n') || mark.text.contains(u'\r');
            return paintLine(broken ? mark.text.simplified() : mark.text, line, align, !mark.isNumber);
        }
        const QStringList lines = face_->wrapped(mark.text, line.width());
        if (!look.top) {
            // The lines stand in the middle of the cell together, as a single line does.
            const double block = static_cast<double>(lines.size()) * look.lineHeight();
            // Three lines of 5 in a space of 20 start 2.5 below its top. A block taller than the
            // space starts at the top instead of above it.
            line.setTop(std::max(line.top(), line.center().y() - block / 2));
            line.setHeight(look.lineHeight());
        }
        for (const QString& text : lines) {
            paintLine(text, line, align, false);
            line.translate(0, look.lineHeight());
            // The first line is drawn in any case; later ones only while they end within the box.
            if (line.bottom() > mark.box.bottom())
                break;
        }
    }

    void paintLine(QString text, const QRectF& line, Align align, bool mayBeCut)
    {
        double width = face_->widthOf(text);
        if (mayBeCut && width * narrowest > line.width()) {
            text = text.first(face_->fitting(text, line.width() / narrowest - face_->widthOf(u"…"))) + u'…';
            width = face_->widthOf(text);
        }
        // Chinese characters stand on a square that reaches from 0.12 below the baseline to 0.88 above it.
        const double baseline = line.center().y() + 0.38 * look_->size * Look::millimetresPerPoint;
        const double spare = line.width() - width;
        if (spare >= 0) {
            const double indent = align == Align::Right ? spare : align == Align::Center ? spare / 2 : 0;
            painter_.drawText(QPointF(line.left() + indent, baseline) * units, text);
        } else if (line.width() > 0) {
            // The origin moves to the start of the text, so that scaling narrows it without
            // shifting it. The old transform must come back, or later marks would be drawn
            // narrowed as well.
            const QTransform usual = painter_.transform();
            painter_.translate(QPointF(line.left(), baseline) * units);
            painter_.scale(line.width() / width, 1);
            painter_.drawText(QPointF(), text);
            painter_.setTransform(usual);
        }
    }

    void paintPicture(const Mark& mark)
    {
        const QImage picture = pictureOf(document_, mark);
        if (picture.isNull())
            return;
        const QRectF room = mark.box.marginsRemoved(QMarginsF(1, 1, 1, 1) * Look::topPadding);
        QRectF area({}, QSizeF(picture.size()).scaled(room.size(), Qt::KeepAspectRatio));
        area.moveCenter(room.center());
        painter_.drawImage(inUnits(area), picture, picture.rect());
    }

    /// Data that the barcode cannot hold is still printed as text.
    void paintBarcode(const Mark& mark)
    {
        const Look& look = document_.lookOf(mark);
        use(look);
        const std::optional<Barcode> barcode = encodeBarcode(mark.content, mark.text);
        QRectF caption = mark.box;
        caption.setTop(caption.bottom() - look.lineHeight());
        if (barcode) {
            // A barcode of 95 modules in a box 60 wide would get 0.63 for each; the limit makes it
            // 0.4, so it takes 38 and stands centred.
            const double module = std::min(mark.box.width() / barcode->width, widestModule);
            const double left = mark.box.center().x() - barcode->width * module / 2;
            const double top = mark.box.top() + Look::topPadding;
            for (const auto& [start, width] : barcode->bars)
                painter_.fillRect(inUnits({left + start * module, top, width * module, caption.top() - top}),
                                  Qt::black);
        }
        // The caption is squeezed if need be but never cut, since it has to show the whole code.
        paintLine(barcode ? barcode->text : mark.text, caption, Align::Center, false);
    }

    QPainter& painter_;
    const Document& document_;
    const Look* look_ = nullptr;
    const Typeface* face_ = nullptr;
    // Empty until the first use(): paintBorders leaves its own pen in the painter, so the first
    // text has to set the colour whatever it is.
    std::optional<QRgb> colour_;
};

void setPaper(QPagedPaintDevice& device, QSizeF size)
{
    // A standard sheet is turned; a label or a half form that is wider than long goes through the printer as it is.
    const QPageSize upright(size.transposed(), QPageSize::Millimeter);
    // A sheet of 297 x 210 is recognised as A4 when transposed and is sent as A4 landscape. A size
    // that matches no standard keeps its own width and height in portrait.
    const bool turned =
        size.width() > size.height() && upright.id() != QPageSize::Custom && upright.id() != QPageSize::Statement;
    device.setPageSize(turned ? upright : QPageSize(size, QPageSize::Millimeter));
    device.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The marks' positions already include the margins of the paper.
    device.setPageMargins({});
}

} // namespace

void paintPage(QPainter& painter, const Document& document, const Page& page, double scale)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Marks are multiplied by `units` when drawn, so that factor is divided out again here.
    painter.scale(scale / units, scale / units);
    PagePainter(painter, document).paint(page);
    painter.restore();
}

QImage pageImage(const Document& document, int index, int dotsPerInch)
{
    const Page& page = document.pages.at(index);
    const double scale = dotsPerInch / millimetresPerInch;
    QImage image((page.size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, document, page, scale);
    // Ended before the image is changed and returned, as the painter is still working on it until
    // then.
    painter.end();
    image.setDotsPerMeterX(qRound(scale * 1000));
    image.setDotsPerMeterY(qRound(scale * 1000));
    return image;
}

QImage markImage(const Document& document, const Mark& mark)
{
    constexpr int dotsPerInch = 300;
    // A mark's look is found through its document, so the page is built in an excerpt of that
    // document and not in an empty one.
    Document alone = document.excerpt(0, 0);
    alone.pages.push_back({mark.box.size(), {mark}});
    alone.pages[0].marks[0].box.moveTo(0, 0);
    return pageImage(alone, 0, dotsPerInch);
}

QImage pictureOf(const Document& document, const Mark& mark)
{
    // The mark's text serves as the key here and as the file path otherwise.
    const auto carried = document.pictures.find(mark.text);
    return carried != document.pictures.end() ? *carried : pictureAt(mark.text);
}

QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data();
}

bool paintPages(QPagedPaintDevice& device, const Document& document, const std::function<void()>& onPage)
{
    QPainter painter;
    QSizeF paper;
    for (const Page& page : document.pages) {
        const QSizeF wanted = document.printer.paper.isEmpty() ? page.size : document.printer.paper;
        // The paper has to be set before the page begins. `paper` starts out invalid, so the first
        // page always sets it.
        if (std::exchange(paper, wanted) != wanted)
            setPaper(device, wanted);
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        paintPage(painter, document, page, device.logicalDpiX() / millimetresPerInch);
        if (onPage)
            onPage();
    }
    // A document without pages never starts the painter and counts as success.
    return !painter.isActive() || painter.end();
}

} // namespace zf::report
