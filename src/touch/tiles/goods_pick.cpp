#include "touch/tiles/goods_pick.h"

#include "core/big5.h"
#include "core/dates.h"
#include "core/mask.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"
#include "touch/tile_parameters.h"
#include "touch/tiles/promotion_steps.h"
#include "touch/weighing.h"

#include <QFileInfo>

#include <span>

namespace zf::touch {
namespace {

constexpr std::string_view goodsTable = "goods";
const QString promotionWord = "促";
const QString discountWord = "折";
/// The attached lines of a process goods carry this word in both message sets.
const QString materialWord = "附";
constexpr int remarkWidth = 40;
constexpr int listWidth = 250;
/// '1': the currency tile converts the list price into the slip's currency.
constexpr Parameter convertsToSlipCurrency = place('2', 344);

struct GoodsTerms {
    QString kindno;
    Decimal factor = 1;
    Decimal listPrice;
    /// Of levels 1 to 9.
    std::array<Decimal, 9> dealerPrices{};
    /// The lowest deal price.
    Decimal lowest;
    QString photo;
    /// Has components to put on the slip, and a processing step at the host.
    bool components = false;
    bool processing = false;
    Decimal cost;
    Decimal levy;
    bool combination = false;
    bool weighed = false;
    Decimal tare;
    std::optional<std::array<Decimal, 5>> commission;
    Decimal packQuantity;
    QDate promotionFrom;
    QDate promotionTo;
    Decimal promotionPrice;
    bool tareMark = false;
    Decimal stock;
    Decimal safety;
    bool group = false;
    bool noDiscount = false;
    /// Made to order from a bill of materials.
    bool process = false;
    /// The rental unit.
    QString unitp;
};

/// A promotion row, as both promotion tables give it.
struct Period {
    Record row;

    bool weekdaysUnset() const
    {
        for (int day = 1; day <= 7; ++day) {
            if (!numberOf(row, "day" + std::to_string(day)).isZero())
                return false;
        }
        return true;
    }
    bool on(QDate date) const { return numberOf(row, "day" + std::to_string(date.dayOfWeek())) == 1; }
};

QString clockText(Decimal hour, Decimal minute)
{
    return QString("%1:%2").arg(hour.toInteger(), 2, 10, QChar(u'0')).arg(minute.toInteger(), 2, 10, QChar(u'0'));
}

Decimal factorOf(Decimal percent)
{
    return percent.isZero() ? Decimal(1) : percent * 0.01_d;
}

Decimal orOne(Decimal quantity)
{
    return quantity.isZero() ? Decimal(1) : quantity;
}

class Pick {
public:
    Pick(TileHost& host, const PickProfile& profile)
        : host_(host), profile_(profile), parameters_(host.parameters()),
          data_(profile.hostTablesOnly ? host.localData() : host.data()), slip_(host.slip())
    {
        decimals_ = {.quantity = parameters_.number(param::quantityDecimals),
                     .price = parameters_.number(param::priceDecimals),
                     .amount = parameters_.number(param::amountDecimals)};
        english_ = parameters_.is(param::englishMessages, '!');
        attachedWord_ = english_ && profile.englishWords ? "Attach" : "附";
    }

    /// False when a goods no longer sold was refused.
    bool run(const QString& tileCode)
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

        const std::optional<Record> goods =
            looksUp ? data_.find(goodsTable, "goodno", resolved_) : std::optional<Record>();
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
        const bool followsUp = parameters_.is(profile_.followUp, '1') ||
                               (profile_.secondFollowUpSwitch && parameters_.is(tileFollowUp2, '1'));
        if (profile_.followsUp && followsUp && !processGoods)
            host_.followUp();
        if (profile_.stopCheck)
            backToEntry();
        return true;
    }

private:
    void backToEntry()
    {
        host_.setBox(Box::Entry, QString());
        host_.setBox(Box::EntryStatus, "新增項目");
        host_.focus(Box::Entry);
    }

    void promotionsAndGroup(const GoodsTerms& terms)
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

    void warnOfSafetyStock(const GoodsTerms& terms, Decimal sold) const
    {
        if (!parameters_.is(profile_.safetyStockWarning, '1'))
            return;
        const Decimal left = terms.stock - sold;
        if (left < terms.safety)
            msgbox("S注意!銷售後庫存量: " + fixed(left, 13, decimals_.quantity).trimmed() + " 將小於安全庫存");
    }

    void readCustomer()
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

    /// The goods code of a tile that may name the goods by its barcode.
    QString resolve(const QString& code)
    {
        if (const std::optional<Record> row = data_.find(goodsTable, "goodno", code))
            return textOf(*row, "goodno");
        if (const std::optional<Record> row = data_.find(goodsTable, "gbarcode", code))
            return textOf(*row, "goodno");
        return code;
    }

    void choosePackUnit()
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

    GoodsTerms termsOf(const Record& goods) const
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
                ? parameters_.is(param::serverCommissionSplit1, '1') &&
                      parameters_.is(param::serverCommissionSplit2, '1')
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

    Decimal priceFor(const GoodsTerms& terms)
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

    bool weighs(const GoodsTerms& terms) const
    {
        return terms.weighed && parameters_.is(param::scaleOn, '1') && parameters_.is(param::scaleKind, '0') &&
               (profile_.catties || !profile_.scaleModeSwitch || parameters_.is(param::scaleMode, '0')) &&
               !(profile_.honoursNoWeighing && host_.noWeighing());
    }

    Weighing weigh(const GoodsTerms& terms)
    {
        if (profile_.catties) {
            const CattyWeighing weighing = weighInCatties(
                *profile_.catties, cattySettings(*profile_.catties, parameters_),
                {.weighed = true, .gw = terms.tare, .taremk = terms.tareMark},
                [this](int port) { return host_.readWeight(port); }, [this] { return host_.askTare(); });
            carriedTare_ = weighing.carriedTare;
            bareText_ = weighing.bareText;
            return {.quantity = weighing.quantity, .text = weighing.remark};
        }
        const ScaleRequest request{
            .port = parameters_.number(param::scalePort),
            .tries = parameters_.number(param::scaleTries),
            .textReply = profile_.alwaysTextReply || data_.remote() || parameters_.is(param::scaleAnswersInText, '1'),
            .tare = terms.tare,
        };
        return touch::weigh([this](int port) { return host_.readWeight(port); }, request);
    }

