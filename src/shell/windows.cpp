#include "shell/windows.h"

#include "framework/accessories/accessories.h"
#include "master/windows.h"
#include "services/procedures/basic.h"

namespace zf {

void registerAllWindows()
{
    registerBasicProcedures();
    registerAccessories();
    master::registerWindows();
}

} // namespace zf
