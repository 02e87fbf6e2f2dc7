#pragma once

#include <QString>

namespace zf {

QString computerName();
/// Who is signed on to the operating system.
QString systemUserName();

} // namespace zf
