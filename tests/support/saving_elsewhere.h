#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zf::test {

/// Another workstation, on a thread of its own, that saves a customer's telephone to the sales file when asked. A save
/// is judged by whether it had to wait for a lock, of which Database::onWaiting() tells, never by how long it took.
class SavingElsewhere {
public:
    /// `file` is the sales file; this one connects to it alone, as a workstation's save of a slip locks it alone.
    explicit SavingElsewhere(const QString& file);
    ~SavingElsewhere();
    SavingElsewhere(const SavingElsewhere&) = delete;
    SavingElsewhere& operator=(const SavingElsewhere&) = delete;

    /// Saves once. False when the save had to wait for a lock, or the one before still waits: then it goes on beside
    /// this thread, which it no longer holds up, and is stored once the lock is let go.
    bool savesAtOnce();
    /// How many were stored, once none is waiting.
    int stored();

private:
    void saveWhenAsked(const QString& file, const std::stop_token& stop);

    const QString place_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool asked_ = false;
    bool waited_ = false;
    int stored_ = 0;
    std::jthread thread_;
};

} // namespace zf::test
