#pragma once

namespace zf {

/// `getpass`, whose outcome is "chosen" when the user got in, and `setpass`.
void registerLoginWindows();

} // namespace zf
