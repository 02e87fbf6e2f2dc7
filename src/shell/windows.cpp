#include "shell/windows.h"

#include "framework/accessories/accessories.h"
#include "services/procedures/basic.h"

namespace zf {

void registerAllWindows()
{
    registerBasicProcedures();
    registerAccessories();
}

} // namespace zf
