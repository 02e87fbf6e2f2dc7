#include "support/event_fiber.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

// Each sanitizer is told of the switches only when it is built in.
#ifndef __SANITIZE_ADDRESS__
#define __sanitizer_start_switch_fiber(...)
#define __sanitizer_finish_switch_fiber(...)
#endif
#ifndef __SANITIZE_THREAD__
#define __tsan_get_current_fiber() nullptr
#define __tsan_create_fiber(...) nullptr
#define __tsan_destroy_fiber(...)
#define __tsan_switch_to_fiber(...)
#endif

namespace zf::test {
namespace {

constexpr size_t stackSize = 16 << 20;
/// Showing and activating a window takes the event loop a few rounds.
constexpr int roundsToSettle = 4;

} // namespace

EventFiber::EventFiber() : memory_(new char[stackSize])
{
    instance_ = this;
    test_.fiber = __tsan_get_current_fiber();
    program_.fiber = __tsan_create_fiber(0);
    program_.bottom = memory_.get();
    program_.size = stackSize;
    getcontext(&program_.context);
    program_.context.uc_stack = {memory_.get(), 0, stackSize};
    makecontext(&program_.context, &EventFiber::main, 0);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { idle(); });
    run([] {});
}

EventFiber::~EventFiber()
{
    run([this] { loop_->quit(); });
    __tsan_destroy_fiber(program_.fiber);
}

void EventFiber::main()
{
    EventFiber& self = *instance_;
    __sanitizer_finish_switch_fiber(nullptr, &self.test_.bottom, &self.test_.size);
    {
        QEventLoop loop;
        self.loop_ = &loop;
        loop.exec();
    }
    self.switchStacks(self.program_, self.test_);
}

void EventFiber::run(std::function<void()> action)
{
    roundsLeft_ = roundsToSettle;
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    switchStacks(test_, program_);
}

void EventFiber::idle()
{
    if (!running_)
        return;
    if (--roundsLeft_ <= 0)
        switchStacks(program_, test_);
    QAbstractEventDispatcher::instance()->wakeUp();
}

void EventFiber::switchStacks(Stack& from, const Stack& to)
{
    running_ = &to == &program_;
    [[maybe_unused]] void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, to.bottom, to.size);
    // Both stacks run on this one thread, strictly in turn: what one did happens before the other goes on.
    __tsan_switch_to_fiber(to.fiber, 0);
    swapcontext(&from.context, &to.context);
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
}

} // namespace zf::test
