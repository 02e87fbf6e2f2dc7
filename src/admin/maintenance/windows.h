#pragma once

namespace zf {

/// `pbackup` and `preduce`
void registerBackupWindows();
/// `clstran`
void registerClosing();
/// `autondx`
void registerMaintenancePanel();
/// `chgtradeno`
void registerNumberAdjustment();
/// `apptool`, which needs no open database.
void registerServiceConsole();

} // namespace zf
