/*
 * Runs SQL statements through Qt's ODBC driver, and asks the driver manager directly what a
 * connection string still lacks. A connection has a thread on which its Qt database is used, and
 * the caller blocks until the result or the failure comes back. Values go in as variants; result
 * columns become typed fields, and their cells are converted to those types. A connection must be
 * opened before it runs statements, as connect() does.
 */
#include "platform/odbc.h"

#include "core/error.h"

#include <QLibrary>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <exception>
#include <optional>
#include <type_traits>

#ifdef Q_OS_WIN
#define ZF_ODBC_CALL __stdcall
#else
#define ZF_ODBC_CALL
#endif

namespace zf {
namespace {

// A null text is swapped for one that is not null, because Qt would bind a null QString as SQL
// NULL.
QVariant bound(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer: return value.toInteger();
    case Value::Kind::Logical: return value.toLogical();
    case Value::Kind::Date: return value.toDate();
    // The server reads a fraction exactly from its text, which it would not from a double.
    default: return value.toText().isNull() ? QString("") : value.toText();
    }
}

// Decides the field type from the column's type in Qt, before any row is read. Whatever is not
// listed counts as a number. A date with a time becomes a plain date, so its time is dropped in
// valueOf.
FieldType typeOf(const QSqlField& field)
{
    const QMetaType held = field.metaType();
    switch (held.id()) {
    case QMetaType::Bool: return type::logical;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return type::date;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QTime: return type::memo;
    default: return type::decimal();
    }
}

Value valueOf(const QVariant& read, Value::Kind kind)
{
    // Tested first, since the conversions below would turn a null into an ordinary value.
    if (read.isNull())
        return Value::emptyOf(kind);
    switch (kind) {
    case Value::Kind::Logical: return read.toBool();
    case Value::Kind::Date: return read.toDate();
    case Value::Kind::Text: return read.toString();
    // The text is parsed first to keep its digits. Where parse gives nothing, as it may for
    // "1.5E-3", the number is written out with nine decimals, "0.001500000", and read from that.
    default:
        // A floating-point column may come with an exponent.
        return Decimal::parse(read.toString()).value_or(Decimal::leading(QString::number(read.toDouble(), 'f', 9)));
    }
}

Records rowsOf(QSqlQuery& query)
{
    // The columns are known before the first row, so a query without rows still gives Records with
    // its fields.
    const QSqlRecord columns = query.record();
    std::vector<Field> fields;
    for (int index = 0; index < columns.count(); ++index)
        fields.push_back(Field::named(columns.fieldName(index).toLower(), typeOf(columns.field(index))));
    Records rows{Shape(fields)};
    while (query.next()) {
        Record& row = rows.append();
        // The fields were made in column order, so the running index pairs each with its own
        // column.
        for (int index = 0; const Field& field : fields)
            row.set(field, valueOf(query.value(index++), field.type.kind));
    }
    return rows;
}

/// Qt's connection works only on the thread that made it: each has one of its own, so that whichever thread calls,
/// a call that waits for the server holds up no other.
class QtConnection : public SqlConnection {
public:
    QtConnection()
    {
        // Moved before the thread starts, so that calls sent to home_ run there and not on the
        // creating thread.
        home_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, home_, &QObject::deleteLater);
        thread_.start();
        // High precision makes the driver hand over numerics as text, so that valueOf can parse
        // them without passing through a double.
        onItsThread(
            [this] { QSqlDatabase::addDatabase("QODBC", name_).setNumericalPrecisionPolicy(QSql::HighPrecision); });
    }
    ~QtConnection() override
    {
        // The database must be rolled back and removed on its own thread, hence before quit(). The
        // wait is needed because a QThread must not be destroyed while it runs.
        onItsThread([this] {
            if (manual_)
                database().rollback();
            QSqlDatabase::removeDatabase(name_);
        });
        thread_.quit();
        thread_.wait();
    }

    void open(const QString& connectionString)
    {
        onItsThread([&] {
            database().setDatabaseName(connectionString);
            require(database().open());
        });
    }

    std::optional<Records> run(const QString& statement, const std::vector<Value>& values) override
    {
        return onItsThread([&] {
            QSqlQuery query(database());
            // Must be set before the query runs. It spares the caching of rows, and suffices
            // because rowsOf only steps ahead.
            query.setForwardOnly(true);
            const bool prepared = query.prepare(statement);
            for (const Value& value : values)
                query.addBindValue(bound(value));
            // A statement that failed to prepare is not executed, so lastError() still tells why
            // the preparation failed.
            if (!prepared || !query.exec())
                throw Error(query.lastError().text());
            return query.isSelect() ? std::optional(rowsOf(query)) : std::nullopt;
        });
    }

