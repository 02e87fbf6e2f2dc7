#include "purchasing/windows.h"

#include "purchasing/purchasing_windows.h"

namespace zf::purchasing {

void registerWindows()
{
    registerPurchaseWindow();
    registerPurchaseDialogs();
    registerPurchaseFinders();
}

} // namespace zf::purchasing
