/*
 * Generates years of trading, day by day, from a seeded source of chance. addYears first fills up
 * suppliers, goods and customers, then walks through the months, one transaction each; sell,
 * giveBack, restock, sendBack and sellAtTill write the documents and leave in Books what later
 * steps settle, order or return. settleAll clears the open amounts from time to time. Ledger and
 * postings follow once the documents are stored. These functions share one Dice, so adding or
 * moving a draw changes the data that comes after it. V001, AC001 and C001 serve as models and
 * must exist beforehand.
 */
#include "core/mask.h"
#include "purchasing/purchase_documents.h"
#include "purchasing/supplier_terms.h"
#include "sales/payment_terms.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sample/counters.h"
#include "sample/dice.h"
#include "sample/firm.h"
#include "sample/subjects.h"
#include "sample/till.h"
#include "services/look_up.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "trade/rules/pricing.h"
#include "trade/rules/settlement.h"

#include <QElapsedTimer>

#include <iostream>
#include <map>

namespace zf::sample {
namespace {

// The first three are totals that include what the firm already has, so the add functions make
// only the difference.
constexpr int goodsInAll = 50'000;
constexpr int customersInAll = 5'000;
constexpr int suppliersInAll = 40;
// An average: addYears spreads it over 365.25 days, about 109.5 slips a day. Sales at the till
// come on top.
constexpr int slipsPerYear = 40'000;
constexpr int linesPerSlip = 5;

const QStringList qualities{"純棉", "亞麻", "羊毛", "丹寧", "針織", "刷毛", "防潑水", "彈性", "雪紡", "燈芯絨"};
const QStringList items{"短袖T恤", "長袖襯衫", "直筒褲", "寬褲", "連身洋裝", "百褶裙", "連帽外套", "背心",
                        "圍巾",    "毛帽",     "短襪",   "腰帶", "托特包",   "棒球帽", "polo衫",   "西裝外套"};
// Runs parallel to items: the kind at an index belongs to the item at the same index, so both
// lists must change together.
const QStringList kinds{"上衣", "上衣", "褲裝", "褲裝", "洋裝", "洋裝", "外套", "上衣",
                        "配件", "配件", "配件", "配件", "配件", "配件", "上衣", "外套"};
const QStringList places{"服飾行", "衣舖", "精品店", "選物店", "百貨專櫃", "童裝社", "商行", "工作室"};
const QStringList townNames{"台北市", "新北市", "桃園市", "台中市", "台南市", "高雄市", "新竹市", "基隆市"};

// Index 0 gives V001, so 0 to 3 are the suppliers that addParties stored, and addSuppliers goes on
// from index 4, V005.
QString supplierCode(int index)
{
    return "V" + zeroPadded(index + 1, 3);
}

void addSuppliers()
{
    const Record model = db().find(sup::supno, "V001");
    for (int index = 4; index < suppliersInAll; ++index) {
        Record supplier(sup::table);
        // The model's values go in first and the sets then replace what has to differ; the other
        // way round the model would overwrite them.
        supplier.assign(model)
            .set(sup::supno, supplierCode(index))
            .set(sup::supname, QString("%1%2製衣廠").arg(townNames[index % townNames.size()]).arg(index + 1))
            .set(sup::shortname, QString("製衣%1").arg(index + 1))
            .set(sup::idno, QString::number(83'000'000 + index));
        db().insert(sup::table, supplier);
    }
}

QString goodsCode(int index)
{
    return "G" + zeroPadded(index + 1, 5);
}

void addGoods(Dice& dice, int count)
{
    const Record model = db().find(goods::goodno, "AC001");
    for (int index = 0; index < count; ++index) {
        const int item = dice.below(items.size());
        // Prices are multiples of ten and the cost below is 40 percent of them: a price of 1250
        // costs 500.
        const Decimal price = dice.between(8, 300) * 10;
        Record row(goods::table);
        // The empty barcode replaces the model's, which all these goods would otherwise share;
        // Till::sell then rings up the code instead. stocks joins one of 20 letters to a number
        // from 1 to 50, so index 57 gives R-08.
        row.assign(model)
            .set(goods::goodno, goodsCode(index))
            .set(goods::gitemno, goodsCode(index))
            .set(goods::goodname, qualities[dice.below(qualities.size())] + items[item])
            .set(goods::spec, QString("款%1").arg(index % 97 + 1))
            .set(goods::kindno, kinds[item])
            .set(goods::unit, "件")
            .set(goods::punit1, "")
            .set(goods::pquan1, 0)
            .set(goods::packing, "")
            .set(goods::supno, supplierCode(index % suppliersInAll))
            .set(goods::listprice, price)
            .set(goods::cost, (price * 40 / 100).rounded())
            .set(goods::scost, (price * 40 / 100).rounded())
            .set(goods::gbarcode, "")
            .set(goods::stocks, QString("%1-%2").arg(QChar('A' + index % 20)).arg(index % 50 + 1, 2, 10, QChar('0')));
        // Five price levels in adjoining columns from listprice1 on, at 90, 85, 80, 75 and 70
        // percent: 1000 gives 900 down to 700.
        for (int level = 0; level < 5; ++level)
            row.set(goods::listprice1.plus(level), (price * (90 - 5 * level) / 100).rounded());
        db().insert(goods::table, row);
    }
}

QString customerCode(int index)
{
    return "K" + zeroPadded(index + 1, 4);
}

void addCustomers(Dice& dice, int count)
{
    const Record model = db().find(ctm::ctmno, "C001");
    for (int index = 0; index < count; ++index) {
        const QString town = townNames[dice.below(townNames.size())];
        Record customer(ctm::table);
        // debtday runs from 25 to 31 and the discount rate over 80, 85, 90 and 95: index 9 gets 27
        // and 85.
        customer.assign(model)
            .set(ctm::ctmno, customerCode(index))
            .set(ctm::ctmname, QString("%1第%2%3").arg(town).arg(index + 1).arg(places[index % places.size()]))
            .set(ctm::shortname, QString("客戶%1").arg(index + 1))
            .set(ctm::idno, QString::number(84'000'000 + index))
            .set(ctm::email, QString("k%1@shop.example").arg(index + 1))
            .set(ctm::addressc, town + QString("中正路%1號").arg(index % 400 + 1))
            .set(ctm::salesno, QString("S0%1").arg(index % 3 + 1))
            .set(ctm::debtday, 25 + index % 7)
            .set(ctm::discrate, 80 + index % 4 * 5)
            .set(ctm::credit, 0)
            .set(ctm::usecredit, 0);
        // Both other addresses follow the new one, or they would still be C001's.
        customer.set(ctm::addresss, customer[ctm::addressc]).set(ctm::addressr, customer[ctm::addressc]);
        db().insert(ctm::table, customer);
    }
}

struct Open {
    QString number;
    Decimal amount;
};

/// What the generated years have left to settle, and to order from the suppliers.
struct Books {
    // Keyed by customer code. sell and the counters add to it, and settleAll empties each list.
    std::map<QString, std::vector<Open>> unpaidSlips;
    std::map<QString, std::vector<Open>> unpaidPurchases;
    /// Returns that the party's next settlement offsets.
    std::map<QString, std::vector<Open>> salesReturns;
    std::map<QString, std::vector<Open>> purchaseReturns;
    // Pieces sold by goods code since the last restock, which clears the map. Returns do not
    // reduce it.
    std::map<QString, Decimal> sold;
    /// At the till of warehouse 02, which its suppliers deliver to apart.
    std::map<QString, Decimal> soldAtShop;
    // The pool giveBack draws from; addYears cuts it to the newest 400 each day, which keeps
    // returns close to their sale.
    std::vector<QString> recentSlips;
    std::vector<QString> recentPurchases;
};

QString sell(Dice& dice, Books& books, QDate day)
{
    // The 8 allows for the customers stored before addCustomers, C001 to C007 and the walk-in
    // customer. That leaves 5,000 - 8 = 4,992 generated codes, and one beyond them would belong to
    // no customer.
    const Record customer = lookUp(ctm::ctmno, customerCode(dice.skewed(customersInAll - 8)));
    Document slip = salesSlips().blank(day);
    slip.header.assign(customer, {ctm::ctmno, ctm::addresss, ctm::salesno})
        .set(outp::stno, dice.chance(10) ? "02" : "01")
        .set(outp::taxmark, static_cast<int>(TaxKind::Added))
        .set(outp::signo, "01")
        .set(outp::payment, paymentTerms(customer))
        .set(outp::monthsec, accountMonth(customer[ctm::debtday], day));
    const Decimal discount = customer[ctm::discrate];
    // From 1 to 9, with linesPerSlip in the middle.
    const int lineCount = dice.between(1, 2 * linesPerSlip - 1);
    for (int number = 1; number <= lineCount; ++number) {
        const Record goods = lookUp(goods::goodno, goodsCode(dice.skewed(goodsInAll - 48)));
        const int quantity = dice.between(1, 12);
        slip.lines.append()
            .assign(goods, {goods::goodno, goods::unit, goods::cost})
            .set(line::line_no, number)
            .set(line::tradeqty, quantity)
            .set(line::saleprice2, goods[goods::listprice])
            .set(line::discrate, discount)
            .set(line::saleprice, percentOf(goods[goods::listprice], discount));
        (slip.header[outp::stno] == "02" ? books.soldAtShop : books.sold)[goods[goods::goodno]] += quantity;
    }

    // No total is set above, so the slip has to be completed before its tamount is noted in books.
    salesSlips().complete(slip.header, slip.lines);
    slip.header.set(outp::tradeno, Numbering(salesSlips().is.numbering).next(day, Draw::Take));
    salesSlips().write({}, slip.header, slip.lines);
    books.unpaidSlips[customer[ctm::ctmno]].push_back({slip.header[outp::tradeno], slip.header[outp::tamount]});
    books.recentSlips.push_back(slip.header[outp::tradeno]);
    return slip.header[outp::tradeno];
}

/// One line of a slip of the last days comes back in part.
void giveBack(Dice& dice, Books& books, QDate day)
{
    // recentSlips must not be empty; addYears calls this after the day's sales, which number more
    // than a hundred.
    const QString number = books.recentSlips[dice.below(static_cast<int>(books.recentSlips.size()))];
    const Record slip = db().find(outp::tradeno, number);
    const Records sold = db().select(opitem::table, opitem::tradeno == number);
    const Record& line = sold[dice.below(sold.size())];

    Document back = salesReturns().blank(day);
    back.header.assign(slip, {outp::ctmno, outp::addresss, outp::salesno, outp::stno})
        .set(outback::otradeno, number)
        .set(outback::taxmark, static_cast<int>(TaxKind::Added))
        .set(outback::paymark, 1)
        .set(outback::remark, "瑕疵退回")
        .set(outback::monthsec, accountMonth(lookUp(ctm::ctmno, slip[outp::ctmno])[ctm::debtday], day));
    back.lines.append(line)
        .set(line::tradeqty, dice.between(1, static_cast<int>(line[line::tradeqty].toInteger())))
        .set(line::line_no, 1);
    salesReturns().complete(back.header, back.lines);
    back.header.set(outback::tradeno, Numbering(salesReturns().is.numbering).next(day, Draw::Take));
    salesReturns().write({}, back.header, back.lines);
    books.salesReturns[back.header[outback::ctmno]].push_back(
        {back.header[outback::tradeno], back.header[outback::tamount]});
}

/// Each supplier delivers to the warehouse what was sold of its goods from there since its last delivery, and a
/// little more.
void restock(Books& books, std::map<QString, Decimal>& sold, const QString& warehouse, QDate day)
{
    std::map<QString, Records> orders;
    for (const auto& [code, quantity] : sold) {
        const Record goods = lookUp(goods::goodno, code);
        // try_emplace starts a supplier's list at its first goods and otherwise returns the one
        // already there, so that all goods of one supplier gather in one purchase.
        Records& lines = orders.try_emplace(goods[goods::supno], Records(purchases().lineTable())).first->second;
        lines.append()
            .assign(goods, {goods::goodno, goods::unit})
            .set(line::line_no, lines.size() + 1)
            .set(line::tradeqty, quantity + 6)
            .set(line::saleprice, goods[goods::cost]);
    }
    // The quantities now stand in orders. Left in the map, they would be ordered again the next
    // week.
    sold.clear();

    for (auto& [supplierCode, lines] : orders) {
        const Record supplier = lookUp(sup::supno, supplierCode);
        Document purchase = purchases().blank(day);
        purchase.header.set(inp::supno, supplierCode)
            .set(inp::stno, warehouse)
            .set(inp::addresss, supplier[sup::addresss])
            .set(inp::monthsec, accountMonth(supplier[sup::debtday], day))
            .set(inp::taxmark, static_cast<int>(TaxKind::Added))
            .set(inp::payment, supplierTerms(supplier));
        purchase.lines = std::move(lines);
        purchases().complete(purchase.header, purchase.lines);
        purchase.header.set(inp::tradeno, Numbering(purchases().is.numbering).next(day, Draw::Take));
        purchases().write({}, purchase.header, purchase.lines);
        books.unpaidPurchases[supplierCode].push_back({purchase.header[inp::tradeno], purchase.header[inp::tamount]});
        books.recentPurchases.push_back(purchase.header[inp::tradeno]);
    }
    // end() - 100 is valid only with at least 100 entries, hence the check.
    if (books.recentPurchases.size() > 100)
        books.recentPurchases.erase(books.recentPurchases.begin(), books.recentPurchases.end() - 100);
}

/// A few pieces of one line of a recent delivery go back to the supplier as faulty.
void sendBack(Dice& dice, Books& books, QDate day)
{
    // Deliveries start on the first Monday, so a Thursday before it has nothing to send back.
    if (books.recentPurchases.empty())
        return;
    const QString number = books.recentPurchases[dice.below(static_cast<int>(books.recentPurchases.size()))];
    const Record purchase = db().find(inp::tradeno, number);
    const Records bought = db().select(ipitem::table, ipitem::tradeno == number);
    const Record& line = bought[dice.below(bought.size())];

    Document back = purchaseReturns().blank(day);
    back.header.assign(purchase, {inp::supno, inp::addresss, inp::stno})
        .set(inpback::otradeno, number)
        .set(inpback::taxmark, static_cast<int>(TaxKind::Added))
        .set(inpback::paymark, 1)
        .set(inpback::remark, "瑕疵退回")
        .set(inpback::monthsec, accountMonth(lookUp(sup::supno, purchase[inp::supno])[sup::debtday], day));
    // restock orders at least 1 + 6 = 7 of each goods, so up to 3 pieces can go back.
    back.lines.append(line)
        .set(line::tradeqty, dice.between(1, std::min(3, static_cast<int>(line[line::tradeqty].toInteger()))))
        .set(line::line_no, 1);
    purchaseReturns().complete(back.header, back.lines);
    back.header.set(inpback::tradeno, Numbering(purchaseReturns().is.numbering).next(day, Draw::Take));
    purchaseReturns().write({}, back.header, back.lines);
    books.purchaseReturns[back.header[inpback::supno]].push_back(
        {back.header[inpback::tradeno], back.header[inpback::tamount]});
}

/// Every party pays, in cash, all that it owes so far, less its returns when they come to less.
void settleAll(const WriteOffSide& side, std::map<QString, std::vector<Open>>& unpaid,
               std::map<QString, std::vector<Open>>& returned, QDate day)
{
    for (auto& [party, documents] : unpaid) {
        // A party without open documents is skipped, and its returns wait in returned.
        if (documents.empty())
            continue;
        const Record partyRow = lookUp(side.party.code, party);
        WriteOff writeOff = blankWriteOff(side);
        writeOff.header.set(cashin::cashino, Numbering(side.numbering).next(day, Draw::Take))
            .set(cashin::datadate, day)
            .set(side.party.code, party)
            .set(cashin::monthsec, accountMonth(static_cast<int>(partyRow.value("debtday").toInteger()), day))
            .set(cashin::curtype, "NTD")
            .set(cashin::exrate, 1);
        Decimal total;
        for (const Open& document : documents) {
            writeOff.settled.append().set(cashtra::tradeno, document.number).set(cashtra::tpay, document.amount);
            total += document.amount;
        }
        Decimal back;
        std::vector<Open>& returns = returned[party];
        for (const Open& document : returns)
            back += document.amount;
        // Returns are offset all together or not at all. Documents of 3000 and 2000 with returns
        // of 400 give 4600 in cash and 400 offset; with returns of 6000 the party pays 5000 and
        // the returns stay for the next settlement.
        if (back <= total) {
            for (const Open& document : returns)
                writeOff.offset.append().set(cashtrb::tradeno, document.number).set(cashtrb::cashmark, true);
            returns.clear();
        } else {
            back = 0;
        }
        writeOff.header.set(cashin::cashpay, total - back).set(cashin::backpay, back);
        // writeOffTotal works from the header, so the amounts above have to be set first.
        writeOff.header.set(cashin::totpay, writeOffTotal(writeOff.header));
        writeWriteOff(side, completed(writeOff));
        // Emptied so that the next settlement does not pay them again.
        documents.clear();
    }
}

/// Some sales a day at the shop's till, between 11 and 20 o'clock, of one to three goods.
void sellAtTill(Dice& dice, Books& books, Till& till, QDate day)
{
    const int count = dice.between(6, 14);
    for (int sale = 0; sale < count; ++sale) {
        // Each sale has its own slice of the 540 minutes from 11:00 to 20:00, so the sales stay in
        // time order. With 6 sales, the third starts at 660 + 2 * 540 / 6 = 840 and falls between
        // 14:00 and 15:29.
        const int minute = 11 * 60 + sale * 540 / count + dice.below(540 / count);
        Till::Pieces pieces;
        for (int goods = dice.between(1, 3); goods > 0; --goods) {
            const QString code = goodsCode(dice.skewed(goodsInAll - 48));
            // A code drawn twice is dropped, so a sale can have fewer goods than drawn, but at
            // least one.
            if (std::ranges::none_of(pieces, [&](const auto& piece) { return piece.first == code; }))
                pieces.emplace_back(code, dice.chance(80) ? 1 : 2);
        }
        till.sell(QDateTime(day, QTime(minute / 60, minute % 60)), pieces,
                  dice.chance(35) ? Tender::Card : Tender::Cash);
        for (const auto& [code, quantity] : pieces)
            books.soldAtShop[code] += quantity;
    }
}

} // namespace

void addYears(int years, quint32 seed)
{
    // Five digits of serials would not last: numbers by the day, and by the month for purchases.
    settings().update([](Settings& firm) {
        firm.set(param::slipNumbering, '4');
        firm.set(param::salesReturnNumbering, '4');
        firm.set(param::purchaseNumbering, '3');
    });

    Dice dice(seed);
    QElapsedTimer timer;
    timer.start();
    db().transaction([&] {
        addSuppliers();
        addGoods(dice, goodsInAll - db().count(goods::table));
        addCustomers(dice, customersInAll - db().count(ctm::table));
    });
    std::cerr << "master data: " << timer.elapsed() / 1000 << " s\n";

    Books books;
    // Today itself gets no documents. Started on the 15th, the first month runs from the 15th and
    // the last to the 14th.
    const QDate last = today().addDays(-1);
    const QDate first = today().addYears(-years);
    // One till serves the whole run, since it remembers up to which day its invoices reach, and
    // its days must not go back. 14 sales a day for 62 days make 868, well under the 2,000 numbers
    // of a range.
    Till till(2'000);
    QStringList consigned;
    for (int index = 100; index < 160; ++index)
        consigned << goodsCode(index);
    Counters counters(seed + 1, consigned);
    const double slipsPerDay = slipsPerYear / 365.25;
    // Fractions of a slip carry over from day to day and month to month: 109.514 gives 109 slips
    // on the first day, and the remaining 0.514 makes it 110.028, so 110, on the second.
    double due = 0;
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        db().transaction([&] {
            for (QDate day = std::max(month, first); day <= last && day.month() == month.month();
                 day = day.addDays(1)) {
                for (due += slipsPerDay; due >= 1; due -= 1)
                    sell(dice, books, day);
                for (int count = dice.between(0, 4); count > 0; --count)
                    giveBack(dice, books, day);
                if (books.recentSlips.size() > 400)
                    books.recentSlips.erase(books.recentSlips.begin(), books.recentSlips.end() - 400);
                sellAtTill(dice, books, till, day);
                // Counter slips join the unpaid ones but not recentSlips, so giveBack leaves them
                // alone.
                for (const OwedSlip& slip : counters.addDay(day))
                    books.unpaidSlips[slip.customer].push_back({slip.number, slip.amount});
                // Restocking follows the day's sales, so Monday's own are in the order. Each
                // warehouse is supplied from its own map.
                if (day.dayOfWeek() == Qt::Monday) {
                    restock(books, books.sold, "01", day);
                    restock(books, books.soldAtShop, "02", day);
                }
                if (day.dayOfWeek() == Qt::Thursday && dice.chance(60))
                    sendBack(dice, books, day);
                // Settlements fall on the 10th of March, June, September and December. None comes
                // in the last two months, so the firm ends with open documents: with last on 5
                // May, 10 March is skipped and what came after 10 December stays unpaid.
                if (day.day() == 10 && day.month() % 3 == 0 && day.addMonths(2) <= last) {
                    settleAll(receipts(), books.unpaidSlips, books.salesReturns, day);
                    settleAll(payments(), books.unpaidPurchases, books.purchaseReturns, day);
                }
            }
        });
        if (month.month() == 12 || month.addMonths(1) > last)
            std::cerr << month.year() << ": " << timer.elapsed() / 1000 << " s\n";
    }
    addLedgerYears(first, last, seed, 40);
    std::cerr << "ledger: " << timer.elapsed() / 1000 << " s\n";

    // The month before the working date's is left for the benchmark to post, and the working date's is still open.
    const QDate unposted = QDate(today().year(), today().month(), 1).addMonths(-1);
    // Months are posted oldest first, and only after the loop above has written its documents.
    for (QDate month(first.year(), first.month(), 1); month < unposted; month = month.addMonths(1)) {
        postMonth(month);
        if (month.month() == 12 || month.addMonths(1) == unposted)
            std::cerr << "postings of " << month.year() << ": " << timer.elapsed() / 1000 << " s\n";
    }
}

} // namespace zf::sample
