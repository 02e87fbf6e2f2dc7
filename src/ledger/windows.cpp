#include "ledger/windows.h"

namespace zf::ledger {

void registerWindows()
{
    registerBooks();
    registerStatements();
}

} // namespace zf::ledger
