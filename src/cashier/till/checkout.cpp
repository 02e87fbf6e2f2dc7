#include "cashier/till/checkout.h"

#include "cashier/device_jobs.h"
#include "cashier/invoice_numbers.h"
#include "cashier/till/invoice_report.h"
#include "cashier/till/sale_invoice.h"
#include "cashier/till/sale_save.h"
#include "cashier/till/sale_ticket.h"
#include "core/big5.h"
#include "core/clock.h"
#include "sales/slips/slip_reports.h"
#include "services/numbering.h"
#include "services/reports/report_runner.h"
#include "trade/rules/settlement.h"

#include <algorithm>

namespace zf::cashier {

void DevicesBeside::probe(const InvoicePrinterProbe& probe, int port, std::function<void(bool ready)> then,
                          Action failed)
{
    probeAside(window_, probe, port, std::move(then), std::move(failed));
}

void DevicesBeside::kick(const DrawerKick& kick, std::function<void(const std::optional<QString>& failure)> then,
                         Action failed)
{
    sendAside(window_, kick, std::move(then), std::move(failed));
}

void DevicesBeside::openDrawer(const DrawerOpening& opening)
{
    cashier::openDrawer(window_, CounterDevices::of(settings()), opening);
}

Sender DevicesBeside::invoiceSender()
{
    return besideWindow(window_);
}

void DevicesBeside::print(const Report& report, std::function<void(const std::optional<PrintFailure>& failure)> then,
                          std::function<void(bool mayHavePrinted)> failed)
{
    printAside(window_, report, std::move(then), std::move(failed));
}

void Checkout::run(bool quickCash)
{
    if (kept_)
        return finishKept();
    if (!firstLineHasGoods()) {
        msgbox("S 無消費明細,故不可結帳");
        return screen_.checkoutEnded(false);
    }
    Record& header = screen_.saleHeader();
    Decimal levy;
    for (const Record& line : screen_.saleLines())
        levy += (line[opitem::stax] * line[opitem::tradeqty]).rounded(amountDecimals());
    header.set(outp::staxamo, levy);
    auto attempt = std::make_shared<Attempt>(Attempt{.numberDate = header[outp::tradedate]});

    const Payment payment = screen_.askPayment(header, quickCash);
    // Cancelled, the sale keeps what the dialog leaves of its tenders and its pricing, for the next checkout.
    header.assign(payment.sale, {outp::cashpay, outp::retcash, outp::crdpay, outp::crdno, outp::billpay, outp::pcardpay,
                                 outp::debtamt, outp::prepay, outp::othpay1, outp::othpay2, outp::discount,
                                 outp::taxmark, outp::tax, outp::tamount, outp::taxamount});
    if (!payment.confirmed)
        return screen_.checkoutEnded(false);
    header.set(outp::cardtype, payment.sale[outp::cardtype]);
    attempt->printing = payment.printing;
    screen_.sale().stamp(clock::now());
    Decimal cash = header[outp::tamount];
    for (const DecimalField& tender : {outp::discount, outp::billpay, outp::pcardpay, outp::crdpay, outp::prepay,
                                       outp::othpay1, outp::othpay2, outp::debtamt})
        cash -= header[tender];
    header.set(outp::muamt, cash);
    follow(stepsOf(settings().flag(param::checkoutOutput), attempt->printing), attempt);
}

/// What each output mode does once the sale is paid, in order. A step that fails stops the checkout, but for the sales
/// slip's print, whose printer's failure is told and the sale stored all the same.
const Checkout::Steps& Checkout::stepsOf(char output, bool printing)
{
    static const Steps plain{{&Checkout::takeNumber}, {&Checkout::storeStep}};
    static const Steps withSlip{{&Checkout::takeNumber}, {&Checkout::printSlip, false}, {&Checkout::storeStep}};
    static const Steps withDrawer{{&Checkout::takeNumber}, {&Checkout::storeStep}, {&Checkout::kickDrawer}};
    static const Steps unlogged{{&Checkout::takeUnloggedNumber}, {&Checkout::storeStep}};
    static const Steps invoices{{&Checkout::checkInvoicePrinter},
                                {&Checkout::findInvoiceRange},
                                {&Checkout::takeNumber},
                                {&Checkout::printInvoices},
                                {&Checkout::storeStep}};
    static const Steps byLayout{{&Checkout::printByLayoutStep}, {&Checkout::storeStep}};
    static const Steps none;
    switch (output) {
    case '0': return plain;
    case '1': return printing ? byLayout : unlogged;
    case '2': return invoices;
    case '3':
    case '5': return printing ? withSlip : plain;
    case '4': return withDrawer;
    default: return none;
    }
}

/// Each step's job hands its result back through the `Next` of this run, so that nothing of it reaches another
/// checkout.
void Checkout::follow(const Steps& steps, std::shared_ptr<Attempt> attempt, size_t first)
{
    std::vector<StepRun::Step> run;
    for (const Step& step : steps)
        run.push_back(
            {[this, step, attempt](const Next& next) { return (this->*step.run)(*attempt, next); }, step.failureStops});
    StepRun::start(
        std::move(run),
        [this, &steps, attempt](std::optional<size_t> stoppedAt) {
            // A kept sale goes on where it stopped; what follows waits for the stored sale.
            if (stoppedAt && kept_)
                rest_ = Rest{&steps, *stoppedAt, attempt};
            screen_.checkoutEnded(!stoppedAt);
        },
        first);
}

/// Its payment, numbers and prints stand: the store is tried again and the steps after it are run once it succeeds.
void Checkout::finishKept()
{
    if (!rest_)
        return screen_.checkoutEnded(store());
    follow(*rest_->steps, rest_->attempt, rest_->at);
}

bool Checkout::mayDrop() const
{
    if (!kept_ && invoices_.isEmpty())
        return true;
    QString question = "Y 此筆已結帳未存檔";
    if (!invoices_.isEmpty())
        question += ",放棄後請將發票 " + invoices_.join("、") + " 作廢";
    return confirm(question + ",是否放棄");
}

void Checkout::clear()
{
    slipNumber_.clear();
    receiptNumber_.clear();
    invoices_.clear();
    kept_ = false;
    rest_.reset();
}

/// The checkout goes by the sale's first line, in line order: one without goods there is refused, whatever follows.
bool Checkout::firstLineHasGoods()
{
    const Cursor& lines = screen_.saleLines();
    return !lines.empty() && !isBlank(lines[0][opitem::goodno]);
}

bool Checkout::hasGoods()
{
    return std::ranges::any_of(screen_.saleLines(), [](const Record& line) { return !isBlank(line[opitem::goodno]); });
}

void Checkout::keep()
{
    kept_ = true;
    screen_.saleKept();
}

/// A stored sale keeps its number: its receipt settles it under that one.
bool Checkout::takeNumberLogged(Attempt& attempt, bool logged)
{
    if (!slipNumber_.isEmpty() || !screen_.isNewSale())
        return true;
    QString number =
        takeSlipNumber(attempt.numberDate, screen_.shownNumber(), logged ? NumberLog::Written : NumberLog::Skipped);
    if (number.isEmpty() && screen_.numbersAreTyped())
        number = screen_.askSlipNumber();
    if (number.isEmpty()) {
        msgbox("S 銷貨單號無法為空白,故不可存檔");
        return false;
    }
    slipNumber_ = number;
    screen_.saleHeader().set(outp::tradeno, number);
    return true;
}

Checkout::Went Checkout::checkInvoicePrinter(Attempt& attempt, const Next& next)
{
    const InvoicePrinterProbe probe = InvoicePrinterProbe::of(settings());
    if (!attempt.printing || !probe.on)
        return Went::On;
    screen_.devices().probe(
        probe, CounterDevices::of(settings()).invoicePort,
        [this, next](bool ready) {
            if (!ready)
                screen_.showPrinterHint();
            next(ready);
        },
        next.failing());
    return Went::Aside;
}

/// Before the slip number is taken, so that a range without enough numbers for every page takes none.
Checkout::Went Checkout::findInvoiceRange(Attempt& attempt, const Next&)
{
    attempt.invoiceRange = currentInvoiceRange();
    if (!attempt.invoiceRange.isStored()) {
        msgbox("S 發票購買序號設定有誤,請檢查<" + settings().text(param::invoiceRangeInUse).trimmed() + ">");
        return Went::Failed;
    }
    if (!attempt.printing)
        return Went::On;
    const QString id = attempt.invoiceRange[recpseq::tradeno];
    const InvoiceCounter counter = counterOf(attempt.invoiceRange);
    // A damaged counter is told here, before an invoice goes out that could get no number.
    if (!guarded([&] { checkInvoiceCounter(id, counter); }))
        return Went::Failed;
    if (invoiceNumbersLeft(id, counter) < invoicePages(screen_.saleLines())) {
        msgbox("S發票號碼已用完,請輸入另一組新的號碼");
        return Went::Failed;
    }
    return Went::On;
}

namespace {

/// A device that fails is told; false then.
bool told(const std::optional<QString>& failure)
{
    if (failure)
        msgbox("S" + *failure);
    return !failure;
}

bool told(const std::optional<PrintFailure>& failure)
{
    return told(failure ? std::optional(failure->words) : std::nullopt);
}

} // namespace

/// One invoice number for each invoice, taken once it has gone to the printer, or once its job was given up after it
/// may have. The numbers of those that went stay with the sale whatever stops the printer, for the cashier to void.
Checkout::Went Checkout::printInvoices(Attempt& attempt, const Next& next)
{
    const CounterDevices devices = CounterDevices::of(settings());
    CheckoutDevices& sent = screen_.devices();
    if (!attempt.printing) {
        const DrawerKick kick = kickWithoutInvoice(devices);
        if (kick.device == DrawerKick::Device::None)
            return Went::On;
        sent.kick(
            kick, [next](const std::optional<QString>& failure) { next(told(failure)); }, next.failing());
        return Went::Aside;
    }
    const Record& header = screen_.saleHeader();
    const InvoiceOutput output =
        invoiceOutput(devices, invoiceTitleOf(attempt.invoiceRange, header),
                      invoiceRows(invoiceSaleOf(header, screen_.saleLines()), InvoiceFormat::of(settings())));
    // Each number goes on the sale as it is taken, whatever stops the printing after it.
    const auto takeNumber = [this, range = attempt.invoiceRange[recpseq::tradeno],
                             counter = counterOf(attempt.invoiceRange)] {
        const std::optional<QString> number = takeInvoiceNumber(range, counter);
        if (number) {
            Record& sale = screen_.saleHeader();
            sale.set(outp::recpno, *number).set(outp::rem, sale[outp::rem] + "/" + *number);
            invoices_ << *number;
        }
        return number;
    };
    sent.kick(
        kickBeforeInvoice(devices),
        [this, &sent, next, output, takeNumber](const std::optional<QString>& failure) {
            if (!told(failure))
                return next.failed();
            cashier::printInvoices(output, sent.invoiceSender(), takeNumber,
                                   [this, next](const InvoiceRun& run) { next(invoicesPrinted(run)); });
        },
        next.failing());
    return Went::Aside;
}

/// A job given up has been told by the window already, with what it may have printed named apart, to be checked.
bool Checkout::invoicesPrinted(const InvoiceRun& run)
{
    if (run.failure)
        msgbox("S" + printingStopped(*run.failure, run.numbers, run.mayHavePrinted));
    if (run.ranOut)
        msgbox("S發票號碼已用完,請輸入另一組新的號碼");
    return !run.failure && !run.ranOut && !run.givenUp;
}

/// The print numbers the sale after the checkout has dated it: a date-based number carries the day of payment.
Checkout::Went Checkout::printByLayoutStep(Attempt& attempt, const Next& next)
{
    attempt.numberDate = screen_.saleHeader()[outp::tradedate];
    return printInvoiceByLayout(attempt, next);
}

void Checkout::printByLayout()
{
    auto attempt = std::make_shared<Attempt>(Attempt{.numberDate = screen_.saleHeader()[outp::tradedate]});
    StepRun::start({{[this, attempt](const Next& next) { return printInvoiceByLayout(*attempt, next); }}},
                   [](std::optional<size_t>) {});
}

/// The uniform invoice on an ordinary printer, through the layout of the range's company form. A refusal of the
/// range or form takes no number; an invoice number taken stays used whatever follows. A sale without tax gets only
/// its slip number.
Checkout::Went Checkout::printInvoiceByLayout(Attempt& attempt, const Next& next)
{
    Record& header = screen_.saleHeader();
    const TaxKind kind = screen_.sale().taxKind();
    const int taxmark = kind == TaxKind::Added || kind == TaxKind::Included ? static_cast<int>(kind) : 3;
    const QString currency = settings().text(param::homeCurrency).trimmed();
    header.set(outp::taxmark, taxmark).set(outp::curtype, currency.isEmpty() ? "NTD" : currency).set(outp::exrate, 1);
    const bool takesNumber = screen_.isNewSale();
    // A stored sale keeps what was paid of it: no receipt follows its print.
    if (takesNumber)
        header.set(outp::moneypay, header[outp::tamount]);
    if (taxmark == 3)
        return went(!takesNumber || takeNumberLogged(attempt, false));

    const Record range = currentInvoiceRange();
    if (const QString refusal = invoiceRangeRefusal(range, header[outp::tradedate]); !refusal.isEmpty()) {
        msgbox(refusal);
        return Went::Failed;
    }
    const Record company = db().find(company::titleno, range[recpseq::titleno]);
    // The till has no page length of its own for form 2, which therefore prints 8 lines a page.
    const auto form = InvoiceForm::of(company[company::recpform], 0);
    if (!form) {
        msgbox("W(發票格式)資料不完全，無法列印發票");
        return Went::Failed;
    }
    const bool triplicate = taxmark == 1 || range[recpseq::rfixmark] == 1;
    const InvoiceCounter counter = triplicate ? InvoiceCounter::Triplicate : InvoiceCounter::Duplicate;
    if (!guarded([&] { checkInvoiceCounter(range[recpseq::tradeno], counter); }))
        return Went::Failed;
    // The slip's number first: a typed one may be refused or not given, which must not leave an invoice number
    // unprinted.
    if (takesNumber && !takeNumberLogged(attempt, false))
        return Went::Failed;
    const auto number = takeInvoiceNumber(range[recpseq::tradeno], counter);
    if (!number) {
        msgbox("S發票號碼已用完,請輸入另一組新的號碼");
        return Went::Failed;
    }
    const QString invoiceBefore = header[outp::recpno];
    header.set(outp::recpno, *number);
    // A stored sale printed again in browse is no sale in hand.
    if (screen_.isEditing())
        invoices_ << *number;

    const Decimal rate = settings().on(param::useCustomTaxRate) ? header[outp::taxrate] : Decimal(5);
    Report invoice = invoiceReport(header, screen_.saleLines(), *form, company[company::chkrpno], rate);
    invoice.printer = settings().text(setting::tillPrinter);
    // The number stays taken, as the invoice printer's do when it stops, and the cashier voids it; not printed, or
    // perhaps printed by a printer that failed or was given up once it had the pages, it is not the sale's invoice,
    // which a void of it would otherwise mark.
    const auto unprinted = [this, invoiceBefore, number = *number](bool mayHavePrinted) {
        screen_.saleHeader().set(outp::recpno, invoiceBefore);
        msgbox("S" + (mayHavePrinted ? possiblyPrinted({number}) : "發票 " + number + " 未能印出,請作廢"));
    };
    if (!guarded([&] { invoice.variables["nTotpage"] = layOut(invoice).pageCount(); })) {
        unprinted(false);
        return Went::Failed;
    }
    // The sale is stored only once its invoice is printed.
    screen_.devices().print(
        invoice,
        [unprinted, next](const std::optional<PrintFailure>& failure) {
            if (told(failure))
                return next.on();
            unprinted(failure->mayHavePrinted);
            next.failed();
        },
        [unprinted, next](bool mayHavePrinted) {
            unprinted(mayHavePrinted);
            next.failed();
        });
    return Went::Aside;
}

/// The sale as a sales slip through the firm's slip layout, before it is stored.
Checkout::Went Checkout::printSlip(Attempt&, const Next& next)
{
    Document slip{screen_.saleHeader(), Records(screen_.saleLines())};
    completeSale(slip.header, slip.lines);
    Report report = checkoutSlipReport(std::move(slip));
    report.printer = settings().text(setting::tillPrinter);
    screen_.devices().print(
        report, [next](const std::optional<PrintFailure>& failure) { next(told(failure)); },
        [next](bool) { next.failed(); });
    return Went::Aside;
}

/// The drawer answers nothing, so the checkout need not wait for it.
Checkout::Went Checkout::kickDrawer(Attempt&, const Next&)
{
    openDrawerShape();
    return Went::On;
}

/// As the till's drawer shape does, for the sale on screen by then.
void Checkout::openDrawerShape()
{
    const Record& header = screen_.saleHeader();
    screen_.devices().openDrawer({DrawerControl::Shape, header[outp::tradeno], header[outp::salesno]});
}

/// The save of the sale on screen, which the checkout and 存檔 share. A failure keeps the sale, its payment and its
/// numbers on screen, so that it can be stored again as it is.
bool Checkout::store()
{
    screen_.leaveField();
    const bool wasNew = screen_.isNewSale();
    if (!hasGoods()) {
        msgbox("S 無消費明細,故不可結帳");
        return false;
    }
    if (Attempt attempt{.numberDate = screen_.saleHeader()[outp::tradedate]};
        wasNew && slipNumber_.isEmpty() && !takeNumberLogged(attempt, true))
        return false;
    if (wasNew && receiptNumber_.isEmpty()) {
        if (!guarded([&] { receiptNumber_ = takeReceiptNumber(screen_.saleHeader()[outp::tradedate]); })) {
            keep();
            return false;
        }
        if (receiptNumber_.isEmpty() && Numbering(receiptNumbering).isTyped())
            receiptNumber_ = screen_.askReceiptNumber();
        if (receiptNumber_.isEmpty()) {
            keep();
            msgbox("S 沖帳序號不可為空白");
            return false;
        }
    }

    Record slip = screen_.saleHeader();
    Records rows(screen_.saleLines());
    completeSale(slip, rows);
    if (!screen_.write([&] { writeSale(screen_.storedHeader(), slip, rows, receiptNumber_); })) {
        keep();
        msgbox("S存檔不成功,請重存!");
        screen_.tellWhyNotWritten();
        return false;
    }
    if (const char receipt = settings().flag(param::receiptAtCheckout); receipt >= '1') {
        slip.set(outp::tradetime, clock::now().toString("HH:mm"));
        printTickets(slip, rows);
        if (receipt == '2')
            openDrawerShape();
    }
    screen_.startNextSale();
    return true;
}

} // namespace zf::cashier
