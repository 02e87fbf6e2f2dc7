#pragma once

#include <QString>

namespace zf {

/// Opens the program in the editor, and afterwards says that it will be compiled. Programs run from their text, so
/// there is nothing more to do; a mistake is told by the editor, and again when the program runs. Throws Error.
void editAndCompile(const QString& storedPath);

} // namespace zf
