#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

namespace zf::touch {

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
