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

using Logger = std::function<void(const QString& mark, const QString& note)>;

/// The till's own log of the catch-up: each step of it, in order, after the take.
QString takeChecked(const Numbering::Kind& kind, QDate date, const Logger& log)
{
    const std::optional<Numbering::CatchUp> taken = Numbering(kind).takeCaughtUp(date);
    if (!taken)
        return {};
    log("STARTA-" + taken->taken, {});
    log("STARTB-" + taken->takenSerial, taken->highestStored.value_or(QString()));
    if (taken->moved())
        log("STARTBB-" + taken->serial, {});
    log("STARTC-" + taken->number, {});
    return taken->number;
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
