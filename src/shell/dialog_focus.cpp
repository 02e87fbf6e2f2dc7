/*
 * Filters the application's events to activate a dialog as it shows and its visible parent as it
 * hides, and returns false on every path, so that no event is swallowed.
 */
#include "shell/dialog_focus.h"

#include <QApplication>
#include <QDialog>

namespace zf {

DialogFocus::DialogFocus()
{
    qApp->installEventFilter(this);
}

bool DialogFocus::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system, as on minimising, and must not move the
    // keyboard.
    if (event->spontaneous() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return false;

    QWidget* next = event->type() == QEvent::Show ? dialog : dialog->parentWidget();
    if (next && next->isVisible())
        next->activateWindow();
    return false;
}

} // namespace zf
