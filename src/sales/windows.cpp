/*
 * Registers the windows of the sales area by calling, one after another, the registration
 * functions for slips, returns, quotations, period lists and analyses.
 */
#include "sales/windows.h"

namespace zf::selling {

void registerWindows()
{
    registerSlipWindow();
    registerUnitSlipWindow();
    registerSlipDialogs();
    registerSlipFinders();
    registerSlipPrints();
    registerReturnWindow();
    registerReturnDialogs();
    registerReturnFinders();
    registerReturnPrints();
    registerQuotationWindow();
    registerQuotationDialogs();
    registerQuotationFinders();
    registerQuotationPrints();
    registerPeriodLists();
    registerSalesAnalyses();
}

} // namespace zf::selling
