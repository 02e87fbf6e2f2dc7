/*
 * Calls the register function of each group of ledger windows, those of `posting` last; a new
 * group needs its call here to be registered with the rest.
 */
#include "ledger/windows.h"

#include "ledger/posting/windows.h"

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
    posting::registerTemplateWindows();
    posting::registerPostingWindows();
    posting::registerPartyAccounts();
    posting::registerBatchFinders();
}

} // namespace zf::ledger
