/*
 * Carries a touched goods tile through one pass whose steps are switched by a PickProfile. pick()
 * builds a fresh Pick per touch, and its run() reads the customer, settles the goods number,
 * gathers the goods' terms, prices them and changes the slip. Totals, tax, boxes and displays
 * follow from the changed slip. The steps hand results on through the shared state_, so their
 * order matters. A profile with sales set sends the price, the line and the pole display through
 * sales_ instead. ruledPrice is the price rule that other tiles use as well.
 */
#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/tile_parameters.h"
#include "touch/tiles/promotion_steps.h"

// The pass of a touch: the customer, the goods and its terms, the price; and the steps of the stop-check tile.
namespace zf::touch::picking {

// sales_ stays empty unless the profile asks for sales, and the later tests of it choose between
// the sales steps and the plain ones.
Pick::Pick(TileHost& host, const PickProfile& profile) : state_(host, profile)
{
    if (profile.sales)
        sales_.emplace(state_);
}

// True means the touch was dealt with, which includes an empty code, goods that sales_ reports as
// stopped and a cancelled selection. The stop check returns false. A failed server query leaves as
// an exception for pick() to handle.
bool Pick::run(const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return true;
    state_.goods.tileCode = code;
    state_.goods.lineNo = state_.slip.nextLineNo();
    readCustomer();
    // When the profile keeps goods off the server, the code is taken as it stands and no row is
    // read, so the pass goes on through the branch for missing goods.
    const bool looksUp = !(state_.profile.noGoodsOnServer && state_.data.remote());
    state_.goods.goodno = !looksUp ? code : sales_ ? sales_->resolveCombined(code) : resolve(code);
    // The stop belongs to the goods, whichever code its tile carries.
    if (sales_ && sales_->stoppedForSale())
        return true;
    // Runs before the slip is changed, so a refused touch only resets the entry box.
    if (state_.profile.stopCheck && !state_.goods.goodno.isEmpty() &&
        Decimal::leading(state_.nameLookUp(state_.goods.goodno, "stopmark")) == 1) {
        msgbox("S 此貨號已停售");
        backToEntry();
        return false;
    }
    const Parameter& unitChoice =
        state_.data.remote() && !state_.profile.stopCheck ? serverPackUnitChoice : packUnitChoice;
    // May replace the goods number, so it stands before the reminder and the reading of the row;
    // both then use the chosen unit.
    if (state_.profile.packUnits && state_.parameters.is(unitChoice, '1'))
        choosePackUnit();
    if (state_.profile.stopCheck)
        remindOfPromotions(state_.host, state_.goods.goodno);

    const std::optional<Record> goods =
        looksUp ? state_.data.find(goodsTable, "goodno", state_.goods.goodno) : std::optional<Record>();
    bool processGoods = false;
    if (goods) {
        // Stored in the state before pricing, because the sales steps are called without arguments
        // and depend on what the state holds.
        state_.goods.terms = termsOf(*goods);
        const GoodsTerms& terms = state_.goods.terms;
        const Decimal price = priceFor(terms);
        processGoods = terms.process;
        if (sales_) {
            sales_->salesLine();
        } else if (processGoods) {
            // A cancelled selection leaves the slip and its boxes as they were.
            if (!enterProcessGoods(state_, terms, state_.goods.lineNo))
                return true;
        } else if (!(state_.profile.accumulation && state_.parameters.is(state_.profile.accumulates, '1') &&
                     addToLine(state_, terms))) {
            newLine(state_, terms, price, state_.goods.lineNo);
        }
        // Comes after the line is made, since it passes on the quantity of the touched line.
        if (state_.profile.stopCheck)
            promotionsAndGroup(terms);
    } else {
        msgbox(state_.english && state_.profile.englishWords ? "S The absence of such goods, please re-enter"
                                                             : "S 無此貨品,請重新輸入");
    }
    // Must follow the promotions, whose result decides which line receives the count.
    if (state_.profile.headCount)
        countHeads();
    // From here on the pass also runs for goods that were not found, so the boxes are written
    // again from the slip as it is. The tax needs the finished lines, and the displays need the
    // current line.
    const Decimal counted = slipTotals(state_);
    const InvoiceFigures invoice = invoiceAmountsAndTax(state_, amountsByGoods());
    storeInvoiceAmounts(invoice.tax);
    state_.host.refreshLines();
    if (!state_.slip.lines.empty())
        state_.slip.current = currentLineAfter(state_.slip, state_.profile, state_.touchedLine.key);
    showCurrentLine(state_);
    const Decimal amount = invoice.amount;
    const Decimal tax = invoice.tax.tax;
    if (sales_)
        sales_->showOnPole(amount, tax);
    else
        showOnPole(state_, amount, tax);
    if (state_.profile.secondScreen)
        showOnSecondScreen(state_, state_.screen, amount, tax, counted);
    // Either switch is enough, but the second counts only for profiles that have it. Process goods
    // never start the follow-up.
    const bool followsUp = state_.parameters.is(state_.profile.followUp, '1') ||
                           (state_.profile.secondFollowUpSwitch && state_.parameters.is(tileFollowUp2, '1'));
    if (state_.profile.followsUp && followsUp && !processGoods)
        state_.host.followUp();
    if (state_.profile.stopCheck)
        backToEntry();
    return true;
}

// Makes the entry box ready for the next item, both after a refused touch and at the end of a
// stop-check pass.
void Pick::backToEntry()
{
    state_.host.setBox(Box::Entry, QString());
    state_.host.setBox(Box::EntryStatus, "新增項目");
    state_.host.focus(Box::Entry);
}

void Pick::promotionsAndGroup(const GoodsTerms& terms)
{
    // Comparing the line count around both calls tells whether either of them appended something:
    // 3 lines before and 5 after set the mark that countHeads reads.
    const size_t before = state_.slip.lines.size();
    const PromotionTouch touch{.goodno = state_.goods.goodno,
                               .tileCode = state_.goods.tileCode,
                               .terms = {.dealerLevel = state_.customer.dealerLevel,
                                         .goodsFactor = terms.factor,
                                         .customerFactor = state_.customer.factor,
                                         .noDiscount = terms.noDiscount},
                               .quantity = state_.touchedLine.quantity,
                               .group = terms.group};
    offerCombination(state_.host, touch);
    addGroupMembers(state_.host, touch);
    appendedByPromotions_ = state_.slip.lines.size() > before;
}

// Nothing is returned when the profile, the parameters and the mode do not call for tax by goods
// marks; the tax step then has to do without amounts by goods.
std::optional<InvoiceAmounts> Pick::amountsByGoods()
{
    if (!taxesByGoodsMarks(state_.profile, state_.parameters, state_.data.remote()))
        return std::nullopt;
    try {
        return touch::invoiceAmountsByGoods(state_.data, state_.slip, state_.decimals.amount);
    } catch (const RemoteFailure&) {
        // The wording is put into the state before the exception goes on, as pick() takes its
        // message from there.
        if (state_.profile.sales)
            state_.failure.message = "S 通道無法建立，請重新進入系統。";
        throw;
    }
}

void Pick::storeInvoiceAmounts(const SlipTax& tax)
{
    state_.slip.header.taxamount = tax.taxable;
    // Profiles without a zero-rate amount leave the header's earlier value untouched.
    if (state_.profile.zeroRateAmount)
        state_.slip.header.taxamount0 = tax.zeroRate;
}

// Customers without a row keep the level and factor the state began with. The level is read for
// both kinds of terms, the discount for LevelAndDiscount alone.
void Pick::readCustomer()
{
    if (state_.profile.customerTerms == CustomerTerms::None)
        return;
    state_.customer.code = state_.host.box(Box::Customer).trimmed();
    // The shortened code is also the one looked up below and kept in the state.
    if (state_.profile.sales && !state_.twin())
        state_.customer.code = big5::left(state_.customer.code, 10);
    if (const std::optional<Record> row = state_.data.find("ctm", "ctmno", state_.customer.code)) {
        state_.customer.dealerLevel = static_cast<int>(numberOf(*row, "outside").toInteger());
        if (state_.profile.customerTerms == CustomerTerms::LevelAndDiscount)
            state_.customer.factor = factorOf(numberOf(*row, "discrate"));
    }
    // Has to stand after the lookup, or the customer's row would set the level again. The discount
    // factor is kept.
    if (state_.profile.sales && state_.parameters.is(salesTileDealerLevels, '0'))
        state_.customer.dealerLevel = 0;
}

// Tries the goods number before the barcode and returns the number stored in the row. A code that
// matches neither comes back unchanged, so the later lookup fails and the message for missing
// goods appears.
QString Pick::resolve(const QString& code)
{
    if (const std::optional<Record> row = state_.data.find(goodsTable, "goodno", code))
        return textOf(*row, "goodno");
    if (const std::optional<Record> row = state_.data.find(goodsTable, "gbarcode", code))
        return textOf(*row, "goodno");
    return code;
}

void Pick::choosePackUnit()
{
    Records rows;
    try {
        // Takes in the goods whose pgoodno is the touched one, and the touched goods itself.
        Sql units = equals("pgoodno", state_.goods.goodno) || equals("goodno", state_.goods.goodno);
        if (state_.profile.stopCheck)
            units = "(" + units + ") AND" + Sql("stopmark = 0");
        rows = state_.data.select(goodsTable, units, Sql::name("goodno"));
    } catch (const RemoteFailure&) {
        if (!state_.profile.stopCheck)
            state_.failure.suffix = "002";
        throw;
    }
    // Read once and given to each entry, so the dialog can relate the units to that of the touched
    // goods.
    const QString ownUnit = state_.data.text(goodsTable, "goodno", state_.goods.goodno, "unit");
    std::vector<PackUnit> units;
    for (const Record& row : rows) {
        units.push_back({.goodno = textOf(row, "goodno"),
                         .goodname = textOf(row, "goodname"),
                         .unit = textOf(row, "unit"),
                         .pgoodno = textOf(row, "pgoodno"),
                         .pqty = orOne(numberOf(row, "pqty")),
                         .ounit = ownUnit,
                         .gbarcode = textOf(row, "gbarcode"),
                         .listprice = numberOf(row, "listprice")});
    }
    // A single row leaves nothing to choose, so no dialog opens. A dialog closed without a choice
    // keeps the touched goods number.
    if (units.size() > 1) {
        if (const std::optional<QString> chosen = state_.host.choosePackUnit(units, state_.goods.goodno))
            state_.goods.goodno = *chosen;
    }
}

// Copies the row into terms, reading many fields only when the profile uses them. Skipped fields
// keep their defaults, which the later steps take as not applying.
GoodsTerms Pick::termsOf(const Record& goods) const
{
    GoodsTerms terms;
    terms.kindno = textOf(goods, "kindno");
    terms.factor = factorOf(numberOf(goods, "discrate"));
    terms.listPrice = numberOf(goods, "listprice");
    // Nine levels are read here, listprice1 into index 0 up to listprice9 into index 8, though
    // ruledPrice and the dealer pricing below go no further than level 5.
    for (int level = 1; level <= 9; ++level)
        terms.dealerPrices[level - 1] = numberOf(goods, "listprice" + std::to_string(level));
    terms.cost = numberOf(goods, state_.costField());
    terms.lowest = numberOf(goods, "limitprice");
    terms.photo = textOf(goods, "photopath").trimmed();
    terms.components = state_.profile.sales && numberOf(goods, "cobmk") == 1;
    terms.processing = state_.profile.sales && !state_.twin() && numberOf(goods, "pgmark") == 1;
    terms.levy = numberOf(goods, "stax");
    terms.combination = state_.profile.combinations && !state_.data.remote() && numberOf(goods, "bommark") == 1;
    terms.process = state_.profile.billOfMaterials && !numberOf(goods, "prmark").isZero();
    // Both the profile and the scale setting are needed; otherwise the goods are not treated as
    // weighed, whatever their mark says.
    if (state_.profile.weighing && state_.parameters.is(param::scaleOn, '1')) {
        terms.weighed = numberOf(goods, "weightmk") == 1;
        terms.tare = numberOf(goods, state_.profile.tareField);
    }
    // Both switches of a pair must be '1'. The server pair counts only in server mode and for
    // profiles that know it; elsewhere the usual pair decides.
    const bool split =
        state_.data.remote() && state_.profile.serverCommissionSwitches
            ? state_.parameters.is(param::serverCommissionSplit1, '1') &&
                  state_.parameters.is(param::serverCommissionSplit2, '1')
            : state_.parameters.is(param::commissionSplit1, '1') && state_.parameters.is(param::commissionSplit2, '1');
    if (state_.profile.commissionSplit && split) {
        // Set as a whole or not at all, so a goods row with rates of 0 can still be told apart
        // from commission that is not split.
        std::array<Decimal, 5> rates{};
        for (int rate = 1; rate <= 5; ++rate)
            rates[rate - 1] = numberOf(goods, "gdrate" + std::to_string(rate));
        terms.commission = rates;
    }
    if (state_.profile.catties)
        terms.tareMark = numberOf(goods, "taremk") == 1;
    if (state_.profile.stopCheck || state_.profile.sales) {
        terms.stock = numberOf(goods, "quantity");
        terms.safety = numberOf(goods, "safeqty");
    }
    if (state_.profile.stopCheck) {
        terms.group = numberOf(goods, "gpmark") == 1;
        terms.noDiscount = numberOf(goods, "nodismk") == 1;
    }
    if (state_.profile.baseQuantities)
        terms.packQuantity = numberOf(goods, "pqty");
    // In server mode the dates of a pack-unit promotion are not read; without valid dates priceFor
    // never applies its price.
    if (state_.profile.ownPromotion == OwnPromotion::PackUnit && !state_.data.remote()) {
        terms.promotionFrom = dateOf(goods, "bpdate");
        terms.promotionTo = dateOf(goods, "epdate");
        terms.promotionPrice = numberOf(goods, "promprice");
    } else if (state_.profile.ownPromotion == OwnPromotion::ListPrice) {
        terms.promotionFrom = dateOf(goods, "probdate");
        terms.promotionTo = dateOf(goods, "proedate");
        terms.promotionPrice = numberOf(goods, "proprice");
    }
    terms.unitp = textOf(goods, "unitp");
    return terms;
}

// Begins with the list price, lets the profile's pricing replace it and puts a running promotion
// over both. For sales the whole decision is left to sales_.
Decimal Pick::priceFor(const GoodsTerms& terms)
{
    if (sales_)
        return sales_->salesPrice();
    Decimal price = terms.listPrice;
    if (state_.profile.pricing == Pricing::Rule) {
        PriceTerms priced{.listPrice = terms.listPrice,
                          .dealerLevel = state_.customer.dealerLevel,
                          .goodsFactor = terms.factor,
                          .customerFactor = state_.customer.factor,
                          .noDiscount = terms.noDiscount};
        // Copies only as many levels as PriceTerms has room for, since the goods' terms hold more.
        std::copy_n(terms.dealerPrices.begin(), priced.dealerPrices.size(), priced.dealerPrices.begin());
        price = ruledPrice(state_.parameters.flag(state_.profile.priceRule), priced, state_.decimals.price);
    } else if (state_.profile.pricing == Pricing::DealerPrice && !state_.parameters.is(state_.profile.priceRule, '0') &&
               state_.customer.dealerLevel >= 1 && state_.customer.dealerLevel <= 5) {
        // A dealer price of 0 stays 0: a rental may be free for a dealer.
        price = terms.dealerPrices[state_.customer.dealerLevel - 1];
    }
    const QDate today = state_.host.now().date();
    // Both ends are included, so a promotion that starts and ends today is running. If either date
    // is invalid, it is not.
    const bool promotionRuns = terms.promotionFrom.isValid() && terms.promotionTo.isValid() &&
                               terms.promotionFrom <= today && today <= terms.promotionTo;
    // A pack-unit promotion with a price of 0 is passed over, whereas for a list-price promotion 0
    // is taken as the price.
    if (promotionRuns && (state_.profile.ownPromotion == OwnPromotion::ListPrice ||
                          (state_.profile.ownPromotion == OwnPromotion::PackUnit && !terms.promotionPrice.isZero())))
        price = terms.promotionPrice;
    return price;
}

void Pick::countHeads()
{
    if (!state_.parameters.is(param::tileHeadCount, '1'))
        return;
    // The people mark is looked up in server mode only, so elsewhere no head count is asked for.
    const bool ticket =
        state_.data.remote() && Decimal::leading(state_.nameLookUp(state_.goods.goodno, "peoplemk").trimmed()) == 1;
    if (!ticket)
        return;
    const Decimal heads = state_.host.askHeadCount();
    if (appendedByPromotions_) {
        // The last line exists here, as the mark is set only when the slip has grown during this
        // touch.
        state_.slip.lines.back().peopleqty = heads;
        return;
    }
    // Only on the touched goods' own line: after a zero reading there may be none.
    if (SlipLine* line = state_.slip.line(state_.touchedLine.key); line && line->goodno == state_.goods.goodno)
        line->peopleqty = heads;
}

} // namespace zf::touch::picking

