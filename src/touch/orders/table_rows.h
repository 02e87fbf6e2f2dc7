#pragma once

#include "data/record.h"
#include "data/sql.h"
#include "touch/tile_data.h"

#include <QString>

#include <string>
#include <string_view>

// What the table tile's files share: the widths of the keys, the state texts and the reading of a row's fields.
namespace zf::touch::tables {

/// The keys as the tables hold them: table numbers in 20 characters, areas in 10.
constexpr int tableKeyWidth = 20;
constexpr int areaKeyWidth = 10;
constexpr int orderKeyWidth = 20;
inline const QString paid = QStringLiteral("已結帳");

inline int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

/// The rows of `column` that hold nothing but blanks.
inline Sql blank(const std::string& column)
{
    return "coalesce(rtrim(" + Sql::name(column) + Sql("), '') = ''");
}

/// `column = value`, on a column that the tile names.
inline Sql assign(const std::string& column, const Value& value)
{
    return Sql::name(column) + Sql("= ?", value);
}

} // namespace zf::touch::tables
