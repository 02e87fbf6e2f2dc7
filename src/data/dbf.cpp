#include "data/dbf.h"

#include "core/big5.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/files.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <chrono>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <io.h>
#else
#include <fcntl.h>
#endif

namespace zf {
namespace {

// The file is a header, a descriptor for each field, an end mark, and rows of equal length.
constexpr int blockSize = 32;
constexpr int changeDateAt = 1;
constexpr int rowCountAt = 4;
constexpr int headerSizeAt = 8;
constexpr int rowSizeAt = 10;
constexpr int codePageAt = 29;

constexpr int longestName = 10;
constexpr int letterAt = 11;
constexpr int widthAt = 16;
constexpr int decimalsAt = 17;

constexpr char withoutMemos = 0x03;
constexpr char big5CodePage = 0x78;
constexpr char endOfFields = 0x0D;
constexpr char endOfFile = 0x1A;
constexpr char deletedMark = '*';

struct Column {
    Field field;
    char letter;
    int offset;
    int width;
};

std::optional<FieldType> typeOf(char letter, int width, int decimals)
{
    switch (letter) {
    case 'C': return type::text(width);
    case 'N':
    case 'F': return type::decimal(width, decimals);
    case 'I': return width == 4 && decimals == 0 ? std::optional<FieldType>(type::integer()) : std::nullopt;
    case 'D': return type::date;
    case 'L': return type::logical;
    default: return std::nullopt;
    }
}

/// Nothing when the descriptors don't add up to the length of a row.
std::optional<std::vector<Column>> columnsIn(QByteArrayView header, int rowSize)
{
    std::vector<Column> columns;
    int offset = 1;
    for (qsizetype at = blockSize; at + blockSize <= header.size() && header[at] != endOfFields; at += blockSize) {
        const QByteArrayView block = header.sliced(at, blockSize);
        const QString name = big5::decode(block.first(qstrnlen(block.data(), longestName)));
        const int width = static_cast<quint8>(block[widthAt]);
        if (const auto type = typeOf(block[letterAt], width, block[decimalsAt]))
            columns.push_back({Field::named(name, *type), block[letterAt], offset, width});
        offset += width;
    }
    return offset == rowSize && offset > 1 ? std::optional(columns) : std::nullopt;
}

Value valueIn(QByteArrayView row, const Column& column)
{
    const QByteArrayView bytes = row.sliced(column.offset, column.width);
    if (column.letter == 'I')
        return qFromLittleEndian<qint32>(bytes.data());
    // A writer that cuts at the field's width leaves half a character behind.
    const QString text = big5::decode(bytes).remove(QChar::ReplacementCharacter).remove(QChar::Null);
    if (column.letter == 'L')
        return text.startsWith(u'T', Qt::CaseInsensitive) || text.startsWith(u'Y', Qt::CaseInsensitive);
    return column.letter == 'C' ? text : text.trimmed();
}

Column columnFor(const Field& field, int offset)
{
    switch (field.type.kind) {
    case Value::Kind::Text: return {field, 'C', offset, field.type.width};
    case Value::Kind::Date: return {field, 'D', offset, 8};
    case Value::Kind::Logical: return {field, 'L', offset, 1};
    default: return {field, 'N', offset, field.type.width};
    }
}

QByteArray bytesOf(const Value& value, const Column& column)
{
    switch (column.letter) {
    case 'C': return big5::encode(big5::padRight(value.toText(), column.width));
    case 'D': return value.toDate().toString("yyyyMMdd").toLatin1().leftJustified(column.width);
    case 'L': return value.toLogical() ? "T" : "F";
    default: return value.toDecimal().toString(column.field.type.decimals).toLatin1().rightJustified(column.width);
    }
}

QByteArray headerFor(const std::vector<Column>& columns, int rowCount, int rowSize)
{
    QByteArray header(blockSize, '\0');
    for (const Column& column : columns) {
        QByteArray block = column.field.nameText().toUpper().toLatin1().left(longestName).leftJustified(blockSize, 0);
        block[letterAt] = column.letter;
        block[widthAt] = static_cast<char>(column.width);
        block[decimalsAt] = static_cast<char>(column.field.type.decimals);
        header += block;
    }
    header += endOfFields;

    const QDate today = clock::today();
    header[0] = withoutMemos;
    header[changeDateAt] = static_cast<char>(today.year() - 1900);
    header[changeDateAt + 1] = static_cast<char>(today.month());
    header[changeDateAt + 2] = static_cast<char>(today.day());
    header[codePageAt] = big5CodePage;
    qToLittleEndian<quint32>(rowCount, header.data() + rowCountAt);
    qToLittleEndian(static_cast<quint16>(header.size()), header.data() + headerSizeAt);
    qToLittleEndian(static_cast<quint16>(rowSize), header.data() + rowSizeAt);
    return header;
}

/// The byte locked while a row is added, so that two workstations, or the dial host, never count the same place. It
/// lies far beyond any row, so readers, which take no lock, are never held up.
constexpr qint64 appendLockAt = 0x7FFFFFFE;

/// Held for one append. On Windows and Linux the lock belongs to the open file, not to the process, so two opens in
/// one program exclude each other as two workstations do; it dies with the file.
class AppendLock {
public:
    /// Throws Error when another program still holds it after a few seconds.
    AppendLock(QFile& file, const QString& path) : file_(file)
    {
        using namespace std::chrono_literals;
        constexpr auto patience = 5s;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!tryLock()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw Error("其他程式正在寫入 " + QDir::toNativeSeparators(path) + ",請稍後再試");
            QThread::msleep(5);
        }
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;
    ~AppendLock() { unlock(); }

private:
#ifdef Q_OS_WIN
    HANDLE handle() const
    {
        return reinterpret_cast<HANDLE>(_get_osfhandle(file_.handle()));
    }

