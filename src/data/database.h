#pragma once

#include "core/error.h"
#include "data/record.h"
#include "data/sql.h"

#include <functional>
#include <memory>

namespace zf {

/// The table engine refused something: a full disk, a damaged file, a repeated unique key.
class DatabaseError : public Error {
public:
    using Error::Error;
};

/// The row to be written was deleted, or changed, by another workstation; or another workstation's save and this
/// transaction each waited for the other's lock, and this one gave way.
class ConflictError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// Whether a write goes over what another workstation has stored in the same fields since they were read.
enum class Conflicts { Overwrite, Refuse };

/// One connection, to one file or to several that commit together.
///
/// No call leaves a statement open, since a half-read one would block every other workstation's commit. A lock held
/// elsewhere is waited for without limit, unless the wait could never end: a transaction that has read a file and then
/// writes to it while another workstation holds that file's write lock is rolled back and throws ConflictError.
class Database {
public:
    enum class Open { Existing, Create };

    /// `name` is what SQL and the schema call the file.
    Database(const QString& path, const QString& name, Open open = Open::Existing);
    ~Database();

    void attach(const QString& path, const QString& name, Open open = Open::Existing);
    /// The names of the files, the first one first.
    QStringList names() const;

    // Any SQL.

    /// Returns the number of rows changed.
    int execute(const Sql& sql);
    Records query(const Sql& sql);
    /// Row by row, for results too long to hold. `visit` must not show a message or wait for the user.
    void forEach(const Sql& sql, const std::function<void(const Record&)>& visit);
    class Row;
    /// Row by row without making a Record of each, for readings so long that that would be most of their cost.
    void forEachRow(const Sql& sql, const std::function<void(const Row&)>& visit);
    /// An empty row of the same fields when there is none.
    Record queryOne(const Sql& sql);
    /// The first column of the first row, which needs no note of its kind; empty when there is none.
    Value scalar(const Sql& sql, Value::Kind kind);
    Decimal decimal(const Sql& sql) { return scalar(sql, Value::Kind::Decimal).toDecimal(); }
    qint64 integer(const Sql& sql) { return scalar(sql, Value::Kind::Integer).toInteger(); }

    // One table. Without an order, rows come as stored.

    Records select(const Table& table, const Sql& condition = {}, const Sql& order = {});
    /// When there is none, an empty row that is not stored.
    Record first(const Table& table, const Sql& condition = {}, const Sql& order = {});
    /// The first row of the key's table with that key: `find(goods::goodno, code)`.
    Record find(const Field& key, const Value& value);
    bool exists(const Table& table, const Sql& condition = {});
    bool exists(const Field& key, const Value& value);
    int count(const Table& table, const Sql& condition = {});
    /// Over the field's table; empty when that has no rows.
    Value smallest(const Field& field);
    Value largest(const Field& field);

    /// Takes the fields by name. Returns the new row's id.
    qint64 insert(const Table& table, const Record& row);
    using Assignments = std::vector<std::pair<Field, Value>>;
    qint64 insert(const Table& table, const Assignments& values);
    /// Writes the fields in which `changed` differs from the stored row `read`. Throws ConflictError. Refused outside a
    /// transaction, as are add() and remove() of a stored row, since only a transaction keeps what was read true.
    void update(const Table& table, const Record& read, const Record& changed,
                Conflicts conflicts = Conflicts::Overwrite);
    /// Returns the number of rows changed, as does remove().
    int update(const Table& table, const Assignments& values, const Sql& condition);
    /// Raises a balance in the first row that meets the condition, from whatever it holds now; false when there is no
    /// such row.
    bool add(const Field& balance, Decimal amount, const Sql& condition);
    int remove(const Table& table, const Sql& condition);
    void remove(const Table& table, const Record& stored);

    // Transactions.

