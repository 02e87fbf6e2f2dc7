#pragma once

#include <QString>

namespace zf {

QString computerName();
/// Who is signed on to the operating system.
QString systemUserName();

struct OperatingSystem {
    /// "Windows 6.01"; elsewhere only the name.
    QString version;
    bool isServer = false;
    bool is64Bit = false;
};
OperatingSystem operatingSystem();

/// Whether the screen is that of another computer, as with a remote desktop.
bool isRemoteSession();

} // namespace zf
