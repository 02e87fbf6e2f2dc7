#pragma once

namespace zf::ledger::posting {

void registerTemplateWindows();
void registerPostingWindows();
void registerPartyAccounts();

} // namespace zf::ledger::posting
