#include "data/database.h"

#include "data/storage.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>

#include <atomic>

#include <sqlite3.h>

namespace zf {
namespace {

std::atomic<qint64> commitsSoFar = 0;

int countCommit(void*)
{
    ++commitsSoFar;
    return 0;
}

Database* currentDatabase = nullptr;
std::function<void(bool, const QString&)> waitingNotice;
bool waitingNow = false;
bool statementsCommitAlone = false;
// Of this thread: in tests another thread stands for another workstation.
thread_local int statementsOpen = 0;

/// How long SQLite waits by itself before the window gets a chance to paint.
constexpr int quietWaitMs = 250;

struct CloseConnection {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// Repeats `attempt` for as long as another workstation holds the lock that it needs. `place` says what is locked.
int waitForLock(const std::function<int()>& attempt, const std::function<QString()>& place)
{
    int result = attempt();
    if (result != SQLITE_BUSY)
        return result;

    const QString locked = place();
    // Painting may look something up, and wait in its turn.
    const bool outermost = !std::exchange(waitingNow, true);
    for (; result == SQLITE_BUSY; result = attempt()) {
        if (outermost && waitingNotice)
            waitingNotice(true, locked);
        QThread::msleep(5);
    }
    if (outermost) {
        waitingNow = false;
        if (waitingNotice)
            waitingNotice(false, locked);
    }
    return result;
}

/// Polls often: a save holds its lock for milliseconds, and SQLite's own back-off would let others overtake.
int pollForLock(void* called, int tries)
{
    *static_cast<bool*>(called) = true;
    QThread::msleep(1);
    return tries < quietWaitMs;
}

QString reasonFor(int code)
{
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "資料庫檔案已損壞";
    case SQLITE_CANTOPEN: return "無法開啟資料庫檔案";
    case SQLITE_READONLY:
    case SQLITE_PERM: return "資料庫檔案為唯讀";
    case SQLITE_FULL: return "磁碟空間不足,無法寫入資料庫";
    case SQLITE_IOERR: return "資料庫檔案讀寫失敗";
    default: return "資料庫錯誤";
    }
}

Sql tableOf(const Field& field)
{
    return Sql::name(field.table);
}

Sql selection(const Sql& table, const Sql& condition, const Sql& order)
{
    return "SELECT * FROM" + table + where(condition) + "ORDER BY" + listOf({order, Sql::name(rowIdName)});
}

Sql isRow(qint64 id)
{
    return Sql::name(rowIdName) + Sql("= ?", id);
}

void checkUsable(const QString& path, Database::Open open)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.exists() && open == Database::Open::Existing)
        throw DatabaseError("找不到資料庫檔案 " + shown);
    if (file.exists() && !file.isWritable())
        throw DatabaseError(reasonFor(SQLITE_READONLY) + u' ' + shown);
    if (file.exists() && file.size() == 0 && open == Database::Open::Existing)
        throw DatabaseError(reasonFor(SQLITE_CORRUPT) + u' ' + shown);
}

} // namespace

struct Database::Connection {
    struct Column {
        int position;
        Value::Kind kind;
        bool untyped;
    };
    /// A prepared statement with what is known of its result.
    struct Prepared {
        std::unique_ptr<sqlite3_stmt, FinalizeStatement> handle;
        std::optional<Shape> shape;
        std::vector<Column> columns;
        int idColumn = -1;
    };

    std::unique_ptr<sqlite3, CloseConnection> handle;
    std::unordered_map<QString, Prepared> idle;
    std::unordered_map<std::string_view, Sql> insertions;
    /// Of each table, the file that holds it.
    std::unordered_map<std::string, QString> files;
    QStringList names;
    QStringList paths;
    std::vector<std::function<void()>> afterCommit;
    std::function<void(const QString&)> watch;
    Holding holding = Holding::Nothing;
    /// The files that the present reading has not locked and may not read.
    QStringList unlocked;
    /// Whether SQLite has asked the busy handler since this was last cleared.
    bool busyHandlerCalled = false;
    /// Thrown by a function or collation that SQLite called, for the statement that ran it to throw again.
    std::exception_ptr failure;

