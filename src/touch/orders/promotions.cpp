/*
 * Applies the promotion rows kept for a goods to the slip it was just ordered on. run stores the
 * goods, the chosen size and the option surcharges in members, then goes through the kinds in a
 * fixed order, each reading its own table and testing dates, hours and mostly days. Price changes
 * go through reprice, new lines through addLine. The steps affect each other through the slip:
 * okind 促 and gnote15 Y keep a line out of the quantity later steps count, and a later discount
 * starts from the price an earlier step left.
 */
#include "touch/orders/promotions.h"

#include "core/big5.h"

namespace zf::touch {
namespace {

constexpr int menuKeyWidth = 10;

// Each kind's own switch; no window of this product edits them.
constexpr Parameter quantityPromotionOn = place('8', 364);
constexpr Parameter fullAmountPromotionOn = place('8', 365);
constexpr Parameter combinationPromotionOn = place('8', 366);

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

QString clockText(int hour, int minute)
{
    // Two digits each with leading zeros, so that comparing the texts compares the times: 09:05
    // sorts before 10:30, where 9:5 would not.
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0'));
}

bool flag(const Record& row, int day)
{
    return integerOf(row, "day" + std::to_string(day)) == 1;
}

/// The line kinds that never count toward a promotion's quantity.
bool countsForQuantity(const SlipLine& line)
{
    // gnote15 is Y on lines that markUsed or addLine has already set against a promotion, so the
    // same goods do not earn twice.
    const QString kind = line.okind.trimmed();
    return kind != u"附" && kind != u"刪" && kind != u"折" && kind != u"促" && line.gnote15.trimmed() != u"Y";
}

} // namespace

// Looks the line up again on each call instead of keeping a reference, since addLine appends to
// the same list in between. The slip must hold a line with pkno_, for the result is dereferenced
// at once.
SlipLine& Promotions::touched()
{
    return *host_.slip().line(pkno_);
}

std::vector<Record> Promotions::rowsOf(std::string_view table, const Sql& extra)
{
    Sql condition = keyEquals("tsmno", goods_.tsmno, menuKeyWidth) && equals("gpkno", goods_.gpkno);
    if (!extra.isEmpty())
        condition = condition && extra;
    const Records rows = host_.data().list(table, condition, {});
    return {rows.begin(), rows.end()};
}

// An empty result means either no promotion or none at this hour. timeLimitedSale has to tell the
// two apart and therefore calls rowsOf itself.
std::vector<Record> Promotions::holdingNow(std::string_view table, const Sql& extra)
{
    std::vector<Record> rows = rowsOf(table, extra);
    std::erase_if(rows, [this](const Record& row) { return !holds(row); });
    return rows;
}

bool Promotions::holds(const Record& row) const
{
    const QDateTime now = host_.now();
    const QDate today = now.date();
    if (today < dateOf(row, "begdate") || today > dateOf(row, "enddate"))
        return false;
    // As text, so that a window across midnight never holds.
    const QString time = clockText(now.time().hour(), now.time().minute());
    // Both ends count, to the minute: a window from 11:00 to 14:00 still holds at 14:00:59, as the
    // seconds are dropped.
    return clockText(integerOf(row, "beghour"), integerOf(row, "begmin")) <= time &&
           time <= clockText(integerOf(row, "endhour"), integerOf(row, "endmin"));
}

bool Promotions::holiday()
{
    // Read at most once a run, and only when a row's flags ask for it; run resets the value so
    // that the next run looks up its own date.
    if (!holiday_)
        holiday_ = !host_.data().list("holitem", equals("holdate", host_.now().date()), {}, 1).empty();
    return *holiday_;
}

// day1 to day7 are the weekdays from Monday, day8 shuts holidays out and day9 lets them in. A row
// with no day set holds every day. day9 and day10 are looked at only when holidayFlag is passed.
bool Promotions::dayHolds(const Record& row, bool holidayFlag)
{
    bool any = false;
    for (int day = 1; day <= 8; ++day)
        any = any || flag(row, day);
    if (holidayFlag)
        any = any || flag(row, 9) || flag(row, 10);
    if (!any)
        return true;
    // Comes before the weekday test because the exclusion beats it: with day6 and day8 set, a
    // Saturday listed in holitem fails while other Saturdays hold.
    if (flag(row, 8) && holiday())
        return false;
    return flag(row, host_.now().date().dayOfWeek()) || (holidayFlag && flag(row, 9) && holiday());
}

std::pair<Decimal, Decimal> Promotions::sizePrice(const std::vector<Record>& rows) const
{
    // Without a chosen size the first row speaks for the goods, so rows must not be empty.
    if (sizeName_.isEmpty())
        return {numberOf(rows.front(), "promprice"), numberOf(rows.front(), "promdis")};
    for (const Record& row : rows) {
        if (textOf(row, "gsize").trimmed() == sizeName_)
            return {numberOf(row, "promprice"), numberOf(row, "promdis")};
    }
    // No row for the chosen size gives two zeros, on which reprice leaves the line alone.
    return {};
}

// A fixed price wins over a discount. The discount is the percentage still to be paid, taken from
// the line's present saleprice2: with promdis 85 a price of 200 becomes 170. With both zero the
// line stays untouched and the result is false.
bool Promotions::reprice(Decimal promprice, Decimal promdis)
{
    SlipLine& line = touched();
    if (!promprice.isZero())
        line.saleprice2 = promprice;
    else if (!promdis.isZero())
        line.saleprice2 = (line.saleprice2 * promdis / 100).rounded(host_.decimals().price);
    else
        return false;
    // The customer's discount goes; the picks' surcharges stay.
    line.saleprice = line.saleprice2 + seasoningPrice_ + setMealPrice_;
    // Also takes the line out of qualifying, so a repriced goods no longer counts toward a
    // quantity or combination promotion.
    line.okind = "促";
    return true;
}

Decimal Promotions::qualifying() const
{
    Decimal quantity;
    for (const SlipLine& line : host_.slip().lines) {
        // Sums the goods over the whole slip, not just the touched line: three touches of one
        // piece each count as 3, whatever their sizes.
        if (line.tsmno.trimmed() == goods_.tsmno.trimmed() && line.tsgno == goods_.gpkno && countsForQuantity(line))
            quantity += line.tradeqty.rounded(host_.decimals().quantity);
    }
    return quantity;
}

Promotions::MenuGoods Promotions::menuGoods(const QString& tsmno, int pkno,
                                            std::initializer_list<std::string_view> fields)
{
    MenuGoods goods;
    for (const std::string_view field : fields) {
        const std::optional<Record> row =
            host_.data().lookUp({"tsmmg", {{"tsmno", tsmno, menuKeyWidth}, {"pkno", pkno}}, field}, host_.parameters());
        // A field that is not found keeps its default, so a goods missing from tsmmg yields empty
        // names and a zero price instead of stopping the step.
        if (!row)
            continue;
        if (field == "goodno")
            goods.goodno = textOf(*row, field);
        else if (field == "goodname2")
            goods.goodname2 = textOf(*row, field);
        else if (field == "listprice")
            goods.listprice = numberOf(*row, field);
        else if (field == "kpkno")
            goods.kpkno = integerOf(*row, field);
        else if (field == "mkdname")
            goods.mkdname = textOf(*row, field);
    }
    return goods;
}

Decimal Promotions::costOf(const QString& goodno)
{
    const std::optional<Record> row =
        host_.data().lookUp({"goods", {{"goodno", goodno, 20}}, "cost"}, host_.parameters());
    return row ? numberOf(*row, "cost") : Decimal();
}

// Marks the goods' lines whatever quantity was required: with 7 on the slip and 3 required, all 7
// are spent.
void Promotions::markUsed()
{
    for (SlipLine& line : host_.slip().lines) {
        if (line.tsmno.trimmed() == goods_.tsmno.trimmed() && line.tsgno == goods_.gpkno)
            line.gnote15 = "Y";
    }
}

void Promotions::addLine(const MenuGoods& goods, const QString& tsmno, int gpkno, Decimal quantity, Decimal price,
                         bool markLine)
{
    Slip& slip = host_.slip();
    SlipLine line;
    line.line_no = slip.nextLineNo();
    line.goodno = goods.goodno;
    line.goodname2 = goods.goodname2;
    line.tsmno = tsmno;
    line.tskno = goods.kpkno;
    line.tsgno = gpkno;
    line.tradeqty = quantity;
    line.saleprice = price;
    line.saleprice2 = price;
    line.cost = costOf(goods.goodno);
    // The new line gets the next item key and a bpkno of its own, which is why fullAmountPromotion
    // counts it apart from the touched line's group.
    line.pkno = ++slip.header.imaxno;
    line.bpkno = ++slip.header.bmaxno;
    line.okind = "促";
    if (markLine)
        line.gnote15 = "Y";
    slip.lines.push_back(line);
    display_.append({line}, true);
}

// False refuses the goods: sale rows exist, but the first row's window is closed. No rows at all
// lets the goods through. The first row's window decides even when the price comes from another
// size's row.
bool Promotions::timeLimitedSale()
{
    const std::vector<Record> rows = rowsOf("promotion3");
    if (rows.empty())
        return true;
    if (!holds(rows.front()))
        return false;
    const auto [price, discount] = sizePrice(rows);
    reprice(price, discount);
    return true;
}

bool Promotions::timeLimitedPromotion()
{
    const std::vector<Record> rows = holdingNow("promotion1");
    if (rows.empty())
        return true;
    const Record& first = rows.front();
    if (dayHolds(first, true)) {
        const auto [price, discount] = sizePrice(rows);
        reprice(price, discount);
        return true;
    }
    // Rows outside their dates or hours were dropped above, so only a wrong day leads here. day10
    // then decides: set, it refuses the goods; clear, the goods passes at the price it has.
    return !flag(first, 10);
}

void Promotions::quantityPromotion()
{
    const std::vector<Record> rows = holdingNow("promotion2");
    if (rows.empty() || !dayHolds(rows.front(), false))
        return;
    const Record& row = rows.front();
    const QString tsmno2 = textOf(row, "tsmno2");
    const int gpkno2 = integerOf(row, "gpkno2");
    const MenuGoods offered = menuGoods(tsmno2, gpkno2, {"goodno", "goodname2", "listprice", "kpkno"});
    const Decimal cost = costOf(offered.goodno);
    const QString boughtName = menuGoods(goods_.tsmno, goods_.gpkno, {"goodname2"}).goodname2;
    const Decimal have = qualifying();
    const Decimal required = numberOf(row, "tradeqty");
    const Decimal granted = numberOf(row, "tradeqty2");
    // Guards the division below as well: past this point have is at least required, which is above
    // zero.
    if (required <= 0 || required > have)
        return;
    const Decimal promprice = numberOf(row, "promprice");
    const Decimal promdis = numberOf(row, "promdis");
    // Each whole multiple of the quantity required earns the quantity granted once.
    const Decimal most = have.isZero() ? Decimal() : (have / required).truncated() * granted;
    // lnMaxqty with 7 qualifying, 3 required and 2 granted: 7 / 3 truncates to 2, times 2 makes 4.
    const ItemAnswer answer = host_.offerItem({.boughtName = boughtName,
                                               .goodno = offered.goodno,
                                               .goodname = offered.goodname2,
                                               .cost = cost,
                                               .listprice = offered.listprice,
                                               .kindKey = offered.kpkno,
                                               .promprice = promprice,
                                               .promdis = promdis,
                                               .required = required,
                                               .granted = granted,
                                               .qualifying = have,
                                               .lnMaxqty = most});
    // Declining leaves the lines unmarked, so the combination promotion can still count them.
    if (!answer.accepted || answer.quantity <= 0)
        return;
    markUsed();
    // Unlike reprice, the discount is taken from the offered goods' list price: promdis 50 on 120
    // gives 60.
    const Decimal price =
        promprice > 0 ? promprice : (promdis / 100 * offered.listprice).rounded(host_.decimals().price);
    addLine(offered, tsmno2, gpkno2, answer.quantity, price, true);
}

void Promotions::fullAmountPromotion()
{
    const std::vector<Record> rows = holdingNow("promotion4", equals("dstype", 2));
    if (rows.empty() || !dayHolds(rows.front(), false))
        return;
    const Record& row = rows.front();
    // The touched line's own group stays out of the sum, so the rest of the slip must reach setamo
    // by itself. With setamo 500, other lines of 2 at 150 and 1 at 220 make 520 and reprice the
    // line, whatever it costs.
    const int group = touched().bpkno;
    const int places = host_.decimals().amount;
    Decimal rest;
    for (const SlipLine& line : host_.slip().lines) {
        if (line.okind.trimmed() != u"刪" && line.bpkno != group)
            rest += (line.tradeqty * line.saleprice).rounded(places);
    }
    // A setamo of zero turns the promotion off rather than being met by every slip.
    const Decimal needed = numberOf(row, "setamo");
    if (!needed.isZero() && !rest.isZero() && rest >= needed)
        reprice(numberOf(row, "promprice"), numberOf(row, "promdis"));
}

void Promotions::combinationPromotion()
{
    const std::vector<Record> rows = holdingNow("promotion5");
    if (rows.empty() || !dayHolds(rows.front(), false))
        return;
    const Record& first = rows.front();
    CombinationOffer offer;
    offer.mainName = menuGoods(goods_.tsmno, goods_.gpkno, {"goodname2"}).goodname2;
    offer.qualifying = qualifying();
    offer.required = numberOf(first, "tradeqty");
    offer.combinable = numberOf(first, "tradeqty2");
    if (offer.required <= 0 || offer.required > offer.qualifying || offer.qualifying <= 0)
        return;
    const int places = host_.decimals().price;
    // The goods only leads to the promotion's number; the choice offered is made of all rows under
    // that promno, in line_no order.
    for (const Record& row :
         host_.data().list("promotion5", equals("promno", textOf(first, "promno")), Sql("line_no"))) {
        CombinationRow pick;
        pick.promno = textOf(row, "promno");
        pick.line_no = numberOf(row, "line_no");
        pick.tsmno2 = textOf(row, "tsmno2");
        pick.gpkno2 = integerOf(row, "gpkno2");
        pick.tradeqty = numberOf(row, "tradeqty");
        pick.tradeqty2 = numberOf(row, "tradeqty2");
        pick.bommark = integerOf(row, "bommark");
        pick.promdis = numberOf(row, "promdis");
        const MenuGoods goods = menuGoods(pick.tsmno2, pick.gpkno2, {"goodname2", "mkdname", "listprice"});
        pick.goodname2 = goods.goodname2;
        pick.mkdname = goods.mkdname;
        pick.saleprice = goods.listprice;
        pick.selqty = pick.tradeqty2;
        pick.promprice = numberOf(row, "promprice");
        // Without a fixed price the discount applies to the list price: 80 at promdis 75 gives 60.
        if (pick.promprice.isZero())
            pick.promprice = (pick.saleprice * pick.promdis / 100).rounded(places);
        offer.rows.push_back(pick);
    }
    host_.pickCombination(offer);
    for (const CombinationRow& pick : offer.rows) {
        if (!pick.chkmark)
            continue;
        // Reached for a chosen row only: when nothing is picked, the goods' lines stay unmarked
        // and can count toward a later promotion.
        markUsed();
        MenuGoods goods = menuGoods(pick.tsmno2, pick.gpkno2, {"goodno", "kpkno"});
        goods.goodname2 = pick.goodname2;
        addLine(goods, pick.tsmno2, pick.gpkno2, pick.selqty, pick.promprice, false);
    }
}

PromotionOutcome Promotions::run(int pkno, const OptionChoices& choices)
{
    // The members are set before the first step, and pkno_ before the rest, because touched()
    // finds the line by it.
    pkno_ = pkno;
    goods_ = {touched().tsmno, touched().tsgno};
    sizeName_ = choices.lcSmemon.trimmed();
    seasoningPrice_ = choices.lnOaddprice;
    setMealPrice_ = choices.lnPaddprice;
    holiday_.reset();

    const ParameterSource& parameters = host_.parameters();
    PromotionOutcome outcome;
    if (parameters.is(param::orderTimeLimitedSale, '1')) {
        outcome.saleRefused = !timeLimitedSale();
        display_.refresh(touched());
        // A refused sale ends the run with the line's price as it was. A refused promotion further
        // down only sets its flag, and the kinds after it still run.
        if (outcome.saleRefused)
            return outcome;
    }
    if (parameters.is(param::orderTimeLimitedPromotion, '1')) {
        outcome.promotionRefused = !timeLimitedPromotion();
        display_.refresh(touched());
    }
    if (parameters.is(quantityPromotionOn, '1'))
        quantityPromotion();
    // Stands between the two kinds that add lines: one added by the quantity promotion counts
    // toward the amount, one from the combination does not.
    if (parameters.is(fullAmountPromotionOn, '1')) {
        fullAmountPromotion();
        display_.refresh(touched());
    }
    if (parameters.is(combinationPromotionOn, '1'))
        combinationPromotion();
    return outcome;
}

} // namespace zf::touch
