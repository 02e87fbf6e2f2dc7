#include "data/field.h"

#include "core/big5.h"
#include "core/error.h"

#include <set>

namespace zf {
namespace {

/// Fields only view their names, so those made at run time are kept for good. There are few.
std::string_view interned(const QString& name)
{
    static std::set<std::string> names;
    return *names.insert(name.toLower().toStdString()).first;
}

bool fits(Decimal number, FieldType type)
{
    const int wholeDigits = type.width - (type.decimals > 0 ? type.decimals + 1 : 0) - (number < 0);
    qint64 limit = 1;
    for (int i = 0; i < std::min(wholeDigits, 18); ++i)
        limit *= 10;
    return number.abs() < limit;
}

} // namespace

Field Field::named(const QString& name, FieldType type, const QString& table)
{
    return {interned(name), type, interned(table)};
}

Value Field::coerce(const Value& value) const
{
    if (type.kind == Value::Kind::Text) {
        // No character takes more than two bytes of a width, so a short text needs no measuring.
        const QString text = value.toText();
        const bool fits = type.width <= 0 || 2 * text.size() <= type.width;
        return trimmedRight(fits ? text : big5::left(text, type.width));
    }
    if (type.width == 0)
        return value.convertedTo(type.kind);

    const Decimal number = value.toDecimal().rounded(type.decimals);
    if (!fits(number, type))
        throw Error(QString("數值 %1 超過欄位 %2 可容納的位數").arg(number.toString(), nameText()));
    return Value(number).convertedTo(type.kind);
}

Field laterInSeries(const Field& field, int steps)
{
    const qsizetype digits = static_cast<qsizetype>(field.name.find_last_not_of("0123456789")) + 1;
    const QString name = field.nameText();
    const QString number = QString::number(name.sliced(digits).toInt() + steps);
    const qsizetype width = name.sliced(digits).startsWith(u'0') ? name.size() - digits : 0;
    return Field::named(name.first(digits) + number.rightJustified(width, u'0'), field.type, field.tableText());
}

} // namespace zf