    /// Inside a transaction, SQLite answers a reader that wants to write, while another workstation holds the write
    /// lock, without waiting: the other cannot commit until this one lets go of its reading, so waiting would hang
    /// both. Then the transaction is rolled back at once and the step is refused as a conflict.
    int waitForLockOrYield(const std::function<int()>& attempt)
    {
        const auto tried = [&] {
            busyHandlerCalled = false;
            return attempt();
        };
        int result = tried();
        if (result == SQLITE_BUSY && !busyHandlerCalled && sqlite3_get_autocommit(handle.get()) == 0) {
            afterCommit.clear();
            sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            holding = Holding::GaveWay;
            refuseAfterGivingWay();
        }
        return result == SQLITE_BUSY ? waitForLock(tried, [this] { return place(); }) : result;
    }

    /// What the work goes on to do would be stored alone.
    void refuseAfterGivingWay() const
    {
        if (holding == Holding::GaveWay)
            throw ConflictError("目前檔案被鎖定,請重試 " + place());
    }

    /// A late read lock could wait for a workstation that commits over several files while that one waits for this
    /// reading's locks, so a reading reads only the files that it locked first. SQLite takes a statement's read locks
    /// on its first step.
    void refuseUnlockedReads(const QString& sql) const
    {
        for (const QString& name : unlocked) {
            if (sqlite3_txn_state(handle.get(), name.toUtf8().constData()) != SQLITE_TXN_NONE)
                throw DatabaseError(QString("讀取了未先鎖定的資料檔 %1: %2").arg(name, sql));
        }
    }

    /// The write primitives that act on what was read are only sound inside a transaction.
    void requireTransaction(const char* what) const
    {
        if (holding != Holding::Writes)
            throw DatabaseError(QString("%1 只能在交易中執行").arg(what));
    }

    void rethrowFailure()
    {
        if (failure)
            std::rethrow_exception(std::exchange(failure, nullptr));
    }

    /// The file, as shown to the user. SQLite does not say which of several is at fault, so then their folder.
    QString place(const QString& path = {}) const
    {
        return QDir::toNativeSeparators(!path.isEmpty()     ? path
                                        : paths.size() == 1 ? paths[0]
                                                            : QFileInfo(paths.value(0)).path());
    }

    [[noreturn]] void fail(int code, const QString& path = {}) const
    {
        throw DatabaseError(
            QString("%1 %2 (%3)").arg(reasonFor(code), place(path), QString::fromUtf8(sqlite3_errmsg(handle.get()))));
    }

    /// For setting a file up, when a failure can still be laid at its door.
    void configure(const QString& sql, const QString& path) const
    {
        const int result =
            waitForLock([&] { return sqlite3_exec(handle.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr); },
                        [&] { return place(path); });
        if (result != SQLITE_OK)
            fail(result, path);
    }

    void adopt(const QString& path, const QString& name)
    {
        names << name;
        paths << path;
        // WAL neither commits several files atomically nor works in a shared folder. The default cache of 2 MB holds
        // too few of the index pages of years of documents; SQLite drops it whenever another workstation writes.
        configure(QString("PRAGMA %1.journal_mode = DELETE; PRAGMA %1.synchronous = FULL;"
                          "PRAGMA %1.cache_size = -32768; SELECT count(*) FROM %1.sqlite_master")
                      .arg(Sql::name(name.toStdString()).text()),
                  path);
    }
};

/// Borrows a prepared statement for one run, and resets it whatever happens.
class Database::Statement {
public:
    Statement(Connection& connection, const Sql& sql) : connection_(connection), text_(sql.text())
    {
        if (connection.watch)
            connection.watch(text_);
        if (auto idle = connection.idle.extract(text_))
            prepared_ = std::move(idle.mapped());
        else
            prepare();
        for (const Value& value : sql.values())
            bind(value);
        ++statementsOpen;
    }

    ~Statement()
    {
        --statementsOpen;
        sqlite3_reset(handle());
        constexpr size_t mostKept = 300;
        if (connection_.idle.size() >= mostKept)
            connection_.idle.clear();
        connection_.idle.emplace(text_, std::move(prepared_));
    }

    void bind(const Value& value) { storage::bind(handle(), ++bound_, value); }

