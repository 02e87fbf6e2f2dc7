#pragma once

namespace zf {

/// From now on a report's pages are painted on the printer beside the window whose step prints them, which meanwhile
/// paints and ticks, its keys and buttons waiting for the result. The printer's failure, or its silence past the
/// job's deadline, is told as the window's next step, once for a run of prints. Printed outside any step, they go at
/// once.
void printBesideWindows();

/// While one lives, the step that prints waits for its pages to be painted, as a step that cannot go on without a
/// device's answer does, and the printer's failure is thrown to it: for a print that decides what the step does next.
class PrintsAwaited {
public:
    PrintsAwaited();
    ~PrintsAwaited();
    PrintsAwaited(const PrintsAwaited&) = delete;
    PrintsAwaited& operator=(const PrintsAwaited&) = delete;
};

} // namespace zf