    static void zeroReading() { msgbox("S 讀取重量為0,請重試!"); }

    /// Adds the touch to the goods' own line, when the slip has one.
    bool addToLine(const GoodsTerms& terms)
    {
        const auto found = std::ranges::find_if(slip_.lines, [this](const SlipLine& line) {
            return line.goodno == resolved_ && line.okind.trimmed() != attachedWord_;
        });
        if (found == slip_.lines.end())
            return false;
        currentKey_ = found->pkno;
        Decimal added = 1;
        if (weighs(terms)) {
            added = weigh(terms).quantity;
            if (added.isZero())
                zeroReading();
        }
        touchQuantity_ = added;
        SlipLine& line = *found;
        line.tradeqty += added;
        if (profile_.localLineAmount)
            line.gamount = line.tradeqty * line.saleprice;
        else if (data_.remote() && profile_.serverLineAmount)
            line.gamount = (line.tradeqty * line.saleprice).rounded(decimals_.amount);
        if (profile_.baseQuantities)
            line.wtradeqty = line.tradeqty * orOne(terms.packQuantity);
        if (profile_.stopCheck)
            warnOfSafetyStock(terms, line.tradeqty);
        rescaleAttached(line.tradeqty);
        return true;
    }

    void rescaleAttached(Decimal mainQuantity)
    {
        for (SlipLine& line : slip_.lines) {
            if (line.prodno == resolved_ && line.okind.trimmed() == attachedWord_)
                line.tradeqty = (Decimal::leading(line.gnote15.trimmed()) * mainQuantity).rounded(decimals_.quantity);
        }
    }

    void newLine(const GoodsTerms& terms, Decimal price, Decimal lineNo)
    {
        Weighing weighing{.quantity = 1};
        if (weighs(terms)) {
            weighing = weigh(terms);
            if (weighing.isZero()) {
                zeroReading();
                touchQuantity_ = 0;
                currentKey_ = slip_.header.imaxno;
                return;
            }
        }
        touchQuantity_ = weighing.quantity;
        // A goods group takes no key of its own: its first member takes this one.
        if (profile_.stopCheck && terms.group) {
            currentKey_ = slip_.header.imaxno + 1;
            return;
        }
        currentKey_ = slip_.takeKey();
        if (parameters_.is(combinationOpensForm, '!') && terms.combination) {
            host_.addCombination();
            return;
        }
        if (profile_.lineFields == LineFields::Rental) {
            slip_.lines.push_back({.line_no = lineNo,
                                   .goodno = resolved_,
                                   .tradeqty = 1,
                                   .saleprice = price,
                                   .pkno = currentKey_,
                                   .rentqty = 1,
                                   .unitp = terms.unitp});
            return;
        }
        if (profile_.lineFields == LineFields::Currency) {
            slip_.lines.push_back(currencyLine(terms, lineNo));
            return;
        }
        SlipLine line{
            .line_no = lineNo,
            .goodno = resolved_,
            .tradeqty = profile_.stopCheck ? weighing.quantity.rounded(decimals_.quantity) : weighing.quantity,
            .saleprice = price,
            .saleprice2 = price,
            .cost = terms.cost,
            .stax = terms.levy,
            .rem = profile_.weighing ? weighing.text : QString(),
            .pkno = currentKey_,
        };
        if (profile_.billOfMaterials)
            line.bpkno = slip_.takeGroupKey();
        if (profile_.localLineAmount || (data_.remote() && profile_.serverLineAmount))
            line.gamount = weighing.quantity * price;
        if (profile_.stopCheck)
            line.gnote1 = carriedTare_.toString(4);
        if (terms.commission)
            line.rates = *terms.commission;
        if (profile_.baseQuantities) {
            line.goodno2 = nameLookUp(resolved_, "pgoodno");
            line.wtradeqty = weighing.quantity * orOne(terms.packQuantity);
        }
        slip_.lines.push_back(line);
        if (profile_.stopCheck)
            warnOfSafetyStock(terms, line.tradeqty);
    }

    /// At the list price, and also in the slip's currency when the slip keeps one.
    SlipLine currencyLine(const GoodsTerms& terms, Decimal lineNo) const
    {
        SlipLine line{.line_no = lineNo,
                      .goodno = resolved_,
                      .tradeqty = 1,
                      .saleprice = terms.listPrice,
                      .stax = terms.levy,
                      .pkno = currentKey_,
                      .amount = terms.listPrice};
        if (parameters_.is(param::currencyTileSlipCurrency, '1')) {
            const Decimal rate = slip_.header.exrate.isZero() ? Decimal(1) : slip_.header.exrate;
            line.oprice = line.oamount = parameters_.is(convertsToSlipCurrency, '1')
                                             ? (terms.listPrice / rate).rounded(host_.slipCurrencyPriceDecimals())
                                             : terms.listPrice;
        }
        return line;
    }

