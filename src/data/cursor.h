#pragma once

#include "data/database.h"

namespace zf {

/// The statement that reads a view with that parameter, without its ORDER BY; and the order, with the hidden key.
Sql selectionOf(const View& view, const Value& parameter = {});
Sql orderOf(const View& view);

/// Runs a view: its rows in memory, with one of them current. They are changed freely as Records, and nothing reaches
/// the table before commit(). A row keeps its identity wherever it is moved and whatever its key becomes.
///
/// A new cursor is empty until it is requeried or moved.
class Cursor : public Records {
public:
    enum class Buffering {
        Table, ///< All rows of the view: a document's lines, a code table.
        Row,   ///< One row at a time, moved by key: a document's header, a customer.
    };

    explicit Cursor(const View& view, Buffering buffering = Buffering::Table);
    /// The lines of whichever row `parent` stands on when this is requeried.
    Cursor(const View& view, const Cursor& parent);
    /// Rows that belong to no table.
    explicit Cursor(Shape shape);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const View& view() const { return view_; }

    /// The start key of a seek view, or the parent's key of a detail view that has no parent cursor.
    void setParameter(Value parameter) { parameter_ = std::move(parameter); }
    /// Reads the rows again and drops all changes. Row buffering stays on its row, or is empty when that is gone.
    void requery();

    // The current row.

    /// -1 when there are no rows.
    int position() const { return std::min(position_, size() - 1); }
    void moveTo(int position) { position_ = std::max(position, 0); }
    /// When there are no rows, an empty one that is never stored.
    Record& current();
    const Record& current() const { return empty() ? blank_ : (*this)[position()]; }
    using Records::operator[];
    template <class T>
    T operator[](const FieldOf<T>& field) const
    {
        return current()[field];
    }
    Record& set(const Field& field, const Value& value) { return current().set(field, value); }
    /// Makes a new, empty row current. With row buffering it takes the place of the row held.
    Record& startRow();
    /// The current row as it was read; empty when it is new.
    const Record& original() const;

    // Moves by key, with row buffering. Each reads the table as it is now, and drops the changes to the row left.
    // When there is no such row they return false and stay.

    bool first();
    bool last();
    bool next();
    bool previous();
    bool seek(const Value& key);

    bool isModified() const;
    /// Writes the new, changed and removed rows. They count as stored only once the surrounding transaction is
    /// committed, so after a failure the entry is still here. Once per transaction. Throws DatabaseError.
    void commit(Conflicts conflicts = Conflicts::Overwrite);
    /// Of a detail view: puts these rows, in this order, in place of all that the table now holds for the parent.
    void replaceStored();
    /// Back to the rows as they were read.
    void revert();

private:
    Value parameter() const;
    void load(Records rows);
    bool move(const Sql& condition, bool backwards);
    bool step(bool backwards);
    void acceptAfterCommit(std::vector<qint64> ids);

    View view_;
    Buffering buffering_ = Buffering::Table;
    const Cursor* parent_ = nullptr;
    Value parameter_;
    Records read_;
    Record blank_;
    int position_ = 0;
    /// Lets a pending commit know that the cursor is gone.
    std::shared_ptr<Cursor*> self_ = std::make_shared<Cursor*>(this);
};

} // namespace zf
