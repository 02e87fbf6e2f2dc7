/*
 * Makes a read-only input that shows the current time and is refreshed each second by a timer it
 * owns, so both end together.
 */
#include "framework/controls/clock_box.h"

#include "core/clock.h"
#include "framework/window.h"

#include <QTimer>

namespace zf {

Input& clockBox(Window& window, const QString& name, const QString& caption, const QString& format)
{
    Input& box = window.input(name, caption, [format] { return clock::now().toString(format); }).readOnly();
    auto* tick = new QTimer(&box);
    QObject::connect(tick, &QTimer::timeout, &box, [&box] { box.refresh(); });
    tick->start(1000);
    return box;
}

} // namespace zf
