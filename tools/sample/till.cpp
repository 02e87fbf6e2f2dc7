#include "sample/till.h"

#include "cashier/invoice_ranges.h"
#include "cashier/till/sale.h"
#include "cashier/till/sale_invoice.h"
#include "cashier/till/sale_save.h"
#include "core/clock.h"
#include "core/mask.h"
#include "data/cursor.h"
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/cashier_tables.h"
#include "services/look_up.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf::sample {
namespace {

/// The clock and the working date of the counter at that moment, until it goes out of scope.
class AtTheCounter {
public:
    explicit AtTheCounter(const QDateTime& at) : clock_(clock::now()), workingDate_(workingDate())
    {
        clock::fix(at);
        session().workingDate = at.date();
    }
    ~AtTheCounter()
    {
        clock::fix(clock_);
        session().workingDate = workingDate_;
    }
    AtTheCounter(const AtTheCounter&) = delete;
    AtTheCounter& operator=(const AtTheCounter&) = delete;

private:
    QDateTime clock_;
    QDate workingDate_;
};

/// Paid exactly by card, or in cash rounded up to the next hundred with the change given back.
void pay(Record& sale, Tender tender, int card)
{
    const Decimal total = sale[outp::tamount];
    if (tender == Tender::Card) {
        sale.set(outp::crdpay, total)
            .set(outp::cardtype, 1)
            .set(outp::crdno, "************" + zeroPadded(card, 4))
            .set(outp::muamt, 0);
        return;
    }
    const qint64 whole = total.rounded(0, Decimal::Rounding::TowardZero).toInteger();
    const Decimal handed(whole + 100 - whole % 100);
    sale.set(outp::cashpay, handed).set(outp::retcash, handed - total).set(outp::muamt, total);
}

} // namespace

Till::Till(int invoicesPerRange) : invoicesPerRange_(invoicesPerRange)
{
    // The till works as its sales below were made: the shop's prices include the tax, as the walk-in customer's card
    // says, and each sale's invoice is printed on the shop's ordinary printer from the range bought for its period.
    // That printer, and the receipt printer, are PDF files in the firm's folder, so that the firm can be tried on a
    // computer without a printer.
    settings().update([](Settings& firm) {
        firm.set(param::cashierModule, true);
        firm.set(param::cashierWarehouse, "02");
        firm.set(param::defaultTaxKind, '1');
        firm.set(param::checkoutOutput, '1');
        firm.set(setting::tillPrinter, "結帳.pdf");
        firm.set(param::receiptAtCheckout, '1');
        firm.set(param::receiptPrinterName1, "收據.pdf");
        firm.set(param::receiptCopies1, "1");
    });
    addRows(possch::table, {possch::line_no, possch::schno, possch::schname, possch::scbdate, possch::scedate},
            {{1, "01", "早班", "08:00", "15:00"}, {2, "02", "晚班", "15:00", "22:00"}});
}

void Till::buyInvoicesFor(QDate day)
{
    if (periodEnd_.isValid() && day <= periodEnd_)
        return;
    const AtTheCounter counter(QDateTime(day, QTime(9, 0)));
    const int number = rangesBought_++;
    const QString letters = QString(QChar(u'A' + (number * 7 + 10) % 26)) + QChar(u'A' + (number * 11 + 3) % 26);
    const int first = 10'000'001 + number % 40 * 50'000;
    const cashier::RangeRegistration bought = cashier::registerInvoiceRange(
        {letters, QString::number(first), QString::number(first + invoicesPerRange_ - 1)}, "01");
    if (bought.id.isEmpty())
        throw Error("the till's invoices: " + bought.message);
    periodEnd_ = cashier::InvoicePeriod::of(day).lastDay;
}

QString Till::sell(const QDateTime& at, const Pieces& pieces, Tender tender)
{
    buyInvoicesFor(at.date());
    const AtTheCounter counter(at);
    Cursor header{views::outp_v, Cursor::Buffering::Row};
    Cursor lines{views::opitem_v, header};
    cashier::Sale sale(header, lines);
    header.startRow();
    sale.start();
    // The shop's cashier is on every shift: the firm does not ask its staff to log in.
    sale.header().set(outp::salesno, "S03").set(outp::schno, at.time() < QTime(15, 0) ? "01" : "02");
    for (const auto& [code, count] : pieces) {
        // Scanned where the goods has a barcode, typed where it has none.
        const QString barcode = lookUp(goods::goodno, code)[goods::gbarcode].trimmed();
        for (int piece = 0; piece < count; ++piece)
            sale.ringUp(barcode.isEmpty() ? code : barcode);
    }
    Record& slip = sale.header();
    pay(slip, tender, at.time().msecsSinceStartOfDay() / 1000 % 10'000);

    // The checkout's order: the slip number, the invoice as it prints, then the receipt and the one save.
    slip.set(outp::tradeno, cashier::takeSlipNumber(at.date(), {}, cashier::NumberLog::Written));
    const Record range = cashier::currentInvoiceRange();
    const std::optional<QString> invoice =
        cashier::takeInvoiceNumber(range[recpseq::tradeno], cashier::counterOf(range));
    if (!invoice)
        throw Error("the till's invoices ran out");
    slip.set(outp::recpno, *invoice).set(outp::rem, "/" + *invoice);
    const QString receipt = cashier::takeReceiptNumber(at.date());

    Record stored = slip;
    Records rows(lines);
    cashier::completeSale(stored, rows);
    db().transactionOn(cashier::saleWritten(), [&] { cashier::writeSale(header.original(), stored, rows, receipt); });
    return stored[outp::tradeno];
}

void addTillSales()
{
    Till till(50);
    const std::vector<std::pair<Till::Pieces, Tender>> sales{
        {{{"TS101-WH-M", 1}, {"AC001", 2}}, Tender::Cash}, {{{"AC004", 1}}, Tender::Card},
        {{{"AC006", 1}, {"AC002", 3}}, Tender::Cash},      {{{"TS101-WH-S", 2}}, Tender::Cash},
        {{{"AC005", 1}, {"AC001", 1}}, Tender::Card},      {{{"AC003", 1}}, Tender::Cash},
    };
    // Two sales on each of the last three days, today's included, so that the day's report has a day to show.
    for (int index = 0; const auto& [pieces, tender] : sales) {
        const QDate day = workingDate().addDays(index / 2 - 2);
        till.sell(QDateTime(day, QTime(13 + index % 2 * 3, 10 + index * 7)), pieces, tender);
        ++index;
    }
}

} // namespace zf::sample
