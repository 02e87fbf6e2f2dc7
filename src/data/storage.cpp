/*
 * Translates between values and the way SQLite holds them. One list of type words serves both
 * directions: it writes a column's declaration and reads the field type back from a declaration or
 * a note. Values go in through bind() and come out through read(), while the registered functions
 * calculate on stored decimals inside SQLite. Those callbacks catch what they throw and keep it in
 * the caller's exception_ptr, which must therefore live as long as the connection can call them.
 */
#include "data/storage.h"

#include "core/big5.h"
#include "core/error.h"

#include <sqlite3.h>

#include <cstdio>

namespace zf::storage {
namespace {

using Kind = Value::Kind;

struct Declaration {
    Kind kind;
    /// Contains TEXT or INT, from which SQLite takes the column's affinity.
    std::string_view sql;
    const char* note;
};

// declarationOf() takes Kind as an index into this list, so the rows must stand in the order of
// that enum. The words are literals and so end in a zero, which declarationOf() needs.
constexpr Declaration declarations[] = {
    {Kind::Text, "TEXT", "text"},      {Kind::Decimal, "SCALED_INT", "decimal"},  {Kind::Integer, "INT", "integer"},
    {Kind::Date, "DATE_TEXT", "date"}, {Kind::Logical, "LOGICAL_INT", "logical"},
};

QDate readDate(const unsigned char* text, int size)
{
    // Expects ten characters such as 2024-03-15 and picks the digits by position. Any other length
    // gives a null date, as for the column default ''. A NULL column has size 0 and returns here
    // before its null pointer is read.
    if (size != 10)
        return {};
    const auto number = [text](int from, int to) {
        int value = 0;
        for (int at = from; at < to; ++at)
            value = value * 10 + (text[at] - '0');
        return value;
    };
    return {number(0, 4), number(5, 7), number(8, 10)};
}

/// Keeps what `work` throws, since no exception may pass through SQLite's C frames.
template <class Work>
void keepingFailure(std::exception_ptr* failure, Work work) noexcept
{
    try {
        work();
    } catch (...) {
        // The first failure is the cause; later calls within the same statement must not replace
        // it.
        if (!*failure)
            *failure = std::current_exception();
    }
}

void keepingFailure(sqlite3_context* context, const auto& work) noexcept
{
    auto* failure = static_cast<std::exception_ptr*>(sqlite3_user_data(context));
    keepingFailure(failure, work);
    // The message stays empty because the real one is in `failure`; the error only makes SQLite
    // stop the statement. This also catches an exception kept earlier by collate(), which has no
    // way to report one itself.
    if (*failure)
        sqlite3_result_error(context, "", -1);
}

// SQLite passes lengths with the texts, which need not end in a zero. After a failure the two
// count as equal.
int collate(void* failure, int sizeA, const void* a, int sizeB, const void* b)
{
    int order = 0;
    keepingFailure(static_cast<std::exception_ptr*>(failure), [&] {
        order = big5::compareUtf8({static_cast<const char*>(a), static_cast<size_t>(sizeA)},
                                  {static_cast<const char*>(b), static_cast<size_t>(sizeB)});
    });
    return order;
}

Decimal decimalOf(sqlite3_value* value)
{
    return Decimal::fromStored(sqlite3_value_int64(value));
}

/// The last argument is the number of places to round to.
template <Decimal (*compute)(sqlite3_value**)>
void decimalFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    keepingFailure(context, [&] {
        // Stored numbers go in and out: dec_mul(150000, 200000, 2) multiplies 1.5 by 2 and returns
        // 3 as 300000. Taking the places from the last argument lets one template serve two, three
        // and four arguments.
        sqlite3_result_int64(context, compute(arguments).rounded(sqlite3_value_int(arguments[count - 1])).toStored());
    });
}

Decimal product(sqlite3_value** arguments)
{
    return decimalOf(arguments[0]) * decimalOf(arguments[1]);
}

/// Each factor has five places, so three multiply exactly and are rounded once.
Decimal productOfThree(sqlite3_value** arguments)
{
    return decimalOf(arguments[0]) * decimalOf(arguments[1]) * decimalOf(arguments[2]);
}

Decimal quotient(sqlite3_value** arguments)
{
    const Decimal divisor = decimalOf(arguments[1]);
    // Dividing by zero gives zero, so one such row does not stop the whole query.
    return divisor.isZero() ? Decimal() : decimalOf(arguments[0]) / divisor;
}

Decimal itself(sqlite3_value** arguments)
{
    return decimalOf(arguments[0]);
}

void big5Left(sqlite3_context* context, int, sqlite3_value** arguments)
{
    keepingFailure(context, [&] {
        const auto text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])));
        const QByteArray part = big5::left(text, sqlite3_value_int(arguments[1])).toUtf8();
        // SQLite must copy the text, since `part` is gone when the lambda returns.
        sqlite3_result_text(context, part.constData(), static_cast<int>(part.size()), SQLITE_TRANSIENT);
    });
}

} // namespace

