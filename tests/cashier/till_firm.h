#pragma once

#include "cashier/till/sale.h"
#include "support/trading_firm.h"

namespace zf::test {

/// The trading firm with a counter: it sells from W1, to C2 unless told otherwise, and gives whole-sale discounts as
/// lines of the goods DISC.
class TillFirm : public TradingFirm {
protected:
    TillFirm()
    {
        sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::kindno}, {{"DISC", "全單折扣", "折扣"}});
        settings().set(param::discountGoods, "DISC");
        settings().set(param::cashierWarehouse, "W1");
        settings().set(param::cashierCustomer, "C2");
    }
};

} // namespace zf::test
