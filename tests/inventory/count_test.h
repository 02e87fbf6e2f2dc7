/*
 * Builds stock-count documents for the tests, saves them through saveCount without going through
 * the window, and reads the stored lines back as text to compare.
 */
#pragma once

#include "inventory/counts/stock_count.h"
#include "support/trading_firm.h"

namespace zf::test {

class CountTest : public TradingFirm {
protected:
    struct Counted {
        QString goods;
        QString warehouse;
        Decimal book;
        Decimal found;
    };

    static Document countOf(const std::vector<Counted>& counted, const QString& number = {})
    {
        Document count{Record(sgoods::table), Records(sgitem::table)};
        // The header names W1 whatever warehouses the lines name; a test that needs another one
        // sets it on the returned document before saving.
        count.header.set(sgoods::tradeno, number).set(sgoods::stno, "W1").set(sgoods::datadate, today());
        for (const auto& [goods, warehouse, book, found] : counted)
            count.lines.append()
                .set(sgitem::goodno, goods)
                .set(sgitem::stno, warehouse)
                .set(sgitem::baseqty, book)
                .set(sgitem::factqty, found);
        count.lines.renumber(sgitem::pkno);
        return count;
    }

    // Returns the number that the count was saved under.
    static QString count(const std::vector<Counted>& counted) { return saveCount(countOf(counted)); }

    static QStringList countLines()
    {
        return stored(sgitem::table,
                      {sgitem::goodno, sgitem::stno, sgitem::baseqty, sgitem::factqty, sgitem::tradeqty, sgitem::pkno});
    }
};

} // namespace zf::test
