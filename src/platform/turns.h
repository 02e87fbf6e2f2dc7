#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace zf {

/// Serves one caller at a time, in turn. `Lock` is for a test, to hold a caller back as a loaded machine may.
template <class Lock = std::mutex>
class Turns {
public:
    /// Waits for the turn until `given` is requested or `patience` runs out, and then answers false.
    bool take(const std::stop_token& given, std::chrono::milliseconds patience)
    {
        std::unique_lock waiting(lock_);
        // Once given up, the wait answers whether the turn is free: a caller given up before it came, or whose turn
        // came free before it woke, would be served after all.
        if (!freed_.wait_for(waiting, given, patience, [this] { return !taken_; }) || given.stop_requested())
            return false;
        taken_ = true;
        return true;
    }

    void give()
    {
        {
            const std::scoped_lock freeing(lock_);
            taken_ = false;
        }
        // All: one woken that was given up meanwhile would not pass the turn on.
        freed_.notify_all();
    }

private:
    Lock lock_;
    std::condition_variable_any freed_;
    bool taken_ = false;
};

} // namespace zf
