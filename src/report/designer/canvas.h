#pragma once

#include "report/designer/layout_draft.h"
#include "report/designer/sketch.h"

#include <QWidget>

namespace zf::report {

/// The designer's page. A click selects; dragging moves an item, reorders a cell or a column, or with a handle resizes.
class Canvas : public QWidget {
public:
    /// Runs a change of the draft, and then has everything shown anew.
    using Edit = std::function<void(const std::function<void()>&)>;

    Canvas(LayoutDraft& draft, Edit edit);

    /// A path of the draft.
    const QString& selection() const { return selection_; }
    void select(const QString& path) { selection_ = path; }
    /// Takes up the draft as it now is.
    void reload();
    /// In pixels; null when that part is not shown.
    QRectF areaOf(const QString& path) const;

private:
    enum class Grip { Body, Corner, BandEdge };
    struct Drag {
        Grip grip;
        /// In millimetres, like the two points.
        QRectF area;
        QPointF from;
        QPointF to;

        QRectF result() const;
    };

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    struct Hit {
        QString path;
        Grip grip = Grip::Body;
        QRectF area;
    };
    Hit hitAt(QPointF place) const;
    void drop(const Drag& drag);
    void moveItem(QPointF distance);
    void resizeSelection(const QRectF& before, QSizeF size);
    void reorder(const QRectF& area, double x);

    LayoutDraft& draft_;
    Edit edit_;
    Sketch sketch_;
    QString selection_;
    std::optional<Drag> drag_;
};

} // namespace zf::report
