#pragma once

namespace zf::purchasing {

void registerWindows();

} // namespace zf::purchasing
