#pragma once

namespace zf::ledger::posting {

void registerTemplateWindows();
void registerPostingWindows();

} // namespace zf::ledger::posting
