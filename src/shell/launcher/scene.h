#pragma once

#include "shell/launcher/spots.h"

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace zf {

/// A street on which goods come from the supplier, pass through the firm and go to its customers. It has a sky and a
/// ground of any size, and is laid out in units of which it is 1280 wide and 660 high.
class Backdrop : public QWidget {
public:
    Backdrop();

    /// A part of the street, in the units of its drawing, as a picture.
    static QPixmap view(QRect part, QSize size);

protected:
    QRectF inPixels(QRectF area) const;
    /// For what keeps its shape: text and icons.
    double scale() const;
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer street_;
    /// The firm's own picture, in place of all this.
    QPixmap own_;
};

/// The launcher's face: the panels in front of the street, and widgets that grow and shrink with it.
class Scene : public Backdrop {
public:
    explicit Scene(std::vector<Panel> panels);

    const std::vector<Panel>& panels() const { return panels_; }
    void place(QWidget* widget, QRect area, int textSize = 15, int iconSize = 0);

    QSize sizeHint() const override;

private:
    struct Placed {
        QWidget* widget;
        QRect area;
        int textSize;
        int iconSize;
    };

    QFont fontOfSize(int size) const;
    void paintPanel(QPainter& painter, const Panel& panel) const;
    void paintArrow(QPainter& painter, QLineF line) const;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::vector<Panel> panels_;
    std::vector<Placed> placed_;
};

} // namespace zf
