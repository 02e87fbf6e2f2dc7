/*
 * Connects controls and columns to the values they show. A Binding pairs a read and a write
 * function over a cursor, a record or a value of its own, and a CellSource reads from a row.
 * displayText() and displayWidth() turn the value and its type into what is seen.
 */
#include "framework/controls/binding.h"

#include "core/mask.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

/// With the width that it has there, which may not be that of the table the constant is from.
const Field& fieldIn(const Shape& shape, const Field& field)
{
    if (!shape.has(field))
        throw Error("找不到欄位 " + field.nameText());
    return shape.fields()[shape.indexOf(field)];
}

} // namespace

QString displayText(const Value& value, FieldType type, const QString& mask)
{
    if (!value.isNumber())
        return value.toText(dateStyle());
    // A mask goes before the field's decimals; a number with neither mask nor width is written as
    // it is.
    if (!mask.isEmpty())
        return applyMask(value.toDecimal(), mask);
    return type.width > 0 ? value.toDecimal().toString(type.decimals) : value.toText();
}

int displayWidth(FieldType type)
{
    switch (type.kind) {
    case Value::Kind::Date: return 10;
    case Value::Kind::Logical: return 3;
    case Value::Kind::Integer: return type.width > 0 ? std::max(type.width, 2) : 6;
    // At most 11, so a width of 14 gives 11, as does an unknown one.
    case Value::Kind::Decimal: return type.width > 0 ? std::min(type.width, 11) : 11;
    case Value::Kind::Text: break;
    }
    return type.width > 0 ? type.width : 20;
}

Binding::Binding(Cursor& cursor, const Field& wanted)
    : field(fieldIn(cursor.shape(), wanted)),
      read([&cursor, field = field] { return std::as_const(cursor).current().value(field); }),
      write([&cursor, field = field](const Value& value) { cursor.set(field, value); })
{
}

Binding::Binding(Record& record, const Field& wanted)
    : field(fieldIn(record.shape(), wanted)), read([&record, field = field] { return record.value(field); }),
      write([&record, field = field](const Value& value) { record.set(field, value); })
{
}

Binding::Binding(FieldType type, const Value& first) : field({}, type)
{
    // Shared by both functions, and by copies of the binding, which thus see one value.
    const auto held = std::make_shared<Value>(field.coerce(first));
    read = [held] { return *held; };
    write = [held, field = field](const Value& value) { *held = field.coerce(value); };
}

CellSource CellSource::lookedUp(const Field& key, const Field& shown)
{
    CellSource source([key, shown](const Record& row) { return lookUp(key, row.value(key)).value(shown); });
    // Set after construction, so the type and width are those of the shown field while `stored`
    // keeps what it got from the nameless one.
    source.field = shown;
    return source;
}

} // namespace zf
