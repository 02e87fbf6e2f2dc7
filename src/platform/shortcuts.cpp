#include "platform/shortcuts.h"

#include "core/error.h"
#include "core/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <shlobj.h>
#include <wrl/client.h>
#endif

namespace zf {
namespace {

#ifdef Q_OS_WIN

void writeShortcut(const QString& stem, const Shortcut& shortcut)
{
    const auto native = [](const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); };
    Microsoft::WRL::ComPtr<IShellLinkW> link;
    Microsoft::WRL::ComPtr<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))))
        throw Error("無法建立捷徑 " + shortcut.name);
    link->SetPath(native(shortcut.target).c_str());
    link->SetWorkingDirectory(native(shortcut.workingFolder).c_str());
    link->SetIconLocation(native(shortcut.icon).c_str(), 0);
    link->SetDescription(shortcut.description.toStdWString().c_str());
    link->SetShowCmd(SW_SHOWMAXIMIZED);
    link->SetHotkey(MAKEWORD('F', HOTKEYF_CONTROL | HOTKEYF_SHIFT));
    if (FAILED(link.As(&file)) || FAILED(file->Save(native(stem + ".lnk").c_str(), TRUE)))
        throw Error("無法建立捷徑 " + shortcut.name);
}

#else

/// Escaped as the desktop entry format asks, so that a value stays one value and the target one program.
void writeShortcut(const QString& stem, const Shortcut& shortcut)
{
    const auto line = [](const QString& key, QString value) {
        return key + u'=' + value.replace(u'\\', "\\\\").replace(u'\n', "\\n").replace(u'\r', "\\r") + u'\n';
    };
    const QString program =
        QString(shortcut.target).replace(QRegularExpression(R"((["`$\\]))"), "\\\\1").replace(u'%', "%%");
    const QString entry = "[Desktop Entry]\nType=Application\n" + line("Name", shortcut.name) +
                          line("Comment", shortcut.description) + line("Exec", u'"' + program + u'"') +
                          line("Path", shortcut.workingFolder) + line("Icon", shortcut.icon);
    const QString path = stem + ".desktop";
    writeFile(path, entry.toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

#endif

class SystemShortcuts : public Shortcuts {
public:
    void putOnDesktop(const Shortcut& shortcut) override
    {
        if (shortcut.name.isEmpty() || shortcut.name.contains(QRegularExpression(R"([/\\:])")))
            throw Error("捷徑名稱不正確 " + shortcut.name);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        makeFolder(folder);
        writeShortcut(QDir(folder).filePath(shortcut.name), shortcut);
    }
};

} // namespace

Shortcuts& shortcuts()
{
    return facility<Shortcuts, SystemShortcuts>();
}

} // namespace zf
