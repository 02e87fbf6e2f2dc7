/*
 * Registers the purchasing windows, dialogs, finders, prints and reports by calling the register
 * function of each group in turn.
 */
#include "purchasing/windows.h"

#include "purchasing/purchasing_windows.h"

namespace zf::purchasing {

void registerWindows()
{
    registerPurchaseWindow();
    registerReturnWindow();
    registerRequisitionWindow();
    registerPurchaseDialogs();
    registerPurchaseFinders();
    registerRequisitionFinders();
    registerPurchasePrints();
    registerPurchaseReports();
}

} // namespace zf::purchasing
