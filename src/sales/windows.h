#pragma once

// `sales` is the table of the representatives.
namespace zf::selling {

void registerWindows();

// One for each file of windows.
void registerSlipWindow();
void registerUnitSlipWindow();
void registerSlipDialogs();
void registerSlipFinders();
void registerSlipPrints();
void registerReturnWindow();
void registerReturnDialogs();
void registerReturnFinders();
void registerReturnPrints();
void registerQuotationWindow();
void registerQuotationDialogs();
void registerQuotationFinders();
void registerQuotationPrints();
void registerPeriodLists();
void registerSalesAnalyses();

} // namespace zf::selling
