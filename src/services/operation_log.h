#pragma once

#include "data/database.h"
#include "schema/declare.h"

namespace zf {

// clang-format off
ZF_TABLE(sysapplog,
    (datadate, date) (sysname, text(20)) (tradeno, text(20)) (starttime, text(15)) (cmdname, text(15))
    (hostid, text(20)) (osuser, text(20)) (dbuser, text(20)) (okmark, text(150)) (rem, memo) (transnote, text(20)))
// clang-format on

struct LogEntry {
    /// The window's caption.
    QString window;
    /// The document number, or a status text.
    QString number;
    /// A toolbar button's name is stored as its word; anything else as it is.
    QString command;
    QString mark;
    QString note;
    QString remark;
};

/// Who did what and when. It has a file and a connection of its own, so its rows survive a save that is rolled back.
class OperationLog {
public:
    static QString path();
    static bool exists();

    /// Makes the table, or brings it to the present structure.
    void create();
    /// For the archive and for tests. Creates the table when it is missing.
    Database& database();

    /// The row that an entry makes.
    static Record rowOf(const LogEntry& entry);
    /// Writes nothing while the log is off. A log that cannot be written gives a notice and stops no work.
    void write(const LogEntry& entry);

private:
    std::unique_ptr<Database> database_;
};

void logOperation(const LogEntry& entry);

} // namespace zf