    /// A process goods: a main line and an attached line for each bill-of-materials line that the user chose, all in
    /// one line group, and the slip numbered anew. False when the selection was cancelled.
    bool enterProcessGoods(const GoodsTerms& terms, Decimal lineNo)
    {
        // The bill of materials is the host's own, also in server mode.
        TileData& local = host_.localData();
        std::vector<MaterialLine> offered;
        for (Record row : local.select("prbitem", equals("goodno", resolved_))) {
            if (const int spec = row.shape().indexOf(QString("mkspec")); spec >= 0)
                row.setAt(spec, Value(QString()));
            const QString make =
                has(row, "mkno") ? local.text("makei", "mkno", row.value(QString("mkno")), "mkname") : QString();
            offered.push_back({.row = row, .mkname = make});
        }
        const MaterialsForm form =
            parameters_.is(param::materialsSelectionForm, '0') ? MaterialsForm::prbom1 : MaterialsForm::prbom1k;
        const std::optional<MaterialsSelection> selection = host_.selectMaterials(form, resolved_, offered);
        if (!selection)
            return false;
        std::erase_if(offered, [](const MaterialLine& line) { return !line.chosen; });
        QString keys;
        for (const MaterialLine& line : offered)
            keys += numberOf(line.row, "pkno").toString() + ",";
        keys = big5::left(keys, listWidth);

        currentKey_ = slip_.takeKey();
        const int group = slip_.takeGroupKey();
        slip_.lines.push_back({
            .line_no = lineNo,
            .goodno = resolved_,
            .tradeqty = selection->quantity,
            .saleprice = selection->amount,
            .saleprice2 = selection->amount,
            .cost = terms.cost,
            .stax = terms.levy,
            .pkno = currentKey_,
            .bpkno = group,
            .pklist1 = keys,
            .pklist2 = big5::left(selection->pklist2, listWidth),
            .pklist3 = big5::left(selection->pklist3, listWidth),
        });
        // The attached lines belong to the main line by the group alone, so accumulation never rescales them.
        Decimal next = lineNo;
        for (const MaterialLine& chosen : offered) {
            next += 1;
            slip_.lines.push_back({
                .line_no = next,
                .tradeqty = selection->quantity,
                .rem = big5::left(chosen.mkspec.trimmed(), remarkWidth),
                .okind = materialWord,
                .pkno = slip_.takeKey(),
                .bpkno = group,
                .goodname2 = "-" + chosen.mkname.trimmed(),
                .pklist1 = keys,
            });
        }
        int number = 0;
        for (SlipLine& line : slip_.lines)
            line.line_no = ++number;
        return true;
    }

    // The sales tile's own steps, and its server twin's.

    /// The sales tile keeps the second screen's lines in step with the slip's as it writes them.
    bool screenLinesOn() const
    {
        return parameters_.is(param::salesTileScreen, '1') && parameters_.is(param::salesTileScreenLines, '1');
    }

    /// The goods code of a tile that may carry a combined barcode: goods, price and remark in slices of it.
    QString resolveCombined(const QString& code)
    {
        if (!twin() && parameters_.is(param::combinedBarcodes, '1')) {
            const auto slice = [&](const Parameter& start, const Parameter& length) {
                return big5::mid(code, parameters_.number(start), parameters_.number(length));
            };
            remarkSlice_ = slice(param::combinedRemarkStart, param::combinedRemarkLength);
            if (const std::optional<QString> found =
                    goodsCodeOf(slice(param::combinedGoodsStart, param::combinedGoodsLength).trimmed())) {
                barcodePrice_ =
                    Decimal::leading(slice(param::combinedPriceStart, param::combinedPriceLength).trimmed());
                combinedBarcode_ = true;
                return *found;
            }
        }
        return goodsCodeOf(code).value_or(code);
    }

    std::optional<QString> goodsCodeOf(const QString& code)
    {
        if (code.isEmpty())
            return std::nullopt;
        for (const std::string_view key : {"goodno", "gbarcode"}) {
            if (const std::optional<Record> row = data_.find(goodsTable, key, code))
                return textOf(*row, "goodno");
        }
        return std::nullopt;
    }

    /// The stop-sale list holds the goods on the working date.
    bool stoppedForSale()
    {
        const std::optional<Record> stop = data_.find("endsales", "goodno", resolved_);
        if (!stop || !numberOf(*stop, "gmark").isZero())
            return false;
        const QDate from = dateOf(*stop, "besdate");
        const QDate to = dateOf(*stop, "eesdate");
        const QDate today = host_.workingDate();
        if (!to.isValid() || (from.isValid() && today < from) || today > to)
            return false;
        msgbox("S 此商品目前於" + formatDate(from, dateStyle()) + "~" + formatDate(to, dateStyle()) +
               "停賣狀態,請選擇其它商品");
        return true;
    }

    /// The six price rules of the sales tile, and whether the price is the customer's own.
    Decimal salesPrice()
    {
        const Decimal listPrice = terms_.listPrice;
        // The server's goods have dealer prices of five levels only: a higher level finds none, so that every rule
        // ends at the list price, and the price is not the customer's own.
        const bool hasDealerPrice = dealerLevel_ >= 1 && dealerLevel_ <= (twin() ? 5 : 9);
        const Decimal dealerPrice = dealerLevel_ == 0 ? listPrice
                                    : hasDealerPrice  ? terms_.dealerPrices[dealerLevel_ - 1]
                                                      : Decimal();
        const auto notOneOrZero = [](Decimal factor) { return !factor.isZero() && factor != 1; };
        priority_ = false;
        if (combinedBarcode_) {
            price_ = barcodePrice_;
        } else if (!twin() && listPrice < 0 && terms_.kindno.startsWith("折扣")) {
            price_ = listPrice;
        } else {
            switch (parameters_.flag(profile_.priceRule)) {
            case '1':
                price_ = dealerPrice;
                priority_ = dealerLevel_ != 0 && !price_.isZero();
                break;
            case '2':
                price_ = (dealerPrice * terms_.factor).rounded(decimals_.price);
                priority_ = notOneOrZero(terms_.factor);
                break;
            case '3':
                price_ = (dealerPrice * customerFactor_).rounded(decimals_.price);
                priority_ = notOneOrZero(customerFactor_);
                break;
            case '4': priceFromCustomerList(); break;
            case '5': lastSalePrice(); break;
            default: price_ = listPrice;
            }
        }
        if (price_.isZero())
            price_ = listPrice;
        return price_;
    }

