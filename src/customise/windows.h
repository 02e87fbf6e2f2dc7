#pragma once

namespace zf::customise {

/// The adjust windows and `allrptset`.
void registerWindows();

} // namespace zf::customise
