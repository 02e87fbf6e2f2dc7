#pragma once

#include "data/table.h"

#include <QList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zf {

/// The fields that the rows of a table, a query or a work list have in common.
class Shape {
public:
    Shape();
    Shape(const Table& table);
    Shape(std::initializer_list<Field> fields) : Shape(std::vector<Field>(fields)) {}
    /// Of two fields with one name, the later takes the earlier one's place.
    explicit Shape(const std::vector<Field>& fields);

    /// This shape with more fields.
    [[nodiscard]] Shape with(const std::vector<Field>& more) const;

    const std::vector<Field>& fields() const { return shared_->fields; }
    /// -1 when there is no such field.
    int indexOf(const Field& field) const;
    int indexOf(const QString& name) const;
    bool has(const Field& field) const { return indexOf(field) >= 0; }
    bool sameAs(const Shape& other) const { return shared_ == other.shared_; }

private:
    friend class Record;
    struct Shared {
        std::vector<Field> fields;
        /// By the fields' hashes, which two names may share.
        std::unordered_multimap<quint64, int> indexes;
        QList<Value> emptyValues;
    };
    static int indexIn(const Shared& shared, const Field& field);
    std::shared_ptr<const Shared> shared_;
};

/// One row. Copies are cheap. Asking for a field that it lacks throws Error.
class Record {
public:
    Record() = default;
    explicit Record(Shape shape) : shape_(std::move(shape)), values_(shape_.shared_->emptyValues) {}
    /// As read from a database: the values are taken as they are.
    Record(Shape shape, QList<Value> values, qint64 id) : shape_(std::move(shape)), values_(std::move(values)), id_(id)
    {
    }

    const Shape& shape() const { return shape_; }
    bool has(const Field& field) const { return shape_.has(field); }

    /// The stored row that this was read from; 0 for a new one, and for a search that found nothing.
    qint64 id() const { return id_; }
    bool isStored() const { return id_ != 0; }
    void setId(qint64 id) { id_ = id; }

    template <class T>
    T operator[](const FieldOf<T>& field) const
    {
        return value(field).template to<T>();
    }
    const Value& value(const Field& field) const { return values_[indexOf(field)]; }
    const Value& value(const QString& name) const;
    const Value& at(int index) const { return values_[index]; }
    const QList<Value>& values() const { return values_; }

    /// Coerces the value to the field (Field::coerce).
    Record& set(const Field& field, const Value& value) { return setAt(indexOf(field), value); }
    Record& setAt(int index, const Value& value);
    /// Sets a field that is still blank or zero.
    Record& fill(const Field& field, const Value& value);
    Record& add(const Field& field, Decimal amount) { return set(field, value(field).toDecimal() + amount); }

    /// Takes every field that `source` has under the same name. The id stays.
    Record& assign(const Record& source);
    Record& assign(const Record& source, const std::vector<Field>& fields);

private:
    int indexOf(const Field& field) const;

    Shape shape_;
    QList<Value> values_;
    qint64 id_ = 0;
};

/// Rows of one shape in memory: a query's result, a document's lines, a report's rows.
/// As with std::vector, adding or removing a row invalidates references to the others.
class Records {
public:
    Records() = default;
    explicit Records(Shape shape) : shape_(std::move(shape)) {}
    Records(Shape shape, std::vector<Record> rows) : shape_(std::move(shape)), rows_(std::move(rows)) {}

    const Shape& shape() const { return shape_; }
    /// The same rows with more fields, which start empty.
    [[nodiscard]] Records with(const std::vector<Field>& more) const;

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Record& operator[](int index) { return rows_.at(index); }
    const Record& operator[](int index) const { return rows_.at(index); }
    Record& back() { return (*this)[size() - 1]; }
    const Record& back() const { return (*this)[size() - 1]; }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// The first row whose field has that value; -1 or null when there is none.
    int indexOf(const Field& field, const Value& value) const;
    Record* find(const Field& field, const Value& value);
    const Record* find(const Field& field, const Value& value) const;
    Decimal sum(const Field& field) const;

    Record& append() { return insert(size()); }
    /// Append by field name. The result is a new row, whatever the source was.
    Record& append(const Record& source);
    void append(const Records& source);
    Record& insert(int index);
    void remove(int index);
    void removeIf(const std::function<bool(const Record&)>& condition);
    void clear() { rows_.clear(); }

    /// Sets the field in every row.
    void setAll(const Field& field, const Value& value);
    /// Ascending; equal rows keep their order.
    void sortBy(const std::vector<Field>& fields);
    /// 1, 2, 3 … in the rows' order.
    void renumber(const Field& field);

private:
    Shape shape_;
    std::vector<Record> rows_;
};

} // namespace zf
