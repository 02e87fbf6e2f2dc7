#include "platform/sound.h"

#include "core/error.h"
#include "platform/desktop.h"

#include <QDir>
#include <QLibrary>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <mmsystem.h>
#endif

namespace zf {

void playSound(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw Error("找不到聲音檔 " + QDir::toNativeSeparators(path));
#ifdef Q_OS_WIN
    const auto play = reinterpret_cast<decltype(&PlaySoundW)>(QLibrary::resolve("winmm", "PlaySoundW"));
    if (!play || !play(QDir::toNativeSeparators(path).toStdWString().c_str(), nullptr, SND_FILENAME | SND_ASYNC))
        throw Error("此電腦無法播放聲音");
#else
    const bool hasSoundServer = !QStandardPaths::findExecutable("paplay").isEmpty();
    desktop().startProgram(hasSoundServer ? "paplay" : "aplay", {file.absoluteFilePath()});
#endif
}

} // namespace zf
