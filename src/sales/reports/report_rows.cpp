/*
 * Works on rows that are already read: clears repeated document tax, sums rows by key, or splits
 * them by a field. The tax step compares neighbours, so the lines of one document must stand
 * together, while summing takes rows in whatever order they come and splitting sorts its own copy.
 */
#include "sales/reports/report_rows.h"

#include <map>

namespace zf {

void keepTaxOnLastLine(Records& rows, const Field& document, const Field& tax)
{
    // Slip A's three lines with tax 5 and slip B's one with 2 end as 0, 0, 5, 2.
    for (int row = 0; row + 1 < rows.size(); ++row) {
        if (rows[row].value(document) == rows[row + 1].value(document))
            rows[row].set(tax, 0);
    }
}

Records summedBy(const Records& rows, const std::vector<Field>& keys, const std::vector<Field>& sums)
{
    Records groups(rows.shape());
    std::map<QList<Value>, int> places;
    for (const Record& row : rows) {
        QList<Value> key;
        for (const Field& field : keys)
            key << row.value(field);
        // Positions, unlike pointers, hold good as `groups` grows.
        const auto [place, isNew] = places.try_emplace(key, groups.size());
        if (isNew) {
            groups.append(row);
            continue;
        }
        Record& group = groups[place->second];
        for (const Field& field : sums)
            group.add(field, row.value(field).toDecimal());
    }
    return groups;
}

std::vector<Records> splitBy(Records rows, const Field& field)
{
    std::ranges::stable_sort(rows, [&](const Record& a, const Record& b) { return a.value(field) < b.value(field); });
    std::vector<Records> parts;
    for (const Record& row : rows) {
        if (parts.empty() || parts.back().back().value(field) != row.value(field))
            parts.emplace_back(rows.shape());
        parts.back().append(row);
    }
    return parts;
}

} // namespace zf
