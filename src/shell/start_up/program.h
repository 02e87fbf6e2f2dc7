#pragma once

#include <QString>

namespace zf {

/// One run in a working folder, from opening it to the user's exit. False when a failure, which has been told, ended
/// it.
bool runProgram(const QString& folder);

} // namespace zf
