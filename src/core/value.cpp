/*
 * Converts a value between its five kinds and orders values of different kinds. Conversions don't
 * fail on unsuitable content but fall back to 0, the null date or false, and comparing relies on
 * them.
 */
#include "core/value.h"

#include "core/big5.h"

namespace zf {

Value Value::emptyOf(Kind kind)
{
    switch (kind) {
    case Kind::Decimal: return Decimal();
    case Kind::Integer: return 0;
    case Kind::Date: return QDate();
    case Kind::Logical: return false;
    case Kind::Text: break;
    }
    return {};
}

bool Value::isEmpty() const
{
    switch (kind()) {
    case Kind::Text: return isBlank(std::get<QString>(held_));
    case Kind::Date: return std::get<QDate>(held_).isNull();
    // Zero counts as empty, and so does a logical false, which toDecimal() turns into 0.
    default: return toDecimal().isZero();
    }
}

QString Value::toText() const
{
    switch (kind()) {
    case Kind::Text: return std::get<QString>(held_);
    case Kind::Date: return std::get<QDate>(held_).toString(Qt::ISODate);
    case Kind::Logical: return std::get<bool>(held_) ? "T" : "F";
    default: return toDecimal().toString();
    }
}

QString Value::toText(DateStyle style) const
{
    return kind() == Kind::Date ? formatDate(toDate(), style) : toText();
}

Decimal Value::toDecimal() const
{
    switch (kind()) {
    // Text counts by the number it begins with: "12 pcs" gives 12, "pcs" 0.
    case Kind::Text: return Decimal::leading(std::get<QString>(held_));
    case Kind::Decimal: return std::get<Decimal>(held_);
    case Kind::Integer: return std::get<qint64>(held_);
    case Kind::Logical: return std::get<bool>(held_) ? 1 : 0;
    case Kind::Date: break;
    }
    return 0;
}

qint64 Value::toInteger() const
{
    // An integer is returned as it is; other kinds round halves away from zero, so 2.5 gives 3.
    return kind() == Kind::Integer ? std::get<qint64>(held_) : toDecimal().rounded().toInteger();
}

QDate Value::toDate() const
{
    if (kind() == Kind::Text)
        return parseDate(toText(), DateStyle::YearFirst).value_or(QDate());
    return kind() == Kind::Date ? std::get<QDate>(held_) : QDate();
}

bool Value::toLogical() const
{
    // Other kinds are true when not empty, a date therefore when it is not null.
    if (kind() != Kind::Text)
        return !isEmpty();
    static const QStringList yes{"T", ".T.", "TRUE", "Y", "1"};
    return yes.contains(toText().trimmed(), Qt::CaseInsensitive);
}

Value Value::convertedTo(Kind kind) const
{
    switch (kind) {
    case Kind::Decimal: return toDecimal();
    case Kind::Integer: return toInteger();
    case Kind::Date: return toDate();
    case Kind::Logical: return toLogical();
    case Kind::Text: break;
    }
    return toText();
}

// The kinds decide how two values compare, so the order of these checks matters. The texts "10"
// and "9" compare as texts, "10" first, but the text "10" against the number 9 compares as 10.
// Texts that differ only in trailing blanks are equivalent.
std::weak_ordering operator<=>(const Value& a, const Value& b)
{
    using enum Value::Kind;
    if (a.kind() == Text && b.kind() == Text)
        return big5::compare(std::get<QString>(a.held_), std::get<QString>(b.held_)) <=> 0;
    // One date is enough to compare as dates; a number on the other side becomes the null date and
    // sorts first.
    if (a.kind() == Date || b.kind() == Date)
        return a.toDate().toJulianDay() <=> b.toDate().toJulianDay();
    if (a.kind() == Logical || b.kind() == Logical)
        return a.toLogical() <=> b.toLogical();
    return a.toDecimal() <=> b.toDecimal();
}

} // namespace zf
