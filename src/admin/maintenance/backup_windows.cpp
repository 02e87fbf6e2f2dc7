/*
 * Offers one window for two jobs: copying the data folder out to a backup, and bringing a backup
 * back. A FolderCopy describes a job by its captions, the two folders first proposed and the
 * function that does the work. The window only gathers two paths and hands them to that function
 * as typed, so questions and messages about the copying are left to the function.
 */
#include "admin/maintenance/backup.h"
#include "admin/maintenance/windows.h"
#include "framework/window.h"
#include "platform/paths.h"

#include <QFileDialog>

namespace zf {
namespace {

struct FolderCopy {
    struct Folder {
        const char* caption;
        /// In the installation.
        const char* first;
    };

    const char* caption;
    Folder from;
    Folder to;
    void (*copy)(const QString& from, const QString& to);
};

class FolderCopyWindow : public Window {
public:
    FolderCopyWindow(const Opening& opening, const FolderCopy& job) : Window(opening, {.caption = job.caption})
    {
        Input& from = folderField("getkey1", job.from);
        Input& to = folderField("getkey2", job.to);
        // The button's action runs after this constructor has returned. The two inputs belong to
        // the window and can be captured by reference, while `job` may be gone by then, so its
        // function pointer is copied.
        setBody(Column{
            Group(Form{{Row{from, picker("scmdbtn1", from)}}, {Row{to, picker("scmdbtn2", to)}}}),
            Group("注意", Column{"1.執行本功能,系統必需於專用狀況下", "2.請確認無其他使用者，以免造成資料的流失"}),
            okAndQuit([&from, &to, copy = job.copy] { copy(from.text(), to.text()); }),
        });
    }

private:
    Input& folderField(const QString& name, const FolderCopy::Folder& folder)
    {
        // Of any length: a path that was cut short would name another folder.
        const QString first = QDir::toNativeSeparators(QDir(workingFolder()).filePath(folder.first));
        return input(name, folder.caption, {type::memo, first}).width(50);
    }

    Button& picker(const QString& name, Input& field)
    {
        return button(name, "瀏覽", [this, &field] {
            const QString chosen = QFileDialog::getExistingDirectory(this, "請選擇一磁碟目錄", workingFolder());
            field.setValue(QDir::toNativeSeparators(chosen));
        });
    }
};

} // namespace

void registerBackupWindows()
{
    // The same folder is the target of the backup and the source of the restore, so both windows
    // propose one place.
    const FolderCopy::Folder backup{"資料存放目錄", "BAK/"};
    registerDescribed<FolderCopyWindow>("pbackup",
                                        FolderCopy{"資料庫備份", {"資料庫來源", "DATA/"}, backup, backUpFolder});
    registerDescribed<FolderCopyWindow>("preduce",
                                        FolderCopy{"資料庫還原", backup, {"資料還原目錄", "DATA/"}, restoreFolder});
}

} // namespace zf
