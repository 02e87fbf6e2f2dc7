#pragma once

#include "support/testing.h"

#include <QStringList>

namespace zf::test {

/// What another program writes to its standard output: the independent readers of our files.
QString outputOf(const QString& program, const QStringList& arguments);

/// The rows of a workbook, with '|' between the cells that hold something and '=' before a number.
QStringList sheetRows(const QString& path);

} // namespace zf::test
