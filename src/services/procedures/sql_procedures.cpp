/*
 * Makes the SQL back end callable from programs by registering procedures that unpack numbered
 * arguments and turn results into the values programs expect. A program opens a connection with
 * getcnt, selects it through _xconnectionid, and then runs statements or look-ups on it; sqlrun
 * leaves its rows under a cursor name, from which sqlrowcount and sqlvalue read. Success mostly
 * comes back as a number or a logical value, but reading a cursor that does not exist throws an
 * Error.
 */
#include "services/procedures/server_tables.h"
#include "services/procedures/sql_back_end.h"
#include "services/procedures/tool_procedures.h"
#include "services/session.h"

namespace zf {
namespace {

/// The arguments are the key values, the table, the key columns, the select list and the column wanted.
Procedure lookUpBy(int keyCount)
{
    // With two keys, arguments 0 and 1 are the values, 2 the table, 3 and 4 the key columns, 5 the
    // select list and 6 the wanted column. A null first key gives one blank without asking the
    // server.
    return [keyCount](const Arguments& arguments) -> Value {
        if (arguments.caller && arguments.caller->isNull(0))
            return " ";
        SqlLookUp request{.table = arguments.text(keyCount),
                          .columns = arguments.text(2 * keyCount + 1),
                          .wanted = arguments.text(2 * keyCount + 2)};
        for (int key = 0; key < keyCount; ++key)
            request.keys.emplace_back(arguments.text(keyCount + 1 + key), arguments[key]);
        return sqlBackEnd().lookUp(request);
    };
}

/// Whatever follows the cursor's name is bound to the statement's question marks.
Value runStatement(const Arguments& arguments)
{
    // A logical value in second place means that no name was given, and the rows then go to the
    // unnamed cursor.
    const bool named = arguments[1].kind() != Value::Kind::Logical;
    // The minimum keeps the start of the range within a list of fewer than two arguments.
    const std::vector<Value> values(arguments.begin() + std::min<size_t>(2, arguments.size()), arguments.end());
    return sqlBackEnd().runAndTell(arguments.text(0), values, named ? arguments.text(1) : QString());
}

const Records& cursorNamed(const QString& name)
{
    const Records* rows = sqlBackEnd().cursor(name);
    return rows ? *rows : throw Error("找不到查詢結果 " + name);
}

Value cursorValue(const Arguments& arguments)
{
    const Records& rows = cursorNamed(arguments.text(0));
    // Programs count rows from 1. A row outside the result, 0 included, is read from an empty
    // record of the same shape instead of failing.
    const int row = arguments.integer(1) - 1;
    return (row >= 0 && row < rows.size() ? rows[row] : Record(rows.shape())).value(arguments.text(2).toLower());
}

} // namespace

void registerSqlProcedures()
{
    constexpr int manualMode = 2;

    sharedLibrary().expose("_xconnectionid", sqlBackEnd().current);
    registerProcedure("getcnt", [](const Arguments& a) {
        return sqlBackEnd().connect(SqlLogin{a.text(0), a.text(1), session().user, session().password});
    });
    registerProcedure("getsqlname", lookUpBy(1));
    registerProcedure("get2sqlname", lookUpBy(2));
    registerProcedure("get3sqlname", lookUpBy(3));
    registerProcedure("sqlrun", runStatement);
    // Programs have no work areas, so these two read what sqlrun() has left: (cursor) and (cursor, row, column).
    registerProcedure("sqlrowcount", [](const Arguments& a) { return cursorNamed(a.text(0)).size(); });
    registerProcedure("sqlvalue", cursorValue);
    // Mode 2 turns manual transactions on and any other number turns them off. The connection is
    // the one numbered in the first argument, whichever is current.
    registerProcedure("sqlsettrans", [](const Arguments& a) {
        return sqlBackEnd().setManualTransactions(a.integer(0), a.integer(1) == manualMode) ? 1 : -1;
    });
    registerProcedure("sqlsetcomi", [](const Arguments& a) { return sqlBackEnd().commit(a.integer(0)) ? 1 : -1; });
    registerProcedure("GetSQLServersList", [](const Arguments& a) {
        const QStringList servers = visibleSqlServers();
        // When no server is found the array still gets one element, an empty string.
        a.caller->setArray(0, servers.isEmpty() ? QStringList{""} : servers);
        return true;
    });
    registerProcedure("savesqlmark", [](const Arguments& a) { return saveServerParameters(a.text(0), a.text(1)); });
    registerProcedure("getsqlmark", [](const Arguments& a) { return loadServerParameters(a.text(0)); });
}

} // namespace zf
