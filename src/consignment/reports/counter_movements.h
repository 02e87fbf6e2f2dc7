#pragma once

#include "data/record.h"

namespace zf {

struct MovementChoice {
    /// A blank start has no opening balances: every line up to the end is a movement.
    QDate from, to;
    QString goodsFrom, goodsTo, customersFrom, customersTo;
};

/// How the consignment stock of each goods and customer moved: an opening row "上期庫存" of what the lines before the
/// period add up to, then every line of the period, each signed as it moves the counter, named in `gmark2`. Ordered
/// by goods, customer, date and number; rows of quantity 0 stay.
Records counterMovements(const MovementChoice& choice);

/// The same side by side: for each goods and customer the rows of the opening `qty5`, placements `qty1`, returns
/// `qty2`, sales `qty3` and distributions `qty6` with their dates, a row taking movements while each lies to the right
/// of those it holds; `qty7` is the running balance, which distributions leave alone.
Records counterMovementsAcross(const MovementChoice& choice);

} // namespace zf
