/*
 * Counts timer ticks as inside or outside a wait and lets a test end a device's hang once one has
 * run inside. Every watched timer reports to one shared Count, which the callbacks hold weakly, so
 * a tick that comes after this object has gone counts nothing. A mutex guards the two counts, as
 * another thread may be waiting for the first tick inside.
 */
#include "support/ticks_during_wait.h"

#include "framework/window.h"
#include "support/stand_ins.h"

#include <QDeadlineTimer>
#include <QThread>

#include <optional>

namespace zf::test {

using namespace std::chrono_literals;

namespace {

/// Short beside every wait of the tests, whose deadlines are scaled down to half a second and more.
constexpr auto interval = 50ms;

} // namespace

double TicksDuringWait::scaleFarBeyondThePatience(std::chrono::milliseconds deadline)
{
    // A deadline of 500 ms gives 30000 / 500 = 60.
    return double(farBeyondThePatience.count()) / double(deadline.count());
}

// The condition keeps a reference, so the device must outlive this object. Only this constructor
// sets device_, without which endTheHangOnceTicked fails at once.
TicksDuringWait::TicksDuringWait(const DeviceHang& device) : TicksDuringWait([&device] { return device.holdsACall(); })
{
    device_ = &device;
}

TicksDuringWait::TicksDuringWait(std::function<bool()> waits) : count_(std::make_shared<Count>())
{
    count_->waits = std::move(waits);
}

TicksDuringWait::~TicksDuringWait()
{
    // These timers came from the windows and may have gone with them, which leaves the QPointer
    // null.
    for (const QPointer<QTimer>& timer : windowTimers_) {
        if (timer)
            timer->stop();
    }
}

void TicksDuringWait::watch(Window& window)
{
    // The window posts a tick as its timer fires and drops the next while one waits to run: the tick that runs fired
    // first after the last that ran. Whether that one fired in the wait is noted as it fires.
    const auto firedInside = std::make_shared<std::optional<bool>>();
    QTimer& timer = window.every(interval, [count = std::weak_ptr(count_), firedInside] {
        const bool fired = std::exchange(*firedInside, std::nullopt).value_or(false);
        if (const auto counting = count.lock())
            counting->tick(fired);
    });
    // Only the first timeout since the last tick ran is noted. If one fires before the wait and
    // another during it while the tick is still queued, the note stays false and the tick counts
    // as outside.
    QObject::connect(&timer, &QTimer::timeout, [count = std::weak_ptr(count_), firedInside] {
        const auto counting = count.lock();
        if (counting && !firedInside->has_value())
            *firedInside = counting->waits();
    });
    windowTimers_.emplace_back(&timer);
}

void TicksDuringWait::watchAClock()
{
    clock_ = std::make_unique<QTimer>();
    watch(*clock_);
    clock_->start(interval);
}

void TicksDuringWait::watch(QTimer& timer)
{
    QObject::connect(&timer, &QTimer::timeout, ticking());
}

std::function<void()> TicksDuringWait::ticking() const
{
    return [count = std::weak_ptr(count_)] {
        if (const auto counting = count.lock())
            counting->tick(counting->waits());
    };
}

void TicksDuringWait::Count::tick(bool firedInside)
{
    // Asked before the mutex is taken, so that the caller's function never runs under it.
    const bool inside = firedInside && waits();
    {
        const std::scoped_lock lock(mutex);
        ++(inside ? this->inside : outside);
    }
    if (inside)
        ticked.notify_all();
}

testing::AssertionResult TicksDuringWait::ranInTheWait() const
{
    const std::scoped_lock lock(count_->mutex);
    if (count_->inside > 0)
        return testing::AssertionSuccess() << count_->inside << " ticks ran in the wait";
    return testing::AssertionFailure() << "no tick ran in the wait, " << count_->outside << " outside it";
}

bool TicksDuringWait::waitForATick(std::chrono::milliseconds patience) const
{
    std::unique_lock lock(count_->mutex);
    // A tick counted before the call satisfies this at once.
    return count_->ticked.wait_for(lock, patience, [this] { return count_->inside > 0; });
}

testing::AssertionResult TicksDuringWait::endTheHangOnceTicked(const std::function<void()>& letRun,
                                                               const std::function<void()>& end)
{
    if (!device_)
        return testing::AssertionFailure() << "no device hangs in this wait";
    // Each check releases the mutex before letRun, whose ticks have to take it.
    for (const QDeadlineTimer limit(patience); !ranInTheWait() && !limit.hasExpired(); QThread::msleep(2))
        letRun();
    if (!ranInTheWait()) {
        const std::scoped_lock lock(count_->mutex);
        return testing::AssertionFailure() << "no tick ran while the device hung, within " << patience.count()
                                           << " ms; " << count_->outside << " ran outside that";
    }
    // Checked before end(), since afterwards nobody could tell who let the call go.
    if (!device_->holdsACall())
        return testing::AssertionFailure() << "the device no longer held its call: its job was given up, or the device "
                                              "let it go by itself";
    end();
    return testing::AssertionSuccess();
}

} // namespace zf::test
