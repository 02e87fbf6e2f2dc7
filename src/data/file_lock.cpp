/*
 * Turns SQLite transactions into a lock between programs: an open read transaction is the shared
 * hold, an exclusive one the sole hold, and a rollback lets go. Presence keeps the shared hold and
 * trades it for the sole one to run work. The trade has a gap, since tryTo() gives up the old hold
 * before it asks for the new.
 */
#include "data/file_lock.h"

#include "core/error.h"

#include <QDir>
#include <QScopeGuard>

#include <sqlite3.h>

namespace zf {

FileLock::FileLock(const QString& path) : path_(path), file_(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.toUtf8().constData(), &handle);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // checked.
    file_.reset(handle);
    if (result != SQLITE_OK)
        throw Error("無法開啟檔案 " + QDir::toNativeSeparators(path));
}

bool FileLock::tryShared(int waitMs)
{
    // BEGIN alone locks nothing; the read takes the shared lock, which the open transaction then
    // keeps.
    return tryTo("BEGIN; SELECT count(*) FROM sqlite_master", waitMs);
}

bool FileLock::tryExclusive(int waitMs)
{
    return tryTo("PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE", waitMs);
}

void FileLock::release()
{
    sqlite3_exec(file_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool FileLock::tryTo(const char* statements, int waitMs)
{
    release();
    sqlite3_busy_timeout(file_.get(), waitMs);
    const int result = sqlite3_exec(file_.get(), statements, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        return true;
    release();
    // Its content means nothing, but no workstation can lock it any more until it is made anew.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT)
        throw Error(QString("鎖定檔 %1 已損壞:請所有工作站都離開系統後刪除此檔,再重新進入系統")
                        .arg(QDir::toNativeSeparators(path_)));
    if (result != SQLITE_BUSY)
        throw Error(QString("無法鎖定檔案 %1 (%2)").arg(QDir::toNativeSeparators(path_), sqlite3_errstr(result)));
    return false;
}

Presence::Presence(const QString& dataFolder) : lock_(QDir(dataFolder).filePath(fileName))
{
    constexpr int patienceMs = 3000;
    if (!lock_.tryShared(patienceMs))
        throw Error(QString("其他工作站正在維護資料庫 %1,請稍後再試").arg(QDir::toNativeSeparators(dataFolder)));
}

bool Presence::exclusively(const std::function<void()>& work)
{
    // A call from within `work` runs directly, since locking again would first give up the hold.
    if (alone_) {
        work();
        return true;
    }
    // Set up before the attempt, as tryExclusive() drops the shared hold even when it fails; it
    // also runs when `work` throws.
    const auto backToShared = qScopeGuard([this] {
        alone_ = false;
        // Another program may have slipped in between the two locks; going on unseen by it would be worse than waiting.
        while (!lock_.tryShared(1000)) {
        }
    });
    alone_ = lock_.tryExclusive();
    if (alone_)
        work();
    return alone_;
}

} // namespace zf
