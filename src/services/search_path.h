#pragma once

#include <QString>

namespace zf {

/// The real path of a file: in the working folder, else in the tools folders, else along the firm's folder list. Empty
/// when it is nowhere.
QString findOnSearchPath(const QString& name);

/// `_xkeyboard`: the on-screen keyboard that the parameters choose; empty when there is none or it is not installed.
QString screenKeyboardProgram();
/// Does nothing when there is none. Throws Error.
void startScreenKeyboard();

} // namespace zf
