/*
 * Works out the price a supplier's document line starts with, by switching on a one-character rule
 * and converting the goods' own amounts by the exchange rate.
 */
#include "purchasing/supplier_prices.h"

#include "trade/rules/fields.h"
#include "trade/rules/pricing.h"

namespace zf {

Decimal supplierPrice(char rule, const Record& goods, const QString& supplier, Decimal exchangeRate, PriceUse use)
{
    if (!goods.isStored())
        return 0;
    const Decimal cost = inCurrency(goods[goods::cost], exchangeRate);
    switch (rule) {
    case '0': return cost;
    case '1': {
        const Record latest = purchaseHistory.latest(supplier, goods[goods::goodno]);
        // Without an earlier purchase, only Batch falls back to cost; otherwise the unstored
        // record's price is read.
        return latest.isStored() || use != PriceUse::Batch ? latest[line::saleprice] : cost;
    }
    case '2': return use == PriceUse::Matrix ? inCurrency(goods[goods::listprice], exchangeRate) : Decimal();
    case '3': return use == PriceUse::Matrix ? inCurrency(goods[goods::scost], exchangeRate) : Decimal();
    default: return 0;
    }
}

} // namespace zf
