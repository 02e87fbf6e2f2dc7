#pragma once

#include "platform/facility.h"

namespace zf {

class Keyboard : public Facility {
public:
    enum class Layout { English, Phonetic };

    /// Throws Error when the system has no way to switch. A field that does this at every entry should make a passing
    /// notice of that, not a box.
    virtual void activate(Layout layout) = 0;
};

Keyboard& keyboard();

/// Has the system load both layouts, and leaves the phonetic one active. Throws Error.
void loadKeyboardLayouts();

} // namespace zf
