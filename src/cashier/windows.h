#pragma once

namespace zf::cashier {

/// The front desk's windows, under the names the menus and the till use.
void registerWindows();

/// The till and its own dialogs.
void registerTill();

} // namespace zf::cashier
