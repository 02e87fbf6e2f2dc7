#pragma once

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zf {
class Window;
}

namespace zf::test {

class DeviceHang;

/// Whether a window went on ticking while it waited, as for a device that hangs. Only the ticks that fire and run
/// while the wait does count: how many a wait lets run measures the machine, which may hold the process back for much
/// of it, while a wait that holds the timers back lets none of them run inside it, however late they come afterwards.
class TicksDuringWait {
public:
    /// How long a test waits for a tick while its device hangs: well under the ten seconds after which a stand-in lets
    /// go by itself, and far under the deadline of the job.
    static constexpr std::chrono::milliseconds patience{5000};
    /// The deadline of a job whose hang the test ends itself. A window frozen for it misses that end, while a machine
    /// that holds the process back for a while only delays it.
    static constexpr std::chrono::milliseconds farBeyondThePatience{30000};
    /// The scale of the deadlines beside the windows that makes `deadline` last that long.
    static double scaleFarBeyondThePatience(std::chrono::milliseconds deadline);

    /// The wait is while `device` holds a call of a job that has not been given up.
    explicit TicksDuringWait(const DeviceHang& device);
    /// The wait is while `waits` holds, asked as each tick fires and runs.
    explicit TicksDuringWait(std::function<bool()> waits);
    ~TicksDuringWait();
    TicksDuringWait(const TicksDuringWait&) = delete;
    TicksDuringWait& operator=(const TicksDuringWait&) = delete;

    /// Counts the ticks of a timer of the window's own, which are posted as its steps.
    void watch(Window& window);
    /// Counts the ticks of a clock of its own, which fires in any loop that runs the events, as a clock box does: in a
    /// step's wait too.
    void watchAClock();
    /// Counts the timeouts of `timer`.
    void watch(QTimer& timer);

    /// At least one tick ran in the wait.
    testing::AssertionResult ranInTheWait() const;
    /// For another thread: until a tick has run in the wait, or `patience` has passed.
    bool waitForATick(std::chrono::milliseconds patience) const;

    /// Lets the program run, a moment at a time by `letRun`, until a tick has run while the device hung, for at most
    /// the patience; then ends the hang by `end`, while the device still holds the call: by Esc where the job holds the
    /// window's input, else by the stand-in's release. Fails when no tick came, or when the call was let go before
    /// that end, given up or by the device itself: then what the job does next did not come of the test's end.
    testing::AssertionResult endTheHangOnceTicked(const std::function<void()>& letRun,
                                                  const std::function<void()>& end);

private:
    /// Shared with the ticks, which a window may still run once the count has gone.
    struct Count {
        std::function<bool()> waits;
        std::mutex mutex;
        std::condition_variable ticked;
        int inside = 0;
        int outside = 0;

        /// A tick that runs now, and fired in the wait or not.
        void tick(bool firedInside);
    };

    std::function<void()> ticking() const;

    const DeviceHang* device_ = nullptr;
    std::shared_ptr<Count> count_;
    std::vector<QPointer<QTimer>> windowTimers_;
    std::unique_ptr<QTimer> clock_;
};

} // namespace zf::test
