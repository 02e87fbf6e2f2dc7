#pragma once

#include "script/scriptable.h"

namespace zf {

// The shared procedures that no window needs, for editable programs.

/// Numerals, check digits, pieces of text, charts and the parameter comparison.
void registerTextProcedures();
/// The SQL server's.
void registerSqlProcedures();
/// Mail, fax, sound, shortcuts, keyboard, code pages and the operating system.
void registerSystemProcedures();

/// For a procedure without a result.
void registerCommand(const QString& name, std::function<void(const Arguments&)> command);

} // namespace zf
