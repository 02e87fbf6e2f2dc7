#pragma once

#include "data/record.h"

namespace zf {

/// The lines of one kind of consignment document that a period report lists.
struct PeriodLines {
    const Table& lines;
    const Table& headers;
    /// The line's field that names its header, and the header's key that it names.
    Field toHeader;
    Field headerKey;
    DateField date;
};

extern const PeriodLines placementLines;
extern const PeriodLines returnLines;
/// A sale's lines meet their header by the number of its sales slip.
extern const PeriodLines saleLines;

struct PeriodChoice {
    QDate from, to;
    QString customersFrom, customersTo, goodsFrom, goodsTo, representativesFrom, representativesTo;
};

/// With `ctmname`, `goodname` and the header's `exrate`, `salesno` and `curtype`, by date and the header's number.
/// A line without its header is left out.
Records periodLines(const PeriodLines& kind, const PeriodChoice& choice);

} // namespace zf