    /// False when there are no more rows.
    bool step()
    {
        if (bound_ != sqlite3_bind_parameter_count(handle()))
            throw DatabaseError("SQL 的參數個數不符: " + text_);
        // Its write lock would wait for the other workstations' readings, and they for this one's.
        if (connection_.holding == Holding::Reads && !sqlite3_stmt_readonly(handle()))
            throw DatabaseError("讀取資料時不可寫入: " + text_);
        connection_.refuseAfterGivingWay();
        const int result = connection_.waitForLockOrYield([this] { return sqlite3_step(handle()); });
        connection_.rethrowFailure();
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            connection_.fail(result);
        if (!std::exchange(stepped_, true) && !connection_.unlocked.isEmpty())
            connection_.refuseUnlockedReads(text_);
        // A changed structure makes SQLite prepare the statement again, perhaps with other columns.
        if (sqlite3_stmt_status(handle(), SQLITE_STMTSTATUS_REPREPARE, true) > 0)
            prepared_.shape.reset();
        return result == SQLITE_ROW;
    }

    const Shape& shape()
    {
        if (!prepared_.shape)
            describeResult();
        return *prepared_.shape;
    }

    Record record()
    {
        const Shape& fields = shape();
        QList<Value> values;
        values.reserve(std::ssize(prepared_.columns));
        for (const Connection::Column& column : prepared_.columns)
            values.append(read(column));
        const qint64 id = prepared_.idColumn < 0 ? 0 : sqlite3_column_int64(handle(), prepared_.idColumn);
        return {fields, std::move(values), id};
    }

    /// Of a field of shape().
    Value value(int index)
    {
        shape();
        return read(prepared_.columns.at(static_cast<size_t>(index)));
    }

    sqlite3_stmt* handle() const { return prepared_.handle.get(); }

    /// The column of a field of shape().
    int positionOf(int index)
    {
        shape();
        return prepared_.columns.at(static_cast<size_t>(index)).position;
    }

    qint64 id()
    {
        shape();
        return prepared_.idColumn < 0 ? 0 : sqlite3_column_int64(handle(), prepared_.idColumn);
    }

private:
    Value read(const Connection::Column& column)
    {
        // Guessing between a count and an amount would be wrong by a factor of 100000.
        if (column.untyped && sqlite3_column_type(handle(), column.position) < SQLITE_TEXT)
            throw DatabaseError(
                QString("SQL 的欄位 %1 未註明型態").arg(sqlite3_column_name(handle(), column.position)));
        return storage::read(handle(), column.position, column.kind);
    }

    void prepare()
    {
        const QByteArray text = text_.toUtf8();
        sqlite3_stmt* statement = nullptr;
        const int result = connection_.waitForLockOrYield(
            [&] { return sqlite3_prepare_v2(connection_.handle.get(), text.constData(), -1, &statement, nullptr); });
        if (result != SQLITE_OK)
            connection_.fail(result);
        prepared_.handle.reset(statement);
    }

    void describeResult()
    {
        std::vector<Field> fields;
        prepared_.columns.clear();
        prepared_.idColumn = -1;
        for (int position = 0; position < sqlite3_column_count(handle()); ++position) {
            const auto label = QString::fromUtf8(sqlite3_column_name(handle(), position));
            auto type = storage::typeNotedAs(label.section(u':', 1));
            if (!type)
                type = storage::typeDeclaredAs(sqlite3_column_decltype(handle(), position));
            const Field field = Field::named(label.section(u':', 0, 0), type.value_or(FieldType{}));

            // Of two columns with one name, as a join gives them, the first counts.
            if (field.name == rowIdName) {
                if (prepared_.idColumn < 0)
                    prepared_.idColumn = position;
            } else if (std::ranges::none_of(fields, [&](const Field& known) { return known.is(field); })) {
                fields.push_back(field);
                prepared_.columns.push_back({position, field.type.kind, !type});
            }
        }
        prepared_.shape.emplace(fields);
    }

    Connection& connection_;
    QString text_;
    Connection::Prepared prepared_;
    int bound_ = 0;
    bool stepped_ = false;
};

