/*
 * Gathers the registration of the consignment windows in one call, which runs ten registering
 * functions one after another.
 */
#include "consignment/windows.h"

namespace zf {

void consignment::registerWindows()
{
    registerPlacementWindow();
    registerReturnWindow();
    registerSaleWindow();
    registerFinders();
    registerDialogs();
    registerPrints();
    registerReports();
    registerPeriodReports();
    registerMovementReport();
    registerCollectorImport();
}

} // namespace zf
