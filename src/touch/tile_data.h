#pragma once

#include "core/error.h"
#include "data/database.h"
#include "data/record.h"
#include "touch/parameter_source.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zf::touch {

/// A query of the server mode failed: the tile says so and ends its touch.
class RemoteFailure : public Error {
public:
    using Error::Error;
};

/// The tables the tiles read: the host's own, or the server's copies of them on a second connection. Values always go
/// as bound parameters; table and field names come from the tiles' code, never from outside.
class TileData {
public:
    virtual ~TileData() = default;

    /// The server mode reads another connection, and some tiles behave differently there.
    virtual bool remote() const = 0;
    /// The rows of `table` that meet `condition`, in `order` and then stored order. Throws RemoteFailure.
    virtual Records select(std::string_view table, const Sql& condition, const Sql& order = {}) = 0;

    /// The first row whose `key` is `value`.
    std::optional<Record> find(std::string_view table, std::string_view key, const Value& value);
    /// The `field` of the first row whose `key` is `value`; empty text when there is none.
    QString text(std::string_view table, std::string_view key, const Value& value, std::string_view field);
    /// The goods' name, blank-padded to the width of the local field as the displays expect; the server's is not.
    QString goodsName(const QString& goodno);
};

/// A read of the server as the product's own look-up makes it: a failure (RemoteFailure) is told in passing, after
/// "遠端存取中" and `details`, and the read tried again at once, up to the parameters' number of tries (0: no limit) or
/// until Tab is pressed. Whether it got through.
bool readPatiently(const ParameterSource& parameters, const QString& details, const std::function<void()>& read);

/// The single look-up of one field by its key, the first row's; empty when there is none. On the server a failed query
/// is read patiently, and then gives one blank: the touch goes on.
QString lookUp(TileData& data, const ParameterSource& parameters, std::string_view table, std::string_view key,
               const QString& value, std::string_view field);

/// `name = value`, on a field that the tile names.
Sql equals(std::string_view field, const Value& value);

/// The value of a field that a row may lack: the tiles read fields that not every installation's tables have.
Decimal numberOf(const Record& row, std::string_view field);
QString textOf(const Record& row, std::string_view field);
QDate dateOf(const Record& row, std::string_view field);
bool has(const Record& row, std::string_view field);

/// The host's own tables, on its connection.
class LocalTileData : public TileData {
public:
    explicit LocalTileData(Database& database) : database_(database) {}
    bool remote() const override { return false; }
    Records select(std::string_view table, const Sql& condition, const Sql& order) override;

private:
    Database& database_;
};

/// The server's tables, named `st_` and the local name, on a connection that the host opened; the members are in
/// `me_meb`.
class ServerTileData : public TileData {
public:
    explicit ServerTileData(Database& connection) : connection_(connection) {}
    bool remote() const override { return true; }
    Records select(std::string_view table, const Sql& condition, const Sql& order) override;

private:
    Database& connection_;
};

} // namespace zf::touch
