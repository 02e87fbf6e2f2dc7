/*
 * Runs the promotion and goods-group steps around a touch: a reminder, a combination offer and the
 * picking of group members. The steps don't call one another; each checks its own switches or mode
 * and returns without a trace when they rule it out. The reminder only shows rows, while the other
 * two ask the cashier through the host and then append lines to its slip, each with a fresh key.
 */
#include "touch/tiles/promotion_steps.h"

#include "services/messages.h"
#include "touch/tile_parameters.h"

namespace zf::touch {
namespace {

constexpr int combinationType = 2;
/// The goods that allowance lines are written on; the product keeps two settings of its own across these places.
constexpr Parameter allowanceGoods = place('6', 12, 20);

/// Rows of `promo` whose days and hours enclose the moment.
Sql runningAt(QDate date, const QString& time)
{
    // Days and hours are tested apart: a row for 1 to 3 May from 10:00 to 12:00 holds on all three
    // days, but at 15:00 on none of them. All four limits are included.
    return Sql("pbdate <= ? AND pedate >= ? AND pbtime <= ? AND petime >= ?", date, date, time, time);
}

} // namespace

void remindOfPromotions(TileHost& host, const QString& goodno)
{
    if (!(host.parameters().is(param::combinationPromotions, '1') &&
          host.parameters().is(param::promotionReminder, '1')))
        return;
    const QDateTime now = host.now();
    // Goes by the host's clock; the combination offer below goes by the slip's own date and time.
    const Records rows = host.localData().select("promo", equals("goodno", goodno) &&
                                                              runningAt(now.date(), now.time().toString("HH:mm")) &&
                                                              Sql("promtype <> ?", combinationType));
    std::vector<Reminder> reminders;
    for (const Record& row : rows) {
        reminders.push_back({.promono = textOf(row, "promono"),
                             .pbdate = dateOf(row, "pbdate"),
                             .pedate = dateOf(row, "pedate"),
                             .promorem = textOf(row, "promorem")});
    }
    if (!reminders.empty())
        host.remindOfPromotions(reminders);
}

void offerCombination(TileHost& host, const PromotionTouch& touch)
{
    if (host.data().remote() || !host.parameters().is(param::combinationPromotions, '1'))
        return;
    host.focusAfterPromotion();
    Slip& slip = host.slip();
    const Records candidates =
        host.data().select("promo",
                           runningAt(slip.header.tradedate, slip.header.tradetime) &&
                               equals("goodno", touch.tileCode) && Sql("promtype = ?", combinationType),
                           Sql("pedate, pbtime, promtype"));
    if (candidates.empty())
        return;
    const QString chosen = host.chooseCombination(candidates).trimmed();
    // An empty answer means that nothing was chosen; the check keeps it from matching a row with
    // an empty promotion number.
    const auto found = std::ranges::find_if(
        candidates, [&](const Record& row) { return !chosen.isEmpty() && textOf(row, "promono").trimmed() == chosen; });
    if (found == candidates.end())
        return;
    const QString companion = textOf(*found, "goodno2");
    const std::optional<Record> companionGoods = host.data().find("goods", "goodno", companion);
    const Decimal listPrice = companionGoods ? numberOf(*companionGoods, "listprice") : Decimal();
    const Decimal cost = companionGoods ? numberOf(*companionGoods, "cost") : Decimal();
    const Decimal allowance = numberOf(*found, "mdis");
    const bool specialPrice = numberOf(*found, "promt2") == 1;

    const int key = slip.takeKey();
    const Decimal base = slip.nextLineNo() - 1;
    const Decimal price = specialPrice ? numberOf(*found, "mprice") : listPrice;
    slip.lines.push_back({.line_no = base + 1,
                          .goodno = companion,
                          .tradeqty = touch.quantity,
                          .saleprice = price,
                          .saleprice2 = price,
                          .cost = cost,
                          .pkno = key});
    // The special price already holds the reduction, so an allowance line would grant it twice.
    if (specialPrice)
        return;
    const int places = host.parameters().number(param::priceDecimals);
    // The allowance is a negative price at the companion's quantity: 10 off each of 2 pieces is a
    // line of 2 at -10.
    slip.lines.push_back(
        {.line_no = base + 1.1_d,
         .goodno =
             host.parameters().read(allowanceGoods.string, allowanceGoods.position, allowanceGoods.width).trimmed(),
         .tradeqty = touch.quantity,
         .saleprice = -allowance,
         .saleprice2 = -allowance,
         .rem = "搭配促銷單品折讓(" + allowance.toString(places) + "元)",
         .okind = "折",
         .pkno = slip.takeKey()});
}

void addGroupMembers(TileHost& host, const PromotionTouch& touch)
{
    if (host.data().remote() || !touch.group)
        return;
    const Records members = host.data().select("goods", equals("gitemno", touch.goodno), Sql::name("goodno"));
    if (members.empty()) {
        msgbox("S 此貨組尚未建立明細");
        return;
    }
    const std::optional<QStringList> picked = host.pickGroupMembers(members, touch.goodno);
    if (!picked)
        return;
    const ParameterSource& parameters = host.parameters();
    Slip& slip = host.slip();
    // Walks the members, not the picks, so the lines come in goods-code order and a picked code
    // outside the group adds nothing.
    for (const Record& member : members) {
        const QString goodno = textOf(member, "goodno");
        if (!picked->contains(goodno))
            continue;
        // A fresh copy for each member: the customer's terms and the touched goods' factor and
        // no-discount mark stay, and only the list and dealer prices become the member's.
        PriceTerms terms = touch.terms;
        terms.listPrice = numberOf(member, "listprice");
        for (int level = 1; level <= 5; ++level)
            terms.dealerPrices[level - 1] = numberOf(member, "listprice" + std::to_string(level));
        const Decimal price =
            ruledPrice(parameters.flag(tilePriceRule), terms, parameters.number(param::priceDecimals));
        const int key = slip.takeKey();
        slip.lines.push_back({.line_no = key,
                              .goodno = goodno,
                              .tradeqty = 1,
                              .saleprice = price,
                              .gamount = price,
                              .pkno = key,
                              .goodname2 = textOf(member, "goodname"),
                              .unit = textOf(member, "unit")});
    }
}

} // namespace zf::touch
