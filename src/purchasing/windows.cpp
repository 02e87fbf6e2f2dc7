#include "purchasing/windows.h"

#include "purchasing/purchasing_windows.h"

namespace zf::purchasing {

void registerWindows()
{
    registerPurchaseWindow();
    registerReturnWindow();
    registerPurchaseDialogs();
    registerPurchaseFinders();
}

} // namespace zf::purchasing
