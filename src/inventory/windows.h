/*
 * Declares the registration functions of the inventory windows; registerWindows() calls all the
 * others.
 */
#pragma once

namespace zf::inventory {

void registerWindows();

void registerCountWindow();
void registerCountImport();
void registerCountFinders();
void registerRecount();
void registerStockReports();
void registerLabelWindows();
void registerLabelPrints();

} // namespace zf::inventory
