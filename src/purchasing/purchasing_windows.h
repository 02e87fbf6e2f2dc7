#pragma once

namespace zf::purchasing {

// One for each file of windows.
void registerPurchaseWindow();
void registerReturnWindow();
void registerPurchaseDialogs();
void registerPurchaseFinders();

} // namespace zf::purchasing
