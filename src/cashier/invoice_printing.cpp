#include "cashier/invoice_printing.h"

#include "core/big5.h"
#include "platform/invoice_printer_library.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"
#include "services/settings/settings.h"

namespace zf::cashier {
namespace {

const QByteArray initialise("\x1b\x40", 2);
const QByteArray feedFourLines("\x1b\x64\x04", 3);
const QByteArray cutForm("\x1b\x6f\x0c", 3);
const QByteArray lineFeed("\n", 1);

QString row(const QString& text)
{
    return big5::padRight(text, invoiceWidth);
}

/// `left` and, ending at the last column, `right`; a left part too wide gives way.
QString spread(const QString& left, const QString& right)
{
    return big5::padRight(left, invoiceWidth - big5::width(right)) + right;
}

QString number(Decimal value, int places, int width)
{
    return big5::padLeft(value.toString(places), std::max(width, int(value.toString(places).size())));
}

QString totalRow(const QString& label, Decimal value)
{
    return spread(label, "$" + number(value.rounded(), 0, 8));
}

/// The feed that makes every invoice the same length after its title block.
QByteArray feedAfter(int rowNumber)
{
    return QByteArray("\x1b\x64", 2) + char(25 - rowNumber % 25 + 7);
}

/// The company's rows of 24 bytes; an address takes two.
QStringList companyRows(const InvoiceTitle::Company& company)
{
    const QString address = company.address.trimmed();
    QStringList rows{row(company.name.trimmed()), row(company.taxNumber.trimmed()), row(address)};
    if (big5::width(address) > invoiceWidth)
        rows << row(address.mid(big5::left(address, invoiceWidth).size()));
    return rows << row(company.telephone.trimmed());
}

class SerialSender : public InvoiceSender {
public:
    SerialSender(int port, InvoiceTitle title) : port_(port), title_(std::move(title)) {}

    void start() override
    {
        connection_ = serialPorts().open(port_, Handshake::None);
        connection_->write(initialise);
    }
    void finish() override { connection_.reset(); }

protected:
    void write(const QByteArray& bytes) { connection_->write(bytes); }

    int port_;
    InvoiceTitle title_;

private:
    std::unique_ptr<SerialConnection> connection_;
};

class Rpu420Sender : public SerialSender {
public:
    using SerialSender::SerialSender;

    void title(bool) override
    {
        if (!title_.company) {
            write(feedFourLines);
            return;
        }
        const auto& company = *title_.company;
        for (const QString& text : {company.name, company.taxNumber, company.address, company.telephone})
            write(big5::encode(text.trimmed()) + lineFeed);
    }
    void row(const QString& text) override { write(big5::encode(text) + lineFeed); }
    void endForm(int rowNumber) override { write(feedAfter(rowNumber) + cutForm); }
};

class Wp520Sender : public SerialSender {
public:
    using SerialSender::SerialSender;

    void title(bool) override
    {
        const QStringList rows = title_.company ? companyRows(*title_.company) : QStringList(4, cashier::row({}));
        for (const QString& text : rows)
            write(big5::encode(text));
    }
    void row(const QString& text) override { write(big5::encode(text)); }
    void endForm(int) override { write(QByteArray("\x1b\x0c", 2)); }
};

class LibrarySender : public InvoiceSender {
public:
    LibrarySender(int port, InvoiceTitle title) : port_(port), title_(std::move(title)) {}

    void start() override { invoicePrinterLibrary().openPort(port_, libraryLineSettings); }
    void title(bool) override
    {
        const QStringList rows = title_.company ? companyRows(*title_.company) : QStringList(4, cashier::row({}));
        for (const QString& text : rows)
            row(text);
    }
    void row(const QString& text) override { invoicePrinterLibrary().printRow(port_, big5::encode(text)); }
    void endForm(int) override { invoicePrinterLibrary().endForm(port_); }
    void finish() override { invoicePrinterLibrary().closePort(port_); }

private:
    int port_;
    InvoiceTitle title_;
};

/// The whole stream goes to the port as one job when the output closes.
class ParallelSender : public InvoiceSender {
public:
    ParallelSender(QString port, InvoiceTitle title) : port_(std::move(port)), title_(std::move(title)) {}

    void start() override { stream_ = QByteArray("\x1b\x70\x30\x32\xfa\x1b\x40\x1b\x7a\x01", 10); }
    void title(bool firstPage) override
    {
        if (!firstPage || !title_.company) {
            stream_ += feedFourLines;
            return;
        }
        const auto& company = *title_.company;
        for (const QString& text :
             {company.name, company.taxNumber, company.address, company.telephone, title_.customerName})
            line(" " + text.trimmed());
    }
    void row(const QString& text) override { line(text); }
    void endForm(int rowNumber) override { stream_ += feedAfter(rowNumber) + cutForm; }
    void finish() override { rawPrinting().toParallelPort(port_, stream_ + "\x0c"); }

private:
    void line(const QString& text) { stream_ += big5::encode(text) + "\r\n"; }

