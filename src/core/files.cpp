#include "core/files.h"

#include "core/error.h"

#include <QDir>
#include <QSaveFile>

namespace zf {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("無法讀取檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    // Unbuffered, so that a failed write is seen here: QSaveFile misses one that only its last flush meets, and would
    // then put the cut file in place of the whole one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size() ||
        !file.commit())
        throw Error(QString("無法寫入檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error("無法建立資料夾 " + QDir::toNativeSeparators(path));
}

} // namespace zf
