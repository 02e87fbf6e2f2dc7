/*
 * Describes purchases, purchase returns and requisitions to the shared document code, and keeps
 * the goods' average cost. Each kind is a constant built at its first call and handed out by
 * reference, so others may hold on to it. Purchases hook into the stock movement: before a line
 * moves, weighCost puts its value into the average or takes it back. Returns move stock without
 * that hook, and requisitions have no effects.
 */
#include "purchasing/purchase_documents.h"

#include "services/settings/settings.h"
#include "trade/rules/settlement.h"
#include "trade/rules/stock.h"

namespace zf {
namespace {

// What purchases and their returns have in common: Monthly is both the last scheme and the
// fallback. Requisitions fill in their numbering themselves, without a period counter.
Numbering::Kind numbered(Switch scheme, Parameter head, const TextField& key, const TextField& serialCounter,
                         const TextField& periodCounter, const char* monthlyHead = nullptr)
{
    return {.scheme = scheme,
            .head = head,
            .key = key,
            .serialCounter = serialCounter,
            .periodCounter = periodCounter,
            .lastScheme = Numbering::Scheme::Monthly,
            .otherwise = Numbering::Scheme::Monthly,
            .monthlyHead = monthlyHead};
}

// Both halves of the weighing ask this and must agree. If a stored purchase were weighed again
// without being taken back first, its value would count twice.
bool restoresCost()
{
    return settings().on(param::restoreAverageCost);
}

void setCost(const QString& goodsCode, Decimal cost)
{
    db().update(goods::table, {{goods::cost, cost}}, goods::goodno == goodsCode);
}

/// Any digit of the firm's first tax kind counts one up, so that '3' gives the kind 4, which is taxed like none.
class SupplierDocument : public DocumentKind {
public:
    using DocumentKind::DocumentKind;

    void startHeader(Record& header) const override
    {
        DocumentKind::startHeader(header);
        // The base has already set up the header, so this replaces its tax mark. A setting that is
        // no digit leaves the mark as the base made it.
        if (const char kind = settings().flag(param::defaultTaxKind); kind >= '0' && kind <= '9')
            header.set(head::taxmark, kind - '0' + 1);
    }
};

/// The moving average: each purchase is weighed against the stock that it joins.
class Purchase : public SupplierDocument {
public:
    Purchase()
        : SupplierDocument(
              {.header = views::inp_v,
               .lines = views::ipitem_v,
               .party = suppliers(),
               .date = inp::tradedate,
               .numbering = numbered(param::purchaseNumbering, param::purchaseHead, inp::tradeno, stseqno::inpseqno,
                                     iseqno::seqno, "B"),
               .tax = {.whileEditing = TaxRate::OwnIfCustomOrStandard,
                       .atSave = TaxRate::OwnIfCustomOrStandard,
                       .ofLines = TaxRate::Own},
               .effects = {movingStock({.direction = StockMovement::Direction::In, .beforeEach = weighCost}),
                           resettling(inp::table)},
               .sortsBeforeTax = true})
    {
    }

private:
    // Runs before the line moves its stock, so goods::quantity is still the stock without this
    // step. A sign above zero puts the purchase in, any other takes it back.
    static void weighCost(const Record& purchase, const Record& line, int sign)
    {
        if (sign > 0)
            averageIn(purchase, line);
        else
            averageOut(purchase, line);
    }

