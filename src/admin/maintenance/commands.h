#pragma once

#include "data/table.h"
#include "script/script_host.h"

namespace zf {

/// Adds the header repairs, their helpers and the rotating backup to what every program and typed command can call.
void registerMaintenanceProcedures();

/// Runs what an administrator types, in the script host. What one command defines, the next can use.
class TypedCommands {
public:
    /// Throws ScriptError.
    void run(const QString& command) { host_.run(command); }
    /// With the data folder current, and the table at hand as `table`:
    ///
    ///     table.name                          table.replace(field, value[, keyField, key])
    ///     table.count([keyField, key])        table.remove([keyField, key])
    ///     table.value(field[, keyField, key])
    void runOn(const Table& table, const QString& command);

private:
    ScriptHost host_;
};

} // namespace zf
