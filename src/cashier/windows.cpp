#include "cashier/windows.h"

namespace zf::cashier {

void registerWindows()
{
    registerTill();
}

} // namespace zf::cashier
