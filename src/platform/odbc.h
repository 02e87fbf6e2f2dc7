#pragma once

#include "data/record.h"
#include "platform/facility.h"

#include <optional>

namespace zf {

/// To a SQL server. Failures throw Error.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    /// With a value for each question mark. Nothing when it is no statement that gives rows. Field names are in lower
    /// case, and a null reads as empty.
    virtual std::optional<Records> run(const QString& statement, const std::vector<Value>& values) = 0;
    /// While manual, nothing is kept until commit(); what is left over at the end of that is undone.
    virtual void setManualTransactions(bool manual) = 0;
    virtual void commit() = 0;
};

class Odbc : public Facility {
public:
    /// Throws Error.
    virtual std::unique_ptr<SqlConnection> connect(const QString& connectionString) = 0;
    /// What the driver still wants to know before it can connect, with the choices in braces. Empty on any failure.
    virtual QString browse(const QString& connectionString) = 0;
};

Odbc& odbc();

} // namespace zf
