#pragma once

#include "data/table.h"

#include <vector>

namespace zf {

/// A piece of SQL with the values of its question marks. The text can only come from a literal, a field or a table,
/// so nothing that a user types can change what a statement does.
///
///     Sql("SELECT sum(tamount) AS [total:decimal] FROM outp") + where(outp::ctmno == code && outp::tradedate <= day)
///
/// A column that is not a table's field must say what it holds, as `[name:decimal]`, `:integer`, `:date`, `:logical`;
/// only text needs no note. Decimals are stored as whole 1/100000: they add and compare as they are, but a literal
/// must be bound as a Decimal, and products and quotients go through these functions:
///
///     dec_mul(a, b, places)   dec_mul(a, b, c, places)   dec_div(a, b, places)   dec_round(a, places)
///     big5_left(text, bytes)
class Sql {
public:
    Sql() = default;
    template <size_t Size, class... Values>
    Sql(const char (&text)[Size], const Values&... values) : text_(QString::fromUtf8(text)), values_{Value(values)...}
    {
    }
    /// With its table's name, when it has one.
    Sql(const Field& field);
    Sql(const Table& table);

    /// A name that is known to the schema, quoted.
    static Sql name(std::string_view identifier);
    /// For the data layer's own definitions, which SQLite takes only as text.
    static Sql trusted(QString text);

    bool isEmpty() const { return text_.isEmpty(); }
    const QString& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }

    /// Joins with a blank.
    Sql& operator+=(const Sql& more);

private:
    QString text_;
    std::vector<Value> values_;
};

Sql operator+(Sql a, const Sql& b);
/// With commas.
Sql listOf(const std::vector<Sql>& items);

// Conditions. An empty one is no condition: it drops out of &&, || and where().
Sql operator&&(const Sql& a, const Sql& b);
Sql operator||(const Sql& a, const Sql& b);
Sql operator!(const Sql& condition);
Sql where(const Sql& condition);

/// The value is bound as the field stores it, so `goods::quantity > 0` and `goods::quantity > 1` both work.
Sql comparison(const Field& field, const Sql& relation, const Value& value);

#define ZF_COMPARISON(op, relation)                                                                                    \
    inline Sql operator op(const Field& field, const Value& value)                                                     \
    {                                                                                                                  \
        return comparison(field, relation, value);                                                                     \
    }                                                                                                                  \
    inline Sql operator op(const Field& a, const Field& b)                                                             \
    {                                                                                                                  \
        return Sql(a) + relation + b;                                                                                  \
    }
ZF_COMPARISON(<, "<")
ZF_COMPARISON(<=, "<=")
ZF_COMPARISON(>, ">")
ZF_COMPARISON(>=, ">=")
ZF_COMPARISON(!=, "<>")
ZF_COMPARISON(==, "=")
#undef ZF_COMPARISON

/// Both ends included.
Sql between(const Field& field, const Value& from, const Value& to);
/// Case counts. An empty part is no condition.
Sql contains(const Field& field, const QString& part);
Sql startsWith(const Field& field, const QString& beginning);
/// As LIKE, with '%' for any run of characters and '_' for any one, but the case counts.
Sql likePattern(const Field& field, const QString& pattern);

/// The hidden key of a table, with which every ORDER BY ends.
Sql rowIdOf(const Table& table);

} // namespace zf
