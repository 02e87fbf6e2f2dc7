#include "cashier/invoice_printing.h"

#include "core/big5.h"
#include "core/error.h"
#include "platform/invoice_printer_library.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"
#include "platform/write_failure.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

#include <QScopeGuard>

#include <algorithm>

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

/// How a model puts an invoice into what its printer takes, a job at a time.
class InvoiceWriter {
public:
    explicit InvoiceWriter(InvoiceTitle title) : title_(std::move(title)) {}
    virtual ~InvoiceWriter() = default;

    virtual void start(InvoiceJob&) {}
    /// At the start, and after each continuation.
    virtual void title(InvoiceJob& job, bool firstPage) = 0;
    virtual void row(InvoiceJob& job, const QString& text) = 0;
    /// After end row `rowNumber`, counting every row from 1.
    virtual void endForm(InvoiceJob& job, int rowNumber) = 0;
    virtual void finish(InvoiceJob&) {}

protected:
    InvoiceTitle title_;
};

class Rpu420Writer : public InvoiceWriter {
public:
    using InvoiceWriter::InvoiceWriter;

    void start(InvoiceJob& job) override { job.bytes += initialise; }
    void title(InvoiceJob& job, bool) override
    {
        if (!title_.company) {
            job.bytes += feedFourLines;
            return;
        }
        const auto& company = *title_.company;
        for (const QString& text : {company.name, company.taxNumber, company.address, company.telephone})
            job.bytes += big5::encode(text.trimmed()) + lineFeed;
    }
    void row(InvoiceJob& job, const QString& text) override { job.bytes += big5::encode(text) + lineFeed; }
    void endForm(InvoiceJob& job, int rowNumber) override { job.bytes += feedAfter(rowNumber) + cutForm; }
};

/// Rows of exactly 24 bytes, the title's too: the WP-520/560 on its serial port, the TP-7688 through the library.
class FixedRowWriter : public InvoiceWriter {
public:
    FixedRowWriter(InvoiceTitle title, bool throughLibrary) : InvoiceWriter(std::move(title)), library_(throughLibrary)
    {
    }

    void start(InvoiceJob& job) override
    {
        if (!library_)
            job.bytes += initialise;
    }
    void title(InvoiceJob& job, bool) override
    {
        const QStringList rows = title_.company ? companyRows(*title_.company) : QStringList(4, cashier::row({}));
        for (const QString& text : rows)
            row(job, text);
    }
    void row(InvoiceJob& job, const QString& text) override
    {
        if (library_)
            job.rows.push_back(big5::encode(text));
        else
            job.bytes += big5::encode(text);
    }
    void endForm(InvoiceJob& job, int) override
    {
        if (library_)
            job.rows.emplace_back();
        else
            job.bytes += QByteArray("\x1b\x0c", 2);
    }

private:
    bool library_;
};

class ParallelWriter : public InvoiceWriter {
public:
    using InvoiceWriter::InvoiceWriter;

    void start(InvoiceJob& job) override { job.bytes += QByteArray("\x1b\x70\x30\x32\xfa\x1b\x40\x1b\x7a\x01", 10); }
    void title(InvoiceJob& job, bool firstPage) override
    {
        if (!firstPage || !title_.company) {
            job.bytes += feedFourLines;
            return;
        }
        const auto& company = *title_.company;
        for (const QString& text :
             {company.name, company.taxNumber, company.address, company.telephone, title_.customerName})
            line(job, " " + text.trimmed());
    }
    void row(InvoiceJob& job, const QString& text) override { line(job, text); }
    void endForm(InvoiceJob& job, int rowNumber) override { job.bytes += feedAfter(rowNumber) + cutForm; }
    void finish(InvoiceJob& job) override { job.bytes += "\x0c"; }

private:
    static void line(InvoiceJob& job, const QString& text) { job.bytes += big5::encode(text) + "\r\n"; }
};

std::unique_ptr<InvoiceWriter> writerFor(const CounterDevices& devices, const InvoiceTitle& title)
{
    if (devices.invoiceOnParallelPort)
        return std::make_unique<ParallelWriter>(title);
    switch (devices.model) {
    case InvoicePrinterModel::Rpu420: return std::make_unique<Rpu420Writer>(title);
    case InvoicePrinterModel::Wp520: return std::make_unique<FixedRowWriter>(title, false);
    case InvoicePrinterModel::Tp7688: return std::make_unique<FixedRowWriter>(title, true);
    }
    return nullptr;
}

