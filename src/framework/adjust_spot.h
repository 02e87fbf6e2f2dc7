#pragma once

#include "framework/window.h"

namespace zf {

/// What an adjust spot says; "%1" is the program's path.
struct AdjustTexts {
    QString beforeCompiling;
    QString missing;
    /// In front of the compiler's own words.
    QString faulty = "W程式%1編寫錯誤,請修正";
    /// Said instead, when set, while the login is on and the window's rights deny adjusting.
    QString withoutRight;
};

/// Opens the window's field-name program in the editor. It shows only while the marker file `sysinit.set` exists.
Button& addAdjustSpot(Window& window, AdjustTexts texts);

} // namespace zf
