/*
 * Registers the windows and procedures of the administration area by calling the registration
 * function of each part in turn, from parameters and users to maintenance.
 */
#include "admin/admin.h"

#include "admin/maintenance/commands.h"
#include "admin/maintenance/windows.h"
#include "admin/parameters/parameter_window.h"
#include "admin/users/user_window.h"

namespace zf::admin {

void registerWindows()
{
    registerParameterWindows();
    registerUserWindows();
    registerBackupWindows();
    registerMaintenancePanel();
    registerNumberAdjustment();
    registerClosing();
    registerServiceConsole();
    registerMaintenanceProcedures();
}

} // namespace zf::admin
