// The front desk's work: sales rung up at the till, and goods placed at, sold from and taken back from customers'
// counters.

#include "cashier/invoice_numbers.h"
#include "cashier/invoice_ranges.h"
#include "cashier/till/sale.h"
#include "cashier/till/sale_invoice.h"
#include "cashier/till/sale_save.h"
#include "consignment/documents/consignment_kinds.h"
#include "data/cursor.h"
#include "kind_subject.h"
#include "parts.h"
#include "sales/slips/sales_slip.h"
#include "services/settings/settings.h"
#include "trade/rules/settlement.h"

#include <set>

namespace zf::stress {
namespace {

const QString tillReceiptRemark = "前台收銀轉帳";

/// The receipt that a sale at the till wrote with its slip.
Record tillReceiptOf(const QString& slip)
{
    for (const Record& line : db().select(cashtra::table, cashtra::tradeno == slip)) {
        const Record receipt = db().find(cashin::cashino, line[cashtra::cashino]);
        if (receipt[cashin::remark].trimmed() == tillReceiptRemark)
            return receipt;
    }
    return Record(cashin::table);
}

/// Sales rung up at the till on the model that its window shows, each with an invoice number of the current range,
/// paid in cash in full or in part. They are neither edited nor deleted here: the till changes a stored sale as the
/// sales slip does.
class TillSaleSubject final : public Subject {
public:
    QString name() const override { return "till sale"; }
    int share() const override { return 14; }

    std::optional<Plan> planNew(Random& random) const override
    {
        Cursor header{views::outp_v, Cursor::Buffering::Row};
        Cursor lines{views::opitem_v, header};
        header.startRow();
        cashier::Sale sale{header, lines};
        sale.start();
        sale.changeCustomer(pick(random, masters().customers));
        for (int count = between(random, 1, 4); count > 0; --count) {
            const Record& goods = pick(random, masters().goods);
            if (goods[goods::goodno].trimmed() != cashier::Sale::discountGoods())
                sale.ringUp(goods[goods::goodno]);
        }
        if (lines.empty())
            return std::nullopt;
        const Decimal total = sale.header()[outp::tamount];
        sale.header().set(outp::muamt, between(random, 0, 2) == 0 ? (total / 2).rounded() : total);

        const QDate day = sale.header()[outp::tradedate];
        const QString number = cashier::takeSlipNumber(day, {}, cashier::NumberLog::Skipped);
        const QString receipt = cashier::takeReceiptNumber(day);
        const Record range = cashier::currentInvoiceRange();
        const auto invoice = cashier::takeInvoiceNumber(range[recpseq::tradeno], cashier::counterOf(range));
        if (number.isEmpty() || receipt.isEmpty() || !invoice)
            throw Error("The till has no slip, receipt or invoice number to give");
        Record slip = header.current();
        slip.set(outp::tradeno, number).set(outp::recpno, *invoice);
        Records rows(lines);
        cashier::completeSale(slip, rows);
        Record settled(cashin::table);
        settled.set(cashin::cashino, receipt).set(cashin::totpay, total - slip[outp::debtamt]);
        return Plan{number, digestOf(slip, rows, settled), [slip, rows, receipt](Plan&) {
                        db().transactionOn(cashier::saleWritten(),
                                           [&] { cashier::writeSale(Record(outp::table), slip, rows, receipt); });
                    }};
    }

    std::optional<Plan> planEdit(const QString&, Random&) const override { return std::nullopt; }
    std::optional<Plan> planDelete(const QString&) const override { return std::nullopt; }

    QString storedDigest(const QString& number) const override
    {
        const Document slip = salesSlips().read(number);
        return slip.header.isStored() ? digestOf(slip.header, slip.lines, tillReceiptOf(number)) : QString();
    }

    /// Each sale has its receipt, which settles what was paid at the counter, and each such receipt its sale.
    QStringList partialDocuments() const override
    {
        std::map<QString, std::vector<Record>> settledBy = groupedBy(db().select(cashtra::table), cashtra::tradeno);
        const Records slips = db().select(outp::table, outp::tkname == "前台收銀");
        std::set<QString> sold;
        QStringList faults;
        for (const Record& slip : slips) {
            const QString number = slip[outp::tradeno].trimmed();
            sold.insert(number);
            if (!tillReceiptOf(number).isStored())
                faults.append(differs(number, "a sale without its receipt"));
        }
        for (const Record& receipt : db().select(cashin::table, cashin::remark == tillReceiptRemark)) {
            const QString number = receipt[cashin::cashino].trimmed();
            const Records lines = db().select(cashtra::table, cashtra::cashino == number);
            if (lines.empty() || !sold.contains(lines[0][cashtra::tradeno].trimmed()))
                faults.append(differs(number, "a till receipt without its sale"));
        }
        return faults;
    }

    /// Of the slips: the invoice numbers, which every sale at the till takes.
    QStringList repeatedNumbers() const override
    {
        return repeated(db().select(outp::table, outp::recpno != QString()), outp::recpno)
            .replaceInStrings(QRegularExpression("^"), "invoice ");
    }

private:
    static QString digestOf(const Record& slip, const Records& lines, const Record& receipt)
    {
        return stress::digestOf({slip[outp::tradeno].trimmed(), slip[outp::tradedate].toString(Qt::ISODate),
                                 slip[outp::ctmno].trimmed(), slip[outp::stno].trimmed(), slip[outp::recpno].trimmed(),
                                 figure(slip, outp::amount), figure(slip, outp::tax), figure(slip, outp::tamount),
                                 receipt[cashin::cashino].trimmed(), figure(receipt, cashin::totpay)},
                                lines, opitem::goodno, {opitem::tradeqty, opitem::saleprice});
    }
};

/// Goods at customers' counters: placed there from own stock, sold there, or taken back.
class ConsignmentSubject final : public KindSubject {
public:
    enum class Role { Places, Sells, TakesBack };

