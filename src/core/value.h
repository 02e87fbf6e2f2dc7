#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <variant>

namespace zf {

/// What a field, a control, a report variable or a program's argument holds. There is no null: the default is the
/// empty text, which converts to the empty value of every kind.
class Value {
public:
    enum class Kind { Text, Decimal, Integer, Date, Logical };

    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(Decimal number) : held_(number) {}
    Value(int number) : held_(qint64{number}) {}
    Value(long number) : held_(qint64{number}) {}
    Value(long long number) : held_(qint64{number}) {}
    Value(QDate date) : held_(date) {}
    template <std::same_as<bool> Logical>
    Value(Logical logical) : held_(logical)
    {
    }
    Value(char) = delete;
    Value(double) = delete;

    static Value emptyOf(Kind kind);

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool isNumber() const { return kind() == Kind::Decimal || kind() == Kind::Integer; }
    /// Blank, zero, the empty date or false.
    bool isEmpty() const;

    /// Dates as "2024-03-05", whatever the user's style.
    QString toText() const;
    /// As the user reads it.
    QString toText(DateStyle style) const;
    /// A text gives the number it begins with.
    Decimal toDecimal() const;
    /// Rounded.
    qint64 toInteger() const;
    /// A text is read year first.
    QDate toDate() const;
    bool toLogical() const;
    Value convertedTo(Kind kind) const;

    template <class T>
    T to() const
    {
        if constexpr (std::same_as<T, QString>)
            return toText();
        else if constexpr (std::same_as<T, Decimal>)
            return toDecimal();
        else if constexpr (std::same_as<T, QDate>)
            return toDate();
        else if constexpr (std::same_as<T, bool>)
            return toLogical();
        else
            return static_cast<T>(toInteger());
    }

    /// Texts compare as Big5, numbers by value. A text beside another kind is converted to that kind.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return std::is_eq(a <=> b); }

private:
    std::variant<QString, Decimal, qint64, QDate, bool> held_;
};

} // namespace zf
