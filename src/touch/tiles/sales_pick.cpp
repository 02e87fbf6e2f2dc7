/*
 * Carries out one touch of a sales tile, for the tile itself and for its server twin, with one
 * class and a profile that names the parameter places of each. The touch resolves the code, checks
 * for a sales stop, settles a price, and makes or raises a line; quantity tiers, processing,
 * components and promotions then rework the slip in that order. Totals, tax and displays come
 * last, from the finished slip. The steps hand their results on through the object's fields, so
 * their order matters. Server failures travel as exceptions, except one in the tax step, which
 * sets a flag.
 */
#include "touch/tiles/sales_pick.h"

#include "core/big5.h"
#include "core/dates.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"
#include "touch/tile_parameters.h"
#include "touch/weighing.h"

#include <QFileInfo>

namespace zf::touch {
namespace {

constexpr std::string_view goodsTable = "goods";
// These words go into a line's kind and steer later steps: attached lines aren't accumulated on,
// and none of the three kinds counts towards the second promotion.
const QString attachedWord = "附";
const QString promotionWord = "促";
const QString discountWord = "折";

constexpr Parameter dealerLevels = place('1', 274);
constexpr Parameter costRule = place('1', 328);
constexpr Parameter invoiceAmountsByGoods = place('5', 394);
constexpr Parameter priorityMarkKept = place('a', 241);

/// The sales tile and its server twin differ in their switches and in these steps.
struct SalesProfile {
    bool twin = false;
    Parameter priceRule;
    Parameter tiers;
    Parameter promotion1;
    Parameter promotion2;
    Parameter priorityCleared;
    Parameter invoiceByGoods;
    Parameter poleLayout;
    Parameter poleTextMode;
    Parameter poleWidth;
    Parameter followUp;
};

const SalesProfile salesTile{
    .priceRule = param::salesTilePriceRule,
    .tiers = param::quantityTiers,
    .promotion1 = param::tilePromotion1,
    .promotion2 = param::tilePromotion2,
    .priorityCleared = priorityMarkKept,
    .invoiceByGoods = invoiceAmountsByGoods,
    .poleLayout = param::salesTilePoleLayout,
    .poleTextMode = param::salesTilePoleTextMode,
    .poleWidth = param::salesTilePoleWidth,
    .followUp = param::salesTileFollowUp,
};

const SalesProfile serverTwin{
    .twin = true,
    .priceRule = param::serverTilePriceRule,
    .tiers = param::serverQuantityTiers,
    .promotion1 = param::serverTilePromotion1,
    .promotion2 = param::serverTilePromotion2,
    .priorityCleared = param::serverCustomerPriceBeatsPromotion,
    .invoiceByGoods = param::serverTileInvoiceAmounts,
    .poleLayout = param::serverTilePoleLayout,
    .poleTextMode = param::serverTilePoleTextMode,
    .poleWidth = param::serverTilePoleWidth,
    .followUp = param::serverTileFollowUp,
};

/// A failed query, told with the mark of the step it failed in.
struct StepFailure {
    // Names the promotion table that could not be read; the server entry point appends it to its
    // message.
    QString message;
};

// A percentage of 85 gives 0.85. Zero stands for no discount and gives 1, as otherwise goods
// without a rate would cost nothing.
Decimal factorOf(Decimal percent)
{
    return percent.isZero() ? Decimal(1) : percent * 0.01_d;
}

struct Terms {
    QString kindno;
    Decimal factor = 1;
    // Index 0 is the list price and 1 to 9 are the dealer levels, so a customer's level serves as
    // the index.
    std::array<Decimal, 10> listPrices{};
    Decimal cost;
    Decimal lowest;
    Decimal stock;
    Decimal safety;
    Decimal levy;
    bool weighed = false;
    Decimal tare;
    bool combination = false;
    QString photo;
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
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so day1 is Monday's column.
    bool on(QDate date) const { return numberOf(row, "day" + std::to_string(date.dayOfWeek())) == 1; }
};

// 9 and 5 give "09:05". The leading zeros matter, because the hours are compared as text and
// "9:05" would sort after "10:00".
QString clockText(Decimal hour, Decimal minute)
{
    return QString("%1:%2").arg(hour.toInteger(), 2, 10, QChar(u'0')).arg(minute.toInteger(), 2, 10, QChar(u'0'));
}

// Serves a single touch, as nothing resets the fields between runs. The touched line is remembered
// by its key, not by pointer or index, since adding or removing lines moves the others.
class SalesPick {
public:
    SalesPick(TileHost& host, const SalesProfile& profile)
        : host_(host), profile_(profile), parameters_(host.parameters()), data_(host.data()), slip_(host.slip())
    {
        decimals_ = {.quantity = parameters_.number(param::quantityDecimals),
                     .price = parameters_.number(param::priceDecimals),
                     .amount = parameters_.number(param::amountDecimals)};
    }