/// The job goes to a port in one write, which may reach every form that it holds bytes of; one that fails on the way
/// tells `gate` which of them it had begun.
template <class Connection>
void writeTo(Connection& connection, const InvoiceJob& job, WriteGate& gate, const std::stop_token& given)
{
    gate.pass(given, job.formsBegun(job.bytes.size()));
    try {
        connection.write(job.bytes);
    } catch (const WriteFailure& failure) {
        gate.cutOff(job.formsBegun(failure.sent()));
        throw;
    }
}

class SerialPrinter : public InvoicePrinter {
public:
    explicit SerialPrinter(int port) : connection_(serialPorts().open(port, Handshake::None)) {}

    void send(const InvoiceJob& job, WriteGate& gate, const std::stop_token& given) override
    {
        writeTo(*connection_, job, gate, given);
    }

private:
    std::unique_ptr<SerialConnection> connection_;
};

/// Its session holds the library from the first job to the close.
class LibraryPrinter : public InvoicePrinter {
public:
    LibraryPrinter(int port, const std::stop_token& given) : session_(port, libraryLineSettings, given) {}

    void send(const InvoiceJob& job, WriteGate& gate, const std::stop_token& given) override
    {
        for (qsizetype went = 0; went < qsizetype(job.rows.size()); ++went) {
            // The row in hand may begin a form.
            gate.pass(given, job.formsBegun(went + 1));
            const QByteArray& row = job.rows[went];
            try {
                if (row.isEmpty())
                    session_.endForm();
                else
                    session_.printRow(row);
            } catch (const Error&) {
                // Its answers tell nothing, so a form counts once a row of it went.
                gate.cutOff(job.formsBegun(went));
                throw;
            }
        }
    }

private:
    InvoicePrinterSession session_;
};

class ParallelPrinter : public InvoicePrinter {
public:
    explicit ParallelPrinter(QString port) : port_(std::move(port)) {}

    void send(const InvoiceJob& job, WriteGate& gate, const std::stop_token& given) override
    {
        const auto connection = rawPrinting().openParallelPort(port_);
        writeTo(*connection, job, gate, given);
    }

private:
    QString port_;
};

} // namespace

void WriteGate::pass(const std::stop_token& given, int formsReached)
{
    const std::scoped_lock passing(lock_);
    if (shut_ || given.stop_requested())
        throw GivenUp{};
    reached_ = formsReached;
}

void WriteGate::cutOff(int formsBegun)
{
    const std::scoped_lock cutting(lock_);
    reached_ = formsBegun;
}

int WriteGate::formsReached()
{
    const std::scoped_lock reading(lock_);
    return reached_;
}

bool WriteGate::ends(const std::stop_token& given)
{
    const std::scoped_lock ending(lock_);
    ended_ = true;
    closesThere_ = shut_ || given.stop_requested();
    return closesThere_;
}

WriteGate::Shut WriteGate::shut()
{
    const std::scoped_lock shutting(lock_);
    shut_ = true;
    return {.formsReached = reached_, .leftOpen = ended_ && !closesThere_};
}

int InvoiceJob::formsBegun(qsizetype sent) const
{
    return int(std::ranges::count_if(formsFrom, [sent](qsizetype from) { return from < sent; }));
}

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

InvoiceOutput invoiceOutput(const CounterDevices& devices, const InvoiceTitle& title,
                            const std::vector<InvoiceRow>& rows)
{
    InvoiceTitle printed = title;
    if (printed.company)
        printed.company = InvoiceTitle::Company{printable(title.company->name), printable(title.company->taxNumber),
                                                printable(title.company->address), printable(title.company->telephone)};
    printed.customerName = printable(title.customerName);
    InvoiceOutput output{.port = devices.invoicePort, .parallelPort = devices.parallelPort};
    if (devices.invoiceOnParallelPort)
        output.device = InvoiceOutput::Device::ParallelPort;
    else if (devices.model == InvoicePrinterModel::Tp7688)
        output.device = InvoiceOutput::Device::Library;
    const auto writer = writerFor(devices, printed);
    if (!writer)
        return output;

    const bool oneStream = output.device == InvoiceOutput::Device::ParallelPort;
    InvoiceJob job;
    const auto here = [&job, &output] {
        return output.device == InvoiceOutput::Device::Library ? qsizetype(job.rows.size()) : job.bytes.size();
    };
    writer->start(job);
    job.formsFrom.push_back(here());
    writer->title(job, true);
    for (int index = 0; index < int(rows.size()); ++index) {
        const InvoiceRow& each = rows[index];
        if (!each.isEmpty())
            writer->row(job, each.text);
        if (!each.endsForm())
            continue;
        writer->endForm(job, index + 1);
        ++job.invoices;
        const bool continues = each.kind == InvoiceRow::Continuation;
        if (continues) {
            job.formsFrom.push_back(here());
            writer->title(job, false);
        }
        if (!oneStream) {
            output.jobs.push_back(std::exchange(job, {}));
            if (continues)
                job.formsFrom.push_back(0);
        }
    }
    if (oneStream) {
        writer->finish(job);
        output.jobs.push_back(std::move(job));
    }
    return output;
}

