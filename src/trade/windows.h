#pragma once

namespace zf::trade {

/// The dialogs and procedures that several documents share.
void registerWindows();

} // namespace zf::trade