    void run(const QString& tileCode)
    {
        const QString code = tileCode.trimmed();
        if (code.isEmpty())
            return;
        customer_ = host_.box(Box::Customer).trimmed();
        if (!profile_.twin)
            customer_ = big5::left(customer_, 10);
        resolve(code);
        // The stop and the processing mark belong to the goods, whichever code its tile carries.
        if (stopped())
            return;
        if (!profile_.twin)
            processing_ = numberOf(data_.find(goodsTable, "goodno", goodno_).value_or(Record()), "pgmark") == 1;
        lineNo_ = slip_.nextLineNo();
        readCustomer();

        if (const std::optional<Record> goods = data_.find(goodsTable, "goodno", goodno_)) {
            terms_ = termsOf(*goods);
            priceByRule();
            showPicture();
            if (putOnSlip()) {
                // The tiers come before the promotions because a promotion reckons from the price
                // that it finds on the line, and the tiers overwrite that price.
                quantityTiers();
                if (processing_) {
                    // The host's processing is told no line, so the touched one is made current
                    // first.
                    slip_.current = slip_.indexOf(touchedKey_);
                    host_.processLine();
                }
                // A raised line has its components already; putOnSlip has rescaled them.
                if (madeLine_)
                    addComponents();
                promotions();
            }
        } else {
            msgbox("S 無此貨品,請重新輸入");
        }
        // Also runs after an unknown code or a zero weight, so the boxes always match the slip
        // unless the touch ended earlier.
        const auto [amount, tax] = totalsAndTax();
        if (failedInTax_)
            return;
        showCurrentLineAndDisplays(amount, tax);
    }

    bool failed() const { return failedInTax_; }

private:
    bool screenLinesOn() const
    {
        return parameters_.is(param::salesTileScreen, '1') && parameters_.is(param::salesTileScreenLines, '1');
    }

    void resolve(const QString& code)
    {
        // The code itself stays as the fallback: if no lookup succeeds, the search in run() fails
        // on it too and the cashier is told.
        goodno_ = code;
        if (!profile_.twin && parameters_.is(param::combinedBarcodes, '1')) {
            const auto slice = [&](const Parameter& start, const Parameter& length) {
                return big5::mid(code, parameters_.number(start), parameters_.number(length));
            };
            remarkSlice_ = slice(param::combinedRemarkStart, param::combinedRemarkLength);
            if (const std::optional<QString> found =
                    goodsCodeOf(slice(param::combinedGoodsStart, param::combinedGoodsLength).trimmed())) {
                goodno_ = *found;
                barcodePrice_ =
                    Decimal::leading(slice(param::combinedPriceStart, param::combinedPriceLength).trimmed());
                combinedBarcode_ = true;
                return;
            }
        }
        if (const std::optional<QString> found = goodsCodeOf(code))
            goodno_ = *found;
    }

    // Tries the text as a goods code first and as a barcode second, and returns the row's own
    // goods code, so that the later steps can look up by that alone. An empty slice is refused, as
    // it could match goods without a barcode.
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

    bool stopped()
    {
        const std::optional<Record> stop = data_.find("endsales", "goodno", goodno_);
        // A mark other than zero lifts the stop.
        if (!stop || !numberOf(*stop, "gmark").isZero())
            return false;
        const QDate from = dateOf(*stop, "besdate");
        const QDate to = dateOf(*stop, "eesdate");
        const QDate today = host_.workingDate();
        // A stop needs an end date, while a missing start leaves it open at the front. Both days
        // are included: a stop from 3 to 5 May still holds on the 5th and is over on the 6th.
        if (!to.isValid() || (from.isValid() && today < from) || today > to)
            return false;
        msgbox("S 此商品目前於" + formatDate(from, dateStyle()) + "~" + formatDate(to, dateStyle()) +
               "停賣狀態,請選擇其它商品");
        return true;
    }

    void readCustomer()
    {
        if (const std::optional<Record> row = data_.find("ctm", "ctmno", customer_)) {
            dealerLevel_ = static_cast<int>(numberOf(*row, "outside").toInteger());
            customerFactor_ = factorOf(numberOf(*row, "discrate"));
        }
        // Turns off the dealer level only; the customer's discount factor, read above, stays in
        // force.
        if (parameters_.is(dealerLevels, '0'))
            dealerLevel_ = 0;
    }