    void priceFromCustomerList()
    {
        const Records rows = data_.select("cgitem", equals("goodno", resolved_) && equals("ctmno", customer_));
        if (rows.empty())
            return;
        const QDate until = dateOf(rows[0], "edate");
        if (!until.isValid() || until >= host_.now().date()) {
            price_ = numberOf(rows[0], "saleprice");
            priority_ = true;
        }
    }

    void lastSalePrice()
    {
        const Records rows = data_.select("opitem", equals("goodno", resolved_) && equals("ctmno", customer_),
                                          Sql::name("tradedate") + Sql("DESC"));
        if (rows.empty())
            return;
        price_ = numberOf(rows[0], "saleprice");
        priority_ = true;
    }

    void showPicture()
    {
        const bool exists = !terms_.photo.isEmpty() && QFileInfo(terms_.photo).isFile();
        host_.showGoodsPicture(exists ? terms_.photo : "emplogo.bmp");
    }

    /// Steps 10 and 11: false when the scale read nothing and no line was touched.
    bool putOnSlip()
    {
        if (!twin() && parameters_.is(profile_.accumulates, '1')) {
            const auto found = std::ranges::find_if(slip_.lines, [this](const SlipLine& line) {
                return line.goodno == resolved_ && line.okind.trimmed() != attachedWord_;
            });
            if (found != slip_.lines.end()) {
                currentKey_ = found->pkno;
                const Decimal added = salesQuantity();
                if (added.isZero()) {
                    msgbox("S 讀取重量為0,請重試!");
                    return false;
                }
                SlipLine& line = *found;
                before_ = line;
                line.tradeqty += added;
                warnOfSafetyStock(terms_, line.tradeqty);
                rescaleAttached(line.tradeqty);
                if (screenLinesOn())
                    refreshScreenLines(slip_.lines);
                return true;
            }
        }
        const Decimal added = salesQuantity();
        if (added.isZero()) {
            msgbox("S 讀取重量為0,請重試!");
            currentKey_ = slip_.header.imaxno;
            return false;
        }
        currentKey_ = slip_.takeKey();
        slip_.lines.push_back({
            .line_no = lineNo_,
            .goodno = resolved_,
            .tradeqty = added,
            .saleprice = price_,
            .saleprice2 = price_,
            .cost = terms_.cost,
            .stax = terms_.levy,
            .rem = twin() ? QString() : remarkSlice_ + " " + weighingText_,
            .pkno = currentKey_,
        });
        madeLine_ = true;
        if (twin()) {
            setAmount(slip_.lines.back());
            return true;
        }
        if (screenLinesOn())
            appendScreenLine(slip_.lines.back());
        warnOfSafetyStock(terms_, added);
        return true;
    }

    /// The server twin keeps every line's amount with its price and quantity.
    void setAmount(SlipLine& line) const
    {
        if (twin())
            line.gamount = lineAmount(line);
    }

    void quantityTiers()
    {
        if (!parameters_.is(sales().tiers, '1'))
            return;
        // The server keeps the tiers in a table of their own.
        const std::optional<Record> goods = data_.find(twin() ? "goods2" : goodsTable, "goodno", resolved_);
        if (!goods)
            return;
        const Decimal listPrice = terms_.listPrice;
        const Decimal quantity = touched().tradeqty;
        std::optional<Decimal> tierPrice;
        for (int tier = 1; tier <= 10 && !tierPrice; ++tier) {
            const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
            if (!most.isZero() && most >= quantity)
                tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
        }
        for (int tier = 10; tier >= 1 && !tierPrice; --tier) {
            const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
            if (!most.isZero() && most < quantity)
                tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
        }
        SlipLine& line = touched();
        line.saleprice = line.saleprice2 = tierPrice.value_or(listPrice);
        line.discrate = 100;
        setAmount(line);
        tierPriced_ = true;
    }

    void addComponents()
    {
        const bool combinedEdition = parameters_.is(param::accountingEdition, '0') &&
                                     parameters_.is(param::salesEdition, '0') &&
                                     parameters_.is(param::combinedEdition, '1');
        const bool wanted = twin() || (combinedEdition && parameters_.is(param::combinationGoods, '1'));
        if (!(wanted && terms_.components && data_.find("bom", "prodno", resolved_)))
            return;
        const Decimal mainQuantity = touched().tradeqty;
        for (const Record& component : data_.select("bitem", equals("prodno", resolved_), Sql::name("line_no"))) {
            const QString goodno = textOf(component, "goodno");
            const std::optional<Record> goods = data_.find(goodsTable, "goodno", goodno);
            const Decimal cost = goods ? numberOf(*goods, costField()) : Decimal();
            const Decimal perUnit = numberOf(component, "bomqty");
            const int key = slip_.takeKey();
            // Components follow the combination's own quantity, also when it was weighed.
            slip_.lines.push_back({
                .line_no = key,
                .goodno = goodno,
                .tradeqty = (perUnit * mainQuantity).rounded(decimals_.quantity),
                .cost = cost,
                .okind = attachedWord_,
                .prodno = twin() ? QString() : resolved_,
                .gnote15 = twin() ? QString() : fixed(perUnit, 13, decimals_.quantity),
                .pkno = key,
            });
            componentKeys_.push_back(key);
            if (!twin() && screenLinesOn())
                appendScreenLine(slip_.lines.back());
        }
    }

    /// The first row of the promotion table that holds for the goods at this moment.
    std::optional<Period> activePeriod(std::string_view table)
    {
        const QDateTime now = host_.now();
        const QString time = now.time().toString("HH:mm");
        // The server twin holds promotions on the slip's date, so that a slip dated in advance gets them.
        const QDate day = twin() ? slip_.header.tradedate : now.date();
        Records rows;
        try {
            rows = data_.select(table, equals("goodno", resolved_));
        } catch (const RemoteFailure&) {
            failureSuffix_ = table == "promotion1" ? "prom1" : "prom2";
            throw;
        }
        for (const Record& row : rows) {
            const QDate from = dateOf(row, "begdate");
            const QDate to = dateOf(row, "enddate");
            if (twin()) {
                if ((!from.isValid() || from <= day) && to.isValid() && day <= to && inHours(row, time))
                    return Period{row};
                continue;
            }
            if (from <= day && day <= to && inHours(row, time))
                return Period{row};
        }
        return std::nullopt;
    }

