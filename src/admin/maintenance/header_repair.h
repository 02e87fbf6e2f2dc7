#pragma once

#include <QString>

namespace zf {

// Repairs of dBase table and memo files, byte by byte. Paths are real ones. The results are those that programs get.
// Each touches only a file inside the installation whose header is that of the kind of file it mends: a repair run on
// the settings or on a database's journal would spoil it.

namespace repair {

inline constexpr int nothingToDo = 0;
inline constexpr int noFile = -1;
inline constexpr int cannotOpen = -2;
inline constexpr int tooShort = -11;
inline constexpr int unknownType = -12;
inline constexpr int unsoundHeader = -13;
inline constexpr int outsideInstallation = -14;

} // namespace repair

/// `UFIXDBF`: sets the record count by the file's size. The type byte when it was wrong, else one of `repair`.
int repairRecordCount(const QString& path);
/// `UFIXFPT`: sets the next free block by the file's size. 0, or one of `repair`.
int repairMemoPointer(const QString& path);

struct TableRepair {
    /// First copies the file, with ".FIX" for its last four characters.
    bool keepCopy = false;
    bool tellUser = false;
};

/// `FixTable`: mends the type byte and the record count of a file whose field descriptors make a table, whatever its
/// type byte says. The number of repairs, or one of `repair`.
int repairTable(const QString& path, TableRepair options = {});

enum class ByteOrder { LowFirst, HighFirst };

quint64 numberFrom(QByteArrayView bytes, ByteOrder order);
QByteArray bytesOf(quint64 number, int count, ByteOrder order);

} // namespace zf
