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

    /// Works the first line through its cell dialogs: 2 packs of 12, 1 of 6 and 3 loose (33 in all), the latest price
    /// from its list, 85 % of that price, and the note "加厚". Returns the latest price, as the cell showed it.
    QString fillFirstLineThroughItsDialogs(const QString& quantityColumn)
    {
        rightClickCell(0, quantityColumn);
        enter("2", "12", "1", "6", "3");
        click("okbtn");
        doubleClickCell(0, "單價");
        press(Qt::Key_Return);
        const QString latest = cell(0, "單價");
        rightClickCell(0, "單價");
        enter("", "85");
        click("okbtn");
        rightClickCell(0, "貨品名稱");
        enter("加厚");
        click("quitbtn");
        return latest;
    }

    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

} // namespace zf::test