std::unique_ptr<InvoicePrinter> openInvoicePrinter(const InvoiceOutput& output, const std::stop_token& given)
{
    switch (output.device) {
    case InvoiceOutput::Device::SerialPort: return std::make_unique<SerialPrinter>(output.port);
    case InvoiceOutput::Device::Library: return std::make_unique<LibraryPrinter>(output.port, given);
    case InvoiceOutput::Device::ParallelPort: return std::make_unique<ParallelPrinter>(output.parallelPort);
    }
    return nullptr;
}

namespace {

/// The printer of one sale's output, open from its first job to its close. Only the calls that the sender runs touch
/// it, and the call that holds it last closes it there.
struct PrinterLine {
    InvoiceOutput output;
    std::unique_ptr<InvoicePrinter> printer;
};

/// The caller's side of the printing: the run so far, and the numbers taken at its moments, as a job comes back,
/// fails or is given up. A form whose paper any byte or row of any job may have reached takes its number: a job ends
/// with the next form's title, so that form is begun before its own job is sent.
class InvoicePrinting : public std::enable_shared_from_this<InvoicePrinting> {
public:
    InvoicePrinting(const InvoiceOutput& output, Sender sender, std::function<std::optional<QString>()> takeNumber,
                    std::function<void(const InvoiceRun&)> done)
        : line_(std::make_shared<PrinterLine>(PrinterLine{output, nullptr})), sender_(std::move(sender)),
          takeNumber_(std::move(takeNumber)), done_(std::move(done))
    {
    }

    void sendNext()
    {
        if (next_ == line_->output.jobs.size())
            return closeBehind();
        const auto gate = std::make_shared<WriteGate>();
        sending_ = true;
        sender_(
            {.output = line_->output,
             .printed = run_.numbers,
             .givenUp = [self = shared_from_this(), gate] { self->givenUp(*gate); },
             .mayHavePrinted = [self = shared_from_this()] { return self->run_.mayHavePrinted; }},
            [line = line_, job = next_, gate](const std::stop_token& given) -> std::optional<QString> {
                // Given up, it closes the printer here however it ends, even once its write has gone through at last.
                const auto closes = qScopeGuard([&] {
                    if (gate->ends(given))
                        line->printer.reset();
                });
                try {
                    if (!line->printer)
                        line->printer = openInvoicePrinter(line->output, given);
                    line->printer->send(line->output.jobs[job], *gate, given);
                    return std::nullopt;
                } catch (const Error& error) {
                    line->printer.reset();
                    return error.message();
                }
            },
            [self = shared_from_this(), gate](const std::optional<QString>& failure) {
                if (failure)
                    self->failed(*failure, *gate);
                else
                    self->cameBack();
            },
            [self = shared_from_this(), gate] { self->stopped(*gate); });
    }

private:
    /// The job in hand went whole: its invoices take their numbers, and the next form, whose title it may end with,
    /// is begun.
    void cameBack()
    {
        sending_ = false;
        const InvoiceJob& job = line_->output.jobs[next_];
        reach(int(job.formsFrom.size()));
        // Only the device's failures are the run's; a failing take is its caller's, the printer closed all the same.
        try {
            if (!takeNumbers(run_.numbers, job.invoices))
                return close();
        } catch (...) {
            return close(std::current_exception());
        }
        firstForm_ += job.invoices;
        ++next_;
        sendNext();
    }

    /// The device failed in the job in hand, and has closed.
    void failed(const QString& failure, WriteGate& gate)
    {
        sending_ = false;
        run_.failure = failure;
        reach(gate.formsReached());
        takeBegun();
        finish();
    }

    /// The job in hand is given up, before the cashier is told; once only. A write that passed its gate may still be
    /// going: a port's reaches every form that the job holds bytes of, the library's the row in hand.
    void givenUp(WriteGate& gate)
    {
        if (finished_ || !sending_ || shut_)
            return;
        shut_ = gate.shut();
        reach(shut_->formsReached);
        takeBegun();
    }

