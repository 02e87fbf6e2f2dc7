#include "accounts/windows.h"

namespace zf::accounts {

void registerWindows()
{
    registerWriteOffWindows();
    registerWriteOffFinders();
    registerChequeDialogs();
}

} // namespace zf::accounts
