#pragma once

#include "framework/controls/filled_places.h"

#include <QFrame>

#include <functional>

class QLineEdit;

namespace zf::touch {

/// A tile or button of a touch screen that its host fills in place. A touch that a job held lands only while the tile
/// still stands for what it did when touched: the job's result may have pointed it at other goods, as a page turn does.
class FilledTile : public QFrame, public FilledPlaces {
public:
    using QFrame::QFrame;

    std::function<bool()> stillThere(QPoint point) const final;

protected:
    /// What a touch of the tile acts on.
    virtual QStringList standsFor() const = 0;
};

/// Takes the touches over the whole tile, above its pictures and boxes.
class TouchArea : public QWidget {
public:
    TouchArea(QWidget* parent, std::function<void()> touched, const QString& name = "Shape3");

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> touched_;
};

/// A box that shows a tile's text and takes no input.
QLineEdit* displayBox(const QString& name, QWidget* parent);

} // namespace zf::touch
