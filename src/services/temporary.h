#pragma once

#include <QString>

namespace zf {

/// '_' and nine letters and digits, never the same twice in a run and hardly ever on two workstations. A parameter adds
/// the time of day.
QString uniqueName();

/// The firm's temporary folder, made when missing; the system's when that cannot be done.
QString temporaryFolder();

/// A new path in that folder: temporaryFile(".csv").
QString temporaryFile(const QString& ending = {});

/// Removes the files of that name, with any ending, from the temporary folder.
void eraseTemporary(const QString& name);

} // namespace zf
