/*
 * Works out a consignment line's list price, cost, discount and net price from the goods, the
 * customer and a price rule of one character. The list price is settled first, because discount
 * and net price are derived from it. Unless told to overwrite, the pricing fills only what is
 * zero, so typed values survive.
 */
#include "consignment/documents/line_pricing.h"

#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {

const PriceHistory placementHistory{cabitem::ctmno, cabitem::datadate, ctm::ctmname};
const PriceHistory consignmentSaleHistory{upoitem::ctmno, upoitem::tradedate, ctm::ctmname};

Decimal derivedDiscount(Decimal net, Decimal list)
{
    // The ratio is rounded before it becomes a percentage: net 80 of list 120 is 0.67 with two
    // price decimals, so the discount is 67 and not 66.67. A zero list price gives 0 and avoids
    // the division.
    return list.isZero() ? Decimal() : (net / list).rounded(priceDecimals()) * 100;
}

Decimal netPrice(const Record& line)
{
    return percentOf(line[cabitem::saleprice], line[cabitem::discrate]);
}

void fillZeroDiscounts(Records& lines, bool keepsZero)
{
    if (keepsZero)
        return;
    for (Record& line : lines)
        line.fill(cabitem::discrate, 100);
}

void ConsignmentPricing::price(Record& line) const
{
    const bool overwrite = fill == Fill::Overwrite;
    const Record buyer = lookUp(ctm::ctmno, customer);
    const Decimal customerDiscount = buyer[ctm::discrate];
    const Record goods = lookUp(goods::goodno, line[cabitem::goodno]);
    const Decimal goodsDiscount = goods[goods::discrate];
    const Decimal dealer = goods.isStored() ? standardPrice(goods, customer).value_or(0) : Decimal();

    if (overwrite || line[cabitem::saleprice].isZero())
        line.set(cabitem::saleprice, goods[goods::listprice]);
    if (costAtRate && (overwrite || line[upoitem::cost].isZero())) {
        const bool standard = !settings().on(param::consignmentCostRule);
        line.set(upoitem::cost, inCurrency(goods[standard ? goods::scost : goods::cost], *costAtRate));
    }

    const Decimal list = line[cabitem::saleprice];
    const bool unpriced = overwrite || line[cabitem::saleprice2].isZero();
    const auto discount = [&](Decimal percent) {
        if (overwrite || line[cabitem::discrate].isZero())
            line.set(cabitem::discrate, percent);
    };
    const auto byPercent = [&](Decimal percent) {
        if (unpriced)
            line.set(cabitem::saleprice2, percentOf(list, percent));
    };
    // A fixed price brings its own discount: price 150 on list 200 sets 75, even over a discount
    // already there, so that the two agree.
    const auto atPrice = [&](Decimal price) {
        if (unpriced)
            line.set(cabitem::saleprice2, price).set(cabitem::discrate, derivedDiscount(price, list));
    };

    // '4' and '7' are choices between other rules: the customer's or the goods' discount if there
    // is one, otherwise the price of rule '3'.
    char rule = mode;
    if (rule == '4')
        rule = customerDiscount.isZero() ? '3' : '0';
    else if (rule == '7')
        rule = goodsDiscount.isZero() ? '3' : '6';
    switch (rule) {
    case '0':
        // A customer without a discount gets the full list price, while `discrate` stays 0 until
        // `fillZeroDiscounts` deals with it.
        discount(customerDiscount);
        byPercent(customerDiscount.orElse(100));
        break;
    case '1':
        discount(100);
        byPercent(100);
        break;
    case '2': atPrice(history->latest(customer, goods[goods::goodno])[cabitem::saleprice2]); break;
    case '3': atPrice(dealer); break;
    case '5': {
        // A firm without dealer prices has no dealer's discount either.
        const bool ownLevel = buyer[ctm::outside] != 0 && settings().on(param::dealerPrices);
        const Decimal value = ownLevel ? dealer : Decimal(100);
        discount(value);
        byPercent(value.orElse(100));
        break;
    }
    case '6':
        discount(goodsDiscount);
        byPercent(goodsDiscount.orElse(100));
        break;
    case '8': {
        const Decimal counter = db().first(
            cgoods::table, cgoods::ctmno == customer && cgoods::goodno == line[cabitem::goodno])[cgoods::discrate];
        discount(counter);
        byPercent(counter);
        break;
    }
    // An unknown rule leaves discount and net price as they were; list price and cost are already
    // filled.
    default: break;
    }
}

} // namespace zf
