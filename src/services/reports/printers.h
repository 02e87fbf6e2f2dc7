#pragma once

#include "data/record.h"
#include "platform/page_printers.h"
#include "report/engine/document.h"
#include "services/reports/page_range.h"
#include "services/work_beside.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QPrinter;

namespace zf {

/// Where reports go until the program ends; at first the system's default printer.
QPrinter& currentPrinter();

/// The print bar's set-up button.
void setUpPrinter();
/// `setprinter`: the page set-up dialog. What was chosen is only listed, as `csResult`; no printer takes it over.
std::optional<Records> askPageSetup();
/// Offers the system's printers, and makes the chosen one current.
void choosePrinter();

/// A printer's name that ends in ".pdf" stands for PDF files, as the firm stores a print to a file.
bool namesPrintFile(const QString& printerName);
/// The file of one print to such a name: beside it, with the next number after the name's stem, so that no print
/// overwrites another. It is made at once, so that no other print of this workstation or another takes it. Throws
/// Error.
QString ownPrintFile(const QString& printerName);
/// The print dialog, starting from a stored printer: a printer's name, or a file when the user prints to one. Nothing
/// when cancelled.
std::optional<QString> askPrinterOrFile(QWidget* parent, const QString& now);

/// A report's pages on their way to a printer, as values: the job that paints them may run beside the window.
struct PrintJob {
    report::Document document;
    PrinterChoice printer;

    /// For the spooler to look for the printer, and for painting each page on it.
    std::chrono::seconds deadline() const { return std::chrono::seconds(30 + document.pageCount()); }
    /// The printer's own words for a job that failed, or that it never had the pages of.
    QString failure() const { return "無法列印到 " + printer.shownName(); }
    /// For a job whose pages the printer had, and which did not end in time: they may still come out.
    QString silence() const { return "印表機 " + printer.shownName() + " 沒有回應"; }
    /// For a job that failed once the printer had the pages, as one that its spooler refused at the end, or a print
    /// into a file that could not be read back: they may still come out, or be in the file.
    QString failureAfterPages() const { return "印表機 " + printer.shownName() + " 回報列印錯誤,可能已印出,請檢查"; }
};

/// A print that failed: its words, and whether the printer had the pages by then, so that they may still come out.
struct PrintFailure {
    QString words;
    bool mayHavePrinted = false;
};

/// A print job sent beside a window, which may give it up. Its pages go to the printer only while the job has not
/// been given up. Once the printer has them, a give-up is told as a printer that did not answer and a failure as one
/// that reported an error, whatever it said, since they may still come out; before, a give-up is told as a printer
/// that could not print, as it never will, and a failure in the printer's own words. Copies share what became of the
/// job.
class PrintBeside {
public:
    explicit PrintBeside(PrintJob job);

    const PrintJob& job() const { return shared_->job; }
    /// The job's one deadline, and its words for a failure and for its give-up.
    Beside how() const;
    /// The work: paints the pages on the printer, unless the job has been given up by then. Throws Error.
    void print() const;
    /// The same for a caller that takes a failure as a value: nothing once printed.
    std::optional<PrintFailure> printOrFail() const;
    /// Once the give-up has been told, or the work has ended: whether the printer had the pages.
    bool mayHavePrinted() const { return shared_->reach == Reach::Printer; }

private:
    enum class Reach { Underway, Printer, GivenUpBefore };
    struct Shared {
        const PrintJob job;
        std::atomic<Reach> reach = Reach::Underway;
    };

    std::shared_ptr<Shared> shared_;
};

/// The pages to print, on the named printer, else on that of the layout, else on the current one; nothing when there
/// are none. On the window's thread. Throws Error.
std::optional<PrintJob> printJob(const report::Document& document, PageRange pages = {},
                                 const QString& printerName = {});

/// Without a dialog: on the named printer, else on that of the layout, else on the current one. Throws Error.
/// The pages are painted by a job beside the window whose step prints, when the framework sends them so: a failure is
/// then told as that window's next step.
void printDocument(const report::Document& document, PageRange pages = {}, const QString& printerName = {});
/// Paints the job's pages on its printer, on any thread. Throws Error, in the job's words for a failure after the
/// printer had the pages.
void print(const PrintJob& job);
/// How `printDocument` hands its jobs over; at first, and with an empty function, it prints them at once.
void sendPrintJobsBy(std::function<void(PrintJob job)> send);

} // namespace zf
