#pragma once

#include "report/engine/document.h"

#include <QAbstractScrollArea>

namespace zf {

/// A report's pages, one under the other. Only those in view are painted.
class PageView : public QAbstractScrollArea {
public:
    PageView();

    /// It must stay alive while it is shown.
    void setDocument(const report::Document& document);

    /// Counted from 1.
    int currentPage() const;
    int pageCount() const { return static_cast<int>(tops_.size()); }
    void goToPage(int number);

    int zoom() const { return percent_; }
    void setZoom(int percent);
    int zoomForWidth() const;
    int zoomForWholePage() const;

    /// Marks the next text that contains this, going round at the end. False when there is none.
    bool findNext(const QString& text);

    /// After the page or the zoom has changed.
    std::function<void()> onMoved;
    /// Since the view was made.
    int pagesPainted() const { return pagesPainted_; }

private:
    struct Place {
        size_t page = 0;
        size_t mark = 0;
    };

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int, int) override;

    /// Pixels to a millimetre.
    double scale() const;
    size_t pageAt(double y) const;
    QRectF areaOf(size_t page) const;
    void fitScrollBars();

    const report::Document* document_ = nullptr;
    /// In millimetres.
    std::vector<double> tops_;
    QSizeF extent_;
    int percent_ = 100;
    std::optional<Place> found_;
    int pagesPainted_ = 0;
};

} // namespace zf
