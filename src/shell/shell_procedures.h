#pragma once

namespace zf {

/// What editable programs can ask of the menus and of the open windows.
void registerShellProcedures();

} // namespace zf
