/*
 * Copies data folders and keeps other programs out of a folder while work is done on it. The
 * program's own data folder is treated apart: its databases are copied through a snapshot instead
 * of as files, and exclusive use of it is asked of the installation. Other folders are copied as
 * plain files and held through their presence file. Backups are built in the stage of a FileSwap
 * and committed once complete.
 */
#include "admin/maintenance/data_copies.h"

#include "admin/maintenance/file_swap.h"
#include "core/clock.h"
#include "core/files.h"
#include "ledger/closing/carry_forward.h"
#include "platform/paths.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "services/installation.h"

#include <QScopeGuard>

namespace zf {
namespace {

bool isOwnDataFolder(const QString& folder)
{
    return isSameFolder(folder, Installation::dataFolder());
}

/// A database, or the journal that another workstation's save keeps beside it for a moment.
bool belongsToDatabase(const QString& name)
{
    return std::ranges::any_of(schemas(), [&](const Schema& schema) {
        const QString file = QFileInfo(databaseFile({}, schema)).fileName();
        return name == file || name.startsWith(file + u'-');
    });
}

void copyOwnDataFiles(const QString& to)
{
    const QDir data(Installation::dataFolder());
    // Databases and their journals are passed over here, because a plain copy could catch them in
    // the middle of a save.
    for (const QString& name : filesIn(data.path())) {
        if (!belongsToDatabase(name))
            copyFile(data.filePath(name), to);
    }
    const auto database = openDatabases(data.path());
    // One snapshot spans the copying of all the databases, so that the copies agree with each
    // other.
    database->snapshot([&] {
        for (const Schema& schema : schemas())
            database->copyTo(schema.nameText(), databaseFile(to, schema));
    });
}

void replaceWithOwnData(const QString& folder)
{
    makeFolder(folder);
    FileSwap swap;
    copyOwnDataFiles(swap.stage(folder));
    swap.commit();
}

} // namespace

InUseError::InUseError(const QString& folder) : Error("資料夾使用中 " + QDir::toNativeSeparators(folder)) {}

void aloneIn(const QString& folder, const std::function<void()>& work)
{
    if (isOwnDataFolder(folder)) {
        if (!installation().exclusively(work))
            throw InUseError(folder);
        return;
    }
    // Declared outside the `if` so that the lock lasts until work() has returned. A folder without
    // a presence file is worked on without a lock.
    std::optional<FileLock> presence;
    if (const QString path = QDir(folder).filePath(Presence::fileName); QFile::exists(path)) {
        if (!presence.emplace(path).tryExclusive())
            throw InUseError(folder);
    }
    work();
}

void aloneAndClosedIn(const QString& folder, const std::function<void()>& work)
{
    aloneIn(folder, [&] {
        if (!isOwnDataFolder(folder))
            return work();
        // The program's own connections are closed for the length of the work and opened again
        // whether it succeeds or throws.
        installation().closeDatabases();
        try {
            work();
        } catch (...) {
            installation().openDatabases();
            throw;
        }
        installation().openDatabases();
    });
}

void copyDataFiles(const QString& from, const QString& to)
{
    if (isOwnDataFolder(from))
        copyOwnDataFiles(to);
    else
        copyFiles(from, to);
}

void copySettingsFiles(const QString& from, const QString& to)
{
    for (const char* name : {Settings::fileName, Settings::keyFileName}) {
        // Only a file that the source has displaces the target's; a missing one leaves the
        // target's as it is.
        if (const QString path = QDir(from).filePath(name); QFile::exists(path)) {
            QDir(to).remove(name);
            copyFile(path, to);
        }
    }
}

QString makeDatedBackup()
{
    const QString stamped = QDir(resolvePath("bak")).filePath(clock::now().toString("yyyyMMdd_hhmmss"));
    QString folder = stamped;
    // A second backup within the same second gets `_2` after its stamp, the next `_3`.
    for (int repeat = 2; QFile::exists(folder); ++repeat)
        folder = QString("%1_%2").arg(stamped).arg(repeat);

    // rmdir() removes nothing but an empty folder, so a failed backup leaves no empty folder
    // behind and no file is lost by this.
    auto removeEmpty = qScopeGuard([&] { QDir().rmdir(folder); });
    replaceWithOwnData(folder);
    removeEmpty.dismiss();
    return folder;
}

void renewLatestBackup()
{
    const QDir bak(resolvePath("bak"));
    makeFolder(bak.path());
    FileSwap swap;
    // The commit puts the staged files in place of the folder's, so whatever is to survive must be
    // copied into the stage first.
    const QString staged = swap.stage(bak.path());
    copyOwnDataFiles(staged);
    // The ledger's copies from before each carry-forward are the only ones there are.
    for (const QString& name : filesIn(bak.path())) {
        if (ledger::isCarryBackup(name))
            copyFile(bak.filePath(name), staged);
    }
    swap.commit();
}

void checkDatabases(const QString& folder)
{
    const auto database = openDatabases(folder);
    if (database->scalar("PRAGMA quick_check(1)", Value::Kind::Text) != "ok")
        throw DatabaseError("資料庫檔案已損壞 " + QDir::toNativeSeparators(folder));
}

void checkDatabasesPresent(const QString& folder)
{
    // Files are opened one at a time, so the message can name the damaged one; a missing database
    // is no error here.
    for (const Schema& schema : schemas()) {
        const QString file = databaseFile(folder, schema);
        if (!QFile::exists(file))
            continue;
        // A page that no start reads is found only by reading them all.
        if (Database(file, schema.nameText()).scalar("PRAGMA quick_check(1)", Value::Kind::Text) != "ok")
            throw DatabaseError("資料庫檔案已損壞 " + QDir::toNativeSeparators(file));
    }
}

} // namespace zf
