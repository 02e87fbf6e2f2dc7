/*
 * Runs the program once in a given folder and picks between two runs: a modal console window when
 * a marker file is present, or the ordinary business run. The business run prepares the
 * workstation, does the maintenance, builds the main window, logs the user in and waits for the
 * exit. Maintenance or a login that says no ends it early without counting as a failure. Locals
 * are destroyed in reverse order, so the order of declarations is also the order of closing down.
 */
#include "shell/start_up/program.h"

#include "framework/window.h"
#include "platform/caller_id_box.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "services/installation.h"
#include "services/procedures/sql_back_end.h"
#include "shell/main_window.h"
#include "shell/start_up/log_archive.h"
#include "shell/start_up/maintenance.h"

#include <QFile>
#include <QScopeGuard>

namespace zf {
namespace {

/// Only its presence counts.
constexpr auto consoleMarker = "sysinit.exe";

void runServiceConsole()
{
    // Declared before the guard, so the marker is erased while the installation is still open.
    const Installation installation(workingFolder(), Installation::Databases::LeaveClosed);
    // Whatever happens there, the next start must be an ordinary one.
    const auto eraseMarker = qScopeGuard([] { QFile::remove(resolvePath(consoleMarker)); });
    openWindow("apptool", {.modal = true});
}

void prepareWorkstation()
{
    settings().set(setting::backEnd, "DBF");
    if (const auto fault = settings().secretsFault())
        msgbox("W " + *fault);
    if (settings().on(param::callerModuleOn))
        session().telephoneExtension = settings().text(param::extension).trimmed();
    if (!settings().on(param::switchKeyboardLayouts))
        return;
    try {
        loadKeyboardLayouts();
    } catch (const Error& error) {
        msgbox("C" + error.message());
    }
}

/// The unit-conversion module brings its own sales slip.
void chooseSalesSlip()
{
    const bool converting = settings().on(param::unitConversionModule);
    // Only a mismatch is written: with the module off, '6' goes back to '0' but a '3' stays; with
    // it on, anything else becomes '6'.
    if (converting != (settings().flag(param::slipLayout) == '6'))
        settings().set(param::slipLayout, converting ? '6' : '0');
}

bool userGetsIn()
{
    if (!settings().on(param::loginRequired))
        return true;
    if (!openWindow("getpass"))
        return false;
    settings().set(setting::lastUser, session().user);
    return true;
}

void runBusiness()
{
    const Installation installation(workingFolder());
    // Sits between the installation and the window: on every way out the window goes first, then
    // the connections and the caller box, then the installation.
    const auto releaseDevices = qScopeGuard([] {
        sqlBackEnd().closeAll();
        guarded([] { callerIdBox().release(); });
    });
    addMissingPrograms();
    prepareWorkstation();
    if (!runStartUpMaintenance())
        return;

    MainWindow window;
    guarded(archiveFullLog);
    chooseSalesSlip();
    const bool loggedIn = userGetsIn();
    // Runs even after a refused login; only the waiting depends on the user getting in.
    window.showEdition();
    if (loggedIn)
        window.waitForExit();
}

} // namespace

bool runProgram(const QString& folder)
{
    // Must come first, since both runs open their installation on workingFolder().
    setWorkingFolder(folder);
    return guarded(QFile::exists(resolvePath(consoleMarker)) ? runServiceConsole : runBusiness);
}

} // namespace zf
