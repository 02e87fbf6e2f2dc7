/*
 * Reads facts about the machine and its user from Qt, the system or the environment, with the
 * Windows or the other branch chosen at compile time. Nothing is kept here between calls.
 */
#include "platform/workstation.h"

#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QOperatingSystemVersion>
#include <qt_windows.h>

#include <versionhelpers.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace zf {

QString computerName()
{
    return QSysInfo::machineHostName().trimmed();
}

QString systemUserName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME").trimmed();
#else
    const passwd* user = getpwuid(geteuid());
    // A user id without an account entry gives null, and then the USER variable stands in.
    return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
#endif
}

OperatingSystem operatingSystem()
{
    // "x86_64" and "arm64" count as 64-bit, "i386" does not.
    const bool is64Bit = QSysInfo::currentCpuArchitecture().contains("64");
#ifdef Q_OS_WIN
    const auto version = QOperatingSystemVersion::current();
    // The minor number is padded to two digits, so 10.0 reads "Windows 10.00".
    return {QString::asprintf("Windows %d.%02d", version.majorVersion(), version.minorVersion()), IsWindowsServer(),
            is64Bit};
#else
    return {QSysInfo::kernelType(), false, is64Bit};
#endif
}

bool isRemoteSession()
{
#ifdef Q_OS_WIN
    return GetSystemMetrics(SM_REMOTESESSION) != 0;
#else
    return qEnvironmentVariableIsSet("XRDP_SESSION") || qEnvironmentVariableIsSet("SSH_CONNECTION");
#endif
}

} // namespace zf
