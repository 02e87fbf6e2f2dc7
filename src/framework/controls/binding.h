#pragma once

#include "data/cursor.h"

namespace zf {

/// A numeric mask, or a function that gives one when it is needed: `amountMask`, `"99999.9999"`.
class Mask {
public:
    Mask() = default;
    Mask(QString mask) : get_([mask = std::move(mask)] { return mask; }) {}
    Mask(const char* mask) : Mask(QString(mask)) {}
    Mask(QString (*get)()) : get_(get) {}

    QString text() const { return get_ ? get_() : QString(); }

private:
    std::function<QString()> get_;
};

/// As a field, a cell or a list shows it. Without a mask a number has its field's decimals.
QString displayText(const Value& value, FieldType type, const QString& mask = {});
/// How many digits wide a control for it should be.
int displayWidth(FieldType type);

template <class T>
constexpr FieldType typeOfResult()
{
    if constexpr (std::same_as<T, Decimal>)
        return type::decimal();
    else if constexpr (std::same_as<T, QDate>)
        return type::date;
    else if constexpr (std::same_as<T, bool>)
        return type::logical;
    else if constexpr (std::integral<T>)
        return type::integer();
    else
        return type::memo;
}

/// Where a control's value lives.
struct Binding {
    /// In the cursor's current row.
    Binding(Cursor& cursor, const Field& field);
    Binding(Record& record, const Field& field);
    /// In the control itself.
    Binding(FieldType type, const Value& first = {});
    /// Nowhere: it is computed at every refresh and cannot be typed.
    template <std::invocable Compute>
    Binding(Compute compute) : field({}, typeOfResult<std::invoke_result_t<Compute>>()), read(std::move(compute))
    {
    }
    Binding(const Field& field, std::function<Value()> read, std::function<void(const Value&)> write)
        : field(field), read(std::move(read)), write(std::move(write))
    {
    }

    Field field;
    std::function<Value()> read;
    std::function<void(const Value&)> write;
};

/// What a column shows of a row: one of its fields, or something computed or looked up.
struct CellSource {
    CellSource(const Field& field) : field(field), read([field](const Record& row) { return row.value(field); }) {}
    template <std::invocable<const Record&> Compute>
    CellSource(Compute compute)
        : field({}, typeOfResult<std::invoke_result_t<Compute, const Record&>>()), read(std::move(compute))
    {
    }

    /// `shown` of the row whose `key` is this row's field of the same name: lookedUp(goods::goodno, goods::color).
    static CellSource lookedUp(const Field& key, const Field& shown);

    Field field;
    std::function<Value(const Record&)> read;
    bool stored = !field.isNull();
};

} // namespace zf
