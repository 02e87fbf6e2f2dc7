#pragma once

namespace zf {

/// `pbackup` and `preduce`
void registerBackupWindows();
/// `autondx`
void registerMaintenancePanel();
/// `chgtradeno`
void registerNumberAdjustment();
/// `apptool`, which needs no open database.
void registerServiceConsole();

} // namespace zf
