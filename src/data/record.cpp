/*
 * Keeps rows of values whose fields are found by name. A Shape holds the field list, a hash index
 * and the empty values behind one shared pointer, and the list stays as it is once built. A
 * Record's values stand in the order of its shape's fields, and setAt() coerces a value to its
 * field before storing it. Records adds, finds, sorts and numbers such rows.
 */
#include "data/record.h"

#include "core/error.h"

#include <algorithm>

namespace zf {

Shape::Shape()
{
    static const auto none = std::make_shared<const Shared>();
    shared_ = none;
}

Shape::Shape(const Table& table)
{
    // By name: a table that is a copy, or made at run time, may stand where another stood before.
    static std::unordered_map<std::string_view, Shape> known;
    // The first table of a name builds the shape, and later ones of that name share it.
    auto found = known.find(table.name);
    if (found == known.end())
        found = known.emplace(table.name, Shape(std::vector(table.fields.begin(), table.fields.end()))).first;
    shared_ = found->second.shared_;
}

Shape::Shape(const std::vector<Field>& fields)
{
    auto shared = std::make_shared<Shared>();
    for (const Field& field : fields) {
        // A repeated name keeps its first place but takes the later definition: a, b, a gives two
        // fields, with the second a at index 0.
        if (const int index = indexIn(*shared, field); index >= 0) {
            shared->fields[index] = field;
        } else {
            shared->indexes.emplace(field.hash, static_cast<int>(shared->fields.size()));
            shared->fields.push_back(field);
        }
    }
    // Waits until the fields are settled, since a repeat may have changed a kind; the empty values
    // run parallel to the fields.
    for (const Field& field : shared->fields)
        shared->emptyValues << Value::emptyOf(field.type.kind);
    shared_ = std::move(shared);
}

Shape Shape::with(const std::vector<Field>& more) const
{
    std::vector<Field> all = fields();
    all.insert(all.end(), more.begin(), more.end());
    return Shape(all);
}

int Shape::indexIn(const Shared& shared, const Field& field)
{
    const auto [from, to] = shared.indexes.equal_range(field.hash);
    const auto found = std::find_if(from, to, [&](const auto& entry) { return shared.fields[entry.second].is(field); });
    return found == to ? -1 : found->second;
}

int Shape::indexOf(const Field& field) const
{
    return indexIn(*shared_, field);
}

int Shape::indexOf(const QString& name) const
{
    // A Field only views its name, so this string has to outlive the lookup.
    const std::string lowerCase = name.toLower().toStdString();
    return indexOf(Field(lowerCase, {}));
}

int Record::indexOf(const Field& field) const
{
    const int index = shape_.indexOf(field);
    if (index < 0)
        throw Error("找不到欄位 " + field.nameText());
    return index;
}

const Value& Record::value(const QString& name) const
{
    const std::string lowerCase = name.toLower().toStdString();
    return value(Field(lowerCase, {}));
}

Record& Record::setAt(int index, const Value& value)
{
    // Coerced before anything is stored, so a number too wide throws with the old value still in
    // place.
    Value coerced = shape_.fields().at(index).coerce(value);
    values_[index] = std::move(coerced);
    return *this;
}

Record& Record::fill(const Field& field, const Value& value)
{
    return this->value(field).isEmpty() ? set(field, value) : *this;
}

Record& Record::assign(const Record& source)
{
    // Rows of the same shape are copied whole, without coercing again; otherwise fields match by
    // name, and those without a partner are passed over.
    if (shape_.sameAs(source.shape_)) {
        values_ = source.values_;
        return *this;
    }
    for (int index = 0; const Field& field : source.shape_.fields()) {
        if (const int own = shape_.indexOf(field); own >= 0)
            setAt(own, source.at(index));
        ++index;
    }
    return *this;
}

Record& Record::assign(const Record& source, const std::vector<Field>& fields)
{
    for (const Field& field : fields)
        set(field, source.value(field));
    return *this;
}

Records Records::with(const std::vector<Field>& more) const
{
    Records wider(shape_.with(more));
    wider.append(*this);
    return wider;
}

int Records::indexOf(const Field& field, const Value& value) const
{
    const auto found = std::ranges::find_if(rows_, [&](const Record& row) { return row.value(field) == value; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// The pointer leads into the list itself, so adding, removing or sorting rows may make it stale.
Record* Records::find(const Field& field, const Value& value)
{
    const int index = indexOf(field, value);
    return index < 0 ? nullptr : &rows_[index];
}

const Record* Records::find(const Field& field, const Value& value) const
{
    const int index = indexOf(field, value);
    return index < 0 ? nullptr : &rows_[index];
}

Decimal Records::sum(const Field& field) const
{
    Decimal total;
    for (const Record& row : rows_)
        total += row.value(field).toDecimal();
    return total;
}

Record& Records::append(const Record& source)
{
    // Made first: the source may be one of these rows, which growing would move.
    Record row(shape_);
    row.assign(source);
    return rows_.emplace_back(std::move(row));
}

void Records::append(const Records& source)
{
    // Counted once at the start, so appending a list of 3 rows to itself adds 3 and ends.
    for (int index = 0, count = source.size(); index < count; ++index)
        append(source[index]);
}

Record& Records::insert(int index)
{
    // An index out of range goes to the nearest end: with 3 rows, -1 inserts at 0 and 7 at 3.
    return *rows_.emplace(rows_.begin() + std::clamp(index, 0, size()), shape_);
}

void Records::remove(int index)
{
    if (index >= 0 && index < size())
        rows_.erase(rows_.begin() + index);
}

void Records::removeIf(const std::function<bool(const Record&)>& condition)
{
    std::erase_if(rows_, condition);
}

void Records::setAll(const Field& field, const Value& value)
{
    for (Record& row : rows_)
        row.set(field, value);
}

void Records::sortBy(const std::vector<Field>& fields)
{
    // The first field that differs decides; rows equal in all the given fields keep their order.
    std::ranges::stable_sort(rows_, [&](const Record& a, const Record& b) {
        for (const Field& field : fields) {
            if (const auto order = a.value(field) <=> b.value(field); std::is_neq(order))
                return std::is_lt(order);
        }
        return false;
    });
}

void Records::renumber(const Field& field)
{
    // Counts from 1 in the present order, so any sorting or removing has to come first.
    for (int number = 0; Record & row : rows_)
        row.set(field, ++number);
}

} // namespace zf
