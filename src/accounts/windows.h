#pragma once

namespace zf::accounts {

void registerWindows();

// One for each file of windows.
void registerWriteOffWindows();
void registerWriteOffFinders();
void registerChequeDialogs();
void registerWriteOffPrints();
void registerWriteOffLists();
void registerStatementWindows();
void registerSummaryWindows();
void registerReceivableLists();
void registerEnvelopeWindows();

} // namespace zf::accounts
