#include "framework/device_run.h"

#include "framework/window.h"

#include <QPointer>

#include <map>

namespace zf {

std::shared_ptr<DeviceRun> DeviceRun::joinedBy(Window& window, const QString& device)
{
    struct Known {
        QPointer<Window> window;
        std::weak_ptr<DeviceRun> run;
    };
    // A run lives as long as a job of it, on the window's thread alone.
    static std::map<QString, Known> last;
    std::erase_if(last, [](const auto& entry) { return entry.second.run.expired() || !entry.second.window; });
    Known& known = last[device];
    std::shared_ptr<DeviceRun> run = known.run.lock();
    if (!run || known.window != &window || !window.hasWorkBeside()) {
        run = std::make_shared<DeviceRun>();
        known = {&window, run};
    }
    return run;
}

} // namespace zf