    /// The first `forms` of the job in hand may be on paper.
    void reach(int forms) { begun_ = std::max(begun_, firstForm_ + forms); }

    /// Every form begun after those that came back takes its number, as one that may have printed.
    void takeBegun()
    {
        takeNumbers(run_.mayHavePrinted, begun_ - int(run_.numbers.size() + run_.mayHavePrinted.size()));
    }

    /// One for each of `invoices` forms after those numbered; false when none is left.
    bool takeNumbers(QStringList& numbers, int invoices)
    {
        for (int invoice = 0; invoice < invoices; ++invoice) {
            const std::optional<QString> number = takeNumber_();
            if (!number) {
                run_.ranOut = true;
                return false;
            }
            numbers << *number;
        }
        return true;
    }

    /// The sender has told why the job in hand or its result failed, or that it was given up.
    void stopped(WriteGate& gate)
    {
        if (finished_)
            return;
        if (sending_) {
            // Told without the run hearing of it, as a job whose work failed otherwise: heard and told here.
            if (!shut_) {
                guarded([&] {
                    givenUp(gate);
                    if (!run_.mayHavePrinted.isEmpty())
                        msgbox("S" + possiblyPrinted(run_.mayHavePrinted));
                });
            }
            sending_ = false;
            // Come back as it was given up, the printer is closed by a call of its own all the same, holding nothing
            // up.
            if (shut_ && shut_->leftOpen)
                sender_({.output = line_->output, .kind = InvoiceCall::Kind::CloseBehind}, closing(line_),
                        [](const std::optional<QString>&) {}, {});
        }
        run_.givenUp = true;
        finish();
    }

    static DeviceCall closing(const std::shared_ptr<PrinterLine>& line)
    {
        return [line](std::stop_token) -> std::optional<QString> {
            line->printer.reset();
            return std::nullopt;
        };
    }

    /// Every form has come back, and only the close is left: the run is over, whatever becomes of the close, which
    /// keeps nobody waiting.
    void closeBehind()
    {
        if (!line_->output.jobs.empty())
            sender_({.output = line_->output, .kind = InvoiceCall::Kind::CloseBehind}, closing(line_),
                    [](const std::optional<QString>&) {}, {});
        finish();
    }

    /// Before every form has come back: the run waits for the close.
    void close(std::exception_ptr failure = {})
    {
        if (!line_->printer && !failure)
            return finish();
        sender_(
            {.output = line_->output, .kind = InvoiceCall::Kind::Close, .printed = run_.numbers}, closing(line_),
            [self = shared_from_this(), failure](const std::optional<QString>&) {
                if (failure)
                    std::rethrow_exception(failure);
                self->finish();
            },
            [self = shared_from_this()] {
                if (self->finished_)
                    return;
                self->run_.givenUp = true;
                self->finish();
            });
    }

    void finish()
    {
        finished_ = true;
        done_(run_);
    }

    std::shared_ptr<PrinterLine> line_;
    Sender sender_;
    std::function<std::optional<QString>()> takeNumber_;
    std::function<void(const InvoiceRun&)> done_;
    InvoiceRun run_;
    size_t next_ = 0;
    /// The first form of the job in hand, counting from 0: the invoices of the jobs before it.
    int firstForm_ = 0;
    /// How many forms the run's writes may have begun.
    int begun_ = 0;
    /// While the job in hand has not come back.
    bool sending_ = false;
    /// Once the job in hand was given up.
    std::optional<WriteGate::Shut> shut_;
    bool finished_ = false;
};

} // namespace

void printInvoices(const InvoiceOutput& output, const Sender& sender,
                   std::function<std::optional<QString>()> takeNumber, std::function<void(const InvoiceRun&)> done)
{
    std::make_shared<InvoicePrinting>(output, sender, std::move(takeNumber), std::move(done))->sendNext();
}

QString printingStopped(const QString& words, const QStringList& numbers, const QStringList& mayHavePrinted)
{
    QString told = "發票列印中斷:" + words;
    if (!numbers.isEmpty())
        told += "。已印出的發票 " + numbers.join("、") + " 請作廢";
    if (!mayHavePrinted.isEmpty())
        told += "。" + possiblyPrinted(mayHavePrinted);
    return told;
}

QString possiblyPrinted(const QStringList& numbers)
{
    return "發票 " + numbers.join("、") + " 可能已印出,請檢查並作廢";
}

} // namespace zf::cashier
