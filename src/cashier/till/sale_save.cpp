#include "cashier/till/sale_save.h"

#include "cashier/till/sale.h"
#include "core/big5.h"
#include "core/clock.h"
#include "core/mask.h"
#include "sales/slips/sales_slip.h"
#include "services/look_up.h"
#include "services/operation_log.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "trade/rules/pricing.h"
#include "trade/rules/settlement.h"

namespace zf::cashier {
namespace {

const QString tillCaption = "前台收銀管理系統";

/// Where a number's serial stands: after the head letter, the period or both.
struct NumberForm {
    Numbering::Scheme scheme;
    QString prefix;
    /// The prefix as the period counter's rows begin, without the head letter.
    QString period;
    int digits;
};

NumberForm formOf(const Numbering& numbering, QDate date)
{
    const Numbering::Scheme scheme = numbering.scheme();
    const QString period = numbering.followsDate() ? Numbering::periodOf(scheme, date) : QString();
    switch (scheme) {
    case Numbering::Scheme::Serial: return {scheme, numbering.head().leftJustified(1, u' ', true), {}, 5};
    case Numbering::Scheme::Daily: return {scheme, period, period, 2};
    case Numbering::Scheme::Monthly: return {scheme, numbering.head() + period, period, 4};
    case Numbering::Scheme::DailyShort: return {scheme, period, period, 3};
    case Numbering::Scheme::Typed: break;
    }
    return {scheme, {}, {}, 0};
}

/// The highest serial stored in that form, or nothing. Numbers of one length order as their serials, so the search
/// reads down from the highest until one has digits where its serial stands.
std::optional<qint64> highestStored(const TextField& key, const NumberForm& form)
{
    const Table table{key.table};
    const Sql sameForm = where(startsWith(key, form.prefix) &&
                               "length(trim(" + Sql(key) + Sql(")) = ?", form.prefix.size() + form.digits));
    // The highest is nearly always the one, so the first reading asks for it alone.
    for (int offset = 0, batch = 1;; offset += batch, batch = 100) {
        const Records stored = db().query("SELECT" + Sql(key) + "FROM" + Sql(table) + sameForm + "ORDER BY" + Sql(key) +
                                          "DESC," + rowIdOf(table) + Sql("LIMIT ? OFFSET ?", batch, offset));
        for (const Record& row : stored) {
            const QString serial = row[key].trimmed().mid(form.prefix.size());
            if (std::ranges::all_of(serial, [](QChar character) { return character >= u'0' && character <= u'9'; }))
                return serial.toLongLong();
        }
        if (stored.size() < batch)
            return std::nullopt;
    }
}

void setCounter(const Numbering::Kind& kind, const NumberForm& form, const QString& serial)
{
    const TextField counter = form.scheme == Numbering::Scheme::Serial ? kind.serialCounter : kind.periodCounter;
    const Table table{counter.table};
    db().transactionOn({&table}, [&] {
        const Sql set = "UPDATE" + Sql(table) + "SET" + Sql::name(counter.name);
        if (form.scheme == Numbering::Scheme::Serial)
            db().execute(set + Sql("= ?", form.prefix + serial));
        else
            db().execute(set + Sql("= ?", form.period + serial) + where(startsWith(counter, form.period)));
    });
}

using Logger = std::function<void(const QString& mark, const QString& note)>;

QString takeChecked(const Numbering::Kind& kind, QDate date, const Logger& log)
{
    const Numbering numbering(kind);
    if (numbering.isTyped())
        return {};
    const NumberForm form = formOf(numbering, date);
    const Table serialCounter{kind.serialCounter.table};
    const Table periodCounter{kind.periodCounter.table};
    std::vector<std::pair<QString, QString>> steps;
    QString number;
    // The take and its correction hold the counters together: a workstation taking a number between them would be
    // corrected onto the same one.
    db().transactionOn({&serialCounter, &periodCounter}, [&] {
        steps.clear();
        const QString taken = numbering.next(date, Draw::Take);
        steps.emplace_back("STARTA-" + taken, QString());
        QString serial = taken.mid(form.prefix.size(), form.digits);
        const auto highest = highestStored(kind.key, form);
        steps.emplace_back("STARTB-" + serial, highest ? zeroPadded(*highest, form.digits) : QString());
        if (highest && serial.toLongLong() <= *highest) {
            serial = zeroPadded(*highest + 1, form.digits);
            steps.emplace_back("STARTBB-" + serial, QString());
            setCounter(kind, form, serial);
        }
        number = form.prefix + serial;
        steps.emplace_back("STARTC-" + number, QString());
    });
    for (const auto& [mark, note] : steps)
        log(mark, note);
    return number;
}

Decimal tendered(const Record& sale)
{
    Decimal sum;
    for (const DecimalField& tender : {outp::discount, outp::crdpay, outp::billpay, outp::pcardpay, outp::prepay,
                                       outp::ckpay, outp::othpay1, outp::othpay2, outp::muamt, outp::debtamt})
        sum += sale[tender];
    return sum;
}

QString remarkOf(const Record& sale)
{
    QString remark = "前檯";
    const int places = amountDecimals();
    if (!sale[outp::retcash].isZero())
        remark += "收銀找零:" + sale[outp::retcash].toString(places);
    if (!sale[outp::crdpay].isZero())
        remark += "刷卡金額:" + sale[outp::crdpay].toString(places);
    return remark;
}

WriteOff receiptOf(const Record& sale, const QString& number)
{
    WriteOff receipt = blankWriteOff(receipts());
    const Decimal cash = sale[outp::crdpay] + sale[outp::billpay] + sale[outp::pcardpay] + sale[outp::muamt] +
                         sale[outp::othpay1] + sale[outp::othpay2];
    receipt.header.assign(sale, {outp::ctmno, outp::salesno})
        .set(cashin::cashino, number)
        .set(cashin::datadate, sale[outp::tradedate])
        .set(cashin::curtype, homeCurrency())
        .set(cashin::exrate, 1)
        .set(cashin::cashpay, cash)
        .set(cashin::checkpay, sale[outp::ckpay])
        .set(cashin::prepay, sale[outp::prepay])
        .set(cashin::dispay, sale[outp::discount])
        .set(cashin::totpay, cash + sale[outp::ckpay] + sale[outp::prepay] + sale[outp::discount])
        .set(cashin::remark, "前台收銀轉帳");
    receipt.settled.append()
        .set(cashtra::cashino, number)
        .set(cashtra::tradeno, sale[outp::tradeno])
        .set(cashtra::tpay, sale[outp::tamount] - sale[outp::debtamt])
        .set(cashtra::tdis, sale[outp::discount]);
    return receipt;
}

} // namespace

QString takeSlipNumber(QDate date, const QString& shownNumber, NumberLog log)
{
    const auto& kind = salesSlips().is.numbering;
    const bool logged = log == NumberLog::Written && Numbering(kind).scheme() == Numbering::Scheme::Serial;
    return takeChecked(kind, date, [&](const QString& mark, const QString& note) {
        if (logged)
            logOperation({tillCaption, shownNumber, "execbtn", mark, note});
    });
}

QString takeReceiptNumber(QDate date)
{
    return takeChecked(receiptNumbering, date, [](const QString&, const QString&) {});
}

void completeSale(Record& header, Records& lines)
{
    // The lines without goods or quantity go; the others keep the numbers that the cashier saw.
    lines.removeIf([](const Record& line) { return isBlank(line[opitem::goodno]) || line[opitem::tradeqty].isZero(); });
    lines.sortBy({opitem::line_no});
    std::vector<Decimal> numbers;
    for (const Record& line : lines)
        numbers.push_back(line[opitem::line_no]);

    spreadDiscounts(lines, Sale::discountGoods());
    const QString user = session().user;
    // The numbers just taken are writes, after which every look-up reads again: one reading serves all the lines.
    std::vector<QString> codes;
    for (const Record& line : lines)
        codes.push_back(line[opitem::goodno]);
    lookUpAhead(goods::goodno, codes);
    for (Record& line : lines) {
        const Record goods = lookUp(goods::goodno, line[opitem::goodno]);
        if (line[opitem::cost].isZero())
            line.set(opitem::cost, goods.isStored() ? unitCost(goods) : Decimal());
        line.set(opitem::saleprice2, goods[goods::listprice])
            .set(opitem::discrate, discountOf(line).value_or(Decimal()))
            .set(opitem::erpuser, user);
    }
    // The tax-type box shows none of the three kinds only where the firm sets none; such a sale is stored untaxed.
    if (const int taxKind = header[outp::taxmark]; taxKind < 1 || taxKind > 3)
        header.set(outp::taxmark, static_cast<int>(TaxKind::Exempt));
    const DocumentKind& kind = salesSlips();
    kind.complete(header, lines);
    if (std::cmp_equal(numbers.size(), lines.size())) {
        for (int at = 0; at < lines.size(); ++at)
            lines[at].set(opitem::line_no, numbers[at]);
    }
    // What the tenders leave open stays on the customer's account, as on a slip saved without payment.
    header.add(outp::debtamt, header[outp::tamount] - tendered(header));
    header.set(outp::tkname, "前台收銀")
        .set(outp::curtype, homeCurrency())
        .set(outp::exrate, 1)
        .set(outp::tradedate2, clock::today())
        .set(outp::remark, remarkOf(header));
    kind.stampLines(header, lines);
}

Tables saleWritten()
{
    Tables written = salesSlips().written();
    for (const Table* table : receipts().written()) {
        if (std::ranges::find(written, table) == written.end())
            written.push_back(table);
    }
    return written;
}

void writeSale(const Record& read, const Record& header, const Records& lines, const QString& receiptNumber)
{
    if (read.isStored()) {
        // Only a receipt settles a slip, and a stored one's receipts stay as they are.
        Record slip = header;
        slip.assign(read, {outp::moneypay, outp::discount});
        return salesSlips().write(read, slip, lines);
    }

    // The receipt settles the slip, which starts with nothing paid.
    Record slip = header;
    slip.set(outp::moneypay, 0).set(outp::discount, 0);
    salesSlips().write(read, slip, lines);
    writeWriteOff(receipts(), receiptOf(header, receiptNumber));
}

} // namespace zf::cashier
