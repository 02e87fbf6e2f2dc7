/*
 * Keeps a sale at the till: its header, its lines, and the totals and counts drawn from them.
 * start fills the header, goods come in through ringUp or addPick, and discounts either change
 * prices or append a line with a negative price. A change to quantities or prices is followed by
 * recount, which rebuilds the totals from the lines. A line has two identities: opitem::line_no is
 * its visible number and can shift in renumber, while opitem::pkno is a key drawn from the counter
 * outp::imaxno in the header. spreadDiscounts stands apart and shares discount lines out over the
 * goods before them.
 */
#include "cashier/till/sale.h"

#include "core/big5.h"
#include "core/clock.h"
#include "master/groups/quantity_matrix.h"
#include "services/look_up.h"
#include "services/numbering.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "trade/rules/pricing.h"
#include "trade/rules/settlement.h"

namespace zf::cashier {
namespace {

// Turns a percentage to be paid into a factor, 85 into 0.85. A rate of 0 means none was set and
// gives 1, so that it does not wipe out the price.
Decimal rateOf(const Decimal& percent)
{
    return percent.isZero() ? Decimal(1) : percent / 100;
}

/// The list price for level 0, a dealer price for levels 1 to 5, and 0 above.
Decimal levelPrice(const Record& goods, int level)
{
    if (level == 0)
        return goods[goods::listprice];
    if (level > 5)
        return {};
    // The dealer prices are neighbouring fields: level 1 is listprice1 itself and level 3 the
    // second field after it.
    return goods[goods::listprice1.plus(level - 1)];
}

// Accessory lines name the goods they go with in opitem::prodno; addPiece uses this to scale them
// along with the main line.
bool isAccessoryOf(const Record& line, const QString& goodsCode)
{
    return line[opitem::prodno] == goodsCode && line[opitem::okind].trimmed() == "附";
}

} // namespace

QString wordOf(EntryMode mode)
{
    switch (mode) {
    case EntryMode::AddGoods: return "新增項目";
    case EntryMode::EditLine: return "修改項次";
    case EntryMode::DeleteLine: return "刪除項次";
    case EntryMode::LineDiscount: return "單品折扣%";
    case EntryMode::SaleDiscount: return "輸入折扣%";
    case EntryMode::Allowance: return "折讓金額";
    case EntryMode::TaxId: return "修改統編";
    case EntryMode::Customer: return "客戶修改";
    }
    return {};
}

// Swaps the login name for the staff number of its account. The name itself is the answer when no
// login is required, when it is empty, or when no account is on file.
QString cashierStaff()
{
    const QString user = session().user.trimmed();
    if (!settings().on(param::loginRequired) || user.isEmpty())
        return user;
    const Record account = db().first(usermark::table, usermark::logno == user);
    return account.isStored() ? account[usermark::salesno] : user;
}

QString Sale::discountGoods()
{
    return settings().text(param::discountGoods).trimmed();
}

void Sale::start()
{
    Record& sale = header();
    const QDateTime now = clock::now();
    sale.set(outp::amount, 0)
        .set(outp::tax, 0)
        .set(outp::stno, settings().text(param::cashierWarehouse).trimmed())
        .set(outp::salesno, cashierStaff())
        .set(outp::ctmno, settings().text(param::cashierCustomer))
        .set(outp::tradetime, now.toString("HH:mm"))
        .set(outp::tradedate, now.date())
        .set(outp::taxrate, defaultTaxPercent());
    // Comes after the header fields above, because the account month is worked out from
    // outp::tradedate. recount stays last, since the tax depends on the kind and rate set here.
    takeCustomer(sale[outp::ctmno]);
    if (const auto kind = taxKindFor(sale[outp::ctmno]))
        sale.set(outp::taxmark, static_cast<int>(*kind));
    returnMode = false;
    shown = {};
    recount();
}

/// The customer's balance and account month; one not on file owes nothing.
void Sale::takeCustomer(const QString& code)
{
    const bool known = !code.trimmed().isEmpty() && lookUp(ctm::ctmno, code).isStored();
    unpaid = known ? unpaidBalance(code) : Decimal();
    header().set(outp::monthsec, accountMonthOf(code));
}

QString Sale::accountMonthOf(const QString& code) const
{
    // A blank or unknown code still gets a month, worked out with a debt day of 0.
    const Record customer = lookUp(ctm::ctmno, code);
    const bool known = !code.trimmed().isEmpty() && customer.isStored();
    return accountMonth(known ? customer[ctm::debtday] : 0, header()[outp::tradedate]);
}

void Sale::stamp(const QDateTime& now)
{
    header().set(outp::tradetime, now.toString("HH:mm")).set(outp::tradedate, now.date());
    // Has to follow the new date, as accountMonthOf reads it back from the header.
    header().set(outp::monthsec, accountMonthOf(header()[outp::ctmno]));
}

// An empty result tells the caller to leave the tax kind in the header as it is. Settings '0' to
// '2' fix the kind for all customers; '3' takes the customer's own mark if it is 1 to 3. Failing
// that, Kept gives no answer, TwoPartIfMissing gives none for a customer on file but Included for
// a missing one, and otherwise Included is used.
std::optional<TaxKind> taxKindFor(const QString& customer, KindUnknown unknown)
{
    switch (settings().flag(param::defaultTaxKind)) {
    case '0': return TaxKind::Added;
    case '1': return TaxKind::Included;
    case '2': return TaxKind::Exempt;
    case '3': {
        const Record found = lookUp(ctm::ctmno, customer);
        const int kind = found[ctm::taxmark];
        if (kind >= 1 && kind <= 3)
            return TaxKind{kind};
        if (unknown == KindUnknown::TwoPartIfMissing && found.isStored())
            return std::nullopt;
        return unknown == KindUnknown::Kept ? std::nullopt : std::optional(TaxKind::Included);
    }
    default: return std::nullopt;
    }
}

TaxKind Sale::taxKind() const
{
    return taxKindOf(header());
}

void Sale::setTaxKind(TaxKind kind)
{
    header().set(outp::taxmark, static_cast<int>(kind));
    recount();
}

// Rebuilds the totals from nothing, so calling it twice does no harm. Discount lines count towards
// the subtotal, the items and the overall quantity, but not towards goods sold or returned. Lines
// of quantity 3 and -1 with amounts 300 and -50, plus a discount line of quantity 1 and amount
// -20, give a subtotal of 230, a quantity of 3, sold 3 for 300 and returned 1 for 50.
void Sale::recount()
{
    const int places = amountDecimals();
    Decimal subtotal;
    counts = {.items = lines.size()};
    for (const Record& line : lines) {
        const Decimal quantity = line[opitem::tradeqty];
        const Decimal amount = lineAmount(line);
        subtotal += amount;
        counts.quantity += quantity;
        if (isDiscountLine(line))
            continue;
        if (quantity > 0) {
            counts.soldQuantity += quantity;
            counts.soldAmount += amount;
        } else if (quantity < 0) {
            // Subtracting the negative values keeps the returned counts positive.
            counts.returnedQuantity -= quantity;
            counts.returnedAmount -= amount;
        }
    }
    counts.quantity = counts.quantity.rounded(quantityDecimals());
    Record& sale = header();
    // Tax is put on top for the Added kind only; for the other kinds it is 0 and the total equals
    // the subtotal.
    const Decimal tax =
        taxKind() == TaxKind::Added ? addedTax(subtotal, taxPercent(sale, TaxRate::OwnIfCustom), places) : Decimal();
    sale.set(outp::amount, subtotal)
        .set(outp::taxamount, subtotal)
        .set(outp::taxamount0, 0)
        .set(outp::tax, tax)
        .set(outp::tamount, subtotal + tax);
}

Decimal Sale::priceOf(const Record& goods) const
{
    const Decimal list = goods[goods::listprice];
    // Goods that stand for a discount keep their negative list price, untouched by dealer levels
    // and rates.
    if (list < 0 && goods[goods::kindno].startsWith("折扣"))
        return list;

    const Record customer = lookUp(ctm::ctmno, header()[outp::ctmno]);
    const int level = settings().on(param::dealerPrices) ? customer[ctm::outside] : 0;
    Decimal price;
    // With a level price of 200, rule '2' and a goods rate of 90 give 180; rule '3' does the same
    // with the customer's rate. A level above 5 yields a price of 0, for which the list price is
    // the fallback.
    switch (settings().flag(param::cashierPriceRule)) {
    case '1': price = levelPrice(goods, level); break;
    case '2': price = (levelPrice(goods, level) * rateOf(goods[goods::discrate])).rounded(priceDecimals()); break;
    case '3': price = (levelPrice(goods, level) * rateOf(customer[ctm::discrate])).rounded(priceDecimals()); break;
    default: price = list;
    }
    return price.orElse(list);
}

QStringList Sale::ringUp(const QString& entry)
{
    QStringList messages;
    const QString code = entry.trimmed();
    if (!code.isEmpty()) {
        // The goods number is tried before the barcode, so it wins if an entry matches both.
        Record goods = db().first(goods::table, goods::goodno == code);
        if (!goods.isStored())
            goods = db().first(goods::table, goods::gbarcode == code);
        if (goods.isStored())
            addPiece(goods, priceOf(goods), messages);
        else
            messages << "S 無此貨品,請重新輸入";
        recount();
    }
    // Runs for an empty entry as well, which adds nothing but still refreshes the marks and goes
    // back to the first line.
    markFirstOrders();
    lines.moveTo(0);
    return messages;
}

void Sale::addPiece(const Record& goods, const Decimal& price, QStringList& messages)
{
    const QString code = goods[goods::goodno];
    const int sign = returnMode ? -1 : 1;
    Record* line = nullptr;
    if (settings().on(param::accumulatePickedGoods)) {
        for (Record& each : lines) {
            // The sign test keeps sales and returns apart: a returned piece joins only a line that
            // is already negative. A line found here keeps its own price, and `price` is used for
            // a new line only.
            if (each[opitem::goodno] == code && each[opitem::tradeqty] * sign > 0) {
                line = &each;
                break;
            }
        }
    }

    if (line) {
        line->add(opitem::tradeqty, Decimal(sign));
        for (Record& accessory : lines) {
            // opitem::gnote15 starts with the number of accessories per piece: with 2 there and a
            // main line now at 3, the accessory line becomes 6.
            if (isAccessoryOf(accessory, code))
                accessory.set(opitem::tradeqty,
                              (Decimal::leading(accessory[opitem::gnote15].trimmed()) * (*line)[opitem::tradeqty])
                                  .rounded(quantityDecimals()));
        }
    } else {
        line = &appendLine(code, sign, price);
        shown = {(*line)[opitem::pkno], big5::left(goods[goods::goodname], 12), 1};
    }
    line->set(opitem::discrate, 100);

    // Takes only this line's quantity off the stock: 10 in stock and 4 on the line leave 6, which
    // warns if the safety stock is 8. It is a message only; the line stays in the sale.
    const Decimal after = goods[goods::quantity] - (*line)[opitem::tradeqty];
    if (settings().on(param::cashierSafetyStockWarning) && after < goods[goods::safeqty])
        messages << "S注意!銷售後庫存量: " + after.toString(quantityDecimals()) + " 將小於安全庫存";
}

// The number follows the highest one in use, while the key comes from the header's counter, which
// only moves forward here, so the key of a deleted line is not given out again.
Record& Sale::appendLine(const QString& goodsCode, const Decimal& quantity, const Decimal& price)
{
    Decimal highest;
    for (const Record& line : lines)
        highest = std::max(highest, line[opitem::line_no]);
    const int key = header()[outp::imaxno] + 1;
    header().set(outp::imaxno, key);
    return lines.append()
        .set(opitem::line_no, highest + 1)
        .set(opitem::goodno, goodsCode)
        .set(opitem::tradeqty, quantity)
        .set(opitem::saleprice, price)
        .set(opitem::saleprice2, price)
        .set(opitem::pkno, key)
        .set(opitem::discrate, 100);
}

void Sale::addPick(const MatrixPick& pick)
{
    if (pick.replacesLines)
        lines.clear();
    Records picked(opitem::table);
    // When returning, repeated goods within the pick are merged, so 2 and 3 of the same code
    // become one line of -5; when selling they stay separate lines. A price given with the pick
    // goes before the one from priceOf, and goods not on file get 0.
    for (const auto& [code, quantity] : pick.lines) {
        if (returnMode) {
            if (Record* line = picked.find(opitem::goodno, code); line && (*line)[opitem::tradeqty] < 0) {
                line->add(opitem::tradeqty, -quantity);
                continue;
            }
        }
        const Record goods = lookUp(goods::goodno, code);
        const Decimal price = !pick.price.isZero() ? pick.price : goods.isStored() ? priceOf(goods) : Decimal();
        picked.append()
            .set(opitem::goodno, code)
            .set(opitem::tradeqty, returnMode ? -quantity : quantity)
            .set(opitem::cost, goods.isStored() ? unitCost(goods) : Decimal())
            .set(opitem::saleprice2, goods[goods::listprice])
            .set(opitem::saleprice, price);
    }
    lines.append(picked);

    int key = header()[outp::imaxno];
    // Gives new keys to the old lines too: with a counter of 3, three old lines and two new ones
    // get 4 to 8. Keys remembered from before this call no longer match.
    for (Record& line : lines) {
        line.set(opitem::pkno, ++key);
        if (line[opitem::discrate].isZero())
            line.set(opitem::discrate, 100);
    }
    header().set(outp::imaxno, key);
    renumber();
    recount();
    markFirstOrders();
    lines.moveTo(0);
}

// Callers pass a negative price; with the quantity of 1 it lowers the subtotal by that amount.
void Sale::appendDiscountLine(const Decimal& price)
{
    // Without a list price, so that neither an edit nor a repricing gives it a rate.
    appendLine(discountGoods(), 1, price).set(opitem::saleprice2, 0).set(opitem::discrate, 0);
}

void Sale::markFirstOrders()
{
    const QString customer = header()[outp::ctmno];
    for (Record& line : lines) {
        if (isBlank(line[opitem::goodno]))
            continue;
        // Asks the database and not the lines in memory, with one query per line. The mark is 1 if
        // this customer has no stored line for the goods and 2 if there is one.
        const bool before =
            db().exists(opitem::table, opitem::goodno == line[opitem::goodno] && opitem::ctmno == customer);
        line.set(opitem::colormk, before ? 2 : 1);
    }
}

// Gives the position in lines, not the number, and nothing if no line has that number.
std::optional<int> Sale::lineNumbered(const Decimal& number) const
{
    const int index = lines.indexOf(opitem::line_no, number);
    return index < 0 ? std::nullopt : std::optional(index);
}

void Sale::renumber()
{
    lines.renumber(opitem::line_no);
}

QStringList Sale::deleteLineNumbered(const Decimal& number)
{
    QStringList messages;
    if (const auto index = lineNumbered(number))
        lines.remove(*index);
    else
        messages << "S 請輸入正確的項次編號";
    renumber();
    recount();
    return messages;
}

void Sale::discountCurrentLine(const Decimal& percent)
{
    // The check for an empty list has to come first, because the test after it reads the current
    // line.
    if (percent.isZero() || lines.empty() || lines[opitem::line_no].isZero())
        return recount();
    Record& line = lines.current();
    // The price so far moves to opitem::saleprice2 before it is overwritten: 200 at 90 % becomes
    // 200 and 180. A second 90 % starts from there and gives 180 and 162.
    line.set(opitem::saleprice2, line[opitem::saleprice])
        .set(opitem::saleprice, (line[opitem::saleprice] * percent / 100).rounded(priceDecimals()))
        .set(opitem::discrate, percent);
    recount();
}

void Sale::discountSale(const Decimal& percent, DiscountMethod method)
{
    // `percent` is the part still to be paid, above 0 and up to 100; outside that range nothing is
    // discounted.
    if (percent <= 0 || percent > 100)
        return recount();
    if (method == DiscountMethod::Prices) {
        for (Record& line : lines) {
            line.set(opitem::saleprice, (line[opitem::saleprice] * percent / 100).rounded(amountDecimals()));
            line.set(opitem::discrate, discountOf(line).value_or(Decimal()));
        }
    } else {
        // The discount is taken from the header's amount, so that has to be current first. An
        // amount of 1000 at 90 % appends a line of -(1000 * 10 / 100) = -100.
        recount();
        appendDiscountLine(-(header()[outp::amount] * (100 - percent) / 100).rounded(amountDecimals()));
    }
    recount();
}

void Sale::allow(const Decimal& amount)
{
    if (!amount.isZero())
        appendDiscountLine(-amount);
    recount();
}

// Only gives an answer and changes nothing; changeCustomer does not consult it. It matters for a
// customer whose stop mark is 1, and settings other than '0' and '2' let the sale pass.
Sale::Suspension Sale::suspension(const QString& code) const
{
    const QString customer = big5::left(code, 10);
    if (isBlank(customer) || lookUp(ctm::ctmno, customer)[ctm::stopmk] != 1)
        return Suspension::Passes;
    switch (settings().flag(param::suspendedCustomerRule)) {
    case '0': return Suspension::Asks;
    case '2': return Suspension::Refused;
    default: return Suspension::Passes;
    }
}

QStringList Sale::changeCustomer(const QString& code)
{
    const Record customer = db().first(ctm::table, ctm::ctmno == big5::left(code, 10));
    if (!customer.isStored())
        return {"S 無此客戶代號,請重新輸入"};
    // An unknown code has returned by now with the header untouched. Prices of lines already
    // entered are not worked out again for the new customer.
    header().set(outp::ctmno, customer[ctm::ctmno]).set(outp::idno, customer[ctm::idno]);
    takeCustomer(customer[ctm::ctmno]);
    if (const auto kind = taxKindFor(customer[ctm::ctmno], KindUnknown::Kept))
        header().set(outp::taxmark, static_cast<int>(*kind));
    recount();
    return {};
}

// Takes a customer record already read and, unlike changeCustomer, leaves the tax kind and totals
// alone. The trade date has to be set beforehand, as the account month is based on it.
void Sale::takeOver(const Record& customer, const QString& address, bool withTaxId)
{
    header().set(outp::ctmno, customer[ctm::ctmno]).set(outp::sendtype, "").set(outp::addresss, address.trimmed());
    if (withTaxId)
        header().set(outp::idno, customer[ctm::idno]);
    unpaid = unpaidBalance(customer[ctm::ctmno]);
    header().set(outp::monthsec, accountMonth(customer[ctm::debtday], header()[outp::tradedate]));
}

QStringList Sale::deleteCurrentLine()
{
    if (lines.empty())
        return {"W未輸入明細"};
    const int place = lines.position();
    lines.remove(place);
    renumber();
    if (lines.empty()) {
        shown = {};
        // With no lines left, the tax kind goes back to that of the till's default customer,
        // though the customer in the header stays.
        if (const auto kind = taxKindFor(settings().text(param::cashierCustomer)))
            header().set(outp::taxmark, static_cast<int>(*kind));
    } else {
        // Moves to the line above the deleted one, or stays on the first.
        lines.moveTo(std::max(place - 1, 0));
        showLine(lines.current());
    }
    // The position is kept across recount so that the chosen line is still the current one
    // afterwards.
    const int current = lines.position();
    recount();
    lines.moveTo(current);
    return {};
}

void Sale::editLine(int lineNumber, const Decimal& quantity, const Decimal& price, const QString& remark)
{
    const int index = lines.indexOf(opitem::line_no, Decimal(lineNumber));
    if (index < 0) {
        lines.moveTo(0);
        return;
    }
    Record& line = lines[index];
    line.set(opitem::tradeqty, quantity).set(opitem::saleprice, price).set(opitem::rem, remark);
    // The key is noted before renumber, since the visible number can no longer be relied on to
    // find the edited line.
    const int key = line[opitem::pkno];
    renumber();
    const int shownAt = lines.indexOf(opitem::line_no, Decimal(shown.number));
    lines.moveTo(std::max(shownAt, 0));
    recount();
    // Brings the rate in line with the new price; where discountOf has no answer, it becomes 0.
    if (Record* edited = lines.find(opitem::pkno, key))
        edited->set(opitem::discrate, discountOf(*edited).value_or(Decimal()));
}

void Sale::showLine(const Record& line)
{
    shown = {static_cast<int>(line[opitem::line_no].toInteger()),
             big5::left(lookUp(goods::goodno, line[opitem::goodno])[goods::goodname], 12), line[opitem::tradeqty]};
}

// Adds to opitem::disprice of each goods line its part of the discount lines below it, in
// proportion to the amounts. Goods after a discount line get nothing from it, and a later discount
// works on what the earlier ones left. `discountGoods` must be trimmed, as it is compared with
// trimmed codes.
void spreadDiscounts(Records& lines, const QString& discountGoods)
{
    lines.setAll(opitem::disprice, 0);
    const auto isDiscount = [&](const Record& line) { return line[opitem::goodno].trimmed() == discountGoods; };
    for (int at = 0; at < lines.size(); ++at) {
        if (!isDiscount(lines[at]))
            continue;
        const Decimal discount = lineAmount(lines[at]);
        std::vector<std::pair<int, Decimal>> nets;
        Decimal total;
        for (int before = 0; before < at; ++before) {
            if (isDiscount(lines[before]))
                continue;
            const Decimal net = lineAmount(lines[before]) - lines[before][opitem::disprice];
            nets.emplace_back(before, net);
            total += net;
        }
        // Avoids a division by zero and also covers a discount with no goods before it, so nets is
        // not empty when its last entry is used below.
        if (total.isZero())
            continue;
        Decimal shares;
        for (const auto& [index, net] : nets) {
            const Decimal share = (discount * net / total).rounded();
            lines[index].add(opitem::disprice, -share);
            shares += share;
        }
        // The last line takes the rounding difference. For a discount of -100 over three lines of
        // equal amount, with shares rounded to -33, the sum is -99; adding -99 + 100 = 1 makes the
        // parts 33, 33 and 34.
        lines[nets.back().first].add(opitem::disprice, shares - discount);
    }
}

} // namespace zf::cashier
