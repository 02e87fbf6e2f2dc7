#include "admin/maintenance/header_repair.h"

#include "core/files.h"
#include "data/database.h"
#include "platform/paths.h"
#include "services/messages.h"

#include <QDir>
#include <QFile>

#include <span>

namespace zf {
namespace {

constexpr quint8 tableTypes[] = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
/// Of those, the types that the table repair leaves as they are.
constexpr quint8 keptTableTypes[] = {0x02, 0x03, 0x30, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
constexpr quint8 usualTableType = 0x30;
constexpr int shortestHeader = 65;
constexpr int fieldWidth = 32;
constexpr char endOfFields = 0x0D;
constexpr int memoHeader = 512;

/// A place in a file's header.
struct Place {
    int offset;
    int width;
    ByteOrder order = ByteOrder::LowFirst;
};

constexpr Place tableType{0, 1};
constexpr Place recordCount{4, 4};
constexpr Place headerLength{8, 2};
constexpr Place recordLength{10, 2};
constexpr Place nextFreeBlock{0, 4, ByteOrder::HighFirst};
constexpr Place memoReserved{4, 2};
constexpr Place blockSize{6, 2, ByteOrder::HighFirst};

class Header {
public:
    explicit Header(const QString& path) : file_(path) {}

    /// The program's own databases are never opened: any of these repairs would ruin them.
    bool open() { return !isDatabaseFile(file_.fileName()) && file_.open(QFile::ReadWrite | QFile::ExistingOnly); }
    qint64 fileSize() const { return file_.size(); }

    qint64 read(Place place)
    {
        file_.seek(place.offset);
        return static_cast<qint64>(numberFrom(file_.read(place.width).leftJustified(place.width, 0), place.order));
    }

    void write(Place place, qint64 number)
    {
        const QByteArray bytes = bytesOf(number, place.width, place.order);
        if (!file_.seek(place.offset) || file_.write(bytes) != bytes.size() || !file_.flush())
            throw Error("無法寫入檔案 " + file_.fileName());
    }

    bool hasType(std::span<const quint8> types) { return std::ranges::count(types, read(tableType)) > 0; }
    bool hasKnownType() { return hasType(tableTypes); }

    /// The header of a table lies in the file, and its field descriptors end with their mark inside it and make the
    /// record length with the deletion mark.
    bool hasSoundFields()
    {
        const qint64 length = read(headerLength);
        if (length < shortestHeader || length > fileSize())
            return false;
        file_.seek(0);
        const QByteArray header = file_.read(length);
        qint64 width = 1;
        for (qint64 at = fieldWidth; at < header.size(); at += fieldWidth) {
            if (header[at] == endOfFields)
                return at > fieldWidth && width == read(recordLength);
            if (at + fieldWidth > header.size())
                return false;
            // A text longer than 255 keeps the rest of its length where a number keeps its decimals.
            const auto byte = [&](qint64 offset) { return static_cast<quint8>(header[at + offset]); };
            width += byte(16) + (header[at + 11] == 'C' ? byte(17) * 256 : 0);
        }
        return false;
    }

    /// False when it was right. Without a record length nothing can be counted.
    bool mendRecordCount()
    {
        const qint64 length = read(recordLength);
        if (length == 0)
            return false;
        const qint64 count = std::max<qint64>(fileSize() - read(headerLength), 0) / length;
        if (count == read(recordCount))
            return false;
        write(recordCount, count);
        return true;
    }

private:
    QFile file_;
};

/// A missing file is left to fail as one that cannot be opened.
bool isInsideInstallation(const QString& path)
{
    // Links are followed: it is where the bytes lie that counts.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString relative = QDir(QFileInfo(workingFolder()).canonicalFilePath()).relativeFilePath(file);
    return file.isEmpty() || (QDir::isRelativePath(relative) && relative != ".." && !relative.startsWith("../"));
}

/// The memo files of dBase and of FoxPro: the next free block and the block size in a header of their own.
bool isMemoFile(const QString& path, qint64 size)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return (suffix == "fpt" || suffix == "dbt") && size >= memoHeader;
}

} // namespace

int repairRecordCount(const QString& path)
{
    if (!isInsideInstallation(path))
        return repair::outsideInstallation;
    if (isDatabaseFile(path))
        return repair::unknownType;
    Header header(path);
    if (!header.open())
        return repair::cannotOpen;
    if (header.fileSize() < shortestHeader)
        return repair::tooShort;
    if (!header.hasKnownType())
        return repair::unknownType;
    if (!header.hasSoundFields())
        return repair::unsoundHeader;
    return header.mendRecordCount() ? static_cast<int>(header.read(tableType)) : repair::nothingToDo;
}

int repairMemoPointer(const QString& path)
{
    if (!isInsideInstallation(path))
        return repair::outsideInstallation;
    Header header(path);
    if (!header.open())
        return repair::cannotOpen;
    if (!isMemoFile(path, header.fileSize()))
        return repair::unknownType;
    const qint64 block = std::max<qint64>(header.read(blockSize), 1);
    // Rounded up, or the next memo would overwrite a last block that is only partly filled.
    header.write(nextFreeBlock, (header.fileSize() + block - 1) / block);
    header.write(memoReserved, 0);
    return repair::nothingToDo;
}

int repairTable(const QString& path, TableRepair options)
{
    const auto tell = [&](const QString& chinese, const QString& english) {
        if (options.tellUser)
            msgbox(bilingual(chinese, english));
    };
    if (!isInsideInstallation(path)) {
        tell("W只能修復系統目錄內的表格!", "WOnly tables inside the system folder can be fixed!");
        return repair::outsideInstallation;
    }
    Header header(path);
    if (!header.open()) {
        tell("W表格開啟確誤!", "WTable open error!");
        return repair::cannotOpen;
    }
    // Judged by its fields, not by the type byte that this repair is there to mend.
    if (header.fileSize() < shortestHeader || !header.hasSoundFields()) {
        tell("W檔案不是表格,無法修復!", "WThe file is not a table, can not fix!");
        return header.fileSize() >= shortestHeader && header.hasKnownType() ? repair::unsoundHeader
                                                                            : repair::unknownType;
    }
    if (options.keepCopy)
        writeFile(path.left(path.size() - 4) + ".FIX", readFile(path));

    tell("D------開始檢查文件錯誤\n1、檢查文件類型字節", "D------Start check the file error\n1、check file type");
    int repairs = 0;
    if (!header.hasType(keptTableTypes)) {
        header.write(tableType, usualTableType);
        ++repairs;
    }
    if (header.mendRecordCount()) {
        tell("D 2、檢查表記錄數目     錯誤！！已修復！",
             "D 2、Check the number of table records     error！！fiexed！");
        ++repairs;
    } else {
        tell("D 2、檢查表記錄數目     正常", "D 2、Check the number of table records     normal");
    }
    tell(QString("S共修覆%1個錯誤,修覆完成").arg(repairs, 5),
         QString("STotal fiexed%1errors,revised cover is complete").arg(repairs, 5));
    return repairs;
}

quint64 numberFrom(QByteArrayView bytes, ByteOrder order)
{
    quint64 number = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        number = number << 8 | static_cast<quint8>(bytes[order == ByteOrder::HighFirst ? i : bytes.size() - 1 - i]);
    return number;
}

QByteArray bytesOf(quint64 number, int count, ByteOrder order)
{
    QByteArray bytes;
    for (; bytes.size() < count; number >>= 8)
        bytes.insert(order == ByteOrder::HighFirst ? 0 : bytes.size(), static_cast<char>(number & 0xFF));
    return bytes;
}

} // namespace zf
