#pragma once

#include <QString>

namespace zf {

// Character by character, with no change of wording. Both throw Error when the dictionaries are not installed.

QString toSimplified(const QString& text);
/// In the forms used in Taiwan, which are those of Big5.
QString toTraditional(const QString& text);

} // namespace zf
