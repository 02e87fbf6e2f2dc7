#pragma once

namespace zf::purchasing {

// One for each file of windows.
void registerPurchaseWindow();
void registerReturnWindow();
void registerRequisitionWindow();
void registerPurchaseDialogs();
void registerPurchaseFinders();
void registerRequisitionFinders();
void registerPurchasePrints();
void registerPurchaseReports();

} // namespace zf::purchasing
