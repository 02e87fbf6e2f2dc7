#pragma once

#include "data/database.h"

namespace zf {

/// So many per cent of a price, rounded to the price decimals.
Decimal percentOf(Decimal price, Decimal percent);
/// The price in per cent of the standard price, rounded to the discount decimals; nothing when either is 0.
std::optional<Decimal> discountOf(const Record& line);
/// A home-currency price in a document's currency, rounded to the price decimals. A rate of 0 counts as 1.
Decimal inCurrency(Decimal homePrice, Decimal exchangeRate);

/// The standard or the average cost, by the firm's cost rule.
Decimal unitCost(const Record& goods);

/// The list price for level 0, a dealer price for levels 1 to 5, nothing for any other.
std::optional<Decimal> dealerPrice(const Record& goods, const QString& customer);
/// The dealer price where the firm uses those, else the list price.
std::optional<Decimal> standardPrice(const Record& goods, const QString& customer);

/// Gives a line the goods' units where it has none, and with `factors` also the sizes of its packs.
void fillUnits(Record& line, const Record& goods, bool factors = true);

/// The stored lines in which one party's earlier prices are found.
struct PriceHistory {
    /// Of the line table.
    TextField party;
    DateField date;
    /// Of the party's table.
    TextField partyName;

    /// An empty row when there is none.
    Record latest(const QString& partyCode, const QString& goodsCode) const;
    /// With the party's name; for a Listing.
    Sql selection(const QString& partyCode, const QString& goodsCode) const;
    Sql newestFirst() const;
};

extern const PriceHistory salesHistory;
extern const PriceHistory quotationHistory;
extern const PriceHistory purchaseHistory;

/// How a customer's line gets its price. The values are the characters of the price-rule parameters.
struct SalesPricing {
    enum Rule : char { List = '0', Latest, Dealer, GoodsDiscount, DocumentDiscount };

    char rule;
    QString customer;
    const PriceHistory* history = &salesHistory;

    /// The list price stands in for a latest or dealer price of 0. Nothing under a rule that prices no single line.
    std::optional<Decimal> priceOf(const Record& goods) const;
};

/// The first goods whose code begins with what was scanned, or else the first whose barcode does.
Record scannedGoods(const QString& scanned);

} // namespace zf
