#pragma once

#include <QTemporaryDir>

#include <list>

namespace zf {

/// Replaces the files of one or more folders, all or none. The new files are made aside, and nothing is touched before
/// commit(). Sub-folders and the presence lock always stay where they are.
class FileSwap {
public:
    /// What becomes of the files for which there is no new one.
    enum class Others { Remove, Keep };

    /// An empty folder in which to make the new files of `target`. Throws Error.
    QString stage(const QString& target, Others others = Others::Remove);
    /// Throws Error, and has then put everything back.
    void commit();

private:
    struct Stage {
        QString target;
        Others others;
        /// Inside the target, so that a move is a rename.
        QTemporaryDir aside;
    };

    std::list<Stage> stages_;
};

/// The files directly in a folder, without the presence lock.
QStringList filesIn(const QString& folder);
/// The copy can be written to, even when it comes from a read-only medium. Throws Error.
void copyFile(const QString& from, const QString& toFolder);
void copyFiles(const QString& fromFolder, const QString& toFolder);
/// Whatever links and spellings lead to them.
bool isSameFolder(const QString& a, const QString& b);
/// A stored path as seen from a stored folder: unchanged, unless it is relative.
QString storedPathFrom(const QString& folder, const QString& path);

} // namespace zf
