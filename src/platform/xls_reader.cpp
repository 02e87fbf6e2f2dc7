#include "platform/xls_reader.h"

#include "core/error.h"

#include <QDir>
#include <QScopeGuard>

#include <freexl.h>

namespace zf {
namespace {

/// A cell holds 0.1 + 0.2 as 0.30000000000000004; no field has as many places as are kept here.
QString digitsOf(double number)
{
    QString digits = QString::number(number, 'f', 6);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.endsWith(u'.') ? digits.chopped(1) : digits;
}

QString textOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL: return {};
    case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return digitsOf(cell.value.double_value);
    case FREEXL_CELL_DATETIME: return QString::fromUtf8(cell.value.text_value).section(u' ', 0, 0);
    default: return QString::fromUtf8(cell.value.text_value);
    }
}

/// Whether the file is laid out in whole sectors, as every workbook is. The reading library trusts the sizes that a
/// torn or padded file gives it, and reads past its buffers.
bool isWholeCompoundFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(512);
    if (header.size() < 512 || !header.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return false;
    const int sectorShift = static_cast<unsigned char>(header[30]) | static_cast<unsigned char>(header[31]) << 8;
    if (sectorShift != 9 && sectorShift != 12)
        return false;
    const qint64 sectorSize = qint64(1) << sectorShift;
    return file.size() % sectorSize == 0 && file.size() >= 3 * sectorSize;
}

} // namespace

QList<QStringList> readFirstWorksheet(const QString& path)
{
    const auto incomplete = [&] {
        return Error(QDir::toNativeSeparators(path) + " 不是完整的 XLS 活頁簿,第 1 列起無法讀取");
    };
    const auto check = [&](int result) {
        if (result != FREEXL_OK)
            throw incomplete();
    };

    if (!isWholeCompoundFile(path))
        throw incomplete();
    const void* workbook = nullptr;
    const auto close = qScopeGuard([&] { freexl_close(workbook); });
    check(freexl_open(QFile::encodeName(path).constData(), &workbook));
    unsigned int protection = 0;
    check(freexl_get_info(workbook, FREEXL_BIFF_PASSWORD, &protection));
    if (protection == FREEXL_BIFF_OBFUSCATED)
        throw Error(QDir::toNativeSeparators(path) + " 設有密碼,無法讀取");

    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    check(freexl_select_active_worksheet(workbook, 0));
    check(freexl_worksheet_dimensions(workbook, &rowCount, &columnCount));

    QList<QStringList> rows(rowCount);
    for (unsigned int row = 0; row < rowCount; ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell{};
            check(freexl_get_cell_value(workbook, row, column, &cell));
            rows[row] << textOf(cell);
        }
    }
    return rows;
}

} // namespace zf
