#pragma once

namespace zf::admin {

/// Parameters, users and maintenance; and the procedures of theirs that programs can call.
void registerWindows();

} // namespace zf::admin