QString declarationOf(FieldType type)
{
    QString declaration = declarations[static_cast<int>(type.kind)].sql.data();
    // A decimal of width 10 with 2 places becomes SCALED_INT(10,2) NOT NULL DEFAULT 0. Without a
    // width the brackets are left out, and typeDeclaredAs() then finds no numbers to read.
    if (type.width > 0) {
        declaration += type.kind == Kind::Decimal ? QString("(%1,%2)").arg(type.width).arg(type.decimals)
                                                  : QString("(%1)").arg(type.width);
    }
    const bool storedAsText = type.kind == Kind::Text || type.kind == Kind::Date;
    declaration += storedAsText ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0";
    return type.kind == Kind::Text ? declaration + " COLLATE big5" : declaration;
}

std::optional<FieldType> typeDeclaredAs(const char* declaration)
{
    // SQLite gives a null declaration for a column that is an expression. As empty text it matches
    // no known word, so sscanf() below never sees the null.
    const std::string_view whole = declaration ? declaration : "";
    const std::string_view word = whole.substr(0, whole.find('('));
    // The row id is declared with this word, which SQLite demands for a key that stands for its
    // rowid, so it is not in the list.
    if (word == "INTEGER")
        return type::integer();
    for (const Declaration& known : declarations) {
        if (known.sql == word) {
            FieldType type{known.kind};
            // Reads on from the bracket and sets only what it finds: TEXT(8) gives a width but
            // leaves the decimals alone.
            std::sscanf(declaration + word.size(), "(%d,%d", &type.width, &type.decimals);
            return type;
        }
    }
    return std::nullopt;
}

std::optional<FieldType> typeNotedAs(const QString& note)
{
    for (const Declaration& known : declarations) {
        if (note == QLatin1String(known.note))
            return FieldType{known.kind};
    }
    return std::nullopt;
}

void bind(sqlite3_stmt* statement, int parameter, const Value& value)
{
    switch (value.kind()) {
    case Kind::Decimal: sqlite3_bind_int64(statement, parameter, value.toDecimal().toStored()); return;
    case Kind::Integer:
    case Kind::Logical: sqlite3_bind_int64(statement, parameter, value.toInteger()); return;
    case Kind::Text:
    case Kind::Date: break;
    }
    const QByteArray text = value.toText().toUtf8();
    // SQLite copies the text because `text` ends with this function, before the statement runs.
    // The pointer is not null even for empty text, so '' is bound and not NULL, which the NOT NULL
    // columns would refuse.
    sqlite3_bind_text(statement, parameter, text.constData(), static_cast<int>(text.size()),
                      text.isEmpty() ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

Value read(sqlite3_stmt* statement, int column, Kind kind)
{
    switch (kind) {
    case Kind::Decimal: return Decimal::fromStored(sqlite3_column_int64(statement, column));
    case Kind::Integer: return sqlite3_column_int64(statement, column);
    case Kind::Logical: return sqlite3_column_int64(statement, column) != 0;
    case Kind::Text:
    case Kind::Date: break;
    }
    // The text must be fetched before its size: this call may convert the column to UTF-8, and the
    // size has to be that of the result.
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (kind == Kind::Date)
        return readDate(text, size);
    return size == 0 ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(text), size);
}

void registerFunctions(sqlite3* connection, std::exception_ptr* failure)
{
    const auto add = [=](const char* name, int arguments, auto function) {
        sqlite3_create_function(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, failure, function,
                                nullptr, nullptr);
    };
    sqlite3_create_collation(connection, "big5", SQLITE_UTF8, failure, collate);
    // SQLite tells the two forms of dec_mul apart by their number of arguments.
    add("dec_mul", 3, decimalFunction<product>);
    add("dec_mul", 4, decimalFunction<productOfThree>);
    add("dec_div", 3, decimalFunction<quotient>);
    add("dec_round", 2, decimalFunction<itself>);
    add("big5_left", 2, big5Left);
}

} // namespace zf::storage
