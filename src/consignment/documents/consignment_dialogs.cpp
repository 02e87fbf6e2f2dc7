#include "consignment/windows.h"
#include "trade/dialogs/dialogs.h"

namespace zf {

void consignment::registerDialogs()
{
    registerRemarkDialog("cabrem", "備註");
    registerRemarkDialog("upobrem", "備註");
    registerRemarkDialog("getgname", "備註資料輸入視窗");
    registerWindow(RateDialog{.name = "gettaxupoi", .inPlace = true});
}

} // namespace zf
