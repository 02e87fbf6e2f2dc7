/*
 * Empties an overfull operation log into a Big5 CSV file. It first counts the rows, then waits
 * until the log's file is free or the user puts it off, and does the rest in one transaction.
 */
#include "shell/start_up/log_archive.h"

#include "core/big5.h"
#include "core/clock.h"
#include "core/files.h"
#include "data/csv.h"
#include "platform/paths.h"
#include "services/installation.h"
#include "services/messages.h"

namespace zf {
namespace {

constexpr int mostRows = 10'000;

/// Without the remark, which may run over many lines.
QString asCsv(const Records& rows)
{
    // Used for the headings and for the rows, so that both skip the same field and their columns
    // agree.
    const auto line = [](const auto& cellOf) {
        QStringList cells;
        for (const Field& field : sysapplog::table.fields) {
            if (!field.is(sysapplog::rem))
                cells << cellOf(field);
        }
        return cells.join(u',') + "\r\n";
    };
    QString csv = line([](const Field& field) { return field.nameText(); });
    for (const Record& row : rows)
        csv += line([&](const Field& field) { return csvText(row.value(field).toText()); });
    return csv;
}

bool isFree()
{
    constexpr int patienceMs = 1000;
    // The lock object is gone when this returns, so it only tests whether the file is free and
    // doesn't reserve it.
    return FileLock(OperationLog::path()).tryExclusive(patienceMs);
}

} // namespace

void archiveFullLog()
{
    if (!settings().on(param::operationLog))
        return;
    Database& log = installation().log.database();
    const auto isFull = [&log] { return log.count(sysapplog::table) > mostRows; };
    if (!isFull())
        return;

    msgbox("C封存異動記錄檔中,請稍後.........");
    while (!isFree()) {
        // Yes leaves the log for another time; no tries again, for up to a second each round.
        if (confirm("Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"))
            return;
    }
    log.transaction([&] {
        // Another workstation may have been quicker, and its archive has the same name.
        if (!isFull())
            return;
        const QString name = "upd/applog" + workingDate().toString("yyyyMMdd_") + clock::now().toString("HH") + ".csv";
        // Written before the rows are removed, so a failed write leaves the log untouched.
        writeFile(resolvePath(name), big5::encode(asCsv(log.select(sysapplog::table))));
        log.remove(sysapplog::table, Sql());
    });
    clearNotice();
}

} // namespace zf
