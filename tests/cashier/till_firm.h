#pragma once

#include "cashier/till/sale.h"
#include "support/trading_firm.h"

namespace zf::test {

/// The trading firm with a counter: it sells from W1, to C2 unless told otherwise, and gives whole-sale discounts as
/// lines of the goods DISC that every installation has.
class TillFirm : public TradingFirm {
protected:
    TillFirm()
    {
        settings().set(param::cashierWarehouse, "W1");
        settings().set(param::cashierCustomer, "C2");
    }
};

} // namespace zf::test
