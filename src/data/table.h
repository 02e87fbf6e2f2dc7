#pragma once

#include "data/field.h"

#include <array>
#include <span>
#include <vector>

namespace zf {

/// Every table has this hidden key. It is a row's identity and stored order, and is never given twice.
inline constexpr std::string_view rowIdName = "_id";

/// Up to eight fields in the order of their weight: a key has up to three, and an index that covers a reading holds
/// the rest of what it reads.
struct FieldOrder {
    std::array<Field, 8> all{};
    size_t count = 0;

    constexpr FieldOrder() = default;
    template <std::derived_from<Field>... Fields>
    constexpr FieldOrder(const Fields&... fields) : all{fields...}, count(sizeof...(fields))
    {
    }

    constexpr const Field* begin() const { return all.data(); }
    constexpr const Field* end() const { return all.data() + count; }
};

struct Index {
    std::string_view name;
    FieldOrder fields;
    bool unique = false;
};

struct Table {
    std::string_view name;
    std::span<const Field> fields;

    QString nameText() const { return QLatin1String(name.data(), name.data() + name.size()); }

    /// Null when the table has no such field. This is how a name from outside is checked.
    const Field* find(const QString& fieldName) const;
    /// This table's field of the same name; it must have one.
    const Field& operator[](const Field& namesake) const;
    template <class T>
    FieldOf<T> operator[](const FieldOf<T>& namesake) const
    {
        return FieldOf<T>((*this)[static_cast<const Field&>(namesake)]);
    }
};

/// A named way of reading a table, run by Cursor.
struct View {
    enum class Kind {
        Updatable, ///< Every row; changes are written back.
        Detail,    ///< The rows whose `key` equals the parameter; changes are written back.
        Seek,      ///< The rows whose `key` is at or after the parameter.
        Prefix,    ///< The rows whose `key` begins with the parameter.
        Copy,      ///< Every row.
        Template,  ///< No row: an empty buffer with the table's fields.
    };

    std::string_view name;
    const Table* table = nullptr;
    Kind kind = Kind::Updatable;
    /// The code by which a row is sought; of a detail view, the code of its parent.
    Field key;
    FieldOrder order;
    /// The fields carried, when not all.
    FieldOrder only;
    /// A further condition, in SQL.
    std::string_view filter;
    /// A field of another table, joined through the field that both call `joinedOn`.
    Field joined;
    Field joinedOn;

    constexpr bool writesBack() const { return kind == Kind::Updatable || kind == Kind::Detail; }

    static constexpr View updatable(std::string_view name, const Table& table, const Field& key)
    {
        return {name, &table, Kind::Updatable, key, key};
    }
    static constexpr View detail(std::string_view name, const Table& table, const Field& parent, FieldOrder order = {})
    {
        return {name, &table, Kind::Detail, parent, order};
    }
    static constexpr View seek(std::string_view name, const Table& table, const Field& key)
    {
        return {name, &table, Kind::Seek, key, key};
    }
    static constexpr View prefix(std::string_view name, const Table& table, const Field& key)
    {
        return {name, &table, Kind::Prefix, key};
    }
    static constexpr View copy(std::string_view name, const Table& table, FieldOrder order)
    {
        return {name, &table, Kind::Copy, order.all[0], order};
    }
    static constexpr View buffer(std::string_view name, const Table& table) { return {name, &table, Kind::Template}; }

    constexpr View orderedBy(FieldOrder fields) const { return with(&View::order, fields); }
    constexpr View carrying(FieldOrder fields) const { return with(&View::only, fields); }
    constexpr View where(std::string_view condition) const { return with(&View::filter, condition); }
    constexpr View joining(const Field& field, const Field& on) const
    {
        return with(&View::joined, field).with(&View::joinedOn, on);
    }

private:
    template <class T>
    constexpr View with(T View::*member, const T& value) const
    {
        View changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// One database file: what the builder makes of it.
struct Schema {
    struct Entry {
        const Table* table;
        std::vector<Index> indexes;
    };

    std::string_view name;
    std::vector<Entry> tables;
    std::vector<const View*> views;

    QString nameText() const { return QLatin1String(name.data(), name.data() + name.size()); }
};

} // namespace zf