    static bool inHours(const Record& row, const QString& time)
    {
        const QString begins = clockText(numberOf(row, "beghour"), numberOf(row, "begmin"));
        const QString ends = clockText(numberOf(row, "endhour"), numberOf(row, "endmin"));
        return begins <= time && time <= ends;
    }

    void promotions()
    {
        const bool first = parameters_.is(sales().promotion1, '1');
        const bool second = parameters_.is(sales().promotion2, '1');
        if (parameters_.is(sales().priorityCleared, '0'))
            priority_ = false;
        bool refused = false;
        SlipLine& line = touched();
        // A line added to carries the promotion of its earlier touches: the promotion starts again from this
        // touch's price, so that a percentage is not taken off twice.
        const Decimal given = madeLine_ || tierPriced_ ? line.saleprice2 : price_;
        const auto floor = [&] {
            if (given < terms_.lowest)
                line.saleprice = line.saleprice2 = terms_.lowest;
            setAmount(line);
        };
        if (!twin() && parameters_.is(sales().promotion1, '0') && parameters_.is(sales().promotion2, '0') && priority_)
            floor();
        if (first) {
            if (const std::optional<Period> period = activePeriod("promotion1")) {
                const bool onlyOnItsDays = numberOf(period->row, "day10") == 1;
                if (period->weekdaysUnset() && !onlyOnItsDays)
                    applyFirstPromotion(line, period->row, given);
                else if (period->on(host_.now().date()))
                    applyFirstPromotion(line, period->row, given);
                else if (onlyOnItsDays)
                    refused = true;
            } else if (priority_) {
                floor();
            }
        }
        if (!twin() && screenLinesOn())
            refreshScreenLines({line});
        if (refused) {
            refuse();
            return;
        }
        if (second && !priority_)
            secondPromotion();
    }

    void applyFirstPromotion(SlipLine& line, const Record& row, Decimal given)
    {
        const Decimal promprice = numberOf(row, "promprice");
        const Decimal promdis = numberOf(row, "promdis");
        Decimal offered;
        if (!promprice.isZero())
            offered = promprice;
        else if (!promdis.isZero())
            offered = (given * promdis * 0.01_d).rounded(decimals_.price);
        else
            return;
        const Decimal lowest = terms_.lowest;
        const auto take = [&](Decimal price, bool promoted) {
            line.saleprice = line.saleprice2 = price;
            if (promoted)
                line.okind = promotionWord;
            setAmount(line);
        };
        if (!priority_)
            take(offered, true);
        else if (twin())
            given > offered ? take(offered, true) : take(given, false);
        else if (given > offered)
            offered < lowest ? take(lowest, false) : take(offered, true);
        else
            take(given < lowest ? lowest : given, false);
    }

    void secondPromotion()
    {
        const std::optional<Period> period = activePeriod("promotion2");
        if (!period || !(period->weekdaysUnset() || period->on(host_.now().date())))
            return;
        Decimal counted;
        for (const SlipLine& line : slip_.lines) {
            const QString kind = line.okind.trimmed();
            if (line.goodno == resolved_ && kind != attachedWord_ && kind != discountWord && kind != promotionWord &&
                line.gnote15.trimmed() != "Y")
                counted += line.tradeqty.rounded(decimals_.quantity);
        }
        const Record& row = period->row;
        const Decimal required = numberOf(row, "tradeqty");
        const Decimal granted = numberOf(row, "tradeqty2");
        const QString addOn = textOf(row, "goodno2");
        const std::optional<Record> addOnGoods = data_.find(goodsTable, "goodno", addOn);
        AddOnOffer offer{
            .boughtName = trimmedRight(data_.goodsName(resolved_)),
            .goodno = addOn,
            .goodname = addOnGoods ? textOf(*addOnGoods, "goodname") : QString(),
            .cost = addOnGoods ? numberOf(*addOnGoods, "cost") : Decimal(),
            .listprice = addOnGoods ? numberOf(*addOnGoods, "listprice") : Decimal(),
            // Each whole set of the required quantity earns the granted quantity once.
            .maxQuantity = required.isZero() ? Decimal() : (counted / required).truncated() * granted,
            .promprice = numberOf(row, "promprice"),
            .promdis = numberOf(row, "promdis"),
            .required = required,
            .granted = granted,
        };
        if (!(required > 0 && required <= counted))
            return;
        const std::optional<AddOnChoice> choice = host_.offerAddOn(offer);
        if (!choice || choice->quantity <= 0)
            return;
        const int key = slip_.takeKey();
        for (SlipLine& line : slip_.lines) {
            // A component line keeps the quantity it takes of its combination goods there; it never counts anyway.
            if (line.goodno == resolved_ && line.okind.trimmed() != attachedWord_)
                line.gnote15 = "Y";
        }
        const Decimal price =
            offer.promprice > 0 ? offer.promprice : (offer.promdis * 0.01_d * offer.listprice).rounded(decimals_.price);
        slip_.lines.push_back({
            .line_no = slip_.lines.back().line_no + 1,
            .goodno = choice->goodno,
            .tradeqty = choice->quantity,
            .saleprice = price,
            .saleprice2 = price,
            .cost = offer.cost,
            .okind = promotionWord,
            .gnote15 = "Y",
            .pkno = key,
        });
        setAmount(slip_.lines.back());
        if (!twin() && screenLinesOn())
            appendScreenLine(slip_.lines.back());
    }