    static OVERLAPPED place()
    {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(appendLockAt);
        return at;
    }

    bool tryLock()
    {
        OVERLAPPED at = place();
        return LockFileEx(handle(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
    }

    void unlock()
    {
        OVERLAPPED at = place();
        UnlockFileEx(handle(), 0, 1, 0, &at);
    }
#else
    bool tryLock()
    {
        return lockAs(F_WRLCK);
    }
    void unlock()
    {
        lockAs(F_UNLCK);
    }

    bool lockAs(short kind)
    {
        struct flock region {};
        region.l_type = kind;
        region.l_whence = SEEK_SET;
        region.l_start = appendLockAt;
        region.l_len = 1;
#ifdef F_OFD_SETLK
        return fcntl(file_.handle(), F_OFD_SETLK, &region) == 0;
#else
        return fcntl(file_.handle(), F_SETLK, &region) == 0;
#endif
    }
#endif

    QFile& file_;
};

/// What the first bytes of a file say of its rows.
struct Layout {
    qint64 rowCount;
    qint64 headerSize;
    int rowSize;
    std::vector<Column> columns;
};

/// `file` holds at least the header, unless the file is shorter.
Layout layoutOf(QByteArrayView file, qint64 fileSize, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray header =
        file.first(std::min<qsizetype>(blockSize, file.size())).toByteArray().leftJustified(blockSize, 0);
    const qint64 rowCount = qFromLittleEndian<quint32>(header.data() + rowCountAt);
    const qint64 headerSize = qFromLittleEndian<quint16>(header.data() + headerSizeAt);
    const int rowSize = qFromLittleEndian<quint16>(header.data() + rowSizeAt);
    const auto columns = columnsIn(file.first(std::min<qint64>(headerSize, file.size())), rowSize);
    if (!columns || headerSize > file.size())
        throw Error(shown + " 不是 DBF 資料檔");
    if (const qint64 present = (fileSize - headerSize) / rowSize; present < rowCount)
        throw Error(QString("%1 的第 %2 列不完整").arg(shown).arg(present + 1));
    return {rowCount, headerSize, rowSize, *columns};
}

/// Read to its end, however far that has moved since it was opened: the count at its head may already tell of a row
/// that another program has added meanwhile, and that row is then there too, since it is written before the count.
QByteArray wholeOf(const QString& path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        for (QByteArray chunk; !(chunk = file.read(1 << 16)).isEmpty();)
            content += chunk;
    }
    if (file.error() != QFile::NoError)
        throw Error(QString("無法讀取檔案 %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()));
    return content;
}

} // namespace

Records readDbf(const QString& path)
{
    const QByteArray content = wholeOf(path);
    const QByteArrayView file = content;
    const auto [rowCount, headerSize, rowSize, columns] = layoutOf(file, file.size(), path);

    std::vector<Field> fields;
    for (const Column& column : columns)
        fields.push_back(column.field);
    Records rows{Shape(fields)};
    for (qint64 index = 0; index < rowCount; ++index) {
        const QByteArrayView bytes = file.sliced(headerSize + index * rowSize, rowSize);
        if (bytes[0] == deletedMark)
            continue;
        Record& row = rows.append();
        for (const Column& column : columns)
            row.set(column.field, valueIn(bytes, column));
    }
    return rows;
}

void writeDbf(const QString& path, const Records& rows)
{
    std::vector<Column> columns;
    int rowSize = 1;
    for (const Field& field : rows.shape().fields()) {
        const Column& column = columns.emplace_back(columnFor(field, rowSize));
        if (column.width < 1 || column.width > 254)
            throw Error(QString("欄位 %1 無法寫入 %2").arg(field.nameText(), QDir::toNativeSeparators(path)));
        rowSize += column.width;
    }

    QByteArray file = headerFor(columns, rows.size(), rowSize);
    for (const Record& row : rows) {
        file += ' ';
        for (const Column& column : columns)
            file += bytesOf(row.value(column.field), column);
    }
    writeFile(path, file + endOfFile);
}

void appendDbf(const QString& path, const Record& row)
{
    QFile file(path);
    // Unbuffered, so that the count is read after the lock is held and the row is in the file before it is let go.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Error("無法開啟 " + QDir::toNativeSeparators(path));
    const AppendLock lock(file, path);
    const QByteArray header = file.read(std::numeric_limits<quint16>::max());
    const auto [rowCount, headerSize, rowSize, columns] = layoutOf(header, file.size(), path);

    QByteArray bytes(rowSize, ' ');
    for (const Column& column : columns) {
        if (row.has(column.field))
            bytes.replace(column.offset, column.width, bytesOf(row.value(column.field), column).left(column.width));
    }
    QByteArray count(4, 0);
    qToLittleEndian<quint32>(rowCount + 1, count.data());
    if (!file.seek(headerSize + rowCount * rowSize) || file.write(bytes + endOfFile) != rowSize + 1 ||
        !file.seek(rowCountAt) || file.write(count) != count.size())
        throw Error("無法寫入 " + QDir::toNativeSeparators(path));
}

} // namespace zf
