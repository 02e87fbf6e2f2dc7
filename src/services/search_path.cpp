/*
 * Finds files by name along a list of folders, and uses that search to find and start the chosen
 * screen keyboard.
 */
#include "services/search_path.h"

#include "platform/desktop.h"
#include "platform/paths.h"
#include "services/settings/settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zf {
namespace {

QStringList searchFolders()
{
    constexpr int longestIgnored = 11;
    QString own = settings().text(setting::searchPath).trimmed();
    // A setting of 11 characters or fewer counts as not set: data;prg has 8, so the default
    // folders apply.
    if (own.size() <= longestIgnored)
        own = "data;jpg;prg;rpt;frm;upt;lib";

    QStringList folders;
    for (const QString tools : {"dll", "jpg", "prg", "tools", "cls", "rptkit"})
        folders << "\\apptools\\" + tools;
    return folders + own.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts);
}

} // namespace

QString findOnSearchPath(const QString& name)
{
    // The name as given comes first, then the tool folders, then the configured ones; the first
    // file found wins.
    if (QFileInfo(resolvePath(name)).isFile())
        return resolvePath(name);
    for (const QString& folder : searchFolders()) {
        if (const QString path = resolvePath(folder.trimmed() + u'/' + name.trimmed()); QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString screenKeyboardProgram()
{
    static const std::map<char, QString> programs{
        {'0', "osk.exe"}, {'1', "tabtip.exe"}, {'2', "lib\\kb\\click-n-type.exe"}};
    const auto chosen = programs.find(settings().flag(param::screenKeyboard));
    // A flag without an entry means no keyboard, and startScreenKeyboard then does nothing.
    if (chosen == programs.end())
        return {};
    const QString own = findOnSearchPath(chosen->second);
    // The search path goes before the system's own lookup.
    return own.isEmpty() ? QStandardPaths::findExecutable(chosen->second) : own;
}

void startScreenKeyboard()
{
    if (const QString program = screenKeyboardProgram(); !program.isEmpty())
        desktop().startProgram(program, {});
}

} // namespace zf
