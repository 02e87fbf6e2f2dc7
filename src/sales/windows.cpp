#include "sales/windows.h"

namespace zf::selling {

void registerWindows()
{
    registerSlipWindow();
    registerUnitSlipWindow();
    registerSlipDialogs();
    registerSlipFinders();
    registerSlipPrints();
}

} // namespace zf::selling
