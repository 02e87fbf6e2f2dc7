/*
 * Shows a report as one column of pages that can be scrolled, zoomed and searched. setDocument
 * lays the pages out once in millimetres, and scale turns that layout into pixels whenever
 * something is painted, scrolled or looked up, so a zoom needs no new layout. The scroll bars hold
 * the position, from which pageAt derives the current page. Moves and zooms end in
 * scrollContentsBy, which repaints and tells the owner through onMoved.
 */
#include "services/reports/preview/page_view.h"

#include "report/engine/painting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace zf {
namespace {

/// Millimetres around each page.
constexpr double gap = 4;
// At 100% an inch is 96 pixels, so a millimetre is about 3.78.
constexpr double pixelsPerMillimetre = 96 / 25.4;
constexpr QColor desk(0x8d, 0x95, 0x9b);
// Partly transparent, because it is painted over the text it marks.
constexpr QColor highlight(0xff, 0xe0, 0x40, 120);

} // namespace

PageView::PageView()
{
    setObjectName("pages");
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

// Two A4 pages of 210 by 297 get their tops at 4 and 305, and the extent becomes 218 by 606: a gap
// above, between and below them, and one on either side.
void PageView::setDocument(const report::Document& document)
{
    document_ = &document;
    // A found place is a pair of indexes into the former document's pages and marks.
    found_.reset();
    tops_.clear();
    extent_ = {0, gap};
    for (const report::Page& page : document.pages) {
        tops_.push_back(extent_.height());
        extent_ = {std::max(extent_.width(), page.size.width() + 2 * gap), extent_.height() + page.size.height() + gap};
    }
    fitScrollBars();
    goToPage(1);
}

double PageView::scale() const
{
    return pixelsPerMillimetre * percent_ / 100;
}

// Takes a height in the viewport, in pixels, and gives the last page that starts at or above it.
// Adding the gap counts the space above a page as part of it. The result is 0 when there are no
// pages too, so callers that use it as an index check for that first.
size_t PageView::pageAt(double y) const
{
    const auto below = std::ranges::upper_bound(tops_, (verticalScrollBar()->value() + y) / scale() + gap);
    return std::max<ptrdiff_t>(below - tops_.begin() - 1, 0);
}

QRectF PageView::areaOf(size_t page) const
{
    const QSizeF size = document_->pages[page].size * scale();
    // The wider of the window and the layout: pages are centred in the window while they fit, and
    // among themselves once the view scrolls sideways.
    const double room = std::max<double>(viewport()->width(), extent_.width() * scale());
    return {QPointF(std::round((room - size.width()) / 2) - horizontalScrollBar()->value(),
                    std::round(tops_[page] * scale()) - verticalScrollBar()->value()),
            size};
}

int PageView::currentPage() const
{
    // Looks one pixel down because goToPage rounds. With A4 pages at 100%, page 3 is reached at
    // 2275.28 pixels, which is set as 2275; measured there, page 2 would still be the current one.
    return tops_.empty() ? 0 : static_cast<int>(pageAt(1)) + 1;
}

void PageView::goToPage(int number)
{
    if (!tops_.empty())
        verticalScrollBar()->setValue(qRound((tops_[std::clamp(number, 1, pageCount()) - 1] - gap) * scale()));
    // The bar reports a move only when its value changes. Calling this directly lets the owner put
    // its page number right even if the view was there already.
    scrollContentsBy(0, 0);
}

void PageView::setZoom(int percent)
{
    // Remembered in millimetres before the percentage changes, so that the same spot is at the top
    // afterwards.
    const double top = verticalScrollBar()->value() / scale();
    percent_ = std::clamp(percent, 20, 400);
    // Has to come before the value is set: when zooming in, the old range would cut the new
    // position off.
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(top * scale()));
    scrollContentsBy(0, 0);
}

