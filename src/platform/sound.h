#pragma once

#include <QString>

namespace zf {

/// Starts a wave file, by its real path, and returns while it plays. Throws Error.
void playSound(const QString& path);

} // namespace zf
