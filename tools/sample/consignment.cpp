/*
 * Gives the sample firm goods on consignment: addConsignment writes a short fixed history for one
 * customer, and Counters plays the counters of three customers day by day. Both build their
 * placements, sales and returns through consignmentOf. Counters keeps what each customer holds in
 * held_ and what was sold since the last placing in sold_. Sales move quantities from the first to
 * the second, the next placing moves them back, and returns only lower held_, so the days must
 * come in order.
 */
#include "consignment/documents/consignment_kinds.h"
#include "sample/counters.h"
#include "sample/subjects.h"
#include "services/look_up.h"
#include "services/numbering.h"
#include "services/session.h"

namespace zf::sample {
namespace {

using Quantities = std::vector<std::pair<QString, int>>;

/// At the goods' list price less the customer's discount, from the first warehouse.
Document consignmentOf(const DocumentKind& kind, QDate day, const QString& customerCode, const Quantities& quantities)
{
    Document document = kind.blank(day);
    const Record customer = lookUp(ctm::ctmno, customerCode);
    document.header.set(kind.is.party.code, customerCode)
        .set(head::stno, db().first(stock::table, {}, stock::stno)[stock::stno])
        .set(head::salesno, customer[ctm::salesno]);
    for (const auto& [code, quantity] : quantities) {
        const Decimal list = lookUp(goods::goodno, code)[goods::listprice];
        // The rate is the percentage still to be paid, and a customer without one pays the full
        // price: 500 at 90 becomes 450.
        const Decimal discount = customer[ctm::discrate].orElse(100);
        document.lines.append()
            .set(cabitem::goodno, code)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice, list)
            .set(cabitem::discrate, discount)
            .set(cabitem::saleprice2, (list * discount / 100).rounded(2));
    }
    return document;
}

/// The sale and its slip, under the next slip number.
QString reportSale(QDate day, const QString& customer, const Quantities& quantities)
{
    Document sale = consignmentOf(consignmentSales(), day, customer, quantities);
    // The number is drawn before the sale is saved, because the header carries it and the caller
    // needs it to find the slip.
    const QString slip = Numbering(consignmentSlipNumbering()).next(day, Draw::Take);
    sale.header.set(upoi::tradeno, slip)
        .set(upoi::monthsec, accountMonth(lookUp(ctm::ctmno, customer)[ctm::debtday], day));
    consignmentSales().save(std::move(sale));
    return slip;
}

// Leaves out codes whose count has dropped to zero, which stay in the map.
Quantities quantitiesOf(const std::map<QString, int>& held)
{
    Quantities quantities;
    for (const auto& [code, quantity] : held) {
        if (quantity > 0)
            quantities.emplace_back(code, quantity);
    }
    return quantities;
}

} // namespace

void addConsignment()
{
    // After these documents C002 still holds 5 TS101-WH-S, 4 TS101-WH-M and 3 AC001, enough for
    // the two TS101-WH-M to be passed on.
    const QDate today = workingDate();
    placements().save(
        consignmentOf(placements(), today.addDays(-30), "C002", {{"TS101-WH-S", 6}, {"TS101-WH-M", 6}, {"AC001", 4}}));
    reportSale(today.addDays(-12), "C002", {{"TS101-WH-M", 2}, {"AC001", 1}});
    consignmentReturns().save(consignmentOf(consignmentReturns(), today.addDays(-5), "C002", {{"TS101-WH-S", 1}}));
    // Two of what C002 holds are to go on to C005's counter; none has come back yet.
    addRows(cs_dsitem::table,
            {cs_dsitem::dsno, cs_dsitem::dpkno, cs_dsitem::goodno, cs_dsitem::octmno, cs_dsitem::ictmno,
             cs_dsitem::dtqty, cs_dsitem::datadate, cs_dsitem::rem},
            {{"D00001", 1, "TS101-WH-M", "C002", "C005", 2, today.addDays(-3), "童裝門市試賣"}});
}

Counters::Counters(quint32 seed, const QStringList& assortment) : dice_(seed), assortment_(assortment) {}

// The 1st restocks, the 25th reports sales and the 28th of every third month sends goods back;
// other days change nothing.
std::vector<OwedSlip> Counters::addDay(QDate day)
{
    std::vector<OwedSlip> owed;
    for (const QString customer : {"C002", "C003", "C005"}) {
        Held& held = held_[customer];
        if (day.day() == 1)
            place(customer, held, day);
        if (day.day() == 25) {
            if (auto slip = reportSales(customer, held, day))
                owed.push_back(*slip);
        }
        if (day.day() == 28 && day.month() % 3 == 0)
            takeBack(customer, held, day);
    }
    return owed;
}

void Counters::place(const QString& customer, Held& held, QDate day)
{
    // Taking the sold quantities also clears them, so each sale is replaced once.
    Held placed = std::exchange(sold_[customer], {});
    // Sold-out codes stay in `held` at zero, so it is empty only before the first placing.
    if (held.empty()) {
        // Counts distinct codes: one drawn twice just gets a new quantity. The assortment must
        // therefore hold at least twelve different codes, or the loop would not end.
        while (placed.size() < 12)
            placed[assortment_[dice_.below(static_cast<int>(assortment_.size()))]] = dice_.between(6, 12);
    }
    if (placed.empty())
        return;
    placements().save(consignmentOf(placements(), day, customer, quantitiesOf(placed)));
    for (const auto& [code, quantity] : placed)
        held[code] += quantity;
}

std::optional<OwedSlip> Counters::reportSales(const QString& customer, Held& held, QDate day)
{
    Held sold;
    for (const auto& [code, quantity] : held) {
        // At most three fifths are sold, rounded down: of 12 pieces up to 7, of a single one none.
        if (const int count = dice_.between(0, quantity * 3 / 5); count > 0)
            sold[code] = count;
    }
    if (sold.empty())
        return std::nullopt;
    const QString slip = reportSale(day, customer, quantitiesOf(sold));
    for (const auto& [code, quantity] : sold) {
        held[code] -= quantity;
        sold_[customer][code] += quantity;
    }
    // The amount is read back from the slip, so this must follow the saving of the sale.
    return OwedSlip{customer, slip, db().find(outp::tradeno, slip)[outp::tamount]};
}

void Counters::takeBack(const QString& customer, Held& held, QDate day)
{
    Held back;
    for (const auto& [code, quantity] : held) {
        // Half goes back, rounded down: 9 pieces return 4, while 7 stay. These are not added to
        // sold_, so no placing replaces them.
        if (quantity >= 8)
            back[code] = quantity / 2;
    }
    if (back.empty())
        return;
    consignmentReturns().save(consignmentOf(consignmentReturns(), day, customer, quantitiesOf(back)));
    for (const auto& [code, quantity] : back)
        held[code] -= quantity;
}

} // namespace zf::sample
