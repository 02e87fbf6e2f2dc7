/*
 * Translates between stored paths in Windows style and real ones, relative to the working folder.
 * resolvePath anchors a path, cleans it and then matches its letter case to the disk; storablePath
 * goes the other way.
 */
#include "platform/paths.h"

#include "core/error.h"

#include <QDir>

namespace zf {
namespace {

QString chosenFolder;

QString anchored(const QString& stored)
{
    const QString path = QString(stored).replace(u'\\', u'/');
    const QDir working(workingFolder());
    // The added slash lets the bare folder match but not a longer name such as "/apptools2".
    if ((path + u'/').startsWith("/apptools/", Qt::CaseInsensitive))
        return working.filePath(path.sliced(1));
#ifndef Q_OS_WIN
    // "C:\Data\a.txt" becomes "drives/c//Data/a.txt" under the working folder; resolvePath's
    // cleaning removes the doubled slash.
    if (path.size() >= 2 && path[0].isLetter() && path[1] == u':')
        return working.filePath("drives/" + path.first(1).toLower() + u'/' + path.sliced(2));
    // Tests the stored text, so a path with a leading forward slash stays a real absolute one.
    if (stored.startsWith(u'\\'))
        return working.filePath("drives/c" + path);
#endif
    return working.absoluteFilePath(path);
}

QString withActualCase(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() || file.isRoot() || file.fileName().isEmpty())
        return path;
    // Corrects the parent first, up to a folder that exists or the root. A name without a match is
    // kept as given, so new files can be named too.
    const QDir folder(withActualCase(file.path()));
    if (folder.exists(file.fileName()))
        return folder.filePath(file.fileName());
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort)) {
        if (name.compare(file.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return folder.filePath(file.fileName());
}

} // namespace

QString workingFolder()
{
    return chosenFolder.isEmpty() ? QDir::currentPath() : chosenFolder;
}

void setWorkingFolder(const QString& folder)
{
    chosenFolder = QDir(folder).absolutePath();
}

QString resolvePath(const QString& stored)
{
    return withActualCase(QDir::cleanPath(anchored(stored.trimmed())));
}

QString fileInFolder(const QString& folder, const QString& name)
{
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(u':'))
        throw Error(QString("檔名「%1」不可含有路徑").arg(name.trimmed()));
    return resolvePath(folder + u'/' + name);
}

QString storablePath(const QString& real)
{
    // "data/a.txt" below the working folder is stored as "data\a.txt"; a file outside it keeps its
    // full path.
    QString relative = QDir(workingFolder()).relativeFilePath(real);
    if (relative.startsWith("../") || QDir::isAbsolutePath(relative))
        return QDir::toNativeSeparators(real);
    return relative.replace(u'/', u'\\');
}

} // namespace zf