    Terms termsOf(const Record& goods) const
    {
        Terms terms;
        terms.kindno = textOf(goods, "kindno");
        terms.factor = factorOf(numberOf(goods, "discrate"));
        terms.listPrices[0] = numberOf(goods, "listprice");
        // The server's goods have dealer prices of five levels only; the others sell at the list price.
        for (int level = 1; level <= (profile_.twin ? 5 : 9); ++level)
            terms.listPrices[level] = numberOf(goods, "listprice" + std::to_string(level));
        if (profile_.twin) {
            for (int level = 6; level <= 9; ++level)
                terms.listPrices[level] = terms.listPrices[0];
        }
        terms.cost = numberOf(goods, parameters_.is(costRule, '0') ? "scost" : "cost");
        terms.lowest = numberOf(goods, "limitprice");
        terms.stock = numberOf(goods, "quantity");
        terms.safety = numberOf(goods, "safeqty");
        terms.levy = numberOf(goods, "stax");
        // Without the scale, and for the twin, the goods counts as not weighed, so a touch sells a
        // quantity of 1.
        if (!profile_.twin && parameters_.is(param::scaleOn, '1')) {
            terms.weighed = numberOf(goods, "weightmk") == 1;
            terms.tare = numberOf(goods, "wgw");
        }
        terms.combination = numberOf(goods, "cobmk") == 1;
        terms.photo = textOf(goods, "photopath").trimmed();
        return terms;
    }

