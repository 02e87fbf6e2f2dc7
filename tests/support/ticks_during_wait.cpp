#include "support/ticks_during_wait.h"

#include "framework/window.h"

namespace zf::test {

using namespace std::chrono_literals;

namespace {

/// Short beside every wait of the tests, whose deadlines are scaled down to half a second and more.
constexpr auto interval = 50ms;

} // namespace

TicksDuringWait::TicksDuringWait(Window& window)
    : TicksDuringWait([window = QPointer(&window)] { return window && window->hasWorkBeside(); })
{
}

TicksDuringWait::TicksDuringWait(std::function<bool()> waits) : count_(std::make_shared<Count>())
{
    count_->waits = std::move(waits);
}

TicksDuringWait::~TicksDuringWait()
{
    for (const QPointer<QTimer>& timer : windowTimers_) {
        if (timer)
            timer->stop();
    }
}

void TicksDuringWait::watch(Window& window)
{
    windowTimers_.emplace_back(&window.every(interval, ticking()));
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
            counting->tick();
    };
}

void TicksDuringWait::Count::tick()
{
    const bool inside = waits();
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
    return count_->ticked.wait_for(lock, patience, [this] { return count_->inside > 0; });
}

} // namespace zf::test
