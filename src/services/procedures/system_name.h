#pragma once

#include "platform/workstation.h"

namespace zf {

/// `getOS`: "WIN7 (64-bit)". Any system later than Windows 8, or other than Windows, is "(Unknown)".
QString systemName(const OperatingSystem& system);

} // namespace zf
