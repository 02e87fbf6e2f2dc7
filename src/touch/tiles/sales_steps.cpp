/*
 * Turns one touch of a goods item into a slip line with its price, tiers, components and
 * promotions, and mirrors the outcome on the second screen and the pole. salesLine runs the steps
 * in order, and the later ones work on the line that touchedLine.key names. salesPrice must have
 * run before it, because putOnSlip copies price_ and promotions reads priority_. madeLine_,
 * before_ and componentKeys_ record what the touch changed, so that refuse can undo it. Where
 * twin() holds, the same steps store line amounts and leave the second screen alone.
 */
#include "touch/tiles/pick.h"

#include "core/big5.h"
#include "core/dates.h"
#include "core/mask.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "touch/display_jobs.h"
#include "touch/tiles/slip_totals.h"

#include <QFileInfo>

// The sales tile's own steps, and its server twin's: combined barcodes, the stop-sale list, six price rules, tiers,
// components, both promotion tables and the lines of the second screen.
namespace zf::touch::picking {
namespace {

// Both parts are padded to two digits, so 9 and 5 give "09:05". Such texts sort in time order as
// plain strings, which inHours relies on.
QString clockText(Decimal hour, Decimal minute)
{
    return QString("%1:%2").arg(hour.toInteger(), 2, 10, QChar(u'0')).arg(minute.toInteger(), 2, 10, QChar(u'0'));
}

} // namespace

// Does not look at twin(), so steps that the server twin also runs must test that themselves.
bool SalesTouch::screenLinesOn() const
{
    return state_.parameters.is(param::salesTileScreen, '1') && state_.parameters.is(param::salesTileScreenLines, '1');
}

// Tries the code as a combined barcode first, then as a plain goods number or barcode. A code that
// matches nothing comes back unchanged, so the result alone does not prove that the goods exist.
// Only a combined match sets barcodePrice_ and combinedBarcode_, which salesPrice puts ahead of
// its rules.
QString SalesTouch::resolveCombined(const QString& code)
{
    if (!state_.twin() && state_.parameters.is(param::combinedBarcodes, '1')) {
        const auto slice = [&](const Parameter& start, const Parameter& length) {
            return big5::mid(code, state_.parameters.number(start), state_.parameters.number(length));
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

// The goods number is tried before the barcode, so a code that is one item's number and another's
// barcode gives the first. An empty code is turned away without a query.
std::optional<QString> SalesTouch::goodsCodeOf(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    for (const std::string_view key : {"goodno", "gbarcode"}) {
        if (const std::optional<Record> row = state_.data.find(goodsTable, key, code))
            return textOf(*row, "goodno");
    }
    return std::nullopt;
}

// True means the message has been shown and the goods may not be sold today. Only a row whose
// gmark is zero counts.
bool SalesTouch::stoppedForSale()
{
    const std::optional<Record> stop = state_.data.find("endsales", "goodno", state_.goods.goodno);
    if (!stop || !numberOf(*stop, "gmark").isZero())
        return false;
    const QDate from = dateOf(*stop, "besdate");
    const QDate to = dateOf(*stop, "eesdate");
    const QDate today = state_.host.workingDate();
    // The end date is required, the start date may be missing, and both days belong to the stop:
    // from the 1st to the 5th, the goods are still stopped on the 5th and free on the 6th.
    if (!to.isValid() || (from.isValid() && today < from) || today > to)
        return false;
    msgbox("S 此商品目前於" + formatDate(from, dateStyle()) + "~" + formatDate(to, dateStyle()) +
           "停賣狀態,請選擇其它商品");
    return true;
}

// Sets price_ and also priority_, which marks a price as the customer's own and later makes the
// promotions compare before they replace it. A barcode price and a negative discount item bypass
// the rules and leave priority_ false.
Decimal SalesTouch::salesPrice()
{
    const Decimal listPrice = terms().listPrice;
    // The server's goods have dealer prices of five levels only: a higher level finds none, so that every rule
    // ends at the list price, and the price is not the customer's own.
    const int level = state_.customer.dealerLevel;
    // This range check also guards the array index below: level 9 reads entry 8, and a level
    // outside the range yields a zero price instead of a read past the end.
    const bool hasDealerPrice = level >= 1 && level <= (state_.twin() ? 5 : 9);
    const Decimal dealerPrice = level == 0 ? listPrice : hasDealerPrice ? terms().dealerPrices[level - 1] : Decimal();
    const auto notOneOrZero = [](Decimal factor) { return !factor.isZero() && factor != 1; };
    priority_ = false;
    if (combinedBarcode_) {
        price_ = barcodePrice_;
    } else if (!state_.twin() && listPrice < 0 && terms().kindno.startsWith("折扣")) {
        price_ = listPrice;
    } else {
        switch (state_.parameters.flag(state_.profile.priceRule)) {
        case '1':
            price_ = dealerPrice;
            // Level 0 already means the list price, and a zero dealer price is replaced by the
            // list price below, so neither counts as the customer's own.
            priority_ = level != 0 && !price_.isZero();
            break;
        case '2':
            // A dealer price of 100 with factor 0.9 gives 90 and priority. Factor 1 changes
            // nothing and factor 0 ends at the list price, so neither gives priority.
            price_ = (dealerPrice * terms().factor).rounded(state_.decimals.price);
            priority_ = notOneOrZero(terms().factor);
            break;
        case '3':
            price_ = (dealerPrice * state_.customer.factor).rounded(state_.decimals.price);
            priority_ = notOneOrZero(state_.customer.factor);
            break;
        // This rule and the next write price_ only when they find a usable row. Otherwise the list
        // price steps in below only if price_ is zero.
        case '4': priceFromCustomerList(); break;
        case '5': lastSalePrice(); break;
        default: price_ = listPrice;
        }
    }
    if (price_.isZero())
        price_ = listPrice;
    return price_;
}

// Looks at the first row alone, and the query asks for no order. A row without an end date does
// not expire, and one with an end date still holds on that day.
void SalesTouch::priceFromCustomerList()
{
    const Records rows =
        state_.data.select("cgitem", equals("goodno", state_.goods.goodno) && equals("ctmno", state_.customer.code));
    if (rows.empty())
        return;
    const QDate until = dateOf(rows[0], "edate");
    if (!until.isValid() || until >= state_.host.now().date()) {
        price_ = numberOf(rows[0], "saleprice");
        priority_ = true;
    }
}

// The rows are sorted by tradedate, newest first, so the first one holds the price of this
// customer's latest sale of the goods.
void SalesTouch::lastSalePrice()
{
    const Records rows =
        state_.data.select("opitem", equals("goodno", state_.goods.goodno) && equals("ctmno", state_.customer.code),
                           Sql::name("tradedate") + Sql("DESC"));
    if (rows.empty())
        return;
    price_ = numberOf(rows[0], "saleprice");
    priority_ = true;
}

void SalesTouch::showPicture()
{
    const bool exists = !terms().photo.isEmpty() && QFileInfo(terms().photo).isFile();
    state_.host.showGoodsPicture(exists ? terms().photo : "emplogo.bmp");
}

// Either adds to an existing line, keeping a copy in before_, or makes a new one and sets
// madeLine_; refuse picks its way back by these two. False means the weight was zero and no line
// was changed or added.
bool SalesTouch::putOnSlip()
{
    if (!state_.twin() && state_.parameters.is(state_.profile.accumulates, '1')) {
        const auto found = std::ranges::find_if(state_.slip.lines, [this](const SlipLine& line) {
            // The same goods may also be on the slip as a component of a combination. Such a line
            // must not take the touch, since its quantity follows its main line.
            return line.goodno == state_.goods.goodno && line.okind.trimmed() != state_.attachedWord;
        });
        if (found != state_.slip.lines.end()) {
            state_.touchedLine.key = found->pkno;
            const Decimal added = salesQuantity();
            if (added.isZero()) {
                msgbox("S 讀取重量為0,請重試!");
                return false;
            }
            SlipLine& line = *found;
            // The copy must be taken before the quantity changes: when 1 is added to 2, the line
            // holds 3 and before_ still holds 2 for refuse.
            before_ = line;
            line.tradeqty += added;
            state_.warnOfSafetyStock(terms(), line.tradeqty);
            state_.rescaleAttached(line.tradeqty);
            if (screenLinesOn())
                refreshScreenLines(state_.slip.lines);
            return true;
        }
    }
    // Weighing comes before takeKey, so a zero weight uses up no key, and before the line is
    // built, because it fills the weighingText_ that goes into the remark.
    const Decimal added = salesQuantity();
    if (added.isZero()) {
        msgbox("S 讀取重量為0,請重試!");
        state_.touchedLine.key = state_.slip.header.imaxno;
        return false;
    }
    state_.touchedLine.key = state_.slip.takeKey();
    state_.slip.lines.push_back({
        .line_no = state_.goods.lineNo,
        .goodno = state_.goods.goodno,
        .tradeqty = added,
        .saleprice = price_,
        .saleprice2 = price_,
        .cost = terms().cost,
        .stax = terms().levy,
        .rem = state_.twin() ? QString() : remarkSlice_ + " " + weighingText_,
        .pkno = state_.touchedLine.key,
    });
    madeLine_ = true;
    if (state_.twin()) {
        setAmount(state_.slip.lines.back());
        return true;
    }
    if (screenLinesOn())
        appendScreenLine(state_.slip.lines.back());
    state_.warnOfSafetyStock(terms(), added);
    return true;
}

// Does nothing outside the server twin, so the shared steps can call it after a price change
// without asking which side they run on.
void SalesTouch::setAmount(SlipLine& line) const
{
    if (state_.twin())
        line.gamount = countedAmount(line, state_.profile, state_.decimals.amount);
}

// Replaces the price from salesPrice, the customer's own included, by the tier for the line's
// whole quantity, earlier touches included. Without a goods row the line stays as it is; with a
// row but no tier set, it falls back to the list price.
void SalesTouch::quantityTiers()
{
    if (!state_.parameters.is(sales().tiers, '1'))
        return;
    // The server keeps the tiers in a table of their own.
    const std::optional<Record> goods =
        state_.data.find(state_.twin() ? "goods2" : goodsTable, "goodno", state_.goods.goodno);
    if (!goods)
        return;
    const Decimal listPrice = terms().listPrice;
    const Decimal quantity = touched().tradeqty;
    std::optional<Decimal> tierPrice;
    // Takes the first tier whose maximum covers the quantity, skipping unset ones. With maxima 10
    // and 50, a quantity of 10 gets tier 1 and 11 gets tier 2.
    for (int tier = 1; tier <= 10 && !tierPrice; ++tier) {
        const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
        if (!most.isZero() && most >= quantity)
            tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
    }
    // Reached without a price only when the quantity exceeds all set maxima. Searching from the
    // top then gives the highest tier set: with maxima 10 and 50, a quantity of 60 gets tier 2.
    for (int tier = 10; tier >= 1 && !tierPrice; --tier) {
        const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
        if (!most.isZero() && most < quantity)
            tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
    }
    SlipLine& line = touched();
    line.saleprice = line.saleprice2 = tierPrice.value_or(listPrice);
    line.discrate = 100;
    setAmount(line);
    // Tells promotions to start from the tier price on the line and not from price_.
    tierPriced_ = true;
}

// Runs only for a newly made line, since lines added to have their components rescaled in
// putOnSlip. The goods must be flagged for components and also have a row in bom.
void SalesTouch::addComponents()
{
    const bool combinedEdition = state_.parameters.is(param::accountingEdition, '0') &&
                                 state_.parameters.is(param::salesEdition, '0') &&
                                 state_.parameters.is(param::combinedEdition, '1');
    const bool wanted = state_.twin() || (combinedEdition && state_.parameters.is(param::combinationGoods, '1'));
    if (!(wanted && terms().components && state_.data.find("bom", "prodno", state_.goods.goodno)))
        return;
    // Copied before the loop, because each push_back may move the lines in memory and touched()
    // refers to one of them.
    const Decimal mainQuantity = touched().tradeqty;
    for (const Record& component :
         state_.data.select("bitem", equals("prodno", state_.goods.goodno), Sql::name("line_no"))) {
        const QString goodno = textOf(component, "goodno");
        const std::optional<Record> goods = state_.data.find(goodsTable, "goodno", goodno);
        // A component without a goods row still goes on the slip, at zero cost.
        const Decimal cost = goods ? numberOf(*goods, state_.costField()) : Decimal();
        const Decimal perUnit = numberOf(component, "bomqty");
        const int key = state_.slip.takeKey();
        // Components follow the combination's own quantity, also when it was weighed.
        state_.slip.lines.push_back({
            .line_no = key,
            .goodno = goodno,
            .tradeqty = (perUnit * mainQuantity).rounded(state_.decimals.quantity),
            .cost = cost,
            .okind = state_.attachedWord,
            .prodno = state_.twin() ? QString() : state_.goods.goodno,
            .gnote15 = state_.twin() ? QString() : fixed(perUnit, 13, state_.decimals.quantity),
            .pkno = key,
        });
        // refuse uses these keys to take off exactly the components this touch added, even if the
        // same goods stand elsewhere on the slip.
        componentKeys_.push_back(key);
        if (!state_.twin() && screenLinesOn())
            appendScreenLine(state_.slip.lines.back());
    }
}

// Returns the first row whose dates and hours include the present moment. Weekdays are not tested
// here; the callers must do that on the returned period.
std::optional<Period> SalesTouch::activePeriod(std::string_view table)
{
    const QDateTime now = state_.host.now();
    const QString time = now.time().toString("HH:mm");
    // The server twin holds promotions on the slip's date, so that a slip dated in advance gets them.
    const QDate day = state_.twin() ? state_.slip.header.tradedate : now.date();
    Records rows;
    try {
        rows = state_.data.select(table, equals("goodno", state_.goods.goodno));
    } catch (const RemoteFailure&) {
        // Records which promotion table could not be read before the failure travels on to the
        // caller.
        state_.failure.suffix = table == "promotion1" ? "prom1" : "prom2";
        throw;
    }
    for (const Record& row : rows) {
        const QDate from = dateOf(row, "begdate");
        const QDate to = dateOf(row, "enddate");
        if (state_.twin()) {
            if ((!from.isValid() || from <= day) && to.isValid() && day <= to && inHours(row, time))
                return Period{row};
            continue;
        }
        if (from <= day && day <= to && inHours(row, time))
            return Period{row};
    }
    return std::nullopt;
}

// Both ends are included, to the minute. The span must lie within one day: for 22:00 to 02:00 no
// time passes both comparisons.
bool SalesTouch::inHours(const Record& row, const QString& time)
{
    const QString begins = clockText(numberOf(row, "beghour"), numberOf(row, "begmin"));
    const QString ends = clockText(numberOf(row, "endhour"), numberOf(row, "endmin"));
    return begins <= time && time <= ends;
}

// Settles the first promotion, or the price floor, before the second, which is skipped after a
// refusal or while the customer's own price has priority.
void SalesTouch::promotions()
{
    const bool first = state_.parameters.is(sales().promotion1, '1');
    const bool second = state_.parameters.is(sales().promotion2, '1');
    // Without priority the first promotion replaces the price without comparing, and the second
    // promotion becomes open to this customer.
    if (state_.parameters.is(sales().priorityCleared, '0'))
        priority_ = false;
    bool refused = false;
    SlipLine& line = touched();
    // A line added to carries the promotion of its earlier touches: the promotion starts again from this
    // touch's price, so that a percentage is not taken off twice.
    const Decimal given = madeLine_ || tierPriced_ ? line.saleprice2 : price_;
    // Tests the starting price and lifts the line to the lowest price when it is below that.
    // Otherwise the price stays, but the amount is still worked out again.
    const auto floor = [&] {
        if (given < terms().lowest)
            line.saleprice = line.saleprice2 = terms().lowest;
        setAmount(line);
    };
    if (!state_.twin() && state_.parameters.is(sales().promotion1, '0') &&
        state_.parameters.is(sales().promotion2, '0') && priority_)
        floor();
    if (first) {
        // A row without weekdays applies on each day of its period unless day10 is 1. Otherwise
        // today must be one of its days; on other days day10 = 1 refuses the sale, while any other
        // value leaves the price alone.
        if (const std::optional<Period> period = activePeriod("promotion1")) {
            const bool onlyOnItsDays = numberOf(period->row, "day10") == 1;
            if (period->weekdaysUnset() && !onlyOnItsDays)
                applyFirstPromotion(line, period->row, given);
            else if (period->on(state_.host.now().date()))
                applyFirstPromotion(line, period->row, given);
            else if (onlyOnItsDays)
                refused = true;
        } else if (priority_) {
            floor();
        }
    }
    if (!state_.twin() && screenLinesOn())
        refreshScreenLines({line});
    if (refused) {
        refuse();
        return;
    }
    // Must stay last: it can append to the slip, which may move the lines in memory and leave the
    // reference held here dangling.
    if (second && !priority_)
        secondPromotion();
}

// A fixed promotion price goes before a percentage, and promdis is the part still to pay: 85 on a
// price of 200 gives 170. With neither set, the line is left untouched.
void SalesTouch::applyFirstPromotion(SlipLine& line, const Record& row, Decimal given)
{
    const Decimal promprice = numberOf(row, "promprice");
    const Decimal promdis = numberOf(row, "promdis");
    Decimal offered;
    if (!promprice.isZero())
        offered = promprice;
    else if (!promdis.isZero())
        offered = (given * promdis * 0.01_d).rounded(state_.decimals.price);
    else
        return;
    const Decimal lowest = terms().lowest;
    const auto take = [&](Decimal price, bool promoted) {
        line.saleprice = line.saleprice2 = price;
        if (promoted)
            line.okind = promotionWord;
        setAmount(line);
    };
    // Without priority the offer is taken even if it is dearer. With priority the lower price
    // wins, and outside the twin it is held at the lowest price: given 90 and lowest 85, an offer
    // of 88 is taken as a promotion, while an offer of 80 becomes 85 without the promotion word.
    if (!priority_)
        take(offered, true);
    else if (state_.twin())
        given > offered ? take(offered, true) : take(given, false);
    else if (given > offered)
        offered < lowest ? take(lowest, false) : take(offered, true);
    else
        take(given < lowest ? lowest : given, false);
}

// Offers add-on goods once enough of the touched goods are on the slip, counted over all their
// lines and not just the touched one.
void SalesTouch::secondPromotion()
{
    const std::optional<Period> period = activePeriod("promotion2");
    if (!period || !(period->weekdaysUnset() || period->on(state_.host.now().date())))
        return;
    // Components, discount lines, promotion lines and lines already marked "Y" do not count, so a
    // quantity that has earned an add-on cannot earn another.
    Decimal counted;
    for (const SlipLine& line : state_.slip.lines) {
        const QString kind = line.okind.trimmed();
        if (line.goodno == state_.goods.goodno && kind != state_.attachedWord && kind != discountWord &&
            kind != promotionWord && line.gnote15.trimmed() != "Y")
            counted += line.tradeqty.rounded(state_.decimals.quantity);
    }
    const Record& row = period->row;
    const Decimal required = numberOf(row, "tradeqty");
    const Decimal granted = numberOf(row, "tradeqty2");
    const QString addOn = textOf(row, "goodno2");
    const std::optional<Record> addOnGoods = state_.data.find(goodsTable, "goodno", addOn);
    // With 7 counted, 3 required and 2 granted, there are two whole sets, so at most 4 may be
    // taken. A required quantity of zero is caught here to avoid dividing by it, and ends the
    // offer below.
    AddOnOffer offer{
        .boughtName = trimmedRight(state_.data.goodsName(state_.goods.goodno)),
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
    // Declining leaves the lines unmarked, so their quantity counts again at the next touch.
    const std::optional<AddOnChoice> choice = state_.host.offerAddOn(offer);
    if (!choice || choice->quantity <= 0)
        return;
    const int key = state_.slip.takeKey();
    for (SlipLine& line : state_.slip.lines) {
        // A component line keeps the quantity it takes of its combination goods there; it never counts anyway.
        if (line.goodno == state_.goods.goodno && line.okind.trimmed() != state_.attachedWord)
            line.gnote15 = "Y";
    }
    // A fixed price goes first; otherwise the percentage is taken of the add-on's own list price,
    // so 80 on 50 gives 40.
    const Decimal price = offer.promprice > 0
                              ? offer.promprice
                              : (offer.promdis * 0.01_d * offer.listprice).rounded(state_.decimals.price);
    // The promotion word and the "Y" keep this line out of later counts, even when the add-on is
    // the same goods as those bought.
    state_.slip.lines.push_back({
        .line_no = state_.slip.lines.back().line_no + 1,
        .goodno = choice->goodno,
        .tradeqty = choice->quantity,
        .saleprice = price,
        .saleprice2 = price,
        .cost = offer.cost,
        .okind = promotionWord,
        .gnote15 = "Y",
        .pkno = key,
    });
    setAmount(state_.slip.lines.back());
    if (!state_.twin() && screenLinesOn())
        appendScreenLine(state_.slip.lines.back());
}

// Undoes the touch after the first promotion has turned it down. A new line goes together with its
// components; a line added to gets back its earlier quantity, prices, discount and kind.
void SalesTouch::refuse()
{
    msgbox("S 此商品為限時促銷");
    if (madeLine_) {
        std::erase_if(state_.slip.lines, [this](const SlipLine& line) {
            return line.pkno == state_.touchedLine.key ||
                   std::ranges::find(componentKeys_, line.pkno) != componentKeys_.end();
        });
        // The customer's screen already lists them: they leave it as they left the slip.
        if (!state_.twin() && screenLinesOn()) {
            std::vector<int> gone = componentKeys_;
            gone.push_back(state_.touchedLine.key);
            state_.screen.write([&] { state_.host.secondScreen().markGone(gone); });
        }
    } else if (before_) {
        SlipLine& line = touched();
        line.tradeqty = before_->tradeqty;
        line.saleprice = before_->saleprice;
        line.saleprice2 = before_->saleprice2;
        line.discrate = before_->discrate;
        line.okind = before_->okind;
        // putOnSlip scaled the attached lines to the raised quantity, so they must be scaled back
        // along with their main line.
        state_.rescaleAttached(line.tradeqty);
        if (!state_.twin() && screenLinesOn())
            refreshScreenLines(state_.slip.lines);
    }
    // Cleared last, because the removal and the second screen above still need the key.
    state_.touchedLine.key = -1;
}

ScreenLine SalesTouch::screenLine(const SlipLine& line)
{
    return {.pkno = line.pkno,
            .goodname2 = state_.data.text(goodsTable, "goodno", line.goodno, "goodname").trimmed(),
            .okind = line.okind.isEmpty() ? " " : line.okind,
            .tradeqty = line.tradeqty,
            .saleprice = line.saleprice};
}

// Takes the whole slip or just one changed line. The goods names are looked up before the write
// begins, so a failed query leaves the screen as it was.
void SalesTouch::refreshScreenLines(const std::vector<SlipLine>& lines)
{
    std::vector<ScreenLine> rows;
    for (const SlipLine& line : lines)
        rows.push_back(screenLine(line));
    state_.screen.write([&] { state_.host.secondScreen().refresh(rows); });
}

void SalesTouch::appendScreenLine(const SlipLine& line)
{
    const ScreenLine row = screenLine(line);
    state_.screen.write([&] { state_.host.secondScreen().append(row); });
}

// Mode '2' sends figures only. Any other mode sends a text layout, with the goods text only in
// mode '0', and a width of 0 stands for 30.
void SalesTouch::showOnSalesPole(const PoleFigures& figures)
{
    const char mode = state_.parameters.flag(sales().poleTextMode);
    if (mode == '2') {
        sendToDigits(state_.host, digitBytes(figures, !state_.parameters.is(param::poleShowsTotal, '0')));
        return;
    }
    const int width = state_.parameters.number(sales().poleWidth);
    const QByteArray bytes = layoutBytes(figures, {.width = width == 0 ? 30 : width,
                                                   .layout = state_.parameters.flag(sales().poleLayout),
                                                   .goodsText = mode == '0'});
    if (!bytes.isEmpty())
        sendToPole(state_.host, bytes);
}

// Tiers come before promotions, so that a promotion starts from the tier price. A zero weight ends
// the touch before any of the later steps, which need a touched line.
void SalesTouch::salesLine()
{
    showPicture();
    if (!putOnSlip())
        return;
    quantityTiers();
    if (terms().processing) {
        // processLine receives no argument, so the current line must point at the touched one
        // before the call.
        state_.slip.current = state_.slip.indexOf(state_.touchedLine.key);
        state_.host.processLine();
    }
    if (madeLine_)
        addComponents();
    promotions();
}

// Goods that are not weighed count as 1 per touch. Each call for weighed goods takes a new
// weighing and replaces weighingText_, so it should run once per touch.
Decimal SalesTouch::salesQuantity()
{
    if (!state_.weighs(terms()))
        return 1;
    const Weighing weighing = state_.weigh(terms());
    weighingText_ = weighing.text;
    return weighing.quantity;
}

void SalesTouch::showOnPole(Decimal amount, Decimal tax)
{
    // The sales tile's pole stands back for its second screen.
    const char display = state_.parameters.flag(param::customerDisplay);
    // The twin follows its profile's switch alone. Otherwise the second screen's parameter must be
    // '0' and the customer display set from '1' to '9'.
    if (state_.twin() ? state_.parameters.is(state_.profile.poleDisplay, '1')
                      : state_.parameters.is(param::salesTileScreen, '0') && display >= '1' && display <= '9')
        showOnSalesPole(figures(state_, amount, tax));
}

} // namespace zf::touch::picking
