#pragma once

#include "platform/facility.h"

#include <QString>

namespace zf {

struct Shortcut {
    QString name;
    QString description;
    // Real paths.
    QString target;
    QString icon;
    QString workingFolder;
};

class Shortcuts : public Facility {
public:
    /// On Windows it opens maximised, also by Ctrl+Shift+F. Throws Error.
    virtual void putOnDesktop(const Shortcut& shortcut) = 0;
};

Shortcuts& shortcuts();

} // namespace zf
