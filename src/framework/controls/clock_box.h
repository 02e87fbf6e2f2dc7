#pragma once

#include "framework/controls/input.h"

namespace zf {

class Window;

/// A read-only box of the time of day in `format` ("HH:mm:ss"), renewed every second by itself. Its tick reads the
/// clock alone, so it is no step of the window: the other controls, the look-ups and the files are left alone, and an
/// idle window holds up no other workstation's commit.
Input& clockBox(Window& window, const QString& name, const QString& caption, const QString& format);

} // namespace zf
