/*
 * Gives the purchasing window tests a common start: prices with four decimals, a shortcut that
 * sets the stock and cost of goods A, purchases from supplier V1 saved without a window, and a
 * read of the cost they leave.
 */
#pragma once

#include "purchasing/purchase_documents.h"
#include "support/trading_firm.h"

namespace zf::test {

class PurchaseTest : public TradingFirm {
protected:
    PurchaseTest() { settings().set(param::priceDecimals, '4'); }

    /// Goods A alone holds that stock at that cost.
    static void holdA(Decimal quantity, Decimal cost)
    {
        db().update(goods::table, {{goods::quantity, quantity}, {goods::cost, cost}}, goods::goodno == "A");
    }
    static QString costOf(const QString& goodsCode)
    {
        return db().find(goods::goodno, goodsCode)[goods::cost].toString();
    }

    // Returns the number given by the save, which a later read of the slip needs.
    static QString buy(const std::vector<Line>& lines, TaxKind kind = TaxKind::Added, Decimal rate = 1)
    {
        Document purchase = documentOf(purchases(), "V1", lines);
        purchase.header.set(inp::taxmark, static_cast<int>(kind)).set(inp::exrate, rate);
        return purchases().save(purchase);
    }
    /// Saves it again as it is stored.
    static void resave(const DocumentKind& kind, const QString& number) { kind.save(kind.read(number)); }
};

} // namespace zf::test
