#pragma once

#include "sales/slips/sales_slip.h"
#include "support/trading_firm.h"

namespace zf::test {

class SlipTest : public TradingFirm {
protected:
    static QString sell(const QString& customer, const std::vector<Line>& lines)
    {
        return salesSlips().save(documentOf(salesSlips(), customer, lines));
    }

    /// Leaves the focus in the first line's goods code.
    void startSlip(const QString& customer = "C1", const QString& window = "output")
    {
        open(window);
        alt('A');
        fill("ctmno", customer);
        fill("stno", "W1");
        press(Qt::Key_F6);
        enter("");
    }

    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

} // namespace zf::test