    ConsignmentSubject(QString name, const DocumentKind& kind, Role role, int share)
        : KindSubject(std::move(name), kind, share), role_(role)
    {
    }

    std::optional<Plan> planNew(Random& random) const override
    {
        const QDate day = someDay(random);
        Document document = kind_.blank(day);
        QString customer;
        if (role_ == Role::Places) {
            customer = pick(random, masters().customers);
            for (int count = between(random, 1, 3); count > 0; --count) {
                const Record& goods = pick(random, masters().goods);
                const Decimal price = goods[goods::listprice];
                addLine(document.lines, goods[goods::goodno], between(random, 1, 10), price, price);
            }
        } else {
            const Records held = db().select(cgoods::table, cgoods::tradeqty > 0);
            if (held.empty())
                return std::nullopt;
            customer = pick(random, held)[cgoods::ctmno];
            const Records counter = db().select(cgoods::table, cgoods::ctmno == customer && cgoods::tradeqty > 0);
            for (int count = between(random, 1, 3); count > 0; --count) {
                const Record& row = pick(random, counter);
                const int most = static_cast<int>(std::min<qint64>(5, row[cgoods::tradeqty].toInteger()));
                addLine(document.lines, row[cgoods::goodno], between(random, 1, std::max(most, 1)), row[cgoods::price],
                        row[cgoods::saleprice2]);
            }
        }
        document.header.set(kind_.is.party.code, customer).set(head::stno, between(random, 1, 2) == 1 ? "01" : "02");
        if (role_ == Role::Sells)
            document.header.set(upoi::taxmark, static_cast<int>(TaxKind::Added))
                .set(upoi::tradeno, Numbering(consignmentSlipNumbering()).next(day, Draw::Take));
        return saved(std::move(document));
    }

    std::optional<Plan> planEdit(const QString& number, Random& random) const override
    {
        std::optional<Document> document = readToEdit(number);
        if (!document)
            return std::nullopt;
        const Record read = document->header;
        Records& lines = document->lines;
        if (lines.size() > 1 && between(random, 0, 2) == 0)
            lines.remove(between(random, 0, lines.size() - 1));
        else
            pick(random, lines).set(cabitem::tradeqty, between(random, 1, 5));
        return edited(read, std::move(*document));
    }

private:
    static void addLine(Records& lines, const QString& goods, int quantity, Decimal list, Decimal net)
    {
        lines.append()
            .set(cabitem::goodno, goods)
            .set(cabitem::tradeqty, quantity)
            .set(cabitem::saleprice, list)
            .set(cabitem::discrate, list.isZero() ? Decimal(100) : (net * 100 / list).rounded(4))
            .set(cabitem::saleprice2, net);
    }

    QString digestOf(const Document& document) const override
    {
        const Record& header = document.header;
        QStringList texts{header[kind_.key()].trimmed(), header[kind_.is.date].toString(Qt::ISODate),
                          header[kind_.is.party.code].trimmed(), header[head::stno].trimmed()};
        if (role_ == Role::Sells)
            texts << header[upoi::tradeno].trimmed() << figure(header, upoi::amount) << figure(header, upoi::tax);
        return stress::digestOf(texts, document.lines, cabitem::goodno, {cabitem::tradeqty, cabitem::saleprice2});
    }

    /// Of a sale, that its slip carries its lines; of the others, that the header counts them.
    QString faultOf(const Record& header, const Records& lines) const override
    {
        if (role_ == Role::Sells) {
            const QString slip = header[upoi::tradeno].trimmed();
            const bool whole =
                db().exists(outp::tradeno, slip) && db().count(opitem::table, opitem::tradeno == slip) == lines.size();
            return whole ? QString() : "its slip " + slip + " is not whole";
        }
        const Decimal quantity = lines.sum(cabitem::tradeqty);
        if (header[cabinet::totqty] == quantity)
            return {};
        return "quantity " + header[cabinet::totqty].toString() + ", lines " + quantity.toString();
    }

    Role role_;
};

} // namespace

void prepareCounter(int operations)
{
    if (settings().text(param::cashierWarehouse).trimmed().isEmpty())
        settings().update([](Settings& firm) { firm.set(param::cashierWarehouse, "01"); });
    const Record range = cashier::currentInvoiceRange();
    if (range.isStored() &&
        cashier::invoiceNumbersLeft(range[recpseq::tradeno], cashier::counterOf(range)) > operations)
        return;
    const cashier::RangeRegistration registered = cashier::registerInvoiceRange({"ZZ", "00000001", "99999999"}, "M01");
    if (registered.id.isEmpty())
        throw Error("Cannot register a range of invoice numbers: " + registered.message);
}

std::vector<const Subject*> counterSubjects()
{
    static const TillSaleSubject till;
    static const ConsignmentSubject placed("placement", placements(), ConsignmentSubject::Role::Places, 7);
    static const ConsignmentSubject sold("consignment sale", consignmentSales(), ConsignmentSubject::Role::Sells, 5);
    static const ConsignmentSubject back("consignment return", consignmentReturns(),
                                         ConsignmentSubject::Role::TakesBack, 4);
    return {&till, &placed, &sold, &back};
}

} // namespace zf::stress
