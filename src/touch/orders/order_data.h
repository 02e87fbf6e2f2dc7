#pragma once

#include "data/database.h"
#include "data/record.h"
#include "touch/parameter_source.h"
#include "touch/tile_data.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zf::touch {

/// What a touch shows when the server's tables cannot be reached; a few steps show their own wording.
inline const QString channelFailure = QStringLiteral("S 無法建立通道,請重新進入系統");

/// The two layouts of the restaurant tables, which the server keeps under different names.
enum class TableLayout { PerTable, PerArea };

/// A key of a single-field look-up; a text key held in `width` characters compares without its padding blanks.
struct LookUpKey {
    std::string_view field;
    Value value;
    int width = 0;
};

/// One field of the first row that matches one or two keys.
struct FieldLookUp {
    std::string_view table;
    std::vector<LookUpKey> keys;
    std::string_view field;
};

/// The tables the ordering buttons read: the host's own under their plain names, or the server's under the names that
/// it gives them (`ts_` for the menu, `st_` for the goods, customers and open orders, `sa_` for the holidays). Values
/// always go as bound parameters; a failing server query throws RemoteFailure.
class OrderData {
public:
    /// The host's own tables.
    explicit OrderData(Database& local) : database_(local) {}
    /// The server's, on a connection that the host opened.
    OrderData(Database& server, TableLayout layout) : database_(server), remote_(true), layout_(layout) {}

    bool remote() const { return remote_; }
    TableLayout layout() const { return layout_; }
    /// The name under which this side keeps a table; a table the buttons do not know is refused.
    std::string nameOf(std::string_view table) const;

    /// The rows that meet `condition` in `order`, at most `limit` of them (all when negative) after skipping `skip`.
    Records list(std::string_view table, const Sql& condition, const Sql& order, int limit = -1, int skip = 0);
    /// The rows in which `field` is not null.
    int count(std::string_view table, std::string_view field, const Sql& condition);
    /// The first row found.
    std::optional<Record> row(std::string_view table, const Sql& condition);
    /// Sets fields of the rows that meet `condition`, in one statement; how many rows it changed.
    int update(std::string_view table, const Sql& assignments, const Sql& condition);
    int remove(std::string_view table, const Sql& condition);
    void insert(std::string_view table, const std::vector<std::pair<std::string_view, Value>>& fields);
    /// Runs `work` as one transaction, undone whole when it throws.
    void transaction(const std::function<void()>& work);

    /// The row that holds a looked-up field. A server that does not answer is not a failure of the touch: each failed
    /// read shows a waiting note and is made again, as often as the parameters say (until Tab is pressed when they
    /// give no number), after which the look-up finds nothing, as for a missing row.
    std::optional<Record> lookUp(const FieldLookUp& lookUp, const ParameterSource& parameters);

private:
    template <class Work>
    auto guarded(Work work);

    Database& database_;
    bool remote_ = false;
    TableLayout layout_ = TableLayout::PerTable;
};

/// A field of a menu or group key, which the tables hold as `width` characters: the comparison ignores the blanks that
/// pad it, so that keys written with or without them are found alike.
Sql keyEquals(std::string_view field, const QString& key, int width);

/// The column of a table slot in the per-area layout, as "tabno7"; only slots 1 to 25 exist.
std::string slotColumn(std::string_view family, int slot);

} // namespace zf::touch
