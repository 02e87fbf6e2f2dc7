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

/// Whether a window went on ticking while it waited, as for a device that hangs. Only the ticks that run while the
/// wait does count: how many a wait lets run measures the machine, which may hold the process back for much of it,
/// while a wait that holds the timers back lets none of them run inside it, however late they come afterwards.
class TicksDuringWait {
public:
    /// The wait is the window's for its jobs beside it: from a job's start until the window has taken its result. A
    /// tick that came due in it runs as a step before that result, which is posted behind it, even when the process was
    /// held back for the whole of the wait.
    explicit TicksDuringWait(Window& window);
    /// The wait is while `waits` holds, asked as each tick runs.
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

private:
    /// Shared with the ticks, which a window may still run once the count has gone.
    struct Count {
        std::function<bool()> waits;
        std::mutex mutex;
        std::condition_variable ticked;
        int inside = 0;
        int outside = 0;

        void tick();
    };

    std::function<void()> ticking() const;

    std::shared_ptr<Count> count_;
    std::vector<QPointer<QTimer>> windowTimers_;
    std::unique_ptr<QTimer> clock_;
};

} // namespace zf::test
