#pragma once

namespace zf {

/// From now on a report's pages are painted on the printer beside the window whose step prints them, which meanwhile
/// paints and ticks, its keys and buttons waiting for the result. The printer's failure, or its silence past the
/// job's deadline, is told as the window's next step, once for a run of prints. Printed outside any step, they go at
/// once.
void printBesideWindows();

} // namespace zf
