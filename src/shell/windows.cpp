/*
 * Fills the registries from which windows and procedures are later opened by name. One function
 * calls the shell's own registrations, then the shared procedures, then each business module in
 * turn.
 */
#include "shell/windows.h"

#include "accounts/windows.h"
#include "admin/admin.h"
#include "cashier/windows.h"
#include "consignment/windows.h"
#include "customise/windows.h"
#include "framework/accessories/accessories.h"
#include "framework/print_beside.h"
#include "framework/window.h"
#include "inventory/windows.h"
#include "ledger/windows.h"
#include "master/windows.h"
#include "purchasing/windows.h"
#include "sales/windows.h"
#include "service/windows.h"
#include "services/procedures/basic.h"
#include "services/procedures/tool_procedures.h"
#include "services/reports/report_programs.h"
#include "shell/about_box.h"
#include "shell/launcher/launcher.h"
#include "shell/login_windows.h"
#include "shell/shell_procedures.h"
#include "trade/windows.h"

namespace zf {
namespace {

void registerShell()
{
    registerShellProcedures();
    registerLoginWindows();
    registerWindow<AboutBox>("versview");
    // One launcher class serves both editions: each gets its own registered name and is handed its
    // edition, while the script name is the same for the two.
    for (const Edition edition : {Edition::Combined, Edition::Sales})
        registerDescribed<Launcher>(launcherName(edition), edition, {.scriptName = "funstga"});
}

} // namespace

void registerAllWindows()
{
    // Hands over the function itself to be called during later waits; nothing waits here.
    onWaitBeside(waitBesideTheStep);
    registerShell();
    registerBasicProcedures();
    registerReportProcedures();
    registerTextProcedures();
    registerSqlProcedures();
    registerSystemProcedures();
    registerAccessories();
    printBesideWindows();
    // From here on the modules all use the same function name, so only the namespace tells them
    // apart. A new module needs its include above and a call here.
    master::registerWindows();
    customise::registerWindows();
    admin::registerWindows();
    trade::registerWindows();
    selling::registerWindows();
    purchasing::registerWindows();
    inventory::registerWindows();
    accounts::registerWindows();
    cashier::registerWindows();
    consignment::registerWindows();
    ledger::registerWindows();
    service::registerWindows();
}

} // namespace zf
