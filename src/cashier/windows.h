#pragma once

namespace zf::cashier {

void registerWindows();

// One for each file of windows.
void registerTill();

} // namespace zf::cashier
