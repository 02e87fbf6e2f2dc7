#pragma once

#include "cashier/devices.h"
#include "core/decimal.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace zf {
class Settings;
}

namespace zf::cashier {

inline constexpr int invoiceWidth = 24;
inline constexpr int linesPerInvoice = 7;

struct InvoiceLine {
    int lineNo = 0;
    QString goodsName;
    /// Its first two bytes stand before the name.
    QString kindMark;
    Decimal salePrice;
    Decimal levy;
    Decimal quantity;
};

struct InvoiceSale {
    QDate date;
    QString time;
    QString machine;
    /// The buyer's.
    QString taxNumber;
    QString staff;
    QString slipNumber;
    std::vector<InvoiceLine> lines;
    Decimal levy;
    /// Every tender but cash and the charged amount together.
    Decimal otherPayments;
    Decimal charged;
    Decimal cash;
    Decimal change;
};

struct InvoiceFormat {
    int priceDecimals = 0;
    int quantityDecimals = 0;
    QString endCode = "T";

    static InvoiceFormat of(const Settings& settings);
};

struct InvoiceRow {
    enum Kind { Plain, Continuation, Change };
    QString text;
    Kind kind = Plain;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
    bool endsForm() const { return kind != Plain; }
};

/// The invoices of a sale, seven lines to each, as rows of exactly 24 Big5 bytes.
std::vector<InvoiceRow> invoiceRows(const InvoiceSale& sale, const InvoiceFormat& format);

/// What heads each invoice, when the firm prints its own details on it.
struct InvoiceTitle {
    struct Company {
        QString name;
        QString taxNumber;
        QString address;
        QString telephone;
    };
    std::optional<Company> company;
    /// The parallel printer prints the customer's name below the company.
    QString customerName;
};

/// One call's worth of an invoice printer's output, worked out before anything is sent: the invoices that it
/// completes, each ended and, after a continuation, followed by the next one's title.
struct InvoiceJob {
    /// For a printer on a serial or parallel port.
    QByteArray bytes;
    /// For the maker's library: its rows in order, an empty one where a form ends.
    std::vector<QByteArray> rows;
    /// Those that it ends: each takes its number once the job has gone.
    int invoices = 0;
    /// Where each form that its bytes or rows reach begins, as a place in `bytes` or in `rows`: at its title, which
    /// may end the job, or at the job's start for a form whose title ended the job before. Each form begun on paper
    /// takes a number.
    std::vector<qsizetype> formsFrom;

    /// Those that the first `sent` bytes or rows have begun.
    int formsBegun(qsizetype sent) const;
};

/// The invoices of a sale as their printer takes them.
struct InvoiceOutput {
    enum class Device { SerialPort, Library, ParallelPort };
    Device device = Device::SerialPort;
    int port = 1;
    QString parallelPort;
    /// One for each invoice; one for all of them on the parallel port, which prints a stream as one job.
    std::vector<InvoiceJob> jobs;
};

/// Nothing to send for a model that prints nothing on its serial port.
InvoiceOutput invoiceOutput(const CounterDevices& devices, const InvoiceTitle& title,
                            const std::vector<InvoiceRow>& rows);

/// Between a job that writes to a device and the window that may give it up: the job passes it before each write, and
/// once the window has shut it nothing more passes. So the window knows which of the job's forms may have reached the
/// device, and whether the job, given up, closes the device itself.
class WriteGate {
public:
    /// On the job's thread, before each write: throws GivenUp once the job is given up; else the write may reach the
    /// first `formsReached` of the job's forms.
    void pass(const std::stop_token& given, int formsReached);
    /// On the job's thread, as a write fails: it had begun only the first `formsBegun`.
    void cutOff(int formsBegun);
    /// On the job's thread, as its call ends: whether it was given up, and is to close the device there.
    bool ends(const std::stop_token& given);
    /// On the window's side, once the job's failure has come back: how many of its forms may be on paper.
    int formsReached();

