/*
 * Turns a workbook's first worksheet into lists of strings. The file is first read into memory and
 * its directory chain walked by hand; only when that holds does freexl open it, and then each cell
 * is turned into text. The order matters, since the library must not see a file that the walk
 * refuses. A failure at any stage throws, so a caller gets the whole sheet or nothing.
 */
#include "platform/xls_reader.h"

#include "core/error.h"

#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

#include <freexl.h>

namespace zf {
namespace {

/// A cell holds 0.1 + 0.2 as 0.30000000000000004; no field has as many places as are kept here.
QString digitsOf(double number)
{
    // 0.1 + 0.2 becomes "0.300000" and then "0.3". The cutting stops at the point, so 100 goes
    // from "100.000000" to "100." and keeps its own zeros.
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
    // Keeps what stands before the first space, so that the time of day falls away.
    case FREEXL_CELL_DATETIME: return QString::fromUtf8(cell.value.text_value).section(u' ', 0, 0);
    default: return QString::fromUtf8(cell.value.text_value);
    }
}

// Checks no bounds: the caller must know that four bytes from the offset on lie within the file.
quint32 wordAt(const QByteArray& bytes, qint64 offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

/// Whether the names in the workbook's directory fit their entries. The reading library trusts a name's length and
/// reads past its buffer when a torn or shifted copy gives it a wrong one.
bool hasSoundDirectory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    constexpr int headerSize = 512;
    // The size comes first, because the fixed reads below rely on it: the last of the 109 slots
    // ends at 76 + 4 * 109 = 512.
    if (bytes.size() < headerSize || !bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return false;
    const int sectorShift = qFromLittleEndian<quint16>(bytes.constData() + 30);
    if (sectorShift != 9 && sectorShift != 12)
        return false;
    // The header takes the room of one sector.
    const qint64 sectorSize = qint64(1) << sectorShift;
    // Rounded up, less the header: 2600 bytes in sectors of 512 make 6 - 1 = 5. The fifth is cut
    // short, and isWholeSector refuses it.
    const qint64 sectorCount = (bytes.size() + sectorSize - 1) / sectorSize - 1;
    const auto sectorOffset = [&](quint32 sector) { return (qint64(sector) + 1) * sectorSize; };
    const auto isWholeSector = [&](quint32 sector) {
        return sector < sectorCount && sectorOffset(sector) + sectorSize <= bytes.size();
    };

    // The sectors of the allocation table: 109 named in the header, the rest in a chain of their own.
    std::vector<quint32> tableSectors;
    for (int slot = 0; slot < 109; ++slot)
        tableSectors.push_back(wordAt(bytes, 76 + 4 * slot));
    const qint64 perSector = sectorSize / 4;
    quint32 more = wordAt(bytes, 68);
    // A number past the end of the file ends the chain, and the count of steps ends one that runs
    // in a circle.
    for (qint64 steps = 0; more < sectorCount && steps < sectorCount; ++steps) {
        if (!isWholeSector(more))
            return false;
        // The last word of such a sector is the link to the next one, so 512 bytes name 127 table
        // sectors.
        for (qint64 slot = 0; slot < perSector - 1; ++slot)
            tableSectors.push_back(wordAt(bytes, sectorOffset(more) + 4 * slot));
        more = wordAt(bytes, sectorOffset(more) + 4 * (perSector - 1));
    }
    constexpr quint32 firstSpecial = 0xFFFFFFFA;
    const auto next = [&](quint32 sector) -> std::optional<quint32> {
        // With 128 words to a sector, the link of sector 300 is word 44 of table sector 2. An
        // unused slot holds no whole sector's number and so gives nothing.
        const quint64 slot = sector / perSector;
        if (slot >= tableSectors.size() || !isWholeSector(tableSectors[slot]))
            return std::nullopt;
        return wordAt(bytes, sectorOffset(tableSectors[slot]) + 4 * (sector % perSector));
    };

    // Each entry is 128 bytes: a name of up to 32 UTF-16 units, then its length in bytes, terminator included.
    constexpr quint32 endOfChain = 0xFFFFFFFE;
    quint32 sector = wordAt(bytes, 48);
    // A chain with more steps than the file has sectors must be a circle and is refused.
    for (qint64 steps = 0; sector != endOfChain; ++steps) {
        if (sector >= firstSpecial || steps >= sectorCount || !isWholeSector(sector))
            return false;
        for (qint64 entry = sectorOffset(sector); entry < sectorOffset(sector) + sectorSize; entry += 128) {
            const int nameLength = qFromLittleEndian<quint16>(bytes.constData() + entry + 64);
            // 64 bytes are the 32 units of a full name, and an odd length would split a unit.
            if (nameLength > 64 || nameLength % 2 != 0)
                return false;
        }
        const auto following = next(sector);
        if (!following)
            return false;
        sector = *following;
    }
    return true;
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

    if (!hasSoundDirectory(path))
        throw incomplete();
    const void* workbook = nullptr;
    // Holds the handle by reference and is set before the opening, so it closes whatever handle is
    // there when a later check throws.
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

    // Empty cells add empty strings, so every row has columnCount cells and a column keeps its
    // index.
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
