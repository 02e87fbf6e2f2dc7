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
}

} // namespace zf::selling
