#pragma once

namespace zf::inventory {

void registerWindows();

void registerCountWindow();
void registerCountImport();
void registerCountFinders();

} // namespace zf::inventory