Database::Database(const QString& path, const QString& name, Open open) : connection_(std::make_unique<Connection>())
{
    checkUsable(path, open);
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    connection_->handle.reset(handle);
    if (result != SQLITE_OK)
        connection_->fail(result, path);

    sqlite3_db_config(handle, SQLITE_DBCONFIG_MAINDBNAME, Field::named(name).name.data());
    // Otherwise a misspelt "field" would quietly be a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_busy_handler(handle, pollForLock, &connection_->busyHandlerCalled);
    sqlite3_commit_hook(handle, countCommit, nullptr);
    storage::registerFunctions(handle, &connection_->failure);
    connection_->adopt(path, name);
}

Database::~Database() = default;

void Database::attach(const QString& path, const QString& name, Open open)
{
    checkUsable(path, open);
    Statement statement(*connection_, Sql("ATTACH ? AS ?", path, name));
    if (const int result =
            waitForLock([&] { return sqlite3_step(statement.handle()); }, [&] { return connection_->place(path); });
        result != SQLITE_DONE)
        connection_->fail(result, path);
    connection_->adopt(path, name);
}

QStringList Database::names() const
{
    return connection_->names;
}

int Database::execute(const Sql& sql)
{
    for (Statement statement(*connection_, sql); statement.step();) {
    }
    return sqlite3_changes(connection_->handle.get());
}

Records Database::query(const Sql& sql)
{
    Statement statement(*connection_, sql);
    std::vector<Record> rows;
    while (statement.step())
        rows.push_back(statement.record());
    return {statement.shape(), std::move(rows)};
}

void Database::forEach(const Sql& sql, const std::function<void(const Record&)>& visit)
{
    for (Statement statement(*connection_, sql); statement.step();)
        visit(statement.record());
}

void Database::forEachRow(const Sql& sql, const std::function<void(const Row&)>& visit)
{
    Statement statement(*connection_, sql);
    const Row row(statement);
    while (statement.step())
        visit(row);
}

const Shape& Database::Row::shape() const
{
    return statement_.shape();
}

std::string_view Database::Row::text(int index) const
{
    const int position = statement_.positionOf(index);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.handle(), position));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement_.handle(), position))};
}

Decimal Database::Row::decimal(int index) const
{
    return Decimal::fromStored(integer(index));
}

qint64 Database::Row::integer(int index) const
{
    return sqlite3_column_int64(statement_.handle(), statement_.positionOf(index));
}

qint64 Database::Row::id() const
{
    return statement_.id();
}

Value Database::Row::value(int index) const
{
    return statement_.value(index);
}

Record Database::Row::record() const
{
    return statement_.record();
}

Record Database::queryOne(const Sql& sql)
{
    Statement statement(*connection_, sql);
    return statement.step() ? statement.record() : Record(statement.shape());
}

Value Database::scalar(const Sql& sql, Value::Kind kind)
{
    Statement statement(*connection_, sql);
    return statement.step() ? storage::read(statement.handle(), 0, kind) : Value::emptyOf(kind);
}

Records Database::select(const Table& table, const Sql& condition, const Sql& order)
{
    return query(selection(table, condition, order));
}

Record Database::first(const Table& table, const Sql& condition, const Sql& order)
{
    return queryOne(selection(table, condition, order) + "LIMIT 1");
}

Record Database::find(const Field& key, const Value& value)
{
    return queryOne(selection(tableOf(key), key == value, {}) + "LIMIT 1");
}

bool Database::exists(const Table& table, const Sql& condition)
{
    return integer("SELECT 1 FROM" + Sql(table) + where(condition) + "LIMIT 1") != 0;
}

bool Database::exists(const Field& key, const Value& value)
{
    return exists(Table{key.table}, key == value);
}

int Database::count(const Table& table, const Sql& condition)
{
    return static_cast<int>(integer("SELECT count(*) FROM" + Sql(table) + where(condition)));
}

Value Database::smallest(const Field& field)
{
    return scalar("SELECT min(" + Sql(field) + ") FROM" + tableOf(field), field.type.kind);
}

Value Database::largest(const Field& field)
{
    return scalar("SELECT max(" + Sql(field) + ") FROM" + tableOf(field), field.type.kind);
}

