/*
 * Shared pieces of touch tiles: a check that a held touch still applies, a transparent layer that
 * turns mouse releases into a callback, and a disabled text box.
 */
#include "touch/tiles/tile_parts.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace zf::touch {

std::function<bool()> FilledTile::stillThere(QPoint) const
{
    // QPointer turns null when the tile is destroyed, so the check may outlive it.
    return [tile = QPointer(this), then = standsFor()] { return tile && tile->standsFor() == then; };
}

TouchArea::TouchArea(QWidget* parent, std::function<void()> touched, const QString& name)
    : QWidget(parent), touched_(std::move(touched))
{
    setObjectName(name);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Sliding off before release cancels the touch.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        touched_();
}

QLineEdit* displayBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    box->setFrame(false);
    box->setCompleter(nullptr);
    return box;
}

} // namespace zf::touch