    void setManualTransactions(bool manual) override
    {
        onItsThread([&] {
            // Turning manual on begins a transaction, turning it off undoes what was not
            // committed, and repeating the present state does nothing. When the database refuses,
            // require throws and manual_ keeps its old value.
            if (manual != manual_)
                require(manual ? database().transaction() : database().rollback());
            manual_ = manual;
        });
    }

    void commit() override
    {
        // Qt returns to automatic transactions with each commit.
        onItsThread([&] {
            // In manual mode the next transaction begins at once, so later statements wait for a
            // commit too. Otherwise there is nothing to commit.
            if (manual_)
                require(database().commit() && database().transaction());
        });
    }

private:
    /// Waits for the result; a failure is thrown again here, since none may cross the event loop.
    template <class Call, class Result = std::invoke_result_t<Call&>>
    Result onItsThread(Call call)
    {
        // An optional cannot hold void, so a call without a result stores a bool instead. For the
        // others it spares Result a default constructor.
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
        std::exception_ptr failure;
        // Blocking keeps the captured locals alive while the other thread uses them. A call must
        // not use onItsThread again from inside, since the thread would then wait for itself.
        QMetaObject::invokeMethod(
            home_,
            [&] {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        call();
                        result = true;
                    } else {
                        result = call();
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
        if (failure)
            std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<Result>)
            return *std::move(result);
    }

    // With false, looking the connection up does not try to open it, so only open() does that.
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }
    void require(bool succeeded) const
    {
        if (!succeeded)
            throw Error(database().lastError().text());
    }

    const QString name_ = QUuid::createUuid().toString();
    bool manual_ = false;
    QThread thread_;
    /// Lives on `thread_`, and ends with it.
    QObject* home_ = new QObject;
};

/// Qt does not offer browsing, so it is asked of the driver manager itself. Negative when that is not installed.
template <class... Arguments>
short callManager(const char* name, Arguments... arguments)
{
#ifdef Q_OS_WIN
    const auto entry = QLibrary::resolve("odbc32", name);
#else
    const auto entry = QLibrary::resolve("odbc", 2, name);
#endif
    // The signature is deduced from the arguments, so each must be passed in the exact width that
    // the function expects, as with short{...} and quintptr{3}. The -1 lets callers treat a
    // missing manager like a failed call.
    return entry ? reinterpret_cast<short(ZF_ODBC_CALL*)(Arguments...)>(entry)(arguments...) : short{-1};
}

class SystemOdbc : public Odbc {
public:
    std::unique_ptr<SqlConnection> connect(const QString& connectionString) override
    {
        auto connection = std::make_unique<QtConnection>();
        // If this throws, the connection's destructor removes the database and ends the thread.
        connection->open(connectionString);
        return connection;
    }

    QString browse(const QString& connectionString) override
    {
        constexpr short environmentHandle = 1, connectionHandle = 2, needsData = 99;
        constexpr int versionAttribute = 200;
        void* environment = nullptr;
        void* connection = nullptr;
        if (callManager("SQLAllocHandle", environmentHandle, nullptr, &environment) < 0)
            return {};
        // Runs on every return below, and so after the connection handle is freed, which ODBC
        // requires to go first.
        const auto freeEnvironment = qScopeGuard([&] { callManager("SQLFreeHandle", environmentHandle, environment); });
        if (callManager("SQLSetEnvAttr", environment, versionAttribute, quintptr{3}, 0) < 0 ||
            callManager("SQLAllocHandle", connectionHandle, environment, &connection) < 0)
            return {};

        const QByteArray request = connectionString.toLocal8Bit();
        char answer[2048] = "";
        short length = 0;
        const short result = callManager("SQLBrowseConnect", connection, request.constData(), short(request.size()),
                                         +answer, short{sizeof answer}, &length);
        // Also ends a browse that still waits for data; the handle can be freed only after that.
        // The result and the answer were stored before.
        callManager("SQLDisconnect", connection);
        callManager("SQLFreeHandle", connectionHandle, connection);
        // Only a request for more data carries an answer to show. A string that already suffices
        // to connect gives an empty text, like a failure.
        return result == needsData ? QString::fromLocal8Bit(answer) : QString();
    }
};

} // namespace

Odbc& odbc()
{
    return facility<Odbc, SystemOdbc>();
}

} // namespace zf
