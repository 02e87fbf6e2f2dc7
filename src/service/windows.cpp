/*
 * Gathers the registration of the service windows behind one call, which runs the function of each
 * group in a fixed order.
 */
#include "service/windows.h"

namespace zf {

void service::registerWindows()
{
    registerMessageWindows();
    registerMessageFinders();
    registerBoards();
    registerToDoWindows();
    registerToDoFinders();
    registerReports();
    registerLeaveMessage();
    registerTextMessageWindows();
    registerMailWindows();
    registerBulkWindows();
    registerRingingLines();
    registerUnknownCaller();
    registerDialling();
}

} // namespace zf
