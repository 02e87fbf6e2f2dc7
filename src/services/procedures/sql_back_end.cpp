/*
 * Holds the numbered SQL connections and the named results of a run, and does all work on them
 * through waitBeside, so that a silent server turns into an Error after a deadline. Statements go
 * to the connection whose number is in current, while transaction calls name theirs. Failures
 * surface in three ways: run throws, runAndTell shows a message and returns false, and the
 * look-ups, commits and mode changes try again up to a limit taken from the settings. Names that
 * become part of a statement pass through checkedSqlName; values are bound.
 */
#include "services/procedures/sql_back_end.h"

#include "core/big5.h"
#include "core/error.h"
#include "platform/workstation.h"
#include "services/messages.h"
#include "services/reports/stop_key.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zf {
namespace {

const Value oneBlank = " ";

/// The server is reached beside the window whose program asks; one that is silent for this long has failed.
const Beside sqlServer{.deadline = std::chrono::seconds(30), .late = "SQL 伺服器沒有回應"};

enum Failure { NoFailure, ColumnMissing, NoRows, StatementFailed };

// Case and outer blanks do not count, so " Stock" and "stock" are one cursor. A result without a
// name can be read back as "sqlresult".
QString cursorKey(const QString& name)
{
    return isBlank(name) ? "sqlresult" : name.trimmed().toLower();
}

// Only question marks stand for the key values, which tryLookUp binds in the order of the keys;
// two keys give "a = ? AND b = ?". A bad name throws here, before the first try, so it is not
// retried.
QString statementOf(const SqlLookUp& request)
{
    QStringList columns;
    for (const QString& column : request.columns.split(u','))
        columns << (column.trimmed() == "*" ? "*" : checkedSqlName(column));
    QStringList conditions;
    for (const auto& [column, value] : request.keys)
        conditions << checkedSqlName(column) + " = ?";
    return QString("SELECT %1 FROM %2 WHERE %3")
        .arg(columns.join(u','), checkedSqlName(request.table), conditions.join(" AND "));
}

QString failureNotice(const SqlLookUp& request, int failure)
{
    // Details are shown for a single key only; with several, the failure's number is all. The code
    // below needs at least one key.
    if (request.keys.size() > 1)
        return bilingual("遠端存取中.........#", "Remote Access.........#") + QString::number(failure);
    const auto& [column, value] = request.keys.front();
    QStringList details{request.columns, request.table, column, value.toText(), request.wanted};
    for (QString& detail : details)
        detail = detail.trimmed();
    return bilingual("遠端存取中.#", failure == ColumnMissing ? "Remote Access#" : "Remote Access.#") +
           QString::number(failure) + details.join(u'#');
}

bool withRetries(const std::function<void()>& step, const QString& notice, const QString& failure)
{
    // The first run counts as an attempt: with a limit of 3 the step runs three times, and the
    // notices between them show 2 and 3. A limit of zero or less still gives one run.
    const qint64 attempts = settings().number(param::remoteTransactionTries).orElse(20).toInteger();
    for (int attempt = 1;;) {
        try {
            step();
            return true;
        } catch (const Error&) {
            if (++attempt > attempts)
                break;
            msgbox("C" + notice + QString("%1").arg(attempt, 5));
        }
    }
    msgbox(failure);
    return false;
}

} // namespace

int SqlBackEnd::connect(const SqlLogin& login)
{
    // Braces let a value contain a semicolon without ending it, and a closing brace inside is
    // doubled: "a}b;c" becomes "{a}}b;c}".
    const auto braced = [](const QString& value) { return u'{' + value.trimmed().replace(u'}', "}}") + u'}'; };
    return connect(QString("DRIVER={SQL SERVER};SERVER=%1;UID=%2;PWD=%3;DATABASE=%4")
                       .arg(braced(login.server), braced(login.user), braced(login.password), braced(login.database)));
}

int SqlBackEnd::connect(const QString& connectionString)
{
    try {
        std::shared_ptr<SqlConnection> opened =
            waitBeside(sqlServer, [connectionString]() -> std::shared_ptr<SqlConnection> {
                return odbc().connect(connectionString);
            });
        // Connections are dropped only all together, so the count plus one is a free number, and
        // numbering restarts at 1 after closeAll. The new connection does not become current by
        // itself.
        const int handle = static_cast<int>(connections_.size()) + 1;
        connections_[handle] = std::move(opened);
        return handle;
    } catch (const Error&) {
        return -1;
    }
}

void SqlBackEnd::closeAll()
{
    connections_.clear();
    cursors_.clear();
    current = 0;
}

std::shared_ptr<SqlConnection> SqlBackEnd::connection(int handle) const
{
    const auto found = connections_.find(handle);
    if (found == connections_.end())
        throw Error("尚未連結 SQL 伺服器");
    return found->second;
}

std::optional<Records> SqlBackEnd::run(const QString& statement, const std::vector<Value>& values)
{
    // A call that is given up keeps its connection until it ends.
    return waitBeside(sqlServer, [connection = connection(current), statement, values] {
        return connection->run(statement, values);
    });
}

bool SqlBackEnd::runAndTell(const QString& statement, const std::vector<Value>& values, const QString& cursor)
{
    try {
        // A statement that yields no rows at all, such as an update, leaves an earlier result
        // under this name in place.
        if (auto rows = run(statement, values))
            cursors_[cursorKey(cursor)] = *std::move(rows);
        return true;
    } catch (const Error&) {
        // Without this, rows of an earlier statement could be taken for the result of the one that
        // failed.
        cursors_.erase(cursorKey(cursor));
        msgbox(bilingual("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter the"));
        return false;
    }
}