namespace zf::touch {

// Chooses a price by rule; an unknown rule gives the list price. With a dealer price of 80 and a
// goods factor of 0.9, rule '1' gives 80 and rule '2' gives 72. Goods marked noDiscount go back to
// the list price under '2' and '3', losing the dealer price too, while '1' does not look at the
// mark.
Decimal ruledPrice(char rule, const PriceTerms& terms, int priceDecimals)
{
    // Levels above 5 have no dealer price of their own and sell at the list price.
    const int level = terms.dealerLevel;
    const Decimal dealerPrice = level >= 1 && level <= 5 ? terms.dealerPrices[level - 1] : terms.listPrice;
    Decimal price;
    switch (rule) {
    case '1': price = dealerPrice; break;
    case '2':
        price = terms.noDiscount ? terms.listPrice : (dealerPrice * terms.goodsFactor).rounded(priceDecimals);
        break;
    case '3':
        price = terms.noDiscount ? terms.listPrice : (dealerPrice * terms.customerFactor).rounded(priceDecimals);
        break;
    default: price = terms.listPrice;
    }
    // A dealer price that was left at 0 would otherwise sell the goods for nothing.
    return price.isZero() ? terms.listPrice : price;
}

bool pick(TileHost& host, const PickProfile& profile, const QString& tileCode)
{
    // Built outside the try block so that its state, with the failure text, can still be read in
    // the handler. Nothing in it carries over to the next touch.
    picking::Pick touch(host, profile);
    try {
        return touch.run(tileCode);
    } catch (const RemoteFailure&) {
        msgbox(touch.state().failure.told());
        return false;
    }
}

} // namespace zf::touch
