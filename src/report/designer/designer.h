#pragma once

#include <QString>

namespace zf {

/// Opens the layout of that name in the designer, and returns when the user closes it. A name without a file starts a
/// new layout. Throws an Error that names the file and the line when the layout is malformed.
void designLayout(const QString& name);

} // namespace zf