    QString port_;
    InvoiceTitle title_;
    QByteArray stream_;
};

} // namespace

QString printable(QString text)
{
    for (QChar& each : text)
        if (each.unicode() < 0x20 || each.unicode() == 0x7f)
            each = u' ';
    return text;
}

InvoiceFormat InvoiceFormat::of(const Settings& settings)
{
    InvoiceFormat format{.priceDecimals = zf::priceDecimals(), .quantityDecimals = zf::quantityDecimals()};
    if (settings.on(param::useInvoiceEndCodes))
        format.endCode = settings.text(param::taxableEndCode).trimmed();
    return format;
}

std::vector<InvoiceRow> invoiceRows(const InvoiceSale& sale, const InvoiceFormat& format)
{
    const int pages = std::max<int>(1, (int(sale.lines.size()) + linesPerInvoice - 1) / linesPerInvoice);
    std::vector<InvoiceRow> rows;
    const auto add = [&rows](const QString& text, InvoiceRow::Kind kind = InvoiceRow::Plain) {
        rows.push_back({row(text), kind});
    };
    const auto header = [&](int page) {
        add(sale.date.toString("yyyyMMdd") + " " + sale.time + " 機:" + big5::left(printable(sale.machine), 2));
        add("統編:" + big5::padRight(printable(sale.taxNumber).trimmed(), 8) +
            " 人員:" + big5::left(printable(sale.staff), 5));
        add("序:" + big5::padRight(sale.slipNumber, 10) + " 頁:" + QString::number(page) + "/" +
            QString::number(pages));
    };

    int page = 1;
    header(page);
    Decimal subtotal;
    for (const InvoiceLine& line : sale.lines) {
        const QString name = printable(line.goodsName);
        const QString kind = printable(line.kindMark);
        add(isBlank(kind) ? name : big5::left(kind, 2) + big5::left(name, invoiceWidth - 2));
        const Decimal price = line.salePrice - line.levy;
        const Decimal amount = (price * line.quantity).rounded();
        subtotal += amount;
        add(spread("$" + number(price, format.priceDecimals, 6) + "*" +
                       number(line.quantity, format.quantityDecimals, 3),
                   number(amount, 0, 7) + format.endCode));
        if (line.lineNo % linesPerInvoice == 0 && page < pages) {
            add(QString(16, ' ') + "*續下頁*", InvoiceRow::Continuation);
            for (int empty = 0; empty < 7; ++empty)
                add({});
            header(++page);
        }
    }
    add(totalRow("合計:", subtotal));
    if (sale.levy > 0) {
        add(totalRow("健康捐:", sale.levy));
        add(totalRow("總計:", sale.levy + subtotal));
    }
    add(totalRow("其它收款:", sale.otherPayments));
    add(totalRow("應收:", sale.charged));
    add(totalRow("收現:", sale.cash));
    add(totalRow("找零:", sale.change), InvoiceRow::Change);
    return rows;
}

std::unique_ptr<InvoiceSender> invoiceSender(const CounterDevices& devices, const InvoiceTitle& title)
{
    InvoiceTitle printed = title;
    if (printed.company)
        printed.company = InvoiceTitle::Company{printable(title.company->name), printable(title.company->taxNumber),
                                                printable(title.company->address), printable(title.company->telephone)};
    printed.customerName = printable(title.customerName);
    if (devices.invoiceOnParallelPort)
        return std::make_unique<ParallelSender>(devices.parallelPort, printed);
    switch (devices.model) {
    case InvoicePrinterModel::Rpu420: return std::make_unique<Rpu420Sender>(devices.invoicePort, printed);
    case InvoicePrinterModel::Wp520: return std::make_unique<Wp520Sender>(devices.invoicePort, printed);
    case InvoicePrinterModel::Tp7688: return std::make_unique<LibrarySender>(devices.invoicePort, printed);
    }
    return nullptr;
}

InvoiceRun printInvoices(const std::vector<InvoiceRow>& rows, InvoiceSender& sender,
                         const std::function<std::optional<QString>()>& takeNumber)
{
    InvoiceRun run;
    sender.start();
    sender.title(true);
    for (int index = 0; index < int(rows.size()); ++index) {
        const InvoiceRow& each = rows[index];
        if (!each.isEmpty())
            sender.row(each.text);
        if (!each.endsForm())
            continue;
        sender.endForm(index + 1);
        if (each.kind == InvoiceRow::Continuation)
            sender.title(false);
        const std::optional<QString> number = takeNumber();
        if (!number) {
            run.ranOut = true;
            break;
        }
        run.numbers << *number;
    }
    sender.finish();
    return run;
}

} // namespace zf::cashier
