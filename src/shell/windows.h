#pragma once

namespace zf {

/// Every window and every shared procedure. Once, before anything is opened; it needs no Installation.
void registerAllWindows();

} // namespace zf
