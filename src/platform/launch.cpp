/*
 * Starts a program and judges it by its first moment: an early end counts by its exit code, while
 * one still running counts as success.
 */
#include "platform/launch.h"

#include <QProcess>

namespace zf {

bool launch(const QString& program, const QStringList& arguments)
{
    constexpr int momentMs = 1500;

    auto process = std::make_unique<QProcess>();
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted())
        return false;
    if (process->waitForFinished(momentMs))
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;

    // Destroying the QProcess would kill it.
    QProcess* running = process.release();
    // The released object now has no owner, so it deletes itself once the program ends.
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

} // namespace zf
