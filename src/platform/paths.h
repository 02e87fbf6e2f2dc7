#pragma once

#include <QString>

namespace zf {

/// The installation: the folder that was current at the start.
QString workingFolder();
void setWorkingFolder(const QString& folder);

/// Turns a stored path into a real one. A backslash separates, names match without regard to case, and a relative path
/// starts at the working folder. The tools folder \apptools lies there too; and so, on Linux, does D:\, as drives/d.
/// The file need not exist.
QString resolvePath(const QString& stored);

/// The file `name` of one of the installation's folders ("rpt", "prg"), for a name that came from the settings or a
/// program. Throws Error when the name holds a path, which could lead out of the folder.
QString fileInFolder(const QString& folder, const QString& name);

/// The shortest way to store a real path: relative when it lies in the working folder, so that it holds on every
/// workstation.
QString storablePath(const QString& real);

} // namespace zf
