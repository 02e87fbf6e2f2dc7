#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/tile_parameters.h"
#include "touch/tiles/promotion_steps.h"

// The pass of a touch: the customer, the goods and its terms, the price; and the steps of the stop-check tile.
namespace zf::touch::picking {

Pick::Pick(TileHost& host, const PickProfile& profile)
    : host_(host), profile_(profile), parameters_(host.parameters()),
      data_(profile.hostTablesOnly ? host.localData() : host.data()), slip_(host.slip())
{
    decimals_ = {.quantity = parameters_.number(param::quantityDecimals),
                 .price = parameters_.number(param::priceDecimals),
                 .amount = parameters_.number(param::amountDecimals)};
    english_ = parameters_.is(param::englishMessages, '!');
    attachedWord_ = english_ && profile.englishWords ? "Attach" : "附";
}

bool Pick::run(const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return true;
    tileCode_ = code;
    lineNo_ = slip_.nextLineNo();
    readCustomer();
    const bool looksUp = !(profile_.noGoodsOnServer && data_.remote());
    resolved_ = !looksUp ? code : profile_.sales ? resolveCombined(code) : resolve(code);
    // The stop belongs to the goods, whichever code its tile carries.
    if (profile_.sales && stoppedForSale())
        return true;
    if (profile_.stopCheck && !resolved_.isEmpty() && Decimal::leading(nameLookUp(resolved_, "stopmark")) == 1) {
        msgbox("S 此貨號已停售");
        backToEntry();
        return false;
    }
    const Parameter& unitChoice = data_.remote() && !profile_.stopCheck ? serverPackUnitChoice : packUnitChoice;
    if (profile_.packUnits && parameters_.is(unitChoice, '1'))
        choosePackUnit();
    if (profile_.stopCheck)
        remindOfPromotions(host_, resolved_);

    const std::optional<Record> goods = looksUp ? data_.find(goodsTable, "goodno", resolved_) : std::optional<Record>();
    bool processGoods = false;
    if (goods) {
        terms_ = termsOf(*goods);
        const GoodsTerms& terms = terms_;
        const Decimal price = priceFor(terms);
        processGoods = terms.process;
        if (profile_.sales) {
            salesLine();
        } else if (processGoods) {
            // A cancelled selection leaves the slip and its boxes as they were.
            if (!enterProcessGoods(terms, lineNo_))
                return true;
        } else if (!(profile_.accumulation && parameters_.is(profile_.accumulates, '1') && addToLine(terms))) {
            newLine(terms, price, lineNo_);
        }
        if (profile_.stopCheck)
            promotionsAndGroup(terms);
    } else {
        msgbox(english_ && profile_.englishWords ? "S The absence of such goods, please re-enter"
                                                 : "S 無此貨品,請重新輸入");
    }
    if (profile_.headCount)
        countHeads();
    slipTotals();
    const auto [amount, tax] = invoiceAmountsAndTax();
    showCurrentLine();
    showOnPole(amount, tax);
    if (profile_.secondScreen)
        showOnSecondScreen(amount, tax);
    const bool followsUp =
        parameters_.is(profile_.followUp, '1') || (profile_.secondFollowUpSwitch && parameters_.is(tileFollowUp2, '1'));
    if (profile_.followsUp && followsUp && !processGoods)
        host_.followUp();
    if (profile_.stopCheck)
        backToEntry();
    return true;
}

void Pick::backToEntry()
{
    host_.setBox(Box::Entry, QString());
    host_.setBox(Box::EntryStatus, "新增項目");
    host_.focus(Box::Entry);
}

void Pick::promotionsAndGroup(const GoodsTerms& terms)
{
    const size_t before = slip_.lines.size();
    const PromotionTouch touch{.goodno = resolved_,
                               .tileCode = tileCode_,
                               .terms = {.dealerLevel = dealerLevel_,
                                         .goodsFactor = terms.factor,
                                         .customerFactor = customerFactor_,
                                         .noDiscount = terms.noDiscount},
                               .quantity = touchQuantity_,
                               .group = terms.group};
    offerCombination(host_, touch);
    addGroupMembers(host_, touch);
    appendedByPromotions_ = slip_.lines.size() > before;
}

void Pick::warnOfSafetyStock(const GoodsTerms& terms, Decimal sold) const
{
    if (!parameters_.is(profile_.safetyStockWarning, '1'))
        return;
    const Decimal left = terms.stock - sold;
    if (left < terms.safety)
        msgbox("S注意!銷售後庫存量: " + fixed(left, 13, decimals_.quantity).trimmed() + " 將小於安全庫存");
}

void Pick::readCustomer()
{
    if (profile_.customerTerms == CustomerTerms::None)
        return;
    customer_ = host_.box(Box::Customer).trimmed();
    if (profile_.sales && !twin())
        customer_ = big5::left(customer_, 10);
    if (const std::optional<Record> row = data_.find("ctm", "ctmno", customer_)) {
        dealerLevel_ = static_cast<int>(numberOf(*row, "outside").toInteger());
        if (profile_.customerTerms == CustomerTerms::LevelAndDiscount)
            customerFactor_ = factorOf(numberOf(*row, "discrate"));
    }
    if (profile_.sales && parameters_.is(salesTileDealerLevels, '0'))
        dealerLevel_ = 0;
}

QString Pick::resolve(const QString& code)
{
    if (const std::optional<Record> row = data_.find(goodsTable, "goodno", code))
        return textOf(*row, "goodno");
    if (const std::optional<Record> row = data_.find(goodsTable, "gbarcode", code))
        return textOf(*row, "goodno");
    return code;
}

void Pick::choosePackUnit()
{
    Records rows;
    try {
        Sql units = equals("pgoodno", resolved_) || equals("goodno", resolved_);
        if (profile_.stopCheck)
            units = "(" + units + ") AND" + Sql("stopmark = 0");
        rows = data_.select(goodsTable, units, Sql::name("goodno"));
    } catch (const RemoteFailure&) {
        if (!profile_.stopCheck)
            failureSuffix_ = "002";
        throw;
    }
    const QString ownUnit = data_.text(goodsTable, "goodno", resolved_, "unit");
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
    if (units.size() > 1) {
        if (const std::optional<QString> chosen = host_.choosePackUnit(units, resolved_))
            resolved_ = *chosen;
    }
}

GoodsTerms Pick::termsOf(const Record& goods) const
{
    GoodsTerms terms;
    terms.kindno = textOf(goods, "kindno");
    terms.factor = factorOf(numberOf(goods, "discrate"));
    terms.listPrice = numberOf(goods, "listprice");
    for (int level = 1; level <= 9; ++level)
        terms.dealerPrices[level - 1] = numberOf(goods, "listprice" + std::to_string(level));
    terms.cost = numberOf(goods, costField());
    terms.lowest = numberOf(goods, "limitprice");
    terms.photo = textOf(goods, "photopath").trimmed();
    terms.components = profile_.sales && numberOf(goods, "cobmk") == 1;
    terms.processing = profile_.sales && !twin() && numberOf(goods, "pgmark") == 1;
    terms.levy = numberOf(goods, "stax");
    terms.combination = profile_.combinations && !data_.remote() && numberOf(goods, "bommark") == 1;
    terms.process = profile_.billOfMaterials && !numberOf(goods, "prmark").isZero();
    if (profile_.weighing && parameters_.is(param::scaleOn, '1')) {
        terms.weighed = numberOf(goods, "weightmk") == 1;
        terms.tare = numberOf(goods, profile_.tareField);
    }
    const bool split =
        data_.remote() && profile_.serverCommissionSwitches
            ? parameters_.is(param::serverCommissionSplit1, '1') && parameters_.is(param::serverCommissionSplit2, '1')
            : parameters_.is(param::commissionSplit1, '1') && parameters_.is(param::commissionSplit2, '1');
    if (profile_.commissionSplit && split) {
        std::array<Decimal, 5> rates{};
        for (int rate = 1; rate <= 5; ++rate)
            rates[rate - 1] = numberOf(goods, "gdrate" + std::to_string(rate));
        terms.commission = rates;
    }
    if (profile_.catties)
        terms.tareMark = numberOf(goods, "taremk") == 1;
    if (profile_.stopCheck || profile_.sales) {
        terms.stock = numberOf(goods, "quantity");
        terms.safety = numberOf(goods, "safeqty");
    }
    if (profile_.stopCheck) {
        terms.group = numberOf(goods, "gpmark") == 1;
        terms.noDiscount = numberOf(goods, "nodismk") == 1;
    }
    if (profile_.baseQuantities)
        terms.packQuantity = numberOf(goods, "pqty");
    if (profile_.ownPromotion == OwnPromotion::PackUnit && !data_.remote()) {
        terms.promotionFrom = dateOf(goods, "bpdate");
        terms.promotionTo = dateOf(goods, "epdate");
        terms.promotionPrice = numberOf(goods, "promprice");
    } else if (profile_.ownPromotion == OwnPromotion::ListPrice) {
        terms.promotionFrom = dateOf(goods, "probdate");
        terms.promotionTo = dateOf(goods, "proedate");
        terms.promotionPrice = numberOf(goods, "proprice");
    }
    terms.unitp = textOf(goods, "unitp");
    return terms;
}

Decimal Pick::priceFor(const GoodsTerms& terms)
{
    if (profile_.sales)
        return salesPrice();
    Decimal price = terms.listPrice;
    if (profile_.pricing == Pricing::Rule) {
        PriceTerms priced{.listPrice = terms.listPrice,
                          .dealerLevel = dealerLevel_,
                          .goodsFactor = terms.factor,
                          .customerFactor = customerFactor_,
                          .noDiscount = terms.noDiscount};
        std::copy_n(terms.dealerPrices.begin(), priced.dealerPrices.size(), priced.dealerPrices.begin());
        price = ruledPrice(parameters_.flag(profile_.priceRule), priced, decimals_.price);
    } else if (profile_.pricing == Pricing::DealerPrice && !parameters_.is(profile_.priceRule, '0') &&
               dealerLevel_ >= 1 && dealerLevel_ <= 5) {
        // A dealer price of 0 stays 0: a rental may be free for a dealer.
        price = terms.dealerPrices[dealerLevel_ - 1];
    }
    const QDate today = host_.now().date();
    const bool promotionRuns = terms.promotionFrom.isValid() && terms.promotionTo.isValid() &&
                               terms.promotionFrom <= today && today <= terms.promotionTo;
    if (promotionRuns && (profile_.ownPromotion == OwnPromotion::ListPrice ||
                          (profile_.ownPromotion == OwnPromotion::PackUnit && !terms.promotionPrice.isZero())))
        price = terms.promotionPrice;
    return price;
}

std::string_view Pick::costField() const
{
    return profile_.costRule && parameters_.is(profile_.standardCost, profile_.standardCostMark) ? "scost" : "cost";
}

QString Pick::nameLookUp(const QString& goodno, std::string_view field)
{
    return lookUp(data_, parameters_, goodsTable, "goodno", goodno, field);
}

QString Pick::goodsName(const QString& goodno)
{
    return data_.remote() ? nameLookUp(goodno, "goodname") : data_.goodsName(goodno);
}

void Pick::countHeads()
{
    if (!parameters_.is(param::tileHeadCount, '1'))
        return;
    const bool ticket = data_.remote() && Decimal::leading(nameLookUp(resolved_, "peoplemk").trimmed()) == 1;
    if (!ticket)
        return;
    const Decimal heads = host_.askHeadCount();
    if (appendedByPromotions_) {
        slip_.lines.back().peopleqty = heads;
        return;
    }
    // Only on the touched goods' own line: after a zero reading there may be none.
    if (SlipLine* line = slip_.line(currentKey_); line && line->goodno == resolved_)
        line->peopleqty = heads;
}

} // namespace zf::touch::picking

namespace zf::touch {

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
    return price.isZero() ? terms.listPrice : price;
}

bool pick(TileHost& host, const PickProfile& profile, const QString& tileCode)
{
    picking::Pick touch(host, profile);
    try {
        return touch.run(tileCode);
    } catch (const RemoteFailure&) {
        msgbox(touch.failureMessage_.isEmpty() ? "S 無法建立通道,請重新進入系統" + touch.failureSuffix_
                                               : touch.failureMessage_);
        return false;
    }
}

} // namespace zf::touch