    /// A purchase that replaces a stored one is weighed only when the firm restores the cost it takes back.
    static void averageIn(const Record& purchase, const Record& line)
    {
        const QString code = line[line::goodno];
        const Record goods = db().find(goods::goodno, code);
        // A line whose code is not in the goods table has no cost to weigh and no date to note.
        if (!goods.isStored())
            return;
        if (!purchase.isStored() || restoresCost()) {
            const int places = priceDecimals();
            // 10 in stock at 5 are worth 50. A line of 10 worth 80 makes 130 over 20, an average
            // of 6.5. The stock's value is rounded like the line's before the two are added.
            const Decimal value =
                (goods[goods::quantity] * goods[goods::cost]).rounded(places) + costValue(purchase, line);
            const Decimal quantity = (goods[goods::quantity] + line[line::tradeqty]).rounded(quantityDecimals());
            // Stock below zero can leave nothing to divide by: -10 and a line of 10 make 0. The
            // old cost then stays, as it does when the value is negative.
            if (value >= 0 && quantity > 0) {
                // Free goods that join an empty stock average to zero, which must not wipe out the
                // known cost.
                if (const Decimal average = (value / quantity).rounded(places); !average.isZero())
                    setCost(code, average);
            }
        }
        // The date is noted even when the cost was not weighed.
        noteLastMovement(goods::lastin, code, purchase[inp::tradedate]);
    }

    // It takes back the value that the stored purchase put in, so that saving it again unchanged keeps the cost.
    static void averageOut(const Record& stored, const Record& line)
    {
        // The reverse of averageIn: 20 at 6.5 are worth 130, and less the line's 80 they leave 50
        // over 10, which is 5 again. The cost is read anew for each line, since an earlier line of
        // the same goods may have changed it.
        const Record goods = db().find(goods::goodno, line[line::goodno]);
        if (!goods.isStored() || !restoresCost())
            return;
        const int places = priceDecimals();
        const Decimal quantity = goods[goods::quantity] - line[line::tradeqty];
        const Decimal value = (goods[goods::quantity] * goods[goods::cost]).rounded(places) - costValue(stored, line);
        // When the line was the whole stock, nothing is left to divide by and the cost stays.
        if (quantity > 0 && value >= 0)
            setCost(goods[goods::goodno], (value / quantity).rounded(places));
    }
};

} // namespace

Decimal costValue(const Record& purchase, const Record& line)
{
    // A missing exchange rate counts as 1. With 5 percent tax included, 10 at 21 are 210 and give
    // 200; for other tax kinds the price holds no tax to take out. Rounding comes last, so that it
    // happens once here.
    Decimal value = line[line::tradeqty] * line[line::saleprice] * purchase[head::exrate].orElse(1);
    if (taxKindOf(purchase) == TaxKind::Included)
        value = withoutTax(value, taxPercent(purchase, TaxRate::Own));
    return value.rounded(priceDecimals());
}

const DocumentKind& purchases()
{
    static const Purchase kind;
    return kind;
}

const DocumentKind& purchaseReturns()
{
    // Built on SupplierDocument and not on Purchase, since a return must not run weighCost.
    static const SupplierDocument kind(
        {.header = views::inpback_v,
         .lines = views::ibitem_v,
         .party = suppliers(),
         .date = inpback::tradedate,
         .numbering = numbered(param::purchaseReturnNumbering, param::purchaseReturnHead, inpback::tradeno,
                               stseqno::inpbseqno, ibseqno::seqno),
         .tax = {.whileEditing = TaxRate::OwnOrStandard, .atSave = TaxRate::OwnOrStandard, .ofLines = TaxRate::Own},
         .effects = {movingStock({.direction = StockMovement::Direction::Out})},
         .renumbersLines = false,
         .dropsUnnumberedLines = true});
    return kind;
}

const DocumentKind& requisitions()
{
    static const SupplierDocument kind({.header = views::prepo_v,
                                        .lines = views::poitem_v,
                                        .party = suppliers(),
                                        .date = prepo::datadate,
                                        .numbering = {.scheme = param::requisitionNumbering,
                                                      .head = param::requisitionHead,
                                                      .key = prepo::prepono,
                                                      .serialCounter = stseqno::ppseqno},
                                        .tax = {.whileEditing = TaxRate::OwnIfCustomOrStandard,
                                                .atSave = TaxRate::OwnOrStandard,
                                                .ofLines = TaxRate::OwnOrStandard},
                                        .renumbersLines = false});
    return kind;
}

} // namespace zf
