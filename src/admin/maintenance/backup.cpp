#include "admin/maintenance/backup.h"

#include "admin/maintenance/data_copies.h"
#include "admin/maintenance/file_swap.h"
#include "core/big5.h"
#include "core/clock.h"
#include "core/files.h"
#include "platform/paths.h"
#include "services/installation.h"
#include "services/messages.h"

namespace zf {
namespace {

bool refuse(const QString& message)
{
    msgbox(message);
    return false;
}

struct NamedFolder {
    QString typed;
    /// What the message about a missing folder calls it.
    const char* role;
};

/// The question and the tests with which both a backup and a restore begin.
bool mayCopy(const NamedFolder& from, const NamedFolder& to)
{
    if (!confirm("Y請確定其他人員已離開系統，以免造成資料的流失"))
        return false;
    if (isBlank(from.typed) || isBlank(to.typed))
        return refuse("W 目錄不可為空白，請輸入");
    for (const NamedFolder& folder : {from, to}) {
        if (!QFileInfo(resolvePath(folder.typed)).isDir())
            return refuse(QString("W %1不存在，請先建立").arg(folder.role));
    }
    if (isSameFolder(resolvePath(from.typed), resolvePath(to.typed)))
        return refuse("W 兩個目錄不可相同，請重新輸入");
    if (isSameFolder(resolvePath(to.typed), workingFolder()))
        return refuse(QString("W %1不可為系統目錄，請重新輸入").arg(to.role));
    return true;
}

QString inUseText(const QString& typedFolder)
{
    return typedFolder.trimmed() + "資料被暫用，請確定其他人都退出系統";
}

/// Why a copy did not take the place of what was there, which then stays as it was.
struct Failure {
    enum class Kind {
        InUse,
        /// Its databases do not read through: a copy of them would only take the place of a good one.
        DamagedSource,
        /// The new files could not be made: a full disk, a broken medium, no permission.
        NotWritten,
    };
    Kind kind;
    QString reason;
};

/// Reads the databases of `source` through, has `fill` make the new files aside and return the folder of the copied
/// databases, reads those through as well, and only then puts the new files in place.
std::optional<Failure> replaceWhole(const QString& source, const std::function<QString(FileSwap&)>& fill)
{
    try {
        checkDatabasesPresent(source);
    } catch (const Error& damaged) {
        return Failure{Failure::Kind::DamagedSource, damaged.message()};
    }
    FileSwap swap;
    try {
        checkDatabasesPresent(fill(swap));
    } catch (const InUseError& failure) {
        return Failure{Failure::Kind::InUse, failure.message()};
    } catch (const Error& failure) {
        return Failure{Failure::Kind::NotWritten, failure.message()};
    }
    try {
        swap.commit();
    } catch (const Error& failure) {
        // A file that cannot be moved aside is held open by another program.
        return Failure{Failure::Kind::InUse, failure.message()};
    }
    return std::nullopt;
}

bool isRestorable(const QString& folder)
{
    try {
        checkDatabases(folder);
        if (QDir(folder).exists(Settings::fileName))
            Settings::read(folder);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// A backup's settings go to the installation, not into the data folder.
void divertSettings(const QString& copy, FileSwap& swap)
{
    QDir folder(copy);
    if (folder.exists(Settings::fileName))
        copySettingsFiles(copy, swap.stage(workingFolder(), FileSwap::Others::Keep));
    folder.remove(Settings::fileName);
    folder.remove(Settings::keyFileName);
}

/// Where the rotating backup goes, as stored paths.
struct Rotation {
    QString drive;
    QString root;
    QString day;
};

Rotation rotation()
{
    const auto withoutLastSeparator = [](const QString& path) {
        return path.endsWith(u'\\') || path.endsWith(u'/') ? path.chopped(1) : path;
    };
    const QString named = settings().text(setting::backupDrive).trimmed();
    const QString drive = named.size() == 1 && named[0].isLetter() ? named + u':' : withoutLastSeparator(named);
    const QString folder = withoutLastSeparator(settings().text(setting::backupFolder).trimmed());
    const QString code = settings().text(setting::programCode).trimmed().mid(2);
    const QString root = folder.isEmpty() ? drive + u'\\' + code : drive + u'\\' + folder + u'\\' + code;
    return {drive, root, (folder.isEmpty() ? drive : root) + u'\\' + QString::number(clock::today().dayOfWeek())};
}

bool driveExists(const QString& drive)
{
    // Every computer has a drive C, even where it is a folder that nothing has needed yet.
    return drive.toUpper() == "C:" || (!drive.isEmpty() && QFileInfo(resolvePath(drive + u'\\')).isDir());
}

const QStringList rotatedFolders{"rpt", "data", "prg"};

bool makeRotationFolders(const Rotation& place, bool allDays)
{
    QStringList folders;
    for (int day = 1; allDays && day <= 7; ++day)
        folders << place.root + u'\\' + QString::number(day);
    for (const QString& name : rotatedFolders)
        folders << place.day + u'\\' + name;
    return std::ranges::all_of(folders, [](const QString& folder) { return QDir().mkpath(resolvePath(folder)); });
}

void announceSteps(int finished)
{
    QString text = bilingual("C資料整理中>", "CData compilation>");
    for (int step = 1; step <= 7; ++step)
        text += QString::number(step) + (step <= finished ? ">>" : "--");
    msgbox(text + "OK");
}

std::optional<Failure> fillDayFolder(const QString& day)
{
    if (isSameFolder(resolvePath(day), workingFolder()))
        return Failure{Failure::Kind::InUse, {}};

    return replaceWhole(Installation::dataFolder(), [&](FileSwap& swap) {
        int finished = 0;
        announceSteps(finished);
        QStringList staged;
        for (const QString& name : rotatedFolders + QStringList{"."}) {
            staged << swap.stage(resolvePath(day + u'\\' + name));
            announceSteps(++finished);
        }
        for (int index = 0; index < rotatedFolders.size(); ++index) {
            copyDataFiles(resolvePath(rotatedFolders[index]), staged[index]);
            announceSteps(++finished);
        }
        copySettingsFiles(workingFolder(), staged.last());
        return staged[rotatedFolders.indexOf("data")];
    });
}

} // namespace

void backUpFolder(const QString& source, const QString& target)
{
    if (!mayCopy({source, "資料庫來源目錄"}, {target, "資料庫存放目錄"}))
        return;
    const QString to = resolvePath(target);
    if (isSameFolder(to, Installation::dataFolder())) {
        msgbox("W 資料庫存放目錄不可為使用中的資料目錄，請重新輸入");
        return;
    }

    const QString from = resolvePath(source);
    std::optional<Failure> failure;
    try {
        aloneIn(to, [&] {
            failure = replaceWhole(from, [&](FileSwap& swap) {
                const QString copy = swap.stage(to);
                copyDataFiles(from, copy);
                copySettingsFiles(workingFolder(), copy);
                return copy;
            });
        });
    } catch (const InUseError& inUse) {
        failure = Failure{Failure::Kind::InUse, inUse.message()};
    }
    if (!failure)
        msgbox("S 資料庫備份完成，請重新進入系統");
    else if (failure->kind == Failure::Kind::InUse)
        msgbox("S " + inUseText(source));
    else if (failure->kind == Failure::Kind::DamagedSource)
        msgbox("S 資料庫來源目錄的資料已損壞，未備份，原有的備份保留不變(" + failure->reason + u')');
    else
        msgbox("S 資料庫備份未完成，請確認權限或磁碟空間是否足夠，原有的備份保留不變(" + failure->reason + u')');
}

void restoreFolder(const QString& backup, const QString& target)
{
    if (!mayCopy({backup, "資料庫存放目錄"}, {target, "資料庫還原目錄"}))
        return;

    const QString to = resolvePath(target);
    FileSwap swap;
    try {
        const QString copy = swap.stage(to);
        copyDataFiles(resolvePath(backup), copy);
        // The copy is tested, not the backup: it is what will be used, and the backup's medium may be read-only.
        if (!isRestorable(copy)) {
            msgbox("W 資料庫存放目錄內沒有完整可讀的資料庫備份，無法還原");
            return;
        }
        divertSettings(copy, swap);
    } catch (const Error& failure) {
        msgbox("W 資料庫還原未完成，請確認權限或磁碟空間是否足夠，資料未變動(" + failure.message() + u')');
        return;
    }
    try {
        aloneAndClosedIn(to, [&] { swap.commit(); });
    } catch (const Error&) {
        msgbox("W " + inUseText(backup));
        return;
    }
    msgbox("W 資料庫還原成功，請重新進入系統");
}

bool backUpWeekday(RootShown shown)
{
    msgbox("C" + bilingual("備份執行中請稍候......", "Please wait while the backup execution......"));
    const Rotation place = rotation();
    if (!driveExists(place.drive)) {
        return refuse(bilingual("S 設定備份磁碟不存在,請檢查設定",
                                "S Setting the backup disk does not exist, check the settings"));
    }

    const QString root = shown == RootShown::Bracketed ? u'[' + place.root + u']' : place.root;
    const bool isNew = !QFileInfo(resolvePath(place.root)).isDir();
    if (isNew &&
        !confirm(bilingual("Y備份目錄不存,產生備份目錄", "YBackup directory not exist, generate backup directory") +
                 root))
        return false;
    if (!makeRotationFolders(place, isNew)) {
        return refuse(
            bilingual("W備份目錄無法產生,請確認權限或磁碟空間是否足夠",
                      "WBackup directory can not generate,please check authority or disk space is sufficient"));
    }

    const std::optional<Failure> failure = fillDayFolder(place.day);
    if (!failure) {
        msgbox(bilingual("S備份完成,請離開系統,重新進入!", "SBackup is complete,please leave the system,re-enter!"));
        return true;
    }
    switch (failure->kind) {
    case Failure::Kind::InUse:
        msgbox("S " + root +
               bilingual("資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
                         "Data temporary file not exist, make sure that other people have to exit the system or check "
                         "the directory"));
        break;
    case Failure::Kind::DamagedSource:
        msgbox(bilingual("S 資料已損壞,未備份," + root + "原有的備份保留不變(",
                         "S The data is damaged and was not backed up, the earlier backup in " + root + " is kept (") +
               failure->reason + u')');
        break;
    case Failure::Kind::NotWritten:
        msgbox("S " + root +
               bilingual("備份未完成,請確認權限或磁碟空間是否足夠,原有的備份保留不變(",
                         " backup is not complete, please check authority or disk space is sufficient, the earlier "
                         "backup is kept (") +
               failure->reason + u')');
        break;
    }
    return true;
}

} // namespace zf
