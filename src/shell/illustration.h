#pragma once

#include "framework/controls/control.h"

namespace zf {

/// Stretched to fill its frame. Programs set `picture` to a stored path.
class Illustration : public ControlOf<Illustration> {
public:
    Illustration(Window& window, const QString& name);

    /// False, and what it showed stays, when the file is no picture.
    bool load(const QString& storedPath);
    void show(const QPixmap& picture);

    Scriptable scriptable() override;

private:
    QLabel* frame_;
    QString path_;
};

} // namespace zf
