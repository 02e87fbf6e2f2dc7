/*
 * Keeps one process-wide table of window factories by name, along with the windows now open and
 * the handlers for the program's end and the menu key. Opening by name goes from openWindow() to
 * createWindow(), which looks the entry up, runs its factory and starts the window; openWindow()
 * then shows it, modal or modeless. Registration has to come first, since entryOf() throws for a
 * name that is not in the table.
 */
#include "framework/registry.h"

#include "framework/window.h"
#include "platform/paths.h"
#include "services/installation.h"

#include <QDir>
#include <QPointer>

namespace zf {
namespace {

struct Entry {
    WindowFactory make;
    Registration registration;
};

struct Registry {
    std::map<QString, Entry> entries;
    std::vector<Window*> open;
    // Becomes null by itself when the widget is destroyed, so mainWindow() does not return a
    // dangling pointer.
    QPointer<QWidget> mainWindow;
    std::map<int, QPoint> anchors;
    std::function<void()> end;
    std::function<void()> menuKey;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

const Entry& entryOf(const QString& name)
{
    const auto found = registry().entries.find(name.toLower());
    if (found == registry().entries.end())
        throw Error("本系統沒有此視窗: " + name);
    return found->second;
}

QByteArray emptyProgram(const QString& window)
{
    // Nothing but comment lines, so running the program changes nothing until someone edits it; %1
    // becomes the window's name.
    return QString("// 視窗 %1 的欄位名稱調整程式 (JavaScript),在視窗開啟時執行。ooKey 就是該視窗,例如:\n"
                   "//\n"
                   "// ooKey.caption = \"新的視窗標題\";\n"
                   "// ooKey.getkey1.label1.caption = \"新的欄位名稱\";\n"
                   "// ooKey.xbrowse1.grid1.column3.header1.caption = \"新的欄名\";\n"
                   "// ooKey.pfocus_f8 = \"form1.getkey2\";\n"
                   "// ooKey.pshortcut1 = \"右鍵選單的項目@msgbox('S您好')\";\n")
        .arg(window)
        .toUtf8();
}

} // namespace

void registerWindow(const QString& name, WindowFactory make, Registration registration)
{
    if (registration.scriptName.isEmpty())
        registration.scriptName = name;
    // The name must be lower case already: it is stored as given, while entryOf() and
    // isRegistered() lower theirs. Registering a name again replaces its entry.
    registry().entries[name] = {std::move(make), std::move(registration)};
}

void unregisterWindow(const QString& name)
{
    registry().entries.erase(name);
}

bool isRegistered(const QString& name)
{
    return registry().entries.contains(name.toLower());
}

QStringList registeredWindows()
{
    QStringList names;
    for (const auto& [name, entry] : registry().entries)
        names << name;
    return names;
}

Opening sampleOpening(const QString& name)
{
    const auto& sample = entryOf(name).registration.sample;
    return sample ? sample() : Opening();
}

std::unique_ptr<Window> createWindow(const QString& name, Opening opening)
{
    if (transactionIsOpen())
        throw Error("交易進行中無法開啟視窗: " + name);
    if (statementIsOpen())
        throw Error("讀取資料中無法開啟視窗: " + name);
    const Entry& entry = entryOf(name);
    opening.name = name.toLower();
    opening.scriptName = entry.registration.scriptName;
    auto window = entry.make(opening);
    // Called once construction is complete, because virtual calls from a base constructor would
    // not reach the derived class's overrides.
    window->start();
    return window;
}

Outcome openWindow(const QString& name, Opening opening)
{
    auto window = createWindow(name, std::move(opening));
    // start() may already have finished the window, which is then not shown at all.
    if (window->isFinished())
        return window->outcome();
    if (window->isModal()) {
        window->exec();
        return window->outcome();
    }
    // From here Qt deletes the window when it closes, hence release(). The caller gets a default
    // Outcome, whose kind is Cancelled.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window.release()->show();
    return {};
}

const std::vector<Window*>& openWindows()
{
    // The live list, not a copy: a window opened or closed during a loop over it can invalidate
    // the iterators.
    return registry().open;
}

bool isOpen(const QString& name)
{
    return std::ranges::any_of(openWindows(), [&](const Window* window) { return window->name() == name.toLower(); });
}

void noteOpened(Window& window)
{
    registry().open.push_back(&window);
}

void noteClosed(Window& window)
{
    std::erase(registry().open, &window);
}

void setMainWindow(QWidget* window)
{
    registry().mainWindow = window;
}

QWidget* mainWindow()
{
    return registry().mainWindow;
}

void setWindowAnchor(int preset, QPoint topLeft)
{
    registry().anchors[preset] = topLeft;
}

std::optional<QPoint> windowAnchor(int preset)
{
    const auto found = registry().anchors.find(preset);
    return found == registry().anchors.end() ? std::nullopt : std::optional(found->second);
}

void endProgram()
{
    if (registry().end)
        registry().end();
}

void onEndProgram(std::function<void()> end)
{
    registry().end = std::move(end);
}

void pressMenuKey()
{
    if (registry().menuKey)
        registry().menuKey();
}

void onMenuKey(std::function<void()> open)
{
    registry().menuKey = std::move(open);
}

void addMissingPrograms()
{
    // Lowered names make the check ignore case: a file SCR_ABC.PRG counts for a window abc without
    // a script name of its own, whose program is scr_abc.prg.
    QSet<QString> present;
    for (const QString& file : QDir(resolvePath("prg")).entryList(QDir::Files, QDir::NoSort))
        present << file.toLower();
    for (const auto& [name, entry] : registry().entries) {
        const QString file = "scr_" + entry.registration.scriptName.toLower() + ".prg";
        // An adjust window has nothing to adjust.
        if (!name.startsWith("scr_") && !present.contains(file))
            addMissingFile("prg/" + file, emptyProgram(name));
    }
}

} // namespace zf
