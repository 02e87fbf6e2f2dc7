#pragma once

#include <QStringList>

namespace zf {

/// The first worksheet of a binary .xls workbook, a list of cells for each row. Numbers come as plain digits and dates
/// as "2024-03-05". Throws an Error that names the file.
QList<QStringList> readFirstWorksheet(const QString& path);

} // namespace zf
