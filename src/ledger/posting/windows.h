/*
 * Declares the registration calls for the posting windows and their finders.
 */
#pragma once

namespace zf::ledger::posting {

void registerTemplateWindows();
void registerPostingWindows();
void registerPartyAccounts();
void registerBatchFinders();

} // namespace zf::ledger::posting
