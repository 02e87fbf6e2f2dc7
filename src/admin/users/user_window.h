#pragma once

namespace zf {

/// `usermark`, with its pick list, browse and print windows.
void registerUserWindows();

} // namespace zf
