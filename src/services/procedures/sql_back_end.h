#pragma once

#include "platform/odbc.h"

namespace zf {

struct SqlLogin {
    QString server;
    QString database;
    QString user;
    QString password;
};

struct SqlLookUp {
    QString table;
    /// Each column with the value that it must have.
    std::vector<std::pair<QString, Value>> keys;
    /// Names joined by commas.
    QString columns;
    QString wanted;
};

/// This run's connections to SQL servers, known to programs by positive numbers. The firm's own data is never there.
/// Each call to a server waits beside the window whose program makes it.
class SqlBackEnd {
public:
    /// `getcnt`. Negative when no connection could be made.
    int connect(const SqlLogin& login);
    int connect(const QString& connectionString);
    void closeAll();

    /// On the current connection. Throws Error.
    std::optional<Records> run(const QString& statement, const std::vector<Value>& values = {});
    /// `sqlrun`: the same, but a failure is told. Rows are kept under the cursor's name.
    bool runAndTell(const QString& statement, const std::vector<Value>& values = {}, const QString& cursor = {});
    /// Null when no statement has left rows under that name.
    const Records* cursor(const QString& name) const;

    /// `getsqlname` and its siblings. Tries again until the parameters' limit or the Tab key, and then gives one blank.
    /// Throws Error when a name is not a plain identifier.
    Value lookUp(const SqlLookUp& request);

    // `sqlsettrans` and `sqlsetcomi`: false, after a message, when every attempt has failed.
    bool setManualTransactions(int handle, bool manual);
    bool commit(int handle);

    /// `_xconnectionid`
    int current = 0;

private:
    std::shared_ptr<SqlConnection> connection(int handle) const;
    /// The number of what went wrong, or 0 with the result.
    std::pair<int, Value> tryLookUp(const QString& statement, const SqlLookUp& request);

    std::map<int, std::shared_ptr<SqlConnection>> connections_;
    std::map<QString, Records> cursors_;
};

SqlBackEnd& sqlBackEnd();

/// The name, trimmed, for the text of a statement. Throws Error unless it is a plain, perhaps dotted, identifier.
QString checkedSqlName(const QString& name);

/// `GetSQLServersList`: sorted, each once.
QStringList visibleSqlServers();

} // namespace zf
