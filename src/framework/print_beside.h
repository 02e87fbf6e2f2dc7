#pragma once

namespace zf {

/// From now on a report's pages are painted on the printer beside the window whose step prints them, which meanwhile
/// paints and ticks, its keys and buttons waiting for the result. The printer's failure, or the job given up by Esc or
/// its deadline, is told as the window's next step, once for a run of prints, as `PrintBeside` words it. Printed
/// outside any step, they go at once.
void printBesideWindows();

} // namespace zf
