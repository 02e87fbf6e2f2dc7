/*
 * Turns a log entry into a row of the log table and inserts it through a connection of the log's
 * own, which is opened on first use. An entry comes in through logOperation, write() asks whether
 * the log is on, rowOf() adds the time, the machine and the users, and database() opens or remakes
 * the file. A failed write drops the connection, so that the next entry starts with a new one.
 */
#include "services/operation_log.h"

#include "core/clock.h"
#include "data/structure.h"
#include "platform/paths.h"
#include "platform/workstation.h"
#include "services/installation.h"
#include "services/messages.h"

#include <QDir>

namespace zf {
namespace {

// Spaces and case are ignored in the comparison, so " prnbtn " gives the word for printing. A
// command that matches no button is returned untouched, spaces included.
QString wordFor(const QString& command)
{
    static constexpr std::tuple<const char*, const char*, const char*> words[] = {
        {"NEWBTN", "新增", "New"},    {"SEABTN", "查詢", "Inquiry"},     {"EDITBTN", "修改", "Modify"},
        {"DELBTN", "刪除", "Delete"}, {"SAVEBTN", "存檔", "Save"},       {"ABORTBTN", "放棄", "Abort"},
        {"PRNBTN", "列印", "Print"},  {"SHOWBTN", "調整", "Adjustment"},
    };
    for (const auto& [button, chinese, english] : words) {
        if (command.trimmed().toUpper() == button)
            return bilingual(chinese, english);
    }
    return command;
}

} // namespace

QString OperationLog::path()
{
    return QDir(workingFolder()).filePath("sysapplog.db");
}

bool OperationLog::exists()
{
    return QFile::exists(path());
}

void OperationLog::create()
{
    // The old connection is let go before the same file is opened again. The new one is kept only
    // after the structure is in place, so a failure on the way leaves none and the next call tries
    // again.
    database_.reset();
    const Schema schema{"log", {{&sysapplog::table}}};
    auto database = std::make_unique<Database>(path(), schema.nameText(), Database::Open::Create);
    if (!hasStructure(*database, schema))
        buildStructure(*database, schema);
    database_ = std::move(database);
}

Database& OperationLog::database()
{
    // The file is looked for on each call, so that one removed while the program runs is made
    // again.
    if (!database_ || !exists())
        create();
    return *database_;
}

Record OperationLog::rowOf(const LogEntry& entry)
{
    using namespace sysapplog;
    // The row carries two dates: `datadate` is the clock's day, while `transnote` begins with the
    // working date, followed by the note and the run id.
    return Record(table)
        .set(datadate, clock::today())
        .set(sysname, entry.window)
        .set(tradeno, entry.number)
        .set(starttime, clock::now().toString("HH:mm:ss"))
        .set(cmdname, wordFor(entry.command))
        .set(hostid, computerName())
        .set(osuser, systemUserName())
        .set(dbuser, session().user)
        .set(okmark, entry.mark)
        .set(rem, entry.remark)
        .set(transnote, workingDate().toString("yyyyMMdd/") + entry.note + session().runId);
}

void OperationLog::write(const LogEntry& entry)
{
    if (!settings().on(param::operationLog))
        return;
    try {
        database().insert(sysapplog::table, rowOf(entry));
    } catch (const Error& error) {
        database_.reset();
        msgbox("C" + bilingual("操作記錄無法寫入: ", "The operation log cannot be written: ") + error.message());
    }
}

void logOperation(const LogEntry& entry)
{
    installation().log.write(entry);
}

} // namespace zf
