#include "framework/print_beside.h"

#include "framework/device_run.h"
#include "framework/window.h"
#include "services/reports/printers.h"
#include "services/work_beside.h"

namespace zf {
namespace {

/// Only the window's thread prints.
int awaited = 0;

} // namespace

void printBesideWindows()
{
    sendPrintJobsBy([](PrintJob job) {
        Window* window = Window::stepping();
        if (!window)
            return print(job);
        const Beside how{.deadline = job.deadline(), .late = job.failure()};
        if (awaited > 0)
            return waitBeside(how, [job = std::move(job)] { print(job); });
        std::shared_ptr<DeviceRun> run = DeviceRun::joinedBy(*window, "printer " + job.printer.shownName());
        window->aside(how, [job = std::move(job), run] {
            if (!run->mayCall())
                return;
            print(job);
            run->answered();
        });
    });
}

PrintsAwaited::PrintsAwaited()
{
    ++awaited;
}

PrintsAwaited::~PrintsAwaited()
{
    --awaited;
}

} // namespace zf
