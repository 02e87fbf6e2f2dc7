/*
 * Finds prices for goods from their own record, the customer's level and earlier document lines. A
 * pricing rule picks the source, and the rules for the latest and the dealer price fall back on
 * the list price. The price history is a set of fields that point at one kind of line table, so
 * the same queries serve sales, quotations and purchases.
 */
#include "trade/rules/pricing.h"

#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

// Moves a field to the neighbour's table under the same name, so that the SQL refers to the table
// being searched.
Field inTableOf(const Field& neighbour, const Field& field)
{
    return {field.name, field.type, neighbour.table};
}

Sql isLineOf(const PriceHistory& history, const QString& partyCode, const QString& goodsCode)
{
    return history.party == partyCode && inTableOf(history.party, line::goodno) == goodsCode;
}

} // namespace

const PriceHistory salesHistory{opitem::ctmno, opitem::tradedate, ctm::ctmname};
const PriceHistory quotationHistory{qitem::ctmno, qitem::datadate, ctm::ctmname};
const PriceHistory purchaseHistory{ipitem::supno, ipitem::tradedate, sup::supname};

Decimal percentOf(Decimal price, Decimal percent)
{
    // A price of 200 at 85 percent gives 170.
    return (price * percent / 100).rounded(priceDecimals());
}

std::optional<Decimal> discountOf(const Record& line)
{
    // A zero `saleprice2` would be divided by below, and a zero price says nothing about a
    // discount.
    if (line[line::saleprice].isZero() || line[line::saleprice2].isZero())
        return std::nullopt;
    // The result is the share that is paid, not the reduction: 85 against 100 gives 85.
    return (line[line::saleprice] * 100 / line[line::saleprice2]).rounded(discountDecimals());
}

Decimal inCurrency(Decimal homePrice, Decimal exchangeRate)
{
    return (homePrice / exchangeRate.orElse(1)).rounded(priceDecimals());
}

Decimal unitCost(const Record& goods)
{
    return goods[settings().on(param::costRule) ? goods::cost : goods::scost];
}

std::optional<Decimal> dealerPrice(const Record& goods, const QString& customer)
{
    const int level = lookUp(ctm::ctmno, customer)[ctm::outside];
    if (level < 0 || level > 5)
        return std::nullopt;
    // Level 0 is the list price itself, and levels 1 to 5 count on from `listprice1`, so level 3
    // reads the field two after it. Any other level has no price.
    return goods[level == 0 ? goods::listprice : goods::listprice1.plus(level - 1)];
}

std::optional<Decimal> standardPrice(const Record& goods, const QString& customer)
{
    // Without dealer prices there is always a value; with them an unknown level leaves it empty.
    return !settings().on(param::dealerPrices) ? goods[goods::listprice] : dealerPrice(goods, customer);
}

void fillUnits(Record& line, const Record& goods, bool factors)
{
    for (const TextField& unit : {goods::unit, goods::punit1, goods::punit2})
        line.fill(unit, goods[unit]);
    if (factors)
        line.fill(line::pquan1, goods[goods::pquan1]).fill(line::pquan2, goods[goods::pquan2]);
}

Record PriceHistory::latest(const QString& partyCode, const QString& goodsCode) const
{
    return db().queryOne("SELECT * FROM" + Sql::name(party.table) + where(isLineOf(*this, partyCode, goodsCode)) +
                         "ORDER BY" + newestFirst() + "LIMIT 1");
}

Sql PriceHistory::selection(const QString& partyCode, const QString& goodsCode) const
{
    const Sql lines = Sql::name(party.table);
    // The left join keeps lines whose party is no longer on file.
    return "SELECT" + listOf({lines + ".*", partyName}) + "FROM" + lines + "LEFT JOIN" + Sql::name(partyName.table) +
           "ON" + (inTableOf(partyName, party) == party) + where(isLineOf(*this, partyCode, goodsCode));
}

Sql PriceHistory::newestFirst() const
{
    // The row id decides between lines of the same date, so the later row comes first.
    return listOf({Sql(date) + "DESC", rowIdOf(Table{party.table}) + "DESC"});
}

std::optional<Decimal> SalesPricing::priceOf(const Record& goods) const
{
    const Decimal listPrice = goods[goods::listprice];
    switch (rule) {
    case List: return listPrice;
    // Goods that this customer never bought have no latest line, and the list price steps in.
    case Latest: return history->latest(customer, goods[goods::goodno])[line::saleprice].orElse(listPrice);
    case Dealer: return dealerPrice(goods, customer).value_or(0).orElse(listPrice);
    case GoodsDiscount: return percentOf(listPrice, goods[goods::discrate]);
    default: return std::nullopt;
    }
}

Record scannedGoods(const QString& scanned)
{
    // The scan need only be the beginning of a code, and the lowest match wins. Barcodes are tried
    // only when no goods code matches.
    const Record byCode = db().first(goods::table, startsWith(goods::goodno, scanned), goods::goodno);
    // The plus keeps SQLite from walking all goods in code order to save itself a sort of one row.
    return byCode.isStored() ? byCode
                             : db().first(goods::table, startsWith(goods::gbarcode, scanned), "+" + Sql(goods::goodno));
}

} // namespace zf
