#pragma once

#include "data/cursor.h"

#include <map>

namespace zf {

/// The rows of a list, read a page at a time as they are looked at. No statement stays open in between.
class Listing {
public:
    /// No rows.
    Listing() = default;
    /// `order` must leave no ties: end it with rowIdOf().
    Listing(Sql selection, Sql order);
    explicit Listing(const View& view, const Value& parameter = {});
    /// Rows that are in memory already.
    explicit Listing(Records rows);

    /// How many rows are known to exist; it grows as the last of them is reached.
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// Null beyond the end.
    const Record* row(int index);
    /// Counts them all.
    int fullSize();
    /// The number of rows that meet a condition on the selection's columns.
    int countWhere(const Sql& condition) const;

private:
    const Records& page(int number);

    static constexpr int pageSize = 100;
    Sql selection_;
    Sql order_;
    std::map<int, Records> pages_;
    std::shared_ptr<const Records> inMemory_ = std::make_shared<Records>();
    int size_ = 0;
};

} // namespace zf