    /// Takes back this touch alone: the line it made with its components, or what it added to a line.
    void refuse()
    {
        msgbox("S 此商品為限時促銷");
        if (madeLine_) {
            std::erase_if(slip_.lines, [this](const SlipLine& line) {
                return line.pkno == currentKey_ || std::ranges::find(componentKeys_, line.pkno) != componentKeys_.end();
            });
            // The customer's screen already lists them: they leave it as they left the slip.
            if (!twin() && screenLinesOn()) {
                std::vector<int> gone = componentKeys_;
                gone.push_back(currentKey_);
                onScreen([&] { host_.secondScreen().markGone(gone); });
            }
        } else if (before_) {
            SlipLine& line = touched();
            line.tradeqty = before_->tradeqty;
            line.saleprice = before_->saleprice;
            line.saleprice2 = before_->saleprice2;
            line.discrate = before_->discrate;
            line.okind = before_->okind;
            rescaleAttached(line.tradeqty);
            if (!twin() && screenLinesOn())
                refreshScreenLines(slip_.lines);
        }
        currentKey_ = -1;
    }

    ScreenLine screenLine(const SlipLine& line)
    {
        return {.pkno = line.pkno,
                .goodname2 = data_.text(goodsTable, "goodno", line.goodno, "goodname").trimmed(),
                .okind = line.okind.isEmpty() ? " " : line.okind,
                .tradeqty = line.tradeqty,
                .saleprice = line.saleprice};
    }

    void refreshScreenLines(const std::vector<SlipLine>& lines)
    {
        std::vector<ScreenLine> rows;
        for (const SlipLine& line : lines)
            rows.push_back(screenLine(line));
        onScreen([&] { host_.secondScreen().refresh(rows); });
    }

    void appendScreenLine(const SlipLine& line)
    {
        const ScreenLine row = screenLine(line);
        onScreen([&] { host_.secondScreen().append(row); });
    }

    /// The slip is already right; a screen that cannot be written only misses the rest of this touch, and the clerk
    /// hears of it once.
    void onScreen(const std::function<void()>& write)
    {
        if (screenFailed_)
            return;
        try {
            write();
        } catch (const RemoteFailure&) {
            throw;
        } catch (const Error& failure) {
            screenFailed_ = true;
            msgbox("S 客戶顯示畫面無法更新:" + failure.message());
        }
    }