const Records* SqlBackEnd::cursor(const QString& name) const
{
    const auto found = cursors_.find(cursorKey(name));
    return found == cursors_.end() ? nullptr : &found->second;
}

std::pair<int, Value> SqlBackEnd::tryLookUp(const QString& statement, const SqlLookUp& request)
{
    std::vector<Value> values;
    for (const auto& [column, value] : request.keys)
        values.push_back(value);
    std::optional<Records> rows;
    try {
        rows = run(statement, values);
    } catch (const Error&) {
        return {StatementFailed, {}};
    }
    if (!rows)
        return {NoRows, {}};

    const int column = rows->shape().indexOf(request.wanted.trimmed().toLower());
    // A missing column counts as a failure only when there are rows; with an empty result the
    // answer is one blank, without further tries.
    if (column < 0)
        return {rows->empty() ? NoFailure : ColumnMissing, oneBlank};
    // With no row found, the column is read from an empty record of the same shape. Empty text
    // then becomes one blank, while values of other kinds are returned as they are.
    const Value found = (rows->empty() ? Record(rows->shape()) : (*rows)[0]).at(column);
    return {NoFailure, found.kind() == Value::Kind::Text && found.isEmpty() ? oneBlank : found};
}

Value SqlBackEnd::lookUp(const SqlLookUp& request)
{
    const QString statement = statementOf(request);
    const qint64 limit = settings().number(param::retries).toInteger();
    // A limit of zero or less means no limit, so the loop then ends only by success, the Tab key
    // or the lack of a current connection.
    for (qint64 tries = 0; limit <= 0 || tries < limit; ++tries) {
        const auto [failure, value] = tryLookUp(statement, request);
        if (failure == NoFailure)
            return value;
        msgbox("C" + failureNotice(request, failure));
        // Without any connection no later try could do better.
        if (!connections_.contains(current) || StopKey(Qt::Key_Tab).pressed())
            break;
    }
    return oneBlank;
}

bool SqlBackEnd::setManualTransactions(int handle, bool manual)
{
    // The handle is looked up inside the step, so an unknown number is an Error like any other: it
    // uses up the attempts and ends in the failure message.
    const auto set = [&] {
        waitBeside(sqlServer, [connection = connection(handle), manual] { connection->setManualTransactions(manual); });
    };
    return withRetries(set,
                       bilingual("通道品質不良,請檢查通道<trans error>.....#",
                                 "Connection quality is poor, check the connection<trans error>.....#"),
                       bilingual("W通道連結不成功(Set Trans. Error),請重存",
                                 "WConnection is not successful(Set Trans. Error),please re-save"));
}

bool SqlBackEnd::commit(int handle)
{
    const auto commit = [&] { waitBeside(sqlServer, [connection = connection(handle)] { connection->commit(); }); };
    return withRetries(commit,
                       bilingual("通道品質不良,請檢查通道<commimt error>...#",
                                 "Connection quality is poor, check the connection<commimt error>...#"),
                       bilingual("W存檔通道連結不成功(Set Commit. Error),請重存",
                                 "WSave connection is not successful(Set Commit. Error),請重存"));
}

SqlBackEnd& sqlBackEnd()
{
    // The post routine runs while the application object is being destroyed, which comes before
    // this static object's own end; closing the connections there leaves nothing for the later
    // destructor to close.
    static SqlBackEnd backEnd = [] {
        // While Qt's drivers are still loaded.
        qAddPostRoutine([] { sqlBackEnd().closeAll(); });
        return SqlBackEnd();
    }();
    return backEnd;
}

QString checkedSqlName(const QString& name)
{
    // Letters of any script, digits and underscores may form a name, but no part may begin with a
    // digit: "dbo.sysinit" passes, "1a", "a b" and "a..b" do not.
    static const QRegularExpression identifier(R"(^[\p{L}_][\p{L}\d_]*(\.[\p{L}_][\p{L}\d_]*)*\z)");
    if (!identifier.match(name.trimmed()).hasMatch())
        throw Error("資料表或欄位名稱不正確: " + name);
    return name.trimmed();
}

QStringList visibleSqlServers()
{
    msgbox("C 尋找可用的 SQL 伺服器 ... 請稍待");
    const QString named = qEnvironmentVariable("COMPUTERNAME").trimmed();
    QStringList servers;
    // Both drivers are asked in turn. One that fails leaves its offer empty, and the list is built
    // from the other.
    for (const QString driver : {"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"}) {
        QString offered;
        try {
            offered = waitBeside(sqlServer, [driver] { return odbc().browse(driver); });
        } catch (const Error&) { // as when the driver offers none
        }
        // The choices are what stands between the first opening brace and the next closing one:
        // from "Server={(local),ALPHA,alpha};UID" come "(local)", "ALPHA" and "alpha". The first
        // is replaced by this computer's name, and the last is dropped because case does not
        // count.
        for (const QString& choice : offered.section(u'{', 1).section(u'}', 0, 0).split(u',')) {
            QString server = choice.trimmed();
            if (server.toLower() == "(local)")
                server = named.isEmpty() ? computerName() : named;
            if (!server.isEmpty() && !servers.contains(server, Qt::CaseInsensitive))
                servers << server;
        }
    }
    std::ranges::sort(servers, big5::Less());
    clearNotice();
    return servers;
}

} // namespace zf