    struct Shut {
        /// How many of the job's forms may be on paper: none while no write has passed.
        int formsReached = 0;
        /// The call came back just as it was given up, and left the device open.
        bool leftOpen = false;
    };
    /// On the window's side, once the job is given up.
    Shut shut();

private:
    std::mutex lock_;
    int reached_ = 0;
    bool ended_ = false;
    bool closesThere_ = false;
    bool shut_ = false;
};

/// An invoice printer opened for one sale's output; it closes when destroyed, after a failure too.
class InvoicePrinter {
public:
    virtual ~InvoicePrinter() = default;
    /// Throws Error when the device fails; passes `gate` before each write.
    virtual void send(const InvoiceJob& job, WriteGate& gate, const std::stop_token& given) = 0;
};

/// Throws Error when the device cannot be opened; a device that serves one caller at a time is waited for until
/// `given` is requested.
std::unique_ptr<InvoicePrinter> openInvoicePrinter(const InvoiceOutput& output, const std::stop_token& given = {});

struct InvoiceRun {
    /// In page order: those of the invoices that went.
    QStringList numbers;
    /// Those of the forms after them that a write of the run may have begun, once a job failed or was given up: a
    /// form counts once any byte or row of any job may have reached its paper, its title in the job before included.
    /// For the cashier to check and void.
    QStringList mayHavePrinted;
    bool ranOut = false;
    /// What the device said when it failed.
    std::optional<QString> failure;
    /// A job was given up, or its result failed; the window has told why.
    bool givenUp = false;
};

/// One call of a device: what it said when it failed.
using DeviceCall = std::function<std::optional<QString>(std::stop_token given)>;

/// What a call of the printing is for, by which its sender chooses how long it may take and what is told when it does
/// not answer.
struct InvoiceCall {
    enum class Kind {
        /// One of the output's jobs.
        Job,
        /// The printer's close when the run stops before every form has come back.
        Close,
        /// The close once every form has come back, or of a printer that a job given up left open: it keeps nobody
        /// waiting, and what becomes of it stops nothing.
        CloseBehind,
    };
    const InvoiceOutput& output;
    Kind kind = Kind::Job;
    /// Before a job or a close that the run waits for: the invoices that went already, named to the cashier when it is
    /// given up, to be voided.
    QStringList printed;
    /// For a job: tells the run that it is given up, before the cashier is told, so that the forms that may be on
    /// paper take their numbers.
    std::function<void()> givenUp;
    /// For a job given up, once the run has heard it: those numbers, to be named apart.
    std::function<QStringList()> mayHavePrinted;
};

/// Runs `call` where the cashier need not wait for it, and gives its result to `then`. A call given up, or whose
/// `then` fails, is told to the cashier, and then `failed` runs.
using Sender =
    std::function<void(const InvoiceCall& what, DeviceCall call,
                       std::function<void(const std::optional<QString>&)> then, std::function<void()> failed)>;

/// Sends the jobs through `sender`, one at a time, and after each takes the numbers of its invoices; stops when
/// `takeNumber` has none left, the device fails or a call is given up, closes the device in every case, and gives the
/// run to `done`. Once every form has come back the run is given as the close is sent, which then holds nothing up.
/// What `takeNumber` throws goes on to the caller once the device is closed. A call given up closes the device once it
/// is over. When a job fails or is given up, every form that a write of the run may have begun takes its number.
void printInvoices(const InvoiceOutput& output, const Sender& sender,
                   std::function<std::optional<QString>()> takeNumber, std::function<void(const InvoiceRun&)> done);

/// What the cashier is told when the printer stops: its words, the invoices that went already, to be voided, and
/// apart those of a job given up that may have reached the printer, to be checked and voided.
QString printingStopped(const QString& words, const QStringList& numbers, const QStringList& mayHavePrinted = {});
/// What the cashier is told of the invoices of a job given up that may have reached the printer.
QString possiblyPrinted(const QStringList& numbers);

/// A data text as a printer may get it: control bytes would be taken as commands, so each becomes a blank.
QString printable(QString text);

} // namespace zf::cashier
