/*
 * Hands each print job to the window whose step is running, to be printed aside, or prints it at
 * once when no window is stepping.
 */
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
        // Before the job is moved away below, since the printer's name is read from it.
        std::shared_ptr<DeviceRun> run = DeviceRun::joinedBy(*window, "printer " + job.printer.shownName());
        const PrintBeside sent(std::move(job));
        window->aside(sent.how(), [sent, run] {
            if (!run->mayCall())
                return;
            sent.print();
            run->answered();
        });
    });
}

} // namespace zf
