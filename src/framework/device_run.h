#pragma once

#include <QString>

#include <atomic>
#include <memory>

namespace zf {

class Window;

/// The jobs for one device that a window sends while its earlier ones still wait, as the prints of a run of
/// statements or the displays of quick touches: once one of them has failed, or hangs, the rest leave the device
/// alone, so that its failure is told once. A job sent when the window has none waiting starts a new run.
class DeviceRun {
public:
    /// The run that a job for `device`, sent beside `window` now, belongs to.
    static std::shared_ptr<DeviceRun> joinedBy(Window& window, const QString& device);

    /// In the job, before it calls the device: false when an earlier job of the run failed or has not ended.
    bool mayCall() { return !unfinished_.exchange(true); }
    /// In the job, once the device has done what was asked.
    void answered() { unfinished_ = false; }

private:
    std::atomic<bool> unfinished_ = false;
};

} // namespace zf
