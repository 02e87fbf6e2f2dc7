#pragma once

#include "support/testing.h"

#include <QProcess>
#include <QStringList>

namespace zf::test {

/// What another program writes to its standard output: the independent readers of our files.
inline QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The rows of a workbook, with '|' between the cells that hold something and '=' before a number.
QStringList sheetRows(const QString& path);

} // namespace zf::test
