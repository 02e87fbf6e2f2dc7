#pragma once

#include "framework/window.h"

namespace zf {

/// Shows the field only when the firm has switched it on, and under the firm's caption if it has given one.
Input& asUserField(Input& field, const UserField& parameters);

/// `udcname1` to `udcname5` of the cursor, as "自定(C1)" to "自定(C5)".
Pieces userFieldInputs(Window& window, Cursor& row, const UserFields& parameters);

} // namespace zf
