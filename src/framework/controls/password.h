#pragma once

#include "framework/controls/binding.h"

namespace zf {

/// For a field that sets a login password, of which only the hash is known. While there is one the field is filled with
/// stand-ins; left untouched, it keeps the hash.
Binding passwordBinding(std::function<QString()> hash, std::function<void(const QString& hash)> setHash);

} // namespace zf
