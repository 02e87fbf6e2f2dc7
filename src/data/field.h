#pragma once

#include "core/value.h"

#include <string_view>

namespace zf {

struct FieldType {
    Value::Kind kind = Value::Kind::Text;
    /// Big5 bytes of a text; characters of a number, with its sign and point. 0 is no limit.
    int width = 0;
    int decimals = 0;

    friend constexpr bool operator==(const FieldType&, const FieldType&) = default;
};

/// A FieldType that remembers which C++ type its values have.
template <class T>
struct TypeOf : FieldType {
};

namespace type {

constexpr TypeOf<QString> text(int width)
{
    return {{Value::Kind::Text, width}};
}

/// An amount, price, rate or quantity. Without a width it is not rounded either.
constexpr TypeOf<Decimal> decimal(int width = 0, int decimals = 0)
{
    return {{Value::Kind::Decimal, width, decimals}};
}

/// A flag, code or count.
constexpr TypeOf<int> integer(int width = 0)
{
    return {{Value::Kind::Integer, width}};
}

inline constexpr TypeOf<QString> memo{{Value::Kind::Text}};
inline constexpr TypeOf<QDate> date{{Value::Kind::Date}};
inline constexpr TypeOf<bool> logical{{Value::Kind::Logical}};

} // namespace type

/// A field of a table, a query or a work list. Records find fields by name, so `opitem::goodno` also reads the
/// `goodno` of a purchase line or of a query's row; only SQL cares which table it is from.
struct Field {
    std::string_view name;
    FieldType type;
    std::string_view table;
    quint64 hash = 0;

    constexpr Field() = default;
    constexpr Field(std::string_view name, FieldType type, std::string_view table = {})
        : name(name), type(type), table(table), hash(hashOf(name))
    {
    }

    /// For a name known only at run time.
    static Field named(const QString& name, FieldType type = {}, const QString& table = {});

    constexpr bool isNull() const { return name.empty(); }
    /// The hash only makes it quick: two names may share one.
    constexpr bool is(const Field& other) const { return hash == other.hash && name == other.name; }
    QString nameText() const { return QLatin1String(name.data(), name.data() + name.size()); }
    QString tableText() const { return QLatin1String(table.data(), table.data() + table.size()); }

    /// The value as this field holds it: converted, a text cut and without trailing blanks, a number rounded.
    /// Throws Error when the number is too wide.
    Value coerce(const Value& value) const;

    /// FNV-1a
    static constexpr quint64 hashOf(std::string_view name)
    {
        quint64 hash = 0xcbf29ce484222325;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return hash;
    }
};

/// `constexpr FieldOf balance{"balance", type::decimal()};`
template <class T>
struct FieldOf : Field {
    constexpr FieldOf() = default;
    constexpr FieldOf(std::string_view name, TypeOf<T> type, std::string_view table = {}) : Field(name, type, table) {}
    constexpr explicit FieldOf(const Field& field) : Field(field) {}

    /// The field `steps` further on in a numbered series: `goods::listprice1.plus(2)` is `listprice3`.
    FieldOf plus(int steps) const;
};

using TextField = FieldOf<QString>;
using DecimalField = FieldOf<Decimal>;
using IntegerField = FieldOf<int>;
using DateField = FieldOf<QDate>;
using LogicalField = FieldOf<bool>;

Field laterInSeries(const Field& field, int steps);

template <class T>
FieldOf<T> FieldOf<T>::plus(int steps) const
{
    return FieldOf(laterInSeries(*this, steps));
}

} // namespace zf
