#include "platform/workstation.h"

#include <QSysInfo>

#ifndef Q_OS_WIN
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
    return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
#endif
}

} // namespace zf
