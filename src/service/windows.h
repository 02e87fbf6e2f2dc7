/*
 * Lets a caller register the service windows as a whole through registerWindows(), which runs the
 * group functions declared after it.
 */
#pragma once

namespace zf::service {

void registerWindows();

// One for each file of windows.
void registerMessageWindows();
void registerMessageFinders();
void registerBoards();
void registerToDoWindows();
void registerToDoFinders();
void registerReports();
void registerLeaveMessage();
void registerTextMessageWindows();
void registerMailWindows();
void registerBulkWindows();
void registerRingingLines();
void registerUnknownCaller();
void registerDialling();

} // namespace zf::service
