#pragma once

#include <QString>

namespace zf {

/// Opens the program file, by its real path, and returns when the user closes the editor. A missing file starts empty
/// and is made when it is saved. Throws Error when the file cannot be read.
void editProgram(const QString& path);

} // namespace zf
