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
    registerBooks();
    registerStatements();
}

} // namespace zf::ledger
