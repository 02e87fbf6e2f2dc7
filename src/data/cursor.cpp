/*
 * Turns a View into SQL and holds the rows it reads twice: as read, and as a working copy that
 * callers change. requery() and the moves both end in load(), which replaces the two together.
 * commit() compares them by row id to find what to delete, insert or update. The written rows
 * become the new "as read" state only in a callback after the database transaction is committed.
 */
#include "data/cursor.h"

#include <algorithm>

namespace zf {
namespace {

// Must agree with the columns in sourceOf(): the listed fields or the whole table, then the joined
// field.
Shape shapeOf(const View& view)
{
    const Shape own = view.only.count > 0 ? Shape(std::vector(view.only.begin(), view.only.end())) : Shape(*view.table);
    return view.joined.isNull() ? own : own.with({view.joined});
}

// A template's condition is "0", which is false for every row, so its selection is empty.
Sql conditionOf(const View& view, const Value& parameter)
{
    const Sql filter = Sql::trusted(QString::fromUtf8(view.filter.data(), std::ssize(view.filter)));
    switch (view.kind) {
    case View::Kind::Detail: return view.key == parameter && filter;
    case View::Kind::Seek: return view.key >= parameter && filter;
    case View::Kind::Prefix: return startsWith(view.key, parameter.toText().trimmed()) && filter;
    case View::Kind::Template: return "0";
    case View::Kind::Updatable:
    case View::Kind::Copy: break;
    }
    return filter;
}

Sql sourceOf(const View& view)
{
    const Table& table = *view.table;
    std::vector<Sql> columns(view.only.begin(), view.only.end());
    // With a list of columns the row id has to be asked for by name; commit() and original() find
    // rows by it. The left join below keeps rows that have no partner in the joined table.
    columns.push_back(columns.empty() ? Sql(table) + ".*" : rowIdOf(table));
    if (view.joined.isNull())
        return "SELECT" + listOf(columns) + "FROM" + table;

    columns.emplace_back(view.joined);
    return "SELECT" + listOf(columns) + "FROM" + table + "LEFT JOIN" + Sql::name(view.joined.table) + "ON" +
           (view.joinedOn == table[view.joinedOn]);
}

std::vector<Sql> orderTerms(const View& view)
{
    std::vector<Sql> terms(view.order.begin(), view.order.end());
    // The row id breaks ties between equal keys, so each row has one definite place and step()
    // neither skips nor repeats any.
    terms.push_back(rowIdOf(*view.table));
    return terms;
}

} // namespace

Sql selectionOf(const View& view, const Value& parameter)
{
    return sourceOf(view) + where(conditionOf(view, parameter));
}

Sql orderOf(const View& view)
{
    return listOf(orderTerms(view));
}

Cursor::Cursor(const View& view, Buffering buffering) : Cursor(shapeOf(view))
{
    // The constructor delegated to leaves a template view, which is replaced here by the real one.
    view_ = view;
    buffering_ = buffering;
}

// Only the address is kept, so the parent must outlive this cursor.
Cursor::Cursor(const View& view, const Cursor& parent) : Cursor(view)
{
    parent_ = &parent;
}

Cursor::Cursor(Shape shape) : Records(shape), view_{.kind = View::Kind::Template}, read_(shape), blank_(shape) {}

// Taken from the parent's working row, so a key changed there counts before it is stored.
Value Cursor::parameter() const
{
    return parent_ ? parent_->current().value(view_.key) : parameter_;
}

void Cursor::load(Records rows)
{
    // In the view's own shape, even when the file still has an older structure.
    const bool sameFields = std::ranges::equal(rows.shape().fields(), shape().fields(),
                                               [](auto& a, auto& b) { return a.is(b) && a.type == b.type; });
    for (Record& row : rows) {
        const qint64 id = row.id();
        // With equal fields the values can be taken over as they are; otherwise they are assigned
        // to an empty row of this shape. The id is then set in either case.
        row = sameFields ? Record(shape(), row.values(), id) : Record(shape()).assign(row);
        row.setId(id);
    }
    read_ = Records(shape(), {std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())});
    revert();
    position_ = 0;
}

void Cursor::requery()
{
    // A parent without a key is new, or missing: it has no lines yet.
    if (view_.kind == View::Kind::Template || (parent_ && parameter().isEmpty()))
        return load(Records());
    if (buffering_ == Buffering::Table)
        return load(db().query(selectionOf(view_, parameter()) + "ORDER BY" + orderOf(view_)));
    // The view's own condition applies too, so a row that no longer meets its filter also leaves
    // the cursor empty.
    if (!move(rowIdOf(*view_.table) + Sql("= ?", current().id()), false))
        load(Records());
}

Record& Cursor::current()
{
    // The blank row is made anew at each call, so nothing written to it earlier remains.
    return empty() ? blank_ = Record(shape()) : (*this)[position()];
}

