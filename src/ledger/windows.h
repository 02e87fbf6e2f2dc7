#pragma once

namespace zf::ledger {

void registerWindows();

void registerBooks();
void registerStatements();

} // namespace zf::ledger
