#include "admin/maintenance/file_swap.h"

#include "core/error.h"
#include "core/files.h"
#include "data/file_lock.h"

#include <filesystem>
#include <ranges>

namespace zf {
namespace {

constexpr auto newFiles = "new";
constexpr auto oldFiles = "old";

struct Move {
    QString from;
    QString to;
};

/// Not QFile::rename(), which falls back on copying.
bool rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), error);
    return !error;
}

} // namespace

QString FileSwap::stage(const QString& target, Others others)
{
    const Stage& stage = stages_.emplace_back(Stage{target, others, QTemporaryDir(QDir(target).filePath(".swap"))});
    if (!stage.aside.isValid())
        throw Error("無法寫入資料夾 " + QDir::toNativeSeparators(target));
    makeFolder(stage.aside.filePath(oldFiles));
    makeFolder(stage.aside.filePath(newFiles));
    return stage.aside.filePath(newFiles);
}

void FileSwap::commit()
{
    // All old files leave before a new one arrives: a power cut may leave files missing, but never two ages mixed.
    std::vector<Move> moves;
    std::vector<Move> arrivals;
    for (const Stage& stage : stages_) {
        const QDir target(stage.target);
        const QDir made(stage.aside.filePath(newFiles));
        const QStringList names = filesIn(made.path());
        for (const QString& name : filesIn(stage.target)) {
            if (stage.others == Others::Remove || names.contains(name))
                moves.push_back({target.filePath(name), QDir(stage.aside.filePath(oldFiles)).filePath(name)});
        }
        for (const QString& name : names)
            arrivals.push_back({made.filePath(name), target.filePath(name)});
    }
    moves.insert(moves.end(), arrivals.begin(), arrivals.end());

    const auto failed = std::ranges::find_if(moves, [](const Move& move) { return !rename(move.from, move.to); });
    if (failed == moves.end())
        return stages_.clear();

    bool undone = true;
    for (const Move& move : std::ranges::subrange(moves.begin(), failed) | std::views::reverse)
        undone = rename(move.to, move.from) && undone;
    // What could not be put back must at least not be deleted.
    for (Stage& stage : stages_)
        stage.aside.setAutoRemove(undone);
    throw Error("無法取代檔案 " + QFileInfo(failed->to).fileName());
}

QStringList filesIn(const QString& folder)
{
    const QDir directory(folder);
    if (!directory.isReadable())
        throw Error("無法讀取資料夾 " + QDir::toNativeSeparators(folder));
    QStringList names = directory.entryList(QDir::Files | QDir::Hidden);
    names.removeAll(Presence::fileName);
    return names;
}

void copyFile(const QString& from, const QString& toFolder)
{
    QFile file(from);
    const QString to = QDir(toFolder).filePath(QFileInfo(from).fileName());
    if (!file.copy(to))
        throw Error(QString("無法複製檔案 %1 (%2)").arg(QDir::toNativeSeparators(from), file.errorString()));
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
}

void copyFiles(const QString& fromFolder, const QString& toFolder)
{
    for (const QString& name : filesIn(fromFolder))
        copyFile(QDir(fromFolder).filePath(name), toFolder);
}

bool isSameFolder(const QString& a, const QString& b)
{
    std::error_code missing;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(), QFileInfo(b).filesystemFilePath(), missing);
}

QString storedPathFrom(const QString& folder, const QString& path)
{
    const bool isRooted = path.startsWith(u'\\') || path.startsWith(u'/') || path.mid(1, 1) == ":";
    return isRooted ? path : folder + u'\\' + path;
}

} // namespace zf
