#pragma once

namespace zf::consignment {

void registerWindows();

// One for each file of windows.
void registerPlacementWindow();
void registerReturnWindow();
void registerSaleWindow();
void registerFinders();
void registerDialogs();
void registerPrints();
void registerReports();
void registerPeriodReports();
void registerMovementReport();
void registerCollectorImport();

} // namespace zf::consignment
