#pragma once

#include <QObject>

namespace zf {

/// Lets F4, or another key, stop a series of runs. While it lives the key does nothing else.
///
///     StopKey stop;
///     for (const Record& customer : customers) {
///         if (stop.pressed() || !runReport(statementOf(customer), output))
///             break;
///     }
class StopKey : public QObject {
public:
    explicit StopKey(Qt::Key key = Qt::Key_F4);

    /// Also keeps the windows painted. Other keys and clicks that are waiting are dropped, so none starts a second run.
    bool pressed();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    Qt::Key key_;
    bool pressed_ = false;
    bool asking_ = false;
};

} // namespace zf
