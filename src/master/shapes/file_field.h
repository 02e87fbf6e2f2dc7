#pragma once

#include "framework/window.h"

namespace zf {

/// The path of a file to import, with the button that looks for it. Cancelling the search empties the path.
Piece withBrowseButton(Input& path, const QString& filter);

} // namespace zf