qint64 Database::insert(const Table& table, const Record& row)
{
    Sql& insertion = connection_->insertions[table.name];
    if (insertion.isEmpty()) {
        std::vector<Sql> names;
        for (const Field& field : table.fields)
            names.push_back(Sql::name(field.name));
        const std::vector<Sql> marks(names.size(), "?");
        insertion = "INSERT INTO" + Sql(table) + "(" + listOf(names) + ") VALUES (" + listOf(marks) + ")";
    }

    Record stored(table);
    stored.assign(row);
    Statement statement(*connection_, insertion);
    for (const Value& value : stored.values())
        statement.bind(value);
    statement.step();
    return sqlite3_last_insert_rowid(connection_->handle.get());
}

qint64 Database::insert(const Table& table, const Assignments& values)
{
    Record row(table);
    for (const auto& [field, value] : values)
        row.set(field, value);
    return insert(table, row);
}

void Database::update(const Table& table, const Record& read, const Record& changed, Conflicts conflicts)
{
    connection_->requireTransaction("依讀出的資料修改");
    Assignments changes;
    Sql condition = isRow(read.id());
    if (!read.values().isSharedWith(changed.values())) {
        for (const Field& field : table.fields) {
            if (!read.has(field) || read.value(field) == changed.value(field))
                continue;
            changes.emplace_back(field, changed.value(field));
            if (conflicts == Conflicts::Refuse)
                condition += "AND" + (field == read.value(field));
        }
    }
    if (changes.empty() ? !exists(table, condition) : update(table, changes, condition) == 0)
        throw ConflictError(QString("%1 的這筆資料已被其他工作站修改或刪除").arg(table.nameText()));
}

int Database::update(const Table& table, const Assignments& values, const Sql& condition)
{
    std::vector<Sql> settings;
    for (const auto& [field, value] : values)
        settings.push_back(Sql::name(field.name) + Sql("= ?", table[field].coerce(value)));
    return execute("UPDATE" + Sql(table) + "SET" + listOf(settings) + where(condition));
}

bool Database::add(const Field& balance, Decimal amount, const Sql& condition)
{
    connection_->requireTransaction("增減餘額");
    const Sql table = tableOf(balance);
    const Sql id = Sql::name(rowIdName);
    const Record row =
        queryOne("SELECT" + listOf({id, balance}) + "FROM" + table + where(condition) + "ORDER BY" + id + "LIMIT 1");
    if (!row.isStored())
        return false;
    // Rounded before it is added, so that taking the same amount off again leads back to the start.
    const Decimal change = amount.rounded(balance.type.decimals);
    const Value raised = balance.coerce(row.at(0).toDecimal() + change);
    execute("UPDATE" + table + "SET" + Sql::name(balance.name) + Sql("= ?", raised) + where(isRow(row.id())));
    return true;
}

int Database::remove(const Table& table, const Sql& condition)
{
    return execute("DELETE FROM" + Sql(table) + where(condition));
}

void Database::remove(const Table& table, const Record& stored)
{
    connection_->requireTransaction("依讀出的資料刪除");
    remove(table, isRow(stored.id()));
}

void Database::transaction(const std::function<void()>& work)
{
    if (statementsCommitAlone) {
        const QScopedValueRollback holding(connection_->holding, Holding::Writes);
        return work();
    }
    run("BEGIN IMMEDIATE", Holding::Writes, work);
}

void Database::transactionOn(const std::vector<const Table*>& written, const std::function<void()>& work)
{
    if (statementsCommitAlone || inTransaction())
        return transaction(work);
    QStringList files;
    for (const Table* table : written)
        files << fileOf(*table);
    run("BEGIN", Holding::Writes, [&] {
        // Each write lock before anything is read, in the order in which transaction() takes them: a reader made a
        // writer later could wait for a workstation that waits for it.
        for (const QString& name : names()) {
            for (const Table* table : written) {
                if (fileOf(*table) == name)
                    execute("DELETE FROM" + Sql::name(name.toStdString()) + "." + *table + "WHERE 0");
            }
        }
        work();
        for (const QString& name : names()) {
            if (!files.contains(name) &&
                sqlite3_txn_state(connection_->handle.get(), name.toUtf8().constData()) == SQLITE_TXN_WRITE)
                throw DatabaseError("寫入了未先鎖定的資料檔 " + name);
        }
    });
}

