#include "platform/turns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>
#include <thread>

namespace zf {
namespace {

using namespace std::chrono_literals;

/// A lock that holds the caller's thread back as it takes the lock again after its wait, as a loaded machine may run
/// that thread late; meanwhile the others take the lock as they come.
class LateLock {
public:
    /// Of the only turns in a test.
    struct Caller {
        std::atomic<std::thread::id> thread;
        std::binary_semaphore waits{0};
        std::binary_semaphore goesOn{0};
        std::atomic<bool> letGo = false;
    };
    static inline Caller* caller = nullptr;

    void lock()
    {
        if (caller && std::this_thread::get_id() == caller->thread && waiting_.exchange(false))
            caller->goesOn.acquire();
        inner_.lock();
    }
    bool try_lock() { return inner_.try_lock(); }
    void unlock()
    {
        inner_.unlock();
        // The caller's only letting go of the lock is into its wait.
        if (caller && std::this_thread::get_id() == caller->thread && !caller->letGo.exchange(true)) {
            waiting_ = true;
            caller->waits.release();
        }
    }

private:
    std::mutex inner_;
    std::atomic<bool> waiting_ = false;
};

TEST(Turns, ACallerGivenUpIsNeverServedThoughTheTurnComesFreeBeforeItWakes)
{
    Turns<LateLock> turns;
    LateLock::Caller late;
    LateLock::caller = &late;
    ASSERT_TRUE(turns.take({}, 10s));

    std::stop_source giveUp;
    std::atomic<bool> served = false;
    std::jthread caller([&] {
        late.thread = std::this_thread::get_id();
        served = turns.take(giveUp.get_token(), 10s);
    });
    late.waits.acquire();
    giveUp.request_stop();
    turns.give();
    late.goesOn.release();
    caller.join();
    LateLock::caller = nullptr;

    EXPECT_FALSE(served);
    EXPECT_TRUE(turns.take({}, 0s)) << "the turn stays free for the next caller";
}

TEST(Turns, AFreedTurnServesTheNextCallerAndATakenOneNobodyElse)
{
    Turns<> turns;
    ASSERT_TRUE(turns.take({}, 10s));
    EXPECT_FALSE(turns.take({}, 1ms)) << "out of patience";
    std::stop_source given;
    given.request_stop();
    EXPECT_FALSE(turns.take(given.get_token(), 10s)) << "given up before it came";

    std::atomic<bool> served = false;
    std::jthread next([&] { served = turns.take({}, 10s); });
    turns.give();
    next.join();
    EXPECT_TRUE(served);
}

} // namespace
} // namespace zf
