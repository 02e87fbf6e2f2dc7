/*
 * Registers the front desk's windows by calling one registration function per group in turn,
 * starting with the till's.
 */
#include "cashier/windows.h"

#include "cashier/desk/desk.h"

namespace zf::cashier {

void registerWindows()
{
    registerTill();
    registerDeskDialogs();
    registerInvoiceRangeWindows();
    registerVoidWindows();
    registerShiftTable();
    registerShiftLogin();
    registerCounterPayment();
    registerSalesHistory();
    registerDeskReports();
}

} // namespace zf::cashier
