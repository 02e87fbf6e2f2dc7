#include "framework/print_beside.h"

#include "framework/window.h"
#include "services/reports/printers.h"

#include <QPointer>

#include <atomic>

namespace zf {
namespace {

/// The prints that a window sends while its earlier ones still wait, as a run of statements does: once one of them
/// has failed, or hangs, the rest leave the printer alone, so that the clerk is told once.
struct PrintRun {
    std::atomic<bool> unfinished = false;
};

std::shared_ptr<PrintRun> runFor(Window& window)
{
    static QPointer<Window> lastWindow;
    static std::weak_ptr<PrintRun> last;
    std::shared_ptr<PrintRun> run = last.lock();
    if (!run || lastWindow != &window || !window.hasWorkBeside()) {
        run = std::make_shared<PrintRun>();
        last = run;
        lastWindow = &window;
    }
    return run;
}

} // namespace

void printBesideWindows()
{
    sendPrintJobsBy([](PrintJob job) {
        Window* window = Window::stepping();
        if (!window)
            return print(job);
        const Beside how{.deadline = job.deadline(), .late = job.failure()};
        window->aside(
            how,
            [job = std::move(job), run = runFor(*window)] {
                if (run->unfinished.exchange(true))
                    return;
                print(job);
                run->unfinished = false;
            },
            [] {});
    });
}

} // namespace zf