    /// The sales tile's pole display in its layouts, or its eight-digit display.
    void showOnSalesPole(const PoleFigures& figures)
    {
        try {
            const char mode = parameters_.flag(sales().poleTextMode);
            if (mode == '2') {
                host_.digitDisplay().write(digitBytes(figures, !parameters_.is(param::poleShowsTotal, '0')));
                return;
            }
            const int width = parameters_.number(sales().poleWidth);
            const QByteArray bytes = layoutBytes(figures, {.width = width == 0 ? 30 : width,
                                                           .layout = parameters_.flag(sales().poleLayout),
                                                           .goodsText = mode == '0'});
            if (!bytes.isEmpty())
                sendOpening(host_.poleDisplayPort(), bytes);
        } catch (const RemoteFailure&) {
            throw;
        } catch (const Error& failure) {
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }

    SlipLine& touched() { return *slip_.line(currentKey_); }
    bool twin() const { return profile_.sales && profile_.sales->twin; }
    const SalesSteps& sales() const { return *profile_.sales; }

    /// Steps 10 to 18 of the sales tile: the picture, the line, its tiers, processing and components, and the
    /// promotions.
    void salesLine()
    {
        showPicture();
        if (!putOnSlip())
            return;
        quantityTiers();
        if (terms_.processing) {
            slip_.current = slip_.indexOf(currentKey_);
            host_.processLine();
        }
        if (madeLine_)
            addComponents();
        promotions();
    }

    /// 1, or the net weight of a weighed goods; 0 after a reading of nothing.
    Decimal salesQuantity()
    {
        if (!weighs(terms_))
            return 1;
        const Weighing weighing = weigh(terms_);
        weighingText_ = weighing.text;
        return weighing.quantity;
    }

    std::string_view costField() const
    {
        return profile_.costRule && parameters_.is(profile_.standardCost, profile_.standardCostMark) ? "scost" : "cost";
    }

    /// A field of the goods by the name look-up of the mode: in server mode a failure is retried and gives a blank.
    QString nameLookUp(const QString& goodno, std::string_view field)
    {
        return lookUp(data_, parameters_, goodsTable, "goodno", goodno, field);
    }

    QString goodsName(const QString& goodno)
    {
        return data_.remote() ? nameLookUp(goodno, "goodname") : data_.goodsName(goodno);
    }

    void countHeads()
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

    /// What a line counts: a rental line counts its rental quantity.
    Decimal quantityOf(const SlipLine& line) const
    {
        return profile_.lineFields == LineFields::Rental ? line.rentqty : line.tradeqty;
    }

    Decimal lineAmount(const SlipLine& line) const
    {
        return (quantityOf(line) * line.saleprice).rounded(decimals_.amount);
    }

    Box amountBox() const { return profile_.totals == Totals::AmountInNameBox ? Box::CurrentName : Box::Amount; }
    Box taxBox() const { return profile_.totals == Totals::AmountInNameBox ? Box::CurrentLineNo : Box::Tax; }

    void slipTotals()
    {
        Decimal quantity;
        Decimal amount;
        Decimal inSlipCurrency;
        for (const SlipLine& line : slip_.lines) {
            if (!(profile_.billOfMaterials && line.okind.trimmed() == materialWord))
                quantity += quantityOf(line);
            // The server twin keeps every line's amount.
            amount += twin() ? line.gamount.rounded(decimals_.amount) : lineAmount(line);
            inSlipCurrency += (line.tradeqty * line.oprice).rounded(host_.slipCurrencyAmountDecimals());
        }
        slipQuantity_ = quantity;
        host_.setBox(amountBox(), amount.toString(decimals_.amount));
        if (profile_.totals == Totals::Slip) {
            host_.setBox(Box::LineCount, QString::number(slip_.lines.size()));
            host_.setBox(Box::TotalQuantity, quantity.rounded(decimals_.quantity).toString(decimals_.quantity));
        }
        if (profile_.totals == Totals::AmountAndSlipCurrency && parameters_.is(param::currencyTileSlipCurrency, '1')) {
            const int places = host_.slipCurrencyAmountDecimals();
            const QString currency = slip_.header.curtype.trimmed();
            host_.setBox(Box::SlipCurrency, inSlipCurrency.toString(places));
            host_.setBox(Box::CurrentLineNo,
                         (currency.isEmpty() ? QString("NTD") : currency) + "$ " + withCommas(inSlipCurrency, places));
        }
    }

    /// The slip amount as the host's box holds it, and the tax.
    std::pair<Decimal, Decimal> invoiceAmountsAndTax()
    {
        const QString taxWord = host_.box(Box::InvoiceKind).trimmed();
        const Decimal amount = Decimal::leading(host_.box(amountBox()).trimmed());
        Decimal tax = Decimal::leading(host_.box(taxBox()).trimmed());
        Decimal taxable = amount;
        Decimal zeroRate;
        const bool byMarks = profile_.invoiceByGoods &&
                             parameters_.is(profile_.invoiceAmounts, profile_.invoiceByGoodsMark) &&
                             (profile_.invoiceByGoodsOnServer || !data_.remote());
        if (byMarks) {
            try {
                const InvoiceAmounts amounts = touch::invoiceAmountsByGoods(data_, slip_, decimals_.amount);
                taxable = amounts.taxable;
                zeroRate = amounts.zeroRate;
            } catch (const RemoteFailure&) {
                if (profile_.sales)
                    failureMessage_ = "S 通道無法建立，請重新進入系統。";
                throw;
            }
        }
        slip_.header.taxamount = taxable;
        if (profile_.zeroRateAmount)
            slip_.header.taxamount0 = zeroRate;
        // Without the marks the taxable amount is the slip amount and nothing is zero-rated.
        const Decimal taxed = taxable - zeroRate;
        switch (profile_.taxTrigger) {
        case TaxTrigger::InvoiceKind:
            if (taxWord == (english_ && profile_.englishWords ? "Plus_tax" : "三聯")) {
                const bool slipRate =
                    profile_.taxRate == TaxRate::Slip || (profile_.taxRate == TaxRate::SlipByGoods && byMarks);
                const Decimal rate = slipRate ? slip_.header.taxrate * 0.01_d : 0.05_d;
                tax = (taxed * rate).rounded(decimals_.amount);
            }
            break;
        case TaxTrigger::TaxMark:
            if (slip_.header.taxmark == 1)
                tax = (amount * 0.05_d).rounded(decimals_.amount);
            break;
        case TaxTrigger::TaxKind:
            if (taxWord == "應稅") {
                tax = slip_.header.recptype == 1 ? (taxed * slip_.header.taxrate * 0.01_d).rounded(decimals_.amount)
                                                 : Decimal();
            }
            break;
        }
        host_.setBox(taxBox(), tax.toString(decimals_.amount));
        host_.setBox(Box::Total, (tax + amount).toString(decimals_.amount));
        host_.refreshLines();
        return {amount, tax};
    }

    void showCurrentLine()
    {
        if (slip_.lines.empty()) {
            const bool zeros = profile_.currentBoxes == CurrentBoxes::ShownOrZeros;
            if (zeros || profile_.currentBoxes == CurrentBoxes::ShownOrBlank) {
                host_.setBox(Box::CurrentName, QString());
                host_.setBox(Box::CurrentLineNo, zeros ? "0" : "");
                host_.setBox(Box::CurrentQuantity, zeros ? "0" : "");
            }
            return;
        }
        const int index = profile_.lastLineCurrent ? -1 : slip_.indexOf(currentKey_);
        slip_.current = index < 0 ? static_cast<int>(slip_.lines.size()) - 1 : index;
        if (profile_.currentBoxes == CurrentBoxes::None)
            return;
        const SlipLine& line = slip_.lines[slip_.current];
        host_.setBox(Box::CurrentName, big5::left(goodsName(line.goodno), 12));
        host_.setBox(Box::CurrentLineNo, line.line_no.toString());
        host_.setBox(Box::CurrentQuantity, quantityOf(line).toString());
    }

    const SlipLine* currentLine() const
    {
        return slip_.current >= 0 && slip_.current < std::ssize(slip_.lines) ? &slip_.lines[slip_.current] : nullptr;
    }

    PoleFigures figures(Decimal amount, Decimal tax)
    {
        PoleFigures figures{.total = tax + amount, .decimals = decimals_};
        if (const SlipLine* line = currentLine()) {
            figures.name = goodsName(line->goodno);
            figures.quantity = quantityOf(*line);
            figures.price = line->saleprice;
            figures.lineAmount = lineAmount(*line);
        }
        return figures;
    }

    void showOnPole(Decimal amount, Decimal tax)
    {
        if (profile_.digitDisplayOnly) {
            showOnDigitDisplay(amount, tax);
            return;
        }
        if (profile_.sales) {
            // The sales tile's pole stands back for its second screen.
            const char display = parameters_.flag(param::customerDisplay);
            if (twin() ? parameters_.is(profile_.poleDisplay, '1')
                       : parameters_.is(param::salesTileScreen, '0') && display >= '1' && display <= '9')
                showOnSalesPole(figures(amount, tax));
            return;
        }
        if (!parameters_.is(profile_.poleDisplay, '1'))
            return;
        char type = parameters_.flag(profile_.poleType);
        // Without the eight-digit display every type but the 30-byte one is the two-line display.
        if (!profile_.digitPole)
            type = type == '0' ? '0' : '1';
        if (type != '0' && type != '1' && type != '2')
            return;
        try {
            const PoleFigures shown = figures(amount, tax);
            if (type == '2')
                host_.digitDisplay().write(digitBytes(shown, !parameters_.is(profile_.poleShowsTotal, '0')));
            else if (profile_.stopCheck && type == '0' && data_.remote())
                host_.digitDisplay().write(textDisplayBytes(withRemark(shown)));
            else if (profile_.stopCheck && type == '0')
                sendOpening(host_.poleDisplayPort(), textDisplayBytes(withRemark(shown)));
            else
                sendOpening(host_.poleDisplayPort(), type == '0' ? textDisplayBytes(shown) : twoLineBytes(shown));
        } catch (const RemoteFailure&) {
            throw;
        } catch (const Error& failure) {
            // The slip is already right; only the customer misses the figures.
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }

    /// The eight-digit display alone: the unit price, the total, or the quantity, weighed or not.
    void showOnDigitDisplay(Decimal amount, Decimal tax)
    {
        const SlipLine* line = currentLine();
        if (!(parameters_.is(param::weighingTileDigitDisplay1, '1') &&
              parameters_.is(param::weighingTileDigitDisplay2, '1') && line))
            return;
        QString weighed = fixed(line->tradeqty, 13, decimals_.quantity).trimmed();
        if (parameters_.is(param::scaleReadsCatties, '1') && parameters_.is(param::scaleAnswersInText, '1'))
            weighed = weightDigits(line->rem);
        QByteArray bytes;
        switch (parameters_.flag(param::poleShowsTotal)) {
        case '0': bytes = digitBytes(fixed(line->saleprice, 14, decimals_.price).trimmed(), '1'); break;
        case '1': bytes = digitBytes(fixed(tax + amount, 14, decimals_.amount).trimmed(), '2'); break;
        case '2': bytes = digitBytes(weighed, '2'); break;
        default: return;
        }
        try {
            host_.digitDisplay().write(bytes);
        } catch (const Error& failure) {
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }

    PoleFigures withRemark(PoleFigures figures) const
    {
        if (const SlipLine* line = currentLine(); line && parameters_.is(param::poleShowsRemark, '!'))
            figures.remark = line->rem.trimmed();
        return figures;
    }

    void showOnSecondScreen(Decimal amount, Decimal tax)
    {
        // The sales tile keeps the screen's lines itself and writes only the summary here.
        const bool summaryOnly = profile_.sales.has_value();
        if (summaryOnly ? !parameters_.is(param::salesTileScreen, '1')
                        : !(parameters_.is(profile_.screenOn, '1') && parameters_.is(profile_.screenKind, '0')))
            return;
        const PoleFigures shown = figures(amount, tax);
        ScreenSummary summary{
            .line1 = trimmedRight(shown.name),
            // Where the boxes show no quantity, the count is the slip's own, unrounded.
            .itemCount = profile_.totals == Totals::Slip ? Decimal::leading(host_.box(Box::TotalQuantity).trimmed())
                                                         : slipQuantity_,
            .total = shown.total.rounded(decimals_.amount),
        };
        if (const SlipLine* line = currentLine()) {
            const bool weightText = profile_.stopCheck && parameters_.is(param::scaleAnswersInText, '1');
            summary.line2 = fixed(shown.quantity, 13, decimals_.quantity).trimmed() +
                            (weightText ? "(" + bareText_ + ") X " : QString(" X ")) +
                            fixed(shown.price, 14, decimals_.price).trimmed() + "=" +
                            fixed(shown.lineAmount, 14, decimals_.amount).trimmed();
            if (profile_.stopCheck) {
                const Decimal weighed = line->tradeqty.rounded(decimals_.quantity);
                summary.weights = ScreenWeights{.wqty1 = weighed + carriedTare_,
                                                .wqty2 = carriedTare_,
                                                .wqty3 = weighed,
                                                .wunit = nameLookUp(line->goodno, "unit").trimmed()};
            }
        }
        std::vector<ScreenLine> lines;
        for (const SlipLine& line : summaryOnly ? std::span<const SlipLine>() : std::span(slip_.lines)) {
            lines.push_back({.pkno = line.pkno,
                             .goodname2 = trimmedRight(goodsName(line.goodno)),
                             .okind = line.okind,
                             .rem = line.rem,
                             .tradeqty = line.tradeqty,
                             .saleprice = line.saleprice,
                             .prtmark = line.prtmark});
        }
        onScreen([&] {
            if (summaryOnly)
                host_.secondScreen().showSummary(summary);
            else
                host_.secondScreen().show(summary, lines);
        });
    }

public:
    /// What a failed query says: the usual words with the mark of the step, or words of the step's own.
    QString failureSuffix_;
    QString failureMessage_;

private:
    TileHost& host_;
    const PickProfile& profile_;
    const ParameterSource& parameters_;
    TileData& data_;
    Slip& slip_;
    Decimals decimals_;
    bool english_ = false;
    QString attachedWord_;
    int dealerLevel_ = 0;
    Decimal customerFactor_ = 1;
    QString resolved_;
    QString tileCode_;
    int currentKey_ = 0;
    Decimal touchQuantity_;
    Decimal slipQuantity_;
    Decimal lineNo_;
    QString customer_;
    GoodsTerms terms_;
    Decimal price_;
    /// The price is the customer's own, so that promotions compete with it.
    bool priority_ = false;
    QString remarkSlice_;
    Decimal barcodePrice_;
    bool combinedBarcode_ = false;
    QString weighingText_ = "   ";
    bool madeLine_ = false;
    /// The touched line before this touch, to put back when the touch is refused.
    std::optional<SlipLine> before_;
    std::vector<int> componentKeys_;
    Decimal carriedTare_;
    QString bareText_;
    bool appendedByPromotions_ = false;
    bool screenFailed_ = false;
    bool tierPriced_ = false;
};

} // namespace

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
    Pick touch(host, profile);
    try {
        return touch.run(tileCode);
    } catch (const RemoteFailure&) {
        msgbox(touch.failureMessage_.isEmpty() ? "S 無法建立通道,請重新進入系統" + touch.failureSuffix_
                                               : touch.failureMessage_);
        return false;
    }
}

} // namespace zf::touch
