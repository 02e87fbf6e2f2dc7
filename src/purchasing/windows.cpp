#include "purchasing/windows.h"

namespace zf::purchasing {

void registerWindows() {}

} // namespace zf::purchasing
