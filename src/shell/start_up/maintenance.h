#pragma once

namespace zf {

/// The one-time rebuild of the sales slips, and the upgrade after a change of version. False when the program must
/// end; the user has then been told why.
[[nodiscard]] bool runStartUpMaintenance();

} // namespace zf