Record& Cursor::startRow()
{
    if (buffering_ == Buffering::Row)
        load(Records());
    // The index the appended row will have: 3 when there are three rows, 0 after the load above.
    position_ = size();
    return append();
}

const Record& Cursor::original() const
{
    const auto found = std::ranges::find(read_, current().id(), &Record::id);
    return found == read_.end() ? blank_ : *found;
}

bool Cursor::move(const Sql& condition, bool backwards)
{
    std::vector<Sql> terms = orderTerms(view_);
    if (backwards) {
        // Every term is turned round, the row id included, so that the order is exactly reversed
        // and LIMIT 1 gives the nearest row on the other side.
        for (Sql& term : terms)
            term += "DESC";
    }
    Records found = db().query(sourceOf(view_) + where(conditionOf(view_, parameter()) && condition) + "ORDER BY" +
                               listOf(terms) + "LIMIT 1");
    if (found.empty())
        return false;
    load(std::move(found));
    return true;
}

bool Cursor::step(bool backwards)
{
    // From the key that was read, not from the row: another workstation may have deleted that.
    const Record& from = original();
    // The values must follow the order of orderOf(). The comparison goes term by term: from key 5
    // with row id 12, the next row is key 5 with id 13, if there is one, before any with key 6.
    std::vector<Sql> values;
    for (const Field& field : view_.order)
        values.emplace_back("?", from.value(field));
    values.emplace_back("?", from.id());
    return move("(" + orderOf(view_) + (backwards ? Sql(") < (") : Sql(") > (")) + listOf(values) + ")", backwards);
}

bool Cursor::first()
{
    return move({}, false);
}

bool Cursor::last()
{
    return move({}, true);
}

bool Cursor::next()
{
    return step(false);
}

bool Cursor::previous()
{
    return step(true);
}

bool Cursor::seek(const Value& key)
{
    return move(view_.key == key, false);
}

// Rows are compared position by position, so a change in their order alone counts as a
// modification.
bool Cursor::isModified() const
{
    return !std::ranges::equal(*this, read_, [](const Record& row, const Record& read) {
        return row.id() == read.id() && row.values() == read.values();
    });
}

void Cursor::commit(Conflicts conflicts)
{
    if (!view_.writesBack())
        return;
    const Table& table = *view_.table;
    db().transaction([&] {
        std::unordered_map<qint64, const Record*> read;
        for (const Record& row : read_)
            read.emplace(row.id(), &row);
        // A copy, because `read` itself is used up below as rows are matched. What remains here
        // after the loop are the rows taken out of the cursor.
        auto removed = read;
        for (const Record& row : *this)
            removed.erase(row.id());
        // Deletions go first, so a new row can take over the key of a removed one.
        for (const auto& [id, row] : removed)
            db().remove(table, *row);

        // One id for each row, in row order, as acceptAfterCommit() pairs them by index.
        std::vector<qint64> ids;
        for (const Record& row : *this) {
            // Taken out, so that a second copy of a stored row is a new row.
            const auto stored = read.extract(row.id());
            if (!stored) {
                ids.push_back(db().insert(table, row));
                continue;
            }
            // An untouched line that is gone is no loss; a header that is gone would leave its lines orphaned.
            if (buffering_ == Buffering::Row || row.values() != stored.mapped()->values())
                db().update(table, *stored.mapped(), row, conflicts);
            ids.push_back(row.id());
        }
        acceptAfterCommit(std::move(ids));
    });
}

void Cursor::replaceStored()
{
    db().transaction([&] {
        // Deletes by the view's condition, so rows added by others since the last read go as well.
        // All rows are then inserted anew and get new ids.
        db().remove(*view_.table, conditionOf(view_, parameter()));
        std::vector<qint64> ids;
        for (const Record& row : *this)
            ids.push_back(db().insert(*view_.table, row));
        acceptAfterCommit(std::move(ids));
    });
}

void Cursor::acceptAfterCommit(std::vector<qint64> ids)
{
    // The rows are copied now, with their stored ids, while the cursor itself stays unchanged
    // until the commit. Changes made between the two are replaced by this copy.
    std::vector<Record> written(begin(), end());
    for (size_t index = 0; index < ids.size(); ++index)
        written[index].setId(ids[index]);
    // The callback holds only a weak pointer, so a cursor destroyed before the commit is passed
    // over.
    db().afterCommit([self = std::weak_ptr(self_), written = std::move(written)] {
        if (const auto alive = self.lock()) {
            Cursor& cursor = **alive;
            cursor.read_ = Records(cursor.shape(), written);
            cursor.revert();
        }
    });
}

// Replaces the rows but not position_, which position() limits to the last row: at index 4, going
// back to three rows gives 2.
void Cursor::revert()
{
    Records::operator=(read_);
}

} // namespace zf
