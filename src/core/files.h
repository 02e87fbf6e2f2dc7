#pragma once

#include <QByteArray>
#include <QString>

namespace zf {

// Each throws an Error that names the file.

QByteArray readFile(const QString& path);
/// The file is replaced whole or not at all.
void writeFile(const QString& path, const QByteArray& content);
void makeFolder(const QString& path);

} // namespace zf
