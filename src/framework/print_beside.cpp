#include "framework/print_beside.h"

#include "framework/device_run.h"
#include "framework/window.h"
#include "services/reports/printers.h"
#include "services/work_beside.h"

namespace zf {

void printBesideWindows()
{
    sendPrintJobsBy([](PrintJob job) {
        Window* window = Window::stepping();
        if (!window)
            return print(job);
        const Beside how{.deadline = job.deadline(), .late = job.failure()};
        std::shared_ptr<DeviceRun> run = DeviceRun::joinedBy(*window, "printer " + job.printer.shownName());
        window->aside(how, [job = std::move(job), run] {
            if (!run->mayCall())
                return;
            print(job);
            run->answered();
        });
    });
}

} // namespace zf
