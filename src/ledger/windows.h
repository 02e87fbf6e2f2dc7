#pragma once

namespace zf::ledger {

void registerWindows();

// One for each file of windows.
void registerAccountFinders();
void registerCashBook();
void registerUpkeep();
void registerChartWindows();
void registerStockValues();
void registerVoucherWindow();
void registerVoucherFinders();
void registerVoucherPrints();
void registerBooks();
void registerStatements();
void registerCarryForward();

} // namespace zf::ledger
