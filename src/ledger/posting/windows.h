#pragma once

namespace zf::ledger::posting {

void registerTemplateWindows();

} // namespace zf::ledger::posting
