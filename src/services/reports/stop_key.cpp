/*
 * Watches the whole application's events for one key, remembers that it was pressed, and holds
 * back other input while pressed() lets waiting events through.
 */
#include "services/reports/stop_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace zf {

StopKey::StopKey(Qt::Key key) : key_(key)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool StopKey::pressed()
{
    const QScopedValueRollback asking(asking_, true);
    QCoreApplication::processEvents();
    return pressed_;
}

bool StopKey::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    // Accepting the override makes Qt deliver the key as an ordinary press, so no shortcut on it
    // fires.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const bool isStop = static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(key_);
        pressed_ |= isStop;
        if (!isStop && !asking_)
            return false;
        event->accept();
        return true;
    }
    case QEvent::Close:
        if (asking_)
            event->ignore();
        return asking_;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return asking_;
    default: return false;
    }
}

} // namespace zf
