/*
 * Calls the register function of each group of accounts windows in turn; a new group needs its
 * call here.
 */
#include "accounts/windows.h"

namespace zf::accounts {

void registerWindows()
{
    registerWriteOffWindows();
    registerWriteOffFinders();
    registerChequeDialogs();
    registerWriteOffPrints();
    registerWriteOffLists();
    registerStatementWindows();
    registerSummaryWindows();
    registerReceivableLists();
    registerEnvelopeWindows();
}

} // namespace zf::accounts
