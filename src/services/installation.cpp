#include "services/installation.h"

#include "core/clock.h"
#include "core/files.h"
#include "platform/paths.h"
#include "schema/data_folder.h"
#include "schema/databases.h"
#include "services/look_up.h"
#include "services/temporary.h"

#include <QDirIterator>
#include <QScopeGuard>

namespace zf {
namespace {

Installation* openInstallation = nullptr;

/// Exists from the first step of a first start to its last, so that the next start can tell an unfinished installation
/// from one that has lost a file.
constexpr auto unfinishedMark = "sysinit.new";

bool isUntouched(const QDir& folder)
{
    return !folder.exists(Settings::fileName) && std::ranges::none_of(schemas(), [](const Schema& schema) {
        return QFile::exists(databaseFile(Installation::dataFolder(), schema));
    });
}

void installIfNew(const QDir& folder)
{
    const auto needed = [&] { return isUntouched(folder) || folder.exists(unfinishedMark); };
    if (!needed())
        return;

    makeFolder(folder.path());
    FileLock lock(folder.filePath("install.lock"));
    while (!lock.tryExclusive(1000)) {
    }
    if (!needed()) // Another workstation was quicker.
        return;

    writeFile(folder.filePath(unfinishedMark), {});
    makeFolder(Installation::dataFolder());
    const auto database = openDatabases(Installation::dataFolder(), Database::Open::Create);
    database->transaction([&] {
        buildDatabases(*database);
        addFirstRows(*database);
    });
    Settings::first(folder.path()).store();
    QFile::remove(folder.filePath(unfinishedMark));
}

Settings prepared(const QString& folder)
{
    setWorkingFolder(folder);
    installIfNew(QDir(workingFolder()));
    return Settings::read(workingFolder());
}

void addMissingAssets()
{
    for (const QString folder : {"rpt", "prg", "jpg"}) {
        const QStringList present = QDir(resolvePath(folder)).entryList(QDir::Files, QDir::NoSort);
        for (QDirIterator asset(":/" + folder, QDir::Files); asset.hasNext();) {
            if (const QFileInfo file = asset.nextFileInfo(); !present.contains(file.fileName(), Qt::CaseInsensitive))
                addMissingFile(folder + u'/' + file.fileName(), readFile(file.filePath()));
        }
    }
}

} // namespace

Installation::Installation(const QString& folder, Databases databases) : settings(prepared(folder))
{
    if (openInstallation)
        throw Error("已有開啟中的帳套");
    openInstallation = this;
    auto abandon = qScopeGuard([] { openInstallation = nullptr; });

    for (const QString name : {"upd", "bak", "jpg", "prg", "rpt"})
        makeFolder(resolvePath(name));
    addMissingAssets();
    temporaryFolder();

    session.user = settings.text(setting::lastUser);
    session.workingDate = clock::today();
    session.runId = uniqueName();

    if (databases == Databases::Open)
        openDatabases();
    else
        makeFolder(dataFolder());
    if (!presence_)
        presence_.emplace(dataFolder());
    if (databases == Databases::Open && settings.on(param::operationLog))
        log.create();
    abandon.dismiss();
}

Installation::~Installation()
{
    openInstallation = nullptr;
}

QString Installation::dataFolder()
{
    return resolvePath("data");
}

void Installation::closeDatabases()
{
    forgetLookUps();
    scope_.reset();
    database_.reset();
}

void Installation::openDatabases()
{
    closeDatabases();
    // Present before the files are touched, in case another program is just replacing them.
    if (!presence_ && QFile::exists(dataFolder()))
        presence_.emplace(dataFolder());
    database_ = zf::openDatabases(dataFolder());
    scope_.emplace(*database_);
}

Installation& installation()
{
    if (!openInstallation)
        throw Error("帳套尚未開啟");
    return *openInstallation;
}

bool installationIsOpen()
{
    return openInstallation != nullptr;
}

Settings& settings()
{
    return installation().settings;
}

Session& session()
{
    return installation().session;
}

void addMissingFile(const QString& storedPath, const QByteArray& content)
{
    const QString path = resolvePath(storedPath);
    if (QFile::exists(path))
        return;
    // Not writeFile(): waiting for the disk some hundred times would slow a first start down. The rename still keeps
    // a half-written file from being taken for an edited one.
    QFile file(path + u'.' + uniqueName());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()) {
        file.remove();
        throw Error("無法寫入檔案 " + QDir::toNativeSeparators(path));
    }
    if (!file.rename(path)) // Another workstation was quicker.
        file.remove();
}

} // namespace zf
