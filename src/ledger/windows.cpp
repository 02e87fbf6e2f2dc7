#include "ledger/windows.h"

namespace zf::ledger {

void registerWindows()
{
    registerAccountFinders();
    registerCashBook();
    registerUpkeep();
    registerChartWindows();
    registerStockValues();
    registerVoucherWindow();
    registerVoucherFinders();
    registerVoucherPrints();
    registerBooks();
    registerStatements();
    registerCarryForward();
}

} // namespace zf::ledger
