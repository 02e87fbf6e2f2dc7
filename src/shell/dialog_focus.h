#pragma once

#include <QObject>

namespace zf {

/// While it lives, a dialog gets the keyboard when it shows and hands it back when it goes. A till or a remote screen
/// may have no window manager to do that.
class DialogFocus : public QObject {
public:
    DialogFocus();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zf
