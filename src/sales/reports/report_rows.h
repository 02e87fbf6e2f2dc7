#pragma once

#include "data/database.h"
#include "trade/rules/fields.h"

namespace zf {

/// A range a report was asked for; both ends included.
struct Bounds {
    Value from;
    Value to;

    Sql covers(const Field& field) const { return between(field, from, to); }
    bool covers(const Value& value) const { return from <= value && value <= to; }
};

/// An exchange rate of 0 counts as 1.
inline Decimal rateOf(const Record& row, const Field& exchangeRate)
{
    return row.value(exchangeRate).toDecimal().orElse(1);
}

/// Lines that repeat their document's tax keep it on the document's last line in their order, so that a sum counts
/// each document once.
void keepTaxOnLastLine(Records& rows, const Field& document, const Field& tax);

/// Summed per key, in the order in which each key is first met; the other fields keep the first row's values.
Records summedBy(const Records& rows, const std::vector<Field>& keys, const std::vector<Field>& sums);

/// The rows whose field differs from that of the row before, ascending. Rows of one value stay in their order.
std::vector<Records> splitBy(Records rows, const Field& field);

} // namespace zf