int PageView::zoomForWidth() const
{
    // The cast drops the fraction, so the widest page never comes out wider than the window.
    return tops_.empty() ? 100 : static_cast<int>(viewport()->width() * 100 / (extent_.width() * pixelsPerMillimetre));
}

int PageView::zoomForWholePage() const
{
    if (tops_.empty())
        return 100;
    const double height = (document_->pages[pageAt(1)].size.height() + 2 * gap) * pixelsPerMillimetre;
    return std::min(zoomForWidth(), static_cast<int>(viewport()->height() * 100 / height));
}

void PageView::fitScrollBars()
{
    const QSize beyond = (extent_ * scale()).toSize() - viewport()->size();
    // Even a short last page can be brought to the top, or it could never be the current one.
    const int lastTop = tops_.empty() ? 0 : qRound((tops_.back() - gap) * scale());
    verticalScrollBar()->setRange(0, std::max(beyond.height(), lastTop));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(beyond.width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

bool PageView::findNext(const QString& text)
{
    // Goes on behind the last hit, or starts at the first mark of the current page when there is
    // none.
    const Place start = found_ ? Place{found_->page, found_->mark + 1} : Place{pageAt(1)};
    found_.reset();
    viewport()->update();
    // One step more than there are pages, so the starting page is visited again at the end, this
    // time from its first mark. That finds the marks before the start, and a sole hit a second
    // time.
    for (size_t step = 0; step <= tops_.size() && !tops_.empty() && !text.isEmpty(); ++step) {
        const size_t page = (start.page + step) % tops_.size();
        const std::vector<report::Mark>& marks = document_->pages[page].marks;
        for (size_t index = step == 0 ? start.mark : 0; index < marks.size(); ++index) {
            const report::Mark& mark = marks[index];
            // A number is also found without its thousands separators: "1234" finds "1,234".
            if (!mark.text.contains(text, Qt::CaseInsensitive) &&
                !(mark.isNumber && QString(mark.text).remove(u',').contains(text)))
                continue;
            found_ = Place{page, index};
            // Brings the hit to mid-window, but never scrolls above its own page's gap, so that
            // page becomes the current one.
            const double top = std::max(mark.box.top() - viewport()->height() / scale() / 2, -gap);
            verticalScrollBar()->setValue(qRound((tops_[page] + top) * scale()));
            horizontalScrollBar()->setValue(qRound(mark.box.center().x() * scale()) - viewport()->width() / 2);
            return true;
        }
    }
    return false;
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), desk);
    for (size_t page = pageAt(event->rect().top()); page < tops_.size(); ++page) {
        const QRectF area = areaOf(page);
        if (area.top() > event->rect().bottom())
            break;
        // The shifts and scalings of the page before would otherwise add up.
        painter.resetTransform();
        painter.fillRect(area.translated(2, 2), desk.darker(130));
        painter.fillRect(area, Qt::white);
        painter.translate(area.topLeft());
        report::paintPage(painter, *document_, document_->pages[page], scale());
        ++pagesPainted_;
        if (found_ && found_->page == page) {
            // Boxes of marks are in millimetres, unlike the area above.
            painter.scale(scale(), scale());
            painter.fillRect(document_->pages[page].marks[found_->mark].box, highlight);
        }
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    fitScrollBars();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (onMoved)
        onMoved();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home: return goToPage(1);
    case Qt::Key_End: return goToPage(pageCount());
    case Qt::Key_PageUp: return goToPage(currentPage() - 1);
    case Qt::Key_PageDown:
        // On the last page the key scrolls as usual, or the lower part of a page taller than the
        // window couldn't be reached with it.
        return currentPage() < pageCount() ? goToPage(currentPage() + 1) : QAbstractScrollArea::keyPressEvent(event);
    case Qt::Key_Plus: return setZoom(percent_ + 25);
    case Qt::Key_Minus: return setZoom(percent_ - 25);
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        setZoom(percent_ + (event->angleDelta().y() > 0 ? 10 : -10));
    else
        QAbstractScrollArea::wheelEvent(event);
}

} // namespace zf
