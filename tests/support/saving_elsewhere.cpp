#include "support/saving_elsewhere.h"

#include "data/database.h"
#include "schema/tables.h"

#include <QDir>

namespace zf::test {

SavingElsewhere::SavingElsewhere(const QString& file)
    : place_(QDir::toNativeSeparators(file)),
      thread_([this, file](const std::stop_token& stop) { saveWhenAsked(file, stop); })
{
    Database::onWaiting([this](bool waiting, const QString& place) {
        if (!waiting || place != place_)
            return;
        const std::lock_guard lock(mutex_);
        waited_ = true;
        changed_.notify_all();
    });
}

SavingElsewhere::~SavingElsewhere()
{
    // A save that still waits is stored first, and tells of its wait until then.
    thread_.request_stop();
    thread_.join();
    Database::onWaiting({});
}

bool SavingElsewhere::savesAtOnce()
{
    std::unique_lock lock(mutex_);
    if (asked_)
        return false;
    asked_ = true;
    waited_ = false;
    changed_.notify_all();
    // The deadline only ends a hang: a save that waits is told of after SQLite's short quiet wait.
    changed_.wait_for(lock, std::chrono::seconds(20), [&] { return !asked_ || waited_; });
    return !asked_ && !waited_;
}

int SavingElsewhere::stored()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !asked_; });
    return stored_;
}

void SavingElsewhere::saveWhenAsked(const QString& file, const std::stop_token& stop)
{
    Database other(file, "st");
    for (int save = 1;; ++save) {
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait(lock, stop, [&] { return asked_; }))
                return;
        }
        other.transaction([&] { other.update(ctm::table, {{ctm::tel1, QString::number(save)}}, {}); });
        const std::lock_guard lock(mutex_);
        asked_ = false;
        ++stored_;
        changed_.notify_all();
    }
}

} // namespace zf::test