    /// Runs `work` as one transaction over all files, and rolls back when it throws. One inside another is part of it.
    /// No message may be shown and no window opened until it ends.
    void transaction(const std::function<void()>& work);
    /// As transaction(), for work that writes to these tables alone. When they are in one file, its commit needs no
    /// journal across the files, which costs several more waits for the disk. A write elsewhere throws.
    void transactionOn(const std::vector<const Table*>& written, const std::function<void()>& work);
    /// Lets several reads see the same state of the files. Other workstations' saves wait meanwhile. A write, or a
    /// transaction, inside it is refused at once. Inside a transaction or another reading it is part of that.
    void snapshot(const std::function<void()>& work);
    /// As snapshot(), for work that reads these tables alone: only their files are locked, so other workstations'
    /// saves to the rest go on meanwhile. A statement that reads another file is refused at its first step.
    void snapshotOn(const std::vector<const Table*>& read, const std::function<void()>& work);
    bool inTransaction() const;
    /// Runs `action` once the present transaction has been committed; never, when it is rolled back.
    void afterCommit(std::function<void()> action);

    /// Grows with every transaction that a connection of this program commits, that of a lone statement too.
    static qint64 commitCount();
    /// Grows with every row that this connection writes.
    qint64 changeCount() const;
    /// Hands the text of each statement that runs to `watch`, until it is set again; an empty one stops it.
    void watchStatements(std::function<void(const QString& sql)> watch);
    /// How SQLite would run the statement, a step a line: "SEARCH outp USING INDEX outp_tradeno (tradeno=?)".
    QStringList queryPlan(const QString& sql);
    /// Called again and again while a lock on the file or folder `place` is waited for (true), and when the wait is
    /// over (false).
    static void onWaiting(std::function<void(bool waiting, const QString& place)> notify);
    /// Meanwhile the windows' posted steps wait.
    static bool isWaiting();

    /// Writes a consistent copy of one of the files to `path`, replacing what is there. Inside snapshot(), the copies
    /// of several files agree with each other.
    void copyTo(const QString& name, const QString& path);

private:
    class Statement;
    struct Connection;
    /// What the work of the present transaction may do. One that gave way to another workstation may do nothing more.
    enum class Holding { Nothing, Reads, Writes, GaveWay };
    void run(const Sql& begin, Holding holding, const std::function<void()>& work);
    /// A snapshot that locks the files named.
    void readLocking(const QStringList& files, const std::function<void()>& work);
    /// The name of the file that holds the table.
    QString fileOf(const Table& table);

    std::unique_ptr<Connection> connection_;
};

/// A row as SQLite holds it, good until the next one. Its fields are reached by their place in shape().
class Database::Row {
public:
    const Shape& shape() const;
    /// UTF-8.
    std::string_view text(int index) const;
    Decimal decimal(int index) const;
    qint64 integer(int index) const;
    /// The stored row's, when the reading has one.
    qint64 id() const;
    /// As record() would hold it.
    Value value(int index) const;
    /// As forEach() would give it.
    Record record() const;

private:
    friend class Database;
    explicit Row(Statement& statement) : statement_(statement) {}
    Statement& statement_;
};

/// The firm's six databases: the connection that a DatabaseScope has made current.
Database& db();
/// Whether it is in the middle of a transaction, which nothing may hold up by waiting for the user.
bool transactionIsOpen();
/// Whether a statement is being read, on any connection of this thread; then too nothing may wait for the user.
bool statementIsOpen();

class DatabaseScope {
public:
    explicit DatabaseScope(Database& database);
    ~DatabaseScope();
    DatabaseScope(const DatabaseScope&) = delete;
    DatabaseScope& operator=(const DatabaseScope&) = delete;

private:
    Database* previous_;
};

/// A seam for tests of the callers, which no setting or file reaches: while it is on, transaction() runs its work with
/// every statement committing on its own, so that a test can show what the transactions protect.
void commitEachStatementForTesting(bool on);

/// Whether the file begins as every SQLite database does.
bool isDatabaseFile(const QString& path);

} // namespace zf
