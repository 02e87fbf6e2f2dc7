/*
 * Names, places and removes temporary files. temporaryFile() joins a fresh name to the folder but
 * creates no file; eraseTemporary() later finds the files by the part before the first dot.
 */
#include "services/temporary.h"

#include "core/clock.h"
#include "platform/paths.h"
#include "services/settings/settings.h"

#include <QDir>
#include <QRandomGenerator>

namespace zf {

QString uniqueName()
{
    // Counting on from a random start keeps apart the workstations that share a temporary folder.
    static quint64 last = QRandomGenerator::system()->generate64();
    // The last nine base-36 digits are kept, so the counter part repeats only after 36^9 calls.
    const QString name = u'_' + QString::number(++last, 36).toUpper().rightJustified(9, u'0').right(9);
    return settings().on(param::timeInTemporaryNames) ? name + clock::now().toString("HHmmss") : name;
}

QString temporaryFolder()
{
    const QString folder = resolvePath(settings().text(setting::temporaryFolder));
    return QDir().mkpath(folder) ? folder : QDir::tempPath();
}

QString temporaryFile(const QString& ending)
{
    return QDir(temporaryFolder()).filePath(uniqueName() + ending);
}

void eraseTemporary(const QString& name)
{
    // Backslashes are turned first so that a Windows path is split on other platforms too.
    const QString stem = QFileInfo(QString(name).replace(u'\\', u'/')).fileName();
    for (const QFileInfo& file : QDir(temporaryFolder()).entryInfoList(QDir::Files)) {
        // baseName() stops at the first dot: "_ABC" removes "_ABC.csv", but a name given with its
        // ending matches nothing.
        if (!stem.isEmpty() && file.baseName() == stem)
            QFile::remove(file.filePath());
    }
}

} // namespace zf
