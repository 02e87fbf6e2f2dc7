#include "sales/windows.h"

namespace zf::selling {

void registerWindows()
{
    registerSlipWindow();
    registerUnitSlipWindow();
    registerSlipDialogs();
    registerSlipFinders();
    registerSlipPrints();
    registerPeriodLists();
    registerSalesAnalyses();
}

} // namespace zf::selling
