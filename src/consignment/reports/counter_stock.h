#pragma once

#include "data/record.h"

namespace zf {

struct CounterStockChoice {
    /// Each from and to, both included; a blank from starts at the first.
    QString goodsFrom, goodsTo, customersFrom, customersTo;
    /// Blank for every kind; goods not on file are of no kind.
    QString kind;
    enum class Order { ByCustomer, ByGoods } order = Order::ByCustomer;
    bool leavesOutZero = false;
};

/// What each customer holds of each goods, with the goods' and the customer's master data: `cgoods` with `goodname`,
/// `kindno`, `unit`, `sgroupno` … and `ctmname`. Rows of codes that are not on file stay.
Records counterStock(const CounterStockChoice& choice);

} // namespace zf
