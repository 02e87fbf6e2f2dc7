#pragma once

#include <QStringList>

namespace zf {

/// `set92pzno`: brings the printer settings that a layout file already has up to those of the current printer, if the
/// parameters ask for that. Throws Error.
void storePrinterSettings(const QString& layoutFile);

/// Takes the stored printer settings out of every layout, with a passing notice for each. A file that cannot be read
/// or written does not stop the others; the result says what was wrong with each.
QStringList clearStoredPrinterSettings();

} // namespace zf