    // Settles the unit price and the priority mark, which tells the promotions that this price is
    // a special one to be weighed against theirs. A combined barcode's price goes before any rule,
    // and so does the negative list price of a discount goods on the sales tile.
    void priceByRule()
    {
        const Decimal listPrice = terms_.listPrices[0];
        const Decimal dealerPrice =
            dealerLevel_ >= 0 && dealerLevel_ <= 9 ? terms_.listPrices[dealerLevel_] : listPrice;
        const auto notOneOrZero = [](Decimal factor) { return !factor.isZero() && factor != 1; };
        priority_ = false;
        if (combinedBarcode_) {
            price_ = barcodePrice_;
        } else if (!profile_.twin && listPrice < 0 && terms_.kindno.startsWith("折扣")) {
            price_ = listPrice;
        } else {
            switch (parameters_.flag(profile_.priceRule)) {
            case '1':
                price_ = dealerPrice;
                priority_ = dealerLevel_ != 0 && !price_.isZero();
                break;
            case '2':
                // A dealer price of 200 with a factor of 0.9 gives 180 and sets the mark; a factor
                // of 1 changes nothing and leaves it unset.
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
        // Catches the rules that found nothing: no customer price, no earlier sale or an empty
        // dealer price leave 0, and the list price steps in.
        if (price_.isZero())
            price_ = listPrice;
    }

    void priceFromCustomerList()
    {
        const Records rows = data_.select("cgitem", equals("goodno", goodno_) && equals("ctmno", customer_));
        if (rows.empty())
            return;
        // Only the first row counts. Without an end date it holds for good, and with one it holds
        // through that day.
        const QDate until = dateOf(rows[0], "edate");
        if (!until.isValid() || until >= host_.now().date()) {
            price_ = numberOf(rows[0], "saleprice");
            priority_ = true;
        }
    }

    void lastSalePrice()
    {
        // Newest sale first, so the first row carries the price the customer paid last.
        const Records rows = data_.select("opitem", equals("goodno", goodno_) && equals("ctmno", customer_),
                                          Sql::name("tradedate") + Sql("DESC"));
        if (rows.empty())
            return;
        price_ = numberOf(rows[0], "saleprice");
        priority_ = true;
    }

    void showPicture()
    {
        // Missing or deleted pictures fall back to the logo, so the picture of the goods touched
        // before doesn't stay up.
        const bool exists = !terms_.photo.isEmpty() && QFileInfo(terms_.photo).isFile();
        host_.showGoodsPicture(exists ? terms_.photo : "emplogo.bmp");
    }

    bool scaleOn() const { return parameters_.is(param::scaleOn, '1') && parameters_.is(param::scaleKind, '0'); }

    /// 1, or the net weight of a weighed goods; 0 after a reading of nothing.
    Decimal quantity() const
    {
        if (!(terms_.weighed && scaleOn()))
            return 1;
        const ScaleRequest request{
            .port = parameters_.number(param::scalePort),
            .tries = parameters_.number(param::scaleTries),
            .textReply = parameters_.is(param::scaleAnswersInText, '1'),
            .tare = terms_.tare,
        };
        const Weighing weighing = weigh([this](int port) { return host_.readWeight(port); }, request);
        // Kept for the remark of the new line, so the weighing must come before the line is built.
        // Each call reads the scale again, hence one call for a touch.
        weighingText_ = weighing.text;
        return weighing.quantity;
    }

    /// Steps 10 and 11: false when the scale read nothing and no line was touched.
    bool putOnSlip()
    {
        if (!profile_.twin && parameters_.is(param::salesTileAccumulates, '1')) {
            // Attached lines are passed over: they belong to a combination and follow its
            // quantity, so a touch must not raise them.
            const auto found = std::ranges::find_if(slip_.lines, [this](const SlipLine& line) {
                return line.goodno == goodno_ && line.okind.trimmed() != attachedWord;
            });
            if (found != slip_.lines.end()) {
                // Set before the weighing, so that the line is shown as current even when the
                // scale reads nothing.
                touchedKey_ = found->pkno;
                const Decimal added = quantity();
                if (added.isZero()) {
                    msgbox("S 讀取重量為0,請重試!");
                    return false;
                }
                SlipLine& line = *found;
                // The copy lets refuse() undo this touch after the tiers and promotions have
                // changed the line.
                before_ = line;
                line.tradeqty += added;
                warnOfSafetyStock(line.tradeqty);
                // With the line raised from 2 to 3, a component of 2 for each unit goes from 4 to
                // 6.
                rescaleAttached(goodno_, line.tradeqty);
                if (screenLinesOn())
                    refreshScreenLines(slip_.lines);
                return true;
            }
        }
        const Decimal added = quantity();
        if (added.isZero()) {
            msgbox("S 讀取重量為0,請重試!");
            // No line was made, so the display step looks for the line with the header's number
            // and falls back to the last one.
            touchedKey_ = slip_.header.imaxno;
            return false;
        }
        // Taken only after the scale has given a weight, so a failed reading uses up no key.
        touchedKey_ = slip_.takeKey();
        slip_.lines.push_back({
            .line_no = lineNo_,
            .goodno = goodno_,
            .tradeqty = added,
            .saleprice = price_,
            .saleprice2 = price_,
            .cost = terms_.cost,
            .stax = terms_.levy,
            .rem = profile_.twin ? QString() : remarkSlice_ + " " + weighingText_,
            .pkno = touchedKey_,
        });
        madeLine_ = true;
        // The twin ends here: the second screen and the stock warning belong to the sales tile.
        if (profile_.twin) {
            setAmount(slip_.lines.back());
            return true;
        }
        if (screenLinesOn())
            appendScreenLine(slip_.lines.back());
        warnOfSafetyStock(added);
        return true;
    }

    /// The server twin keeps every line's amount with its price and quantity.
    void setAmount(SlipLine& line) const
    {
        // Does nothing for the sales tile, whose totals are reckoned from price and quantity. For
        // the twin it must follow every change of a line's price or quantity, because its totals
        // add up the stored amounts.
        if (profile_.twin)
            line.gamount = lineAmount(line);
    }

    void warnOfSafetyStock(Decimal sold) const
    {
        if (!parameters_.is(param::salesTileSafetyStockWarning, '1'))
            return;
        // Only warns and never stops the sale. A stock of 10 less 7 sold leaves 3, which is below
        // a safety stock of 5. For a raised line the whole line's quantity is taken off, not just
        // this touch's.
        const Decimal left = terms_.stock - sold;
        if (left < terms_.safety)
            msgbox("S注意!銷售後庫存量: " + fixed(left, 13, decimals_.quantity).trimmed() + " 將小於安全庫存");
    }

    // Components hold their quantity for one unit as text in gnote15 and their main goods in
    // prodno, both written by addComponents(). At 2.5 for each unit, 3 units make 7.5. Reckoning
    // from the stored figure each time keeps rounding from piling up.
    void rescaleAttached(const QString& mainGoods, Decimal mainQuantity)
    {
        for (SlipLine& line : slip_.lines) {
            if (line.prodno == mainGoods && line.okind.trimmed() == attachedWord)
                line.tradeqty = (Decimal::leading(line.gnote15.trimmed()) * mainQuantity).rounded(decimals_.quantity);
        }
    }

    // Call it only after putOnSlip() has returned true, since the key must be on the slip. The
    // reference is good until a line is added or removed.
    SlipLine& touched() { return *slip_.line(touchedKey_); }

    void quantityTiers()
    {
        if (!parameters_.is(profile_.tiers, '1'))
            return;
        // The server keeps the tiers in a table of their own.
        const std::optional<Record> goods = data_.find(profile_.twin ? "goods2" : goodsTable, "goodno", goodno_);
        if (!goods)
            return;
        const Decimal listPrice = terms_.listPrices[0];
        const Decimal quantity = touched().tradeqty;
        std::optional<Decimal> tierPrice;
        // Takes the first tier, from the lowest number up, whose limit covers the quantity. With
        // limits of 10 and 50 a quantity of 10 gets tier 1 and 30 gets tier 2; limits of 0 are
        // unused places.
        for (int tier = 1; tier <= 10 && !tierPrice; ++tier) {
            const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
            if (!most.isZero() && most >= quantity)
                tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
        }
        // Reached when the quantity is above all limits: the highest-numbered tier in use applies,
        // so 80 also gets tier 2 in that example.
        for (int tier = 10; tier >= 1 && !tierPrice; --tier) {
            const Decimal most = numberOf(*goods, "maxqty" + std::to_string(tier));
            if (!most.isZero() && most < quantity)
                tierPrice = numberOf(*goods, "mprice" + std::to_string(tier));
        }
        SlipLine& line = touched();
        // Replaces the price that the rule gave. Goods without a single limit go back to the list
        // price here.
        line.saleprice = line.saleprice2 = tierPrice.value_or(listPrice);
        line.discrate = 100;
        setAmount(line);
    }

    void addComponents()
    {
        const bool combinedEdition = parameters_.is(param::accountingEdition, '0') &&
                                     parameters_.is(param::salesEdition, '0') &&
                                     parameters_.is(param::combinedEdition, '1');
        // The twin adds components whenever the goods is a combination with a parts list; the
        // sales tile also needs its edition and its switch.
        const bool wanted = profile_.twin || (combinedEdition && parameters_.is(param::combinationGoods, '1'));
        if (!(wanted && terms_.combination && data_.find("bom", "prodno", goodno_)))
            return;
        // Copied as a value, because the lines added below may move the touched line in memory.
        const Decimal mainQuantity = touched().tradeqty;
        for (const Record& component : data_.select("bitem", equals("prodno", goodno_), Sql::name("line_no"))) {
            const QString goodno = textOf(component, "goodno");
            const std::optional<Record> goods = data_.find(goodsTable, "goodno", goodno);
            const Decimal cost = goods ? numberOf(*goods, parameters_.is(costRule, '0') ? "scost" : "cost") : Decimal();
            const Decimal perUnit = numberOf(component, "bomqty");
            const int key = slip_.takeKey();
            // Components follow the combination's own quantity, also when it was weighed.
            slip_.lines.push_back({
                .line_no = key,
                .goodno = goodno,
                .tradeqty = (perUnit * mainQuantity).rounded(decimals_.quantity),
                .cost = cost,
                .okind = attachedWord,
                .prodno = profile_.twin ? QString() : goodno_,
                .gnote15 = profile_.twin ? QString() : fixed(perUnit, 13, decimals_.quantity),
                .pkno = key,
            });
            // Lets refuse() take out exactly these lines and leave the components of earlier
            // touches.
            componentKeys_.push_back(key);
            if (!profile_.twin && screenLinesOn())
                appendScreenLine(slip_.lines.back());
        }
    }

    /// The first row of the promotion table that holds for the goods at this moment.
    std::optional<Period> activePeriod(std::string_view table)
    {
        const QDateTime now = host_.now();
        const QString time = now.time().toString("HH:mm");
        // The server twin holds promotions on the slip's date, so that a slip dated in advance gets them.
        const QDate day = profile_.twin ? slip_.header.tradedate : now.date();
        Records rows;
        try {
            rows = data_.select(table, equals("goodno", goodno_));
        } catch (const RemoteFailure&) {
            // Swaps the general failure for one that names the table, so the cashier's message can
            // tell the two promotion steps apart.
            throw StepFailure{table == "promotion1" ? "prom1" : "prom2"};
        }
        for (const Record& row : rows) {
            const QDate from = dateOf(row, "begdate");
            const QDate to = dateOf(row, "enddate");
            if (profile_.twin) {
                // A missing start date means already begun, while an end date is required. Only
                // the day comes from the slip; the hours are held against the host's clock.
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
        // Both ends are included and seconds are dropped: a promotion until 17:30 holds through
        // that minute and is over at 17:31.
        return begins <= time && time <= ends;
    }

    void promotions()
    {
        const bool first = parameters_.is(profile_.promotion1, '1');
        const bool second = parameters_.is(profile_.promotion2, '1');
        // Drops the mark, so the promotions treat the customer's price like an ordinary one and
        // replace it even when theirs is higher.
        if (parameters_.is(profile_.priorityCleared, '0'))
            priority_ = false;
        bool refused = false;
        SlipLine& line = touched();
        const Decimal given = line.saleprice2;
        // Lifts a special price to the goods' lowest price: 85 with a lowest of 90 becomes 90. An
        // ordinary price is not checked, as the callers ask for the mark first.
        const auto floor = [&] {
            if (given < terms_.lowest)
                line.saleprice = line.saleprice2 = terms_.lowest;
            setAmount(line);
        };
        // With both promotions off nothing else would hold the special price to the lowest one.
        if (!profile_.twin && parameters_.is(profile_.promotion1, '0') && parameters_.is(profile_.promotion2, '0') &&
            priority_)
            floor();
        if (first) {
            if (const std::optional<Period> period = activePeriod("promotion1")) {
                // Decides what happens on a day that the period leaves out: with the mark the sale
                // is refused, without it the goods sells at the price it has.
                const bool onlyOnItsDays = numberOf(period->row, "day10") == 1;
                if (period->weekdaysUnset() && !onlyOnItsDays)
                    applyFirstPromotion(line, period->row);
                else if (period->on(host_.now().date()))
                    applyFirstPromotion(line, period->row);
                else if (onlyOnItsDays)
                    refused = true;
            } else if (priority_) {
                floor();
            }
        }
        if (!profile_.twin && screenLinesOn())
            refreshScreenLines({line});
        if (refused) {
            refuse();
            return;
        }
        // A special price excludes the add-on offer.
        if (second && !priority_)
            secondPromotion();
    }

    void applyFirstPromotion(SlipLine& line, const Record& row)
    {
        const Decimal given = line.saleprice2;
        const Decimal promprice = numberOf(row, "promprice");
        const Decimal promdis = numberOf(row, "promdis");
        Decimal offered;
        // A fixed promotion price goes before a percentage. The percentage applies to the line's
        // present price: 90 on 200 offers 180. With neither, the line stays as it is.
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
        // An ordinary price gives way to the offer in any case. Against a special price the lower
        // one wins, and the sales tile adds the lowest price as a floor. With 100 given and a
        // lowest of 90, an offer of 95 is taken and marked, while an offer of 80 ends at 90
        // without the mark. The mark matters later, as marked lines don't count for the second
        // promotion.
        if (!priority_)
            take(offered, true);
        else if (profile_.twin)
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
        // Adds up all lines of the goods, not just the touched one, so several touches together
        // can earn an offer. Lines marked "Y" have served an offer before and are left out.
        Decimal counted;
        for (const SlipLine& line : slip_.lines) {
            const QString kind = line.okind.trimmed();
            if (line.goodno == goodno_ && kind != attachedWord && kind != discountWord && kind != promotionWord &&
                line.gnote15.trimmed() != "Y")
                counted += line.tradeqty.rounded(decimals_.quantity);
        }
        const Record& row = period->row;
        const Decimal required = numberOf(row, "tradeqty");
        const Decimal granted = numberOf(row, "tradeqty2");
        const QString addOn = textOf(row, "goodno2");
        const std::optional<Record> addOnGoods = data_.find(goodsTable, "goodno", addOn);
        // With 3 required and 1 granted, 7 counted pieces hold two whole sets and allow 2 add-on
        // pieces. Nothing required gives 0, which also keeps the division from a zero.
        AddOnOffer offer{
            .boughtName = trimmedRight(data_.goodsName(goodno_)),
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
        // Marks the goods' lines as used only once the cashier has accepted; a declined offer
        // comes up again at the next touch.
        for (SlipLine& line : slip_.lines) {
            if (line.goodno == goodno_)
                line.gnote15 = "Y";
        }
        // Here the percentage applies to the add-on's list price: 50 on 80 gives 40.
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
        if (!profile_.twin && screenLinesOn())
            appendScreenLine(slip_.lines.back());
    }

    /// Takes back this touch alone: the line it made with its components, or what it added to a line.
    void refuse()
    {
        msgbox("S 此商品為限時促銷");
        if (madeLine_) {
            // Goes by key, so other lines of the same goods stay on the slip.
            std::erase_if(slip_.lines, [this](const SlipLine& line) {
                return line.pkno == touchedKey_ || std::ranges::find(componentKeys_, line.pkno) != componentKeys_.end();
            });
        } else if (before_) {
            SlipLine& line = touched();
            line.tradeqty = before_->tradeqty;
            line.saleprice = before_->saleprice;
            line.saleprice2 = before_->saleprice2;
            line.discrate = before_->discrate;
            line.okind = before_->okind;
            // The components were raised with the main line and have to go back with it.
            rescaleAttached(goodno_, line.tradeqty);
            if (!profile_.twin && screenLinesOn())
                refreshScreenLines(slip_.lines);
        }
        // The touched line is no longer the one to show; the display step finds no line by this
        // key and takes the last.
        touchedKey_ = -1;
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
        // The rows are built outside the guarded write, because they look up goods names and a
        // failed query is not a screen error.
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

    /// The slip is already right; a screen that cannot be written only misses this touch.
    static void onScreen(const std::function<void()>& write)
    {
        // Server failures are caught first and passed on, so that they end the touch rather than
        // appear as trouble with the screen.
        try {
            write();
        } catch (const RemoteFailure&) {
            throw;
        } catch (const Error& failure) {
            msgbox("S 客戶顯示畫面無法更新:" + failure.message());
        }
    }

    Decimal lineAmount(const SlipLine& line) const { return touch::lineAmount(line, decimals_.amount); }

    std::pair<Decimal, Decimal> totalsAndTax()
    {
        Decimal quantity;
        Decimal amount;
        for (const SlipLine& line : slip_.lines) {
            quantity += line.tradeqty;
            // The twin adds the amounts stored on its lines, and the sales tile reckons each from
            // price and quantity. Either way each line is rounded by itself.
            amount += profile_.twin ? line.gamount.rounded(decimals_.amount) : lineAmount(line);
        }
        host_.setBox(Box::LineCount, QString::number(slip_.lines.size()));
        host_.setBox(Box::TotalQuantity, quantity.rounded(decimals_.quantity).toString(decimals_.quantity));
        host_.setBox(Box::Amount, amount.toString(decimals_.amount));

        const bool byGoods = parameters_.is(profile_.invoiceByGoods, '!');
        Decimal taxable = amount;
        Decimal zeroRate;
        if (byGoods) {
            try {
                const InvoiceAmounts amounts = touch::invoiceAmountsByGoods(data_, slip_, decimals_.amount);
                taxable = amounts.taxable;
                zeroRate = amounts.zeroRate;
            } catch (const RemoteFailure&) {
                msgbox("S 通道無法建立，請重新進入系統。");
                // Ends before the header and the tax are touched; the line and the three boxes
                // above are already renewed. run() then skips the displays and the follow-up.
                failedInTax_ = true;
                return {};
            }
        }
        slip_.header.taxamount = taxable;
        slip_.header.taxamount0 = zeroRate;
        // The tax in the box stays for other invoice kinds and is replaced only for the triplicate
        // one.
        Decimal tax = Decimal::leading(host_.box(Box::Tax).trimmed());
        if (host_.box(Box::InvoiceKind).trimmed() == "三聯") {
            // The server twin taxes at 5 % whatever the slip's rate.
            const Decimal rate = profile_.twin ? 0.05_d : slip_.header.taxrate * 0.01_d;
            // By goods, 1000 taxable with 200 at zero rate and a rate of 5 % gives a tax of 40.
            // Otherwise the whole amount is taxed, and 1000 gives 50.
            tax = (byGoods ? (taxable - zeroRate) * rate : amount * 0.05_d).rounded(decimals_.amount);
        }
        return {amount, tax};
    }

    void showCurrentLineAndDisplays(Decimal amount, Decimal tax)
    {
        // The fallback to the last line covers a refused touch and unknown goods. An empty slip
        // leaves -1, and the boxes below are cleared.
        const int index = slip_.indexOf(touchedKey_);
        slip_.current = index >= 0 ? index : static_cast<int>(slip_.lines.size()) - 1;
        host_.setBox(Box::Tax, tax.toString(decimals_.amount));
        host_.setBox(Box::Total, (tax + amount).toString(decimals_.amount));
        host_.refreshLines();
        const SlipLine* line = slip_.current >= 0 ? &slip_.lines[slip_.current] : nullptr;
        const QString name = line ? data_.goodsName(line->goodno) : QString();
        host_.setBox(Box::CurrentName, big5::left(name, 12));
        host_.setBox(Box::CurrentLineNo, line ? line->line_no.toString() : QString());
        host_.setBox(Box::CurrentQuantity, line ? line->tradeqty.toString() : QString());

        PoleFigures figures{.name = name, .total = tax + amount, .decimals = decimals_};
        if (line) {
            figures.quantity = line->tradeqty;
            figures.price = line->saleprice;
            figures.lineAmount = lineAmount(*line);
        }
        const char display = parameters_.flag(param::customerDisplay);
        // The sales tile drives either the pole or the second screen, as one needs '0' and the
        // other '1' in the same place. The twin has a switch of its own and no second screen.
        if (profile_.twin ? parameters_.is(param::serverTilePoleDisplay, '1')
                          : parameters_.is(param::salesTileScreen, '0') && display >= '1' && display <= '9')
            showOnPole(figures);
        if (!profile_.twin && parameters_.is(param::salesTileScreen, '1')) {
            ScreenSummary summary{
                .line1 = trimmedRight(name),
                .itemCount = Decimal::leading(host_.box(Box::TotalQuantity).trimmed()),
                .total = figures.total.rounded(decimals_.amount),
            };
            if (line) {
                summary.line2 = fixed(figures.quantity, 13, decimals_.quantity).trimmed() + " X " +
                                fixed(figures.price, 14, decimals_.price).trimmed() + "=" +
                                fixed(figures.lineAmount, 14, decimals_.amount).trimmed();
            }
            onScreen([&] { host_.secondScreen().showSummary(summary); });
        }
        // Comes last, when the slip, the boxes and the displays are done.
        if (parameters_.is(profile_.followUp, '1'))
            host_.followUp();
    }

    void showOnPole(const PoleFigures& figures)
    {
        try {
            const char mode = parameters_.flag(profile_.poleTextMode);
            if (mode == '2') {
                host_.digitDisplay().write(digitBytes(figures, !parameters_.is(param::poleShowsTotal, '0')));
                return;
            }
            // A width of 0 means that none was set and gives 30.
            const int width = parameters_.number(profile_.poleWidth);
            const QByteArray bytes = layoutBytes(figures, {.width = width == 0 ? 30 : width,
                                                           .layout = parameters_.flag(profile_.poleLayout),
                                                           .goodsText = mode == '0'});
            // An empty layout shows nothing, so the port is not opened for it.
            if (!bytes.isEmpty())
                sendOpening(host_.poleDisplayPort(), bytes);
        } catch (const RemoteFailure&) {
            throw;
        } catch (const Error& failure) {
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }

    TileHost& host_;
    // Refers to one of the two profiles above, which live as long as the program.
    const SalesProfile& profile_;
    const ParameterSource& parameters_;
    TileData& data_;
    Slip& slip_;
    Decimals decimals_;
    // Set by totalsAndTax(), which has told the cashier already, so the server entry point returns
    // false without a second message.
    bool failedInTax_ = false;
    QString customer_;
    QString goodno_;
    QString remarkSlice_;
    Decimal barcodePrice_;
    // Kept apart from the price, because a barcode may carry a price of 0 and would still bypass
    // the price rules.
    bool combinedBarcode_ = false;
    bool processing_ = false;
    Decimal lineNo_;
    int dealerLevel_ = 0;
    Decimal customerFactor_ = 1;
    Terms terms_;
    Decimal price_;
    bool priority_ = false;
    mutable QString weighingText_ = "   ";
    int touchedKey_ = -1;
    // Tells refuse() which way to undo: true for a new line, while a raised line has its earlier
    // state in before_ instead.
    bool madeLine_ = false;
    std::optional<SlipLine> before_;
    std::vector<int> componentKeys_;
};

} // namespace

void salesPick(TileHost& host, const QString& tileCode)
{
    SalesPick(host, salesTile).run(tileCode);
}

// Turns the ways a touch can fail on the server into one message and a false result. Lines added
// before the failure stay on the slip.
bool serverSalesPick(TileHost& host, const QString& tileCode)
{
    SalesPick touch(host, serverTwin);
    try {
        touch.run(tileCode);
        return !touch.failed();
    } catch (const RemoteFailure&) {
        msgbox("S 無法建立通道,請重新進入系統");
    } catch (const StepFailure& failure) {
        msgbox("S 無法建立通道,請重新進入系統" + failure.message);
    }
    return false;
}

} // namespace zf::touch
