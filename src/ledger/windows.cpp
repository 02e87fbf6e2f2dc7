#include "ledger/windows.h"

namespace zf::ledger {

void registerWindows()
{
    registerAccountFinders();
    registerChartWindows();
    registerStockValues();
    registerVoucherWindow();
    registerVoucherFinders();
    registerVoucherPrints();
}

} // namespace zf::ledger