QString Database::fileOf(const Table& table)
{
    const std::string key(table.name);
    if (const auto found = connection_->files.find(key); found != connection_->files.end())
        return found->second;
    for (const QString& name : names()) {
        if (integer("SELECT count(*) AS [n:integer] FROM" + Sql::name(name.toStdString()) + "." +
                    Sql("sqlite_master WHERE type = 'table' AND name = ?", table.nameText())) > 0)
            return connection_->files[key] = name;
    }
    throw DatabaseError("沒有資料表 " + table.nameText());
}

void Database::snapshot(const std::function<void()>& work)
{
    readLocking(names(), work);
}

void Database::snapshotOn(const std::vector<const Table*>& read, const std::function<void()>& work)
{
    // Part of the present one, without looking up the files, which reads each of them.
    if (inTransaction())
        return run("BEGIN", Holding::Reads, work);
    QStringList files;
    for (const Table* table : read)
        files << fileOf(*table);
    readLocking(files, work);
}

void Database::readLocking(const QStringList& files, const std::function<void()>& work)
{
    if (inTransaction())
        return run("BEGIN", Holding::Reads, work);
    run("BEGIN", Holding::Reads, [&] {
        // All read locks at once and in the order in which writers take theirs, so that neither waits for the other.
        QStringList unlocked;
        for (const QString& name : names()) {
            if (files.contains(name))
                integer("SELECT count(*) FROM" + Sql::name(name.toStdString()) + ".sqlite_master");
            else
                unlocked << name;
        }
        const QScopedValueRollback refused(connection_->unlocked, unlocked);
        work();
    });
}

void Database::run(const Sql& begin, Holding holding, const std::function<void()>& work)
{
    using enum Holding;
    if (holding == Writes && connection_->holding == Reads)
        throw DatabaseError("讀取資料時不可寫入");
    connection_->refuseAfterGivingWay();
    if (inTransaction())
        return work();

    execute(begin);
    const QScopedValueRollback held(connection_->holding, holding);
    auto rollBack = qScopeGuard([this] {
        connection_->afterCommit.clear();
        sqlite3_exec(connection_->handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    });
    work();
    execute("COMMIT");
    rollBack.dismiss();
    for (const auto& action : std::exchange(connection_->afterCommit, {}))
        action();
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(connection_->handle.get()) == 0;
}

void Database::afterCommit(std::function<void()> action)
{
    if (inTransaction())
        connection_->afterCommit.push_back(std::move(action));
    else
        action();
}

qint64 Database::commitCount()
{
    return commitsSoFar;
}

qint64 Database::changeCount() const
{
    return sqlite3_total_changes64(connection_->handle.get());
}

void Database::watchStatements(std::function<void(const QString&)> watch)
{
    connection_->watch = std::move(watch);
}

QStringList Database::queryPlan(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
    if (const int result = sqlite3_prepare_v2(connection_->handle.get(), text.constData(), -1, &statement, nullptr);
        result != SQLITE_OK)
        connection_->fail(result);
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> owned(statement);
    QStringList steps;
    while (sqlite3_step(statement) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    return steps;
}

void Database::onWaiting(std::function<void(bool, const QString&)> notify)
{
    waitingNotice = std::move(notify);
}

bool Database::isWaiting()
{
    return waitingNow;
}

void Database::copyTo(const QString& name, const QString& path)
{
    Database copy(path, name, Open::Create);
    sqlite3* target = copy.connection_->handle.get();
    const QByteArray file = name.toUtf8();
    sqlite3_backup* backup = sqlite3_backup_init(target, file.constData(), connection_->handle.get(), file.constData());
    if (!backup)
        copy.connection_->fail(sqlite3_errcode(target));
    const int result =
        waitForLock([backup] { return sqlite3_backup_step(backup, -1); }, [this] { return connection_->place(); });
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        copy.connection_->fail(result);
}

Database& db()
{
    if (!currentDatabase)
        throw DatabaseError("資料庫尚未開啟");
    return *currentDatabase;
}

bool transactionIsOpen()
{
    return currentDatabase && currentDatabase->inTransaction();
}

bool statementIsOpen()
{
    return statementsOpen > 0;
}

DatabaseScope::DatabaseScope(Database& database) : previous_(std::exchange(currentDatabase, &database)) {}

DatabaseScope::~DatabaseScope()
{
    currentDatabase = previous_;
}

void commitEachStatementForTesting(bool on)
{
    statementsCommitAlone = on;
}

bool isDatabaseFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace zf
