#include "cashier/windows.h"

#include "cashier/desk/desk.h"

namespace zf::cashier {

void registerWindows()
{
    registerDeskDialogs();
    registerInvoiceRangeWindows();
    registerVoidWindows();
    registerShiftTable();
    registerShiftLogin();
    registerCounterPayment();
    registerSalesHistory();
}

} // namespace zf::cashier
