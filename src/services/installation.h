#pragma once

#include "data/database.h"
#include "data/file_lock.h"
#include "services/operation_log.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf {

/// A working folder, opened: while this lives, settings(), session() and db() are its own. An empty folder is made
/// into a new installation first.
class Installation {
public:
    enum class Databases { Open, LeaveClosed };

    /// Throws an Error that names the file at fault, and then has overwritten nothing. The service console leaves the
    /// databases closed, since it must also start when they are damaged.
    explicit Installation(const QString& folder, Databases databases = Databases::Open);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    static QString dataFolder();
    /// For replacing the files. No db() until they are open again.
    void closeDatabases();
    void openDatabases();
    /// Runs `work` unless another program is running on the data folder, and keeps others out meanwhile.
    [[nodiscard]] bool exclusively(const std::function<void()>& work) { return presence_->exclusively(work); }

    Settings settings;
    Session session;
    OperationLog log;

private:
    std::optional<Presence> presence_;
    std::unique_ptr<Database> database_;
    std::optional<DatabaseScope> scope_;
};

Installation& installation();
bool installationIsOpen();

/// Writes a file of the installation, such as "prg/scr_ctm.prg", unless it exists: an edited one is never overwritten.
void addMissingFile(const QString& storedPath, const QByteArray& content);

} // namespace zf
