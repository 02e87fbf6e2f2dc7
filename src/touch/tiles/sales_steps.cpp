#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "core/dates.h"
#include "core/mask.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "touch/tiles/slip_totals.h"

#include <QFileInfo>

// The sales tile's own steps, and its server twin's: combined barcodes, the stop-sale list, six price rules, tiers,
// components, both promotion tables and the lines of the second screen.
namespace zf::touch::picking {
namespace {

QString clockText(Decimal hour, Decimal minute)
{
    return QString("%1:%2").arg(hour.toInteger(), 2, 10, QChar(u'0')).arg(minute.toInteger(), 2, 10, QChar(u'0'));
}

} // namespace

bool Pick::screenLinesOn() const
{
    return parameters_.is(param::salesTileScreen, '1') && parameters_.is(param::salesTileScreenLines, '1');
}

QString Pick::resolveCombined(const QString& code)
{
    if (!twin() && parameters_.is(param::combinedBarcodes, '1')) {
        const auto slice = [&](const Parameter& start, const Parameter& length) {
            return big5::mid(code, parameters_.number(start), parameters_.number(length));
        };
        remarkSlice_ = slice(param::combinedRemarkStart, param::combinedRemarkLength);
        if (const std::optional<QString> found =
                goodsCodeOf(slice(param::combinedGoodsStart, param::combinedGoodsLength).trimmed())) {
            barcodePrice_ = Decimal::leading(slice(param::combinedPriceStart, param::combinedPriceLength).trimmed());
            combinedBarcode_ = true;
            return *found;
        }
    }
    return goodsCodeOf(code).value_or(code);
}

std::optional<QString> Pick::goodsCodeOf(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    for (const std::string_view key : {"goodno", "gbarcode"}) {
        if (const std::optional<Record> row = data_.find(goodsTable, key, code))
            return textOf(*row, "goodno");
    }
    return std::nullopt;
}

bool Pick::stoppedForSale()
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

Decimal Pick::salesPrice()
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

void Pick::priceFromCustomerList()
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

void Pick::lastSalePrice()
{
    const Records rows = data_.select("opitem", equals("goodno", resolved_) && equals("ctmno", customer_),
                                      Sql::name("tradedate") + Sql("DESC"));
    if (rows.empty())
        return;
    price_ = numberOf(rows[0], "saleprice");
    priority_ = true;
}

void Pick::showPicture()
{
    const bool exists = !terms_.photo.isEmpty() && QFileInfo(terms_.photo).isFile();
    host_.showGoodsPicture(exists ? terms_.photo : "emplogo.bmp");
}

bool Pick::putOnSlip()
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

void Pick::setAmount(SlipLine& line) const
{
    if (twin())
        line.gamount = countedAmount(line, profile_, decimals_.amount);
}

void Pick::quantityTiers()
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

void Pick::addComponents()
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

std::optional<Period> Pick::activePeriod(std::string_view table)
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

bool Pick::inHours(const Record& row, const QString& time)
{
    const QString begins = clockText(numberOf(row, "beghour"), numberOf(row, "begmin"));
    const QString ends = clockText(numberOf(row, "endhour"), numberOf(row, "endmin"));
    return begins <= time && time <= ends;
}

void Pick::promotions()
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

void Pick::applyFirstPromotion(SlipLine& line, const Record& row, Decimal given)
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

void Pick::secondPromotion()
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

void Pick::refuse()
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

ScreenLine Pick::screenLine(const SlipLine& line)
{
    return {.pkno = line.pkno,
            .goodname2 = data_.text(goodsTable, "goodno", line.goodno, "goodname").trimmed(),
            .okind = line.okind.isEmpty() ? " " : line.okind,
            .tradeqty = line.tradeqty,
            .saleprice = line.saleprice};
}

void Pick::refreshScreenLines(const std::vector<SlipLine>& lines)
{
    std::vector<ScreenLine> rows;
    for (const SlipLine& line : lines)
        rows.push_back(screenLine(line));
    onScreen([&] { host_.secondScreen().refresh(rows); });
}

void Pick::appendScreenLine(const SlipLine& line)
{
    const ScreenLine row = screenLine(line);
    onScreen([&] { host_.secondScreen().append(row); });
}

void Pick::showOnSalesPole(const PoleFigures& figures)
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

void Pick::salesLine()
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

Decimal Pick::salesQuantity()
{
    if (!weighs(terms_))
        return 1;
    const Weighing weighing = weigh(terms_);
    weighingText_ = weighing.text;
    return weighing.quantity;
}

} // namespace zf::touch::picking
