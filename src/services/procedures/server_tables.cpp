/*
 * Keeps parameter strings and operation log entries in tables on a SQL server, sending each
 * statement through the back end's current connection. Saving and loading share one query, which
 * leaves the program's row under the cursor "sysinit": saving looks at it to choose between insert
 * and update, loading copies its columns into the settings. Column and table names are matched or
 * checked before they go into a statement's text, while values are bound to its question marks.
 */
#include "services/procedures/server_tables.h"

#include "core/big5.h"
#include "services/messages.h"
#include "services/procedures/sql_back_end.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

constexpr int stringLength = 500;

/// The server has a column for `_xsysmark1`, a string in which this program keeps nothing.
constexpr auto spareColumn = "sysmark1";
// A load fills this and a save of that column sends it back, so the server's text is kept even
// though no setting uses it. It is empty until a load has succeeded.
QString spareString;

QString columnOf(char string)
{
    return Settings::stringName(string).remove("_x");
}

std::optional<QString> stringIn(const QString& column)
{
    if (column == spareColumn)
        return spareString;
    for (const char string : Settings::strings) {
        if (columnOf(string) == column)
            return settings().read(string, 1, stringLength);
    }
    return std::nullopt;
}

/// Null when they cannot be read.
const Records* rowsOfProgram(const QString& program)
{
    const bool read = sqlBackEnd().runAndTell("SELECT * FROM sysinit WHERE prgname = ?", {program}, "sysinit");
    return read ? sqlBackEnd().cursor("sysinit") : nullptr;
}

} // namespace

int saveServerParameters(const QString& program, const QString& column)
{
    const QString name = column.trimmed().toLower();
    const auto text = stringIn(name);
    if (!text)
        return -4;
    const Records* rows = rowsOfProgram(program);
    if (!rows)
        return -1;

    const bool isNew = rows->empty();
    // Both forms take the text first and the program second, so one list of values serves either.
    // The column name can go into the text because stringIn has matched it to a known column.
    const QString statement =
        isNew ? "INSERT INTO sysinit (%1, prgname) VALUES (?, ?)" : "UPDATE sysinit SET %1 = ? WHERE prgname = ?";
    if (sqlBackEnd().runAndTell(statement.arg(name), {big5::padRight(*text, stringLength), program}))
        return 1;
    return isNew ? -3 : -2;
}

int loadServerParameters(const QString& program)
{
    const Records* rows = rowsOfProgram(program);
    if (!rows)
        return -1;
    if (rows->empty())
        return -2;

    const Record& row = (*rows)[0];
    // The strings are gathered in a copy that replaces the settings only at the end, so an error
    // on the way leaves those in use unchanged.
    Settings loaded = settings();
    for (const char string : Settings::strings) {
        // A string that was never saved there must not blank every setting here.
        if (const QString text = row.value(columnOf(string)).toText(); !isBlank(text))
            loaded.write(string, 1, stringLength, text);
    }
    spareString = row.value(QString(spareColumn)).toText();
    settings() = loaded;
    return 1;
}

void logOnServer(const LogEntry& entry, const QString& suffix)
{
    if (!settings().on(param::operationLog))
        return;
    // A blank suffix falls back on the setting, and a blank setting on plain sysapplog: "a1 "
    // gives sysapplog_a1. A suffix such as "a-b" makes checkedSqlName throw before anything is
    // sent.
    const QString ending = (isBlank(suffix) ? settings().text(setting::serverLogSuffix) : suffix).trimmed();
    const QString name = checkedSqlName(ending.isEmpty() ? "sysapplog" : "sysapplog_" + ending);

    using namespace sysapplog;
    const Record row = OperationLog::rowOf(entry);
    const QString note = workingDate().toString("yyyyMMdd/") + entry.note + session().runId + u'\r' + entry.remark;
    const QString statement = "INSERT INTO %1 (datadate, sysname, tradeno, starttime, cmdname, hostid, osuser, dbuser, "
                              "okmark, transnote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (!sqlBackEnd().runAndTell(statement.arg(name),
                                 {row[datadate].toString("yyyyMMdd"), row[sysname], row[tradeno], row[starttime],
                                  row[cmdname], row[hostid], row[osuser], row[dbuser], row[okmark], note}))
        msgbox(bilingual("WLOG通道無法建立", "WLog connection can not be established"));
}

} // namespace zf
