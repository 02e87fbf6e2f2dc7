#pragma once

#include "trade/rules/pricing.h"

namespace zf {

// A consignment line holds its list price in `saleprice`, its discount in per cent in `discrate` and its net price in
// `saleprice2`: the other way round from a sales slip's line.

/// Earlier placement lines, by placement date.
extern const PriceHistory placementHistory;
/// Earlier consignment sale lines, by sale date.
extern const PriceHistory consignmentSaleHistory;

/// One of the nine ways in which a consignment line gets its prices, from the customer, the goods, the customer's
/// counter and the latest price. The modes are the characters of the firm's parameters, '0' to '8'.
struct ConsignmentPricing {
    enum class Fill {
        Zeros,     ///< Sets only what is still 0.
        Overwrite, ///< Sets everything.
    };

    char mode;
    QString customer;
    const PriceHistory* history;
    Fill fill = Fill::Zeros;
    /// Sale lines take a cost too, in the document's currency; nothing for the others.
    std::optional<Decimal> costAtRate = std::nullopt;

    void price(Record& line) const;
};

/// The net price in per cent of the list price, by way of their ratio rounded to the price decimals: with no price
/// decimals 80 of 100 gives 100. 0 without a list price.
Decimal derivedDiscount(Decimal net, Decimal list);
/// round(list price × discount / 100), as a line's cells compute it.
Decimal netPrice(const Record& line);
/// Where the firm wants it, a discount of 0 becomes 100 on every line. The switch is the parameter that decides.
void fillZeroDiscounts(Records& lines, bool keepsZero);

} // namespace zf
