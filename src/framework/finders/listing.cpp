/*
 * Serves rows by index, either from rows held in memory or from a query read a page at a time,
 * with a few pages kept. For a query the size is what the pages read so far prove, until
 * fullSize() counts.
 */
#include "framework/finders/listing.h"

namespace zf {

Listing::Listing(Sql selection, Sql order)
    : selection_(std::move(selection)), order_(std::move(order)), inMemory_(nullptr)
{
    page(0);
}

Listing::Listing(const View& view, const Value& parameter) : Listing(selectionOf(view, parameter), orderOf(view)) {}

Listing::Listing(Records rows) : inMemory_(std::make_shared<Records>(std::move(rows))), size_(inMemory_->size()) {}

const Records& Listing::page(int number)
{
    if (const auto kept = pages_.find(number); kept != pages_.end())
        return kept->second;

    constexpr size_t mostKept = 8;
    // Drops the page at the far end: with pages 3 to 10 kept, page 11 drops 3 and page 2 drops 10.
    if (pages_.size() >= mostKept)
        pages_.erase(number > pages_.begin()->first ? pages_.begin() : std::prev(pages_.end()));
    // One row more than the page shows whether another follows.
    const int first = number * pageSize;
    Records rows = db().query(selection_ + "ORDER BY" + order_ + Sql("LIMIT ? OFFSET ?", pageSize + 1, first));
    if (!rows.empty())
        size_ = std::max(size_, first + rows.size());
    return pages_[number] = std::move(rows);
}

// For a query the pointer goes into a kept page, so it holds only until a later call drops that
// page.
const Record* Listing::row(int index)
{
    if (index < 0)
        return nullptr;
    const Records& rows = inMemory_ ? *inMemory_ : page(index / pageSize);
    const int within = inMemory_ ? index : index % pageSize;
    return within < rows.size() ? &rows[within] : nullptr;
}

int Listing::fullSize()
{
    return inMemory_ ? size_ : size_ = countWhere({});
}

int Listing::countWhere(const Sql& condition) const
{
    return static_cast<int>(db().integer("SELECT count(*) FROM (" + selection_ + ")" + where(condition)));
}

} // namespace zf
