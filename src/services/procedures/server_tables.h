#pragma once

#include "services/operation_log.h"

namespace zf {

// What a firm may keep on its SQL server, over the back end's current connection.

/// `savesqlmark`: one parameter string into the program's row of `sysinit`. 1 when done; -1 when the row cannot be
/// read, -2 not changed, -3 not added; -4 when there is no such column.
int saveServerParameters(const QString& program, const QString& column);
/// `getsqlmark`: all strings, into memory. 1 when done; -1 when the row cannot be read, -2 when there is none.
int loadServerParameters(const QString& program);

/// The SQL form of `insertlog`, into `sysapplog` or `sysapplog_<suffix>`. A failure is told.
void logOnServer(const LogEntry& entry, const QString& suffix);

} // namespace zf
