#pragma once

#include "data/field.h"

#include <exception>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

/// How values lie in SQLite. Private to src/data.
namespace zf::storage {

/// A column's declared type says all that FieldType does, so a query's result describes itself.
QString declarationOf(FieldType type);
std::optional<FieldType> typeDeclaredAs(const char* declaration);
/// The word behind the colon of `AS [total:decimal]`.
std::optional<FieldType> typeNotedAs(const QString& note);

void bind(sqlite3_stmt* statement, int parameter, const Value& value);
/// NULL, as an outer join gives it, reads as empty.
Value read(sqlite3_stmt* statement, int column, Value::Kind kind);

/// The Big5 collation and the functions that sql.h describes. What they throw stops at SQLite's door and is kept in
/// `failure`, for the statement to throw again.
void registerFunctions(sqlite3* connection, std::exception_ptr* failure);

} // namespace zf::storage
