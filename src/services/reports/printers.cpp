/*
 * Decides where a report is printed and carries the printing out. printJob joins the wanted pages
 * with a printer's settings into a job that needs nothing else. printDocument hands this to the
 * function set by sendPrintJobsBy, or else prints it on the spot. Both print and PrintBeside go
 * through printReaching, which notes when the printer gets the pages, as a failure is told
 * differently from then on. The other functions let the user set up or choose a printer, or find a
 * free name for a print into a file.
 */
#include "services/reports/printers.h"

#include "core/files.h"
#include "platform/paths.h"
#include "report/engine/painting.h"
#include "report/engine/typeface.h"
#include "report/export/exports.h"
#include "services/messages.h"
#include "services/settings/settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace zf {
namespace {

constexpr auto noPrinter = "這部電腦沒有安裝印表機";

// Empty until sendPrintJobsBy sets it, and while it is empty printDocument prints by itself.
std::function<void(PrintJob)> sendJob;

/// A job has settings of its own, so that one layout's paper and copies don't stick to the next.
PrinterChoice takenOver(const QPrinter& current)
{
    // An output file comes before a printer's name. With neither, there is nowhere to print to,
    // and the job fails before it is made.
    PrinterChoice choice;
    if (!current.outputFileName().isEmpty())
        choice.file = current.outputFileName();
    else if (current.printerName().isEmpty())
        throw Error(noPrinter);
    else
        choice.name = current.printerName();
    choice.copies = current.copyCount();
    choice.collate = current.collateCopies();
    choice.colorMode = current.colorMode();
    choice.duplex = current.duplex();
    choice.paperSource = current.paperSource();
    return choice;
}

} // namespace

std::optional<PrintJob> printJob(const report::Document& whole, PageRange pages, const QString& printerName)
{
    report::Document document = pages.first > 0 && pages.last > 0 ? whole.excerpt(pages.first, pages.last) : whole;
    // Has to come before the printer is settled, since ownPrintFile creates a file and would leave
    // it empty for a report without pages.
    if (document.pages.empty())
        return std::nullopt;

    const report::PrinterSettings& stored = document.printer;
    // The caller's name comes first, then the one stored with the report; if what is left is
    // blank, the current printer is taken over.
    const QString name = (printerName.isEmpty() ? stored.name : printerName).trimmed();
    PrinterChoice printer = name.isEmpty()         ? takenOver(currentPrinter())
                            : namesPrintFile(name) ? PrinterChoice{.file = ownPrintFile(name)}
                                                   : PrinterChoice{.name = name, .mayBeMissing = true};
    // The report's own copies and source replace what was chosen above, but only where it has
    // them: 0 copies or no source leaves the printer's.
    if (stored.copies > 0)
        printer.copies = stored.copies;
    if (stored.source)
        printer.paperSource = *stored.source;
    // Read before the next line moves the document away.
    printer.title = document.title;
    return PrintJob{std::move(document), std::move(printer)};
}

QPrinter& currentPrinter()
{
    // Never destroyed: it must not outlive the application object.
    static QPrinter& printer = *new QPrinter(QPrinter::HighResolution);
    return printer;
}

void setUpPrinter()
{
    if (settings().on(param::ownPrinterSetup)) {
        askPageSetup();
        return;
    }
    // The dialog changes the shared printer itself, which is how its settings reach later jobs
    // that name no printer.
    QPrintDialog dialog(&currentPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(bilingual("印表機設定", "Print Set"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.exec();
}

void choosePrinter()
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        msgbox(QString("W") + noPrinter);
        return;
    }
    bool chosen = false;
    // The current printer may not be in the list; the search then gives -1, and the first one is
    // preselected.
    const int current = std::max(static_cast<int>(names.indexOf(currentPrinter().printerName())), 0);
    const QString name =
        QInputDialog::getItem(QApplication::activeWindow(), bilingual("選擇印表機", "Choose a printer"),
                              bilingual("印表機", "Printer"), names, current, false, &chosen);
    if (chosen) {
        // As long as a file is set, takenOver prefers it to the name, and the printer chosen here
        // would get no jobs.
        currentPrinter().setOutputFileName({});
        currentPrinter().setPrinterName(name);
    }
}

bool namesPrintFile(const QString& printerName)
{
    return printerName.trimmed().endsWith(".pdf", Qt::CaseInsensitive);
}

// Finds the next free numbered name and creates that file, so calling it twice gives two files.
// For "list.pdf" in a folder with list-0001.pdf and list-0007.pdf it gives list-0008.pdf; the gap
// isn't filled.
QString ownPrintFile(const QString& printerName)
{
    const QFileInfo named(resolvePath(printerName.trimmed()));
    const QDir folder = named.absoluteDir();
    if (!folder.mkpath("."))
        throw Error("無法建立資料夾 " + QDir::toNativeSeparators(folder.path()));
    const QString stem = named.completeBaseName();
    // The listing below also brings names such as "list-old.pdf"; this lets through those with
    // digits alone. The stem is escaped, so that a dot or a plus in it stands for itself.
    const QRegularExpression numbered('^' + QRegularExpression::escape(stem) + "-(\\d+)\\.pdf$",
                                      QRegularExpression::CaseInsensitiveOption);
    int last = 0;
    for (const QString& file : folder.entryList({stem + "-*.pdf"}, QDir::Files))
        if (const QRegularExpressionMatch number = numbered.match(file); number.hasMatch())
            last = std::max(last, number.captured(1).toInt());
    for (int number = last + 1;; ++number) {
        // Padded to four digits, while 10000 and up are written in full.
        QFile file(folder.filePath(QString("%1-%2.pdf").arg(stem).arg(number, 4, 10, QChar(u'0'))));
        // NewOnly fails on an existing file, so looking and taking are one step, and two prints
        // can't get the same name. The file stays behind, closed and empty, to be printed into.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // Taken meanwhile by another print: the next one.
        if (!file.exists())
            throw Error("無法寫入 " + QDir::toNativeSeparators(file.fileName()));
    }
}

std::optional<QString> askPrinterOrFile(QWidget* parent, const QString& now)
{
    // A printer for this question alone: the answer is returned and the current printer stays as
    // it was.
    QPrinter printer;
    if (namesPrintFile(now))
        printer.setOutputFileName(resolvePath(now.trimmed()));
    else if (!now.trimmed().isEmpty())
        printer.setPrinterName(now.trimmed());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(bilingual("選擇印表機", "Choose a printer"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (printer.outputFileName().isEmpty())
        return printer.printerName();
    QString file = storablePath(printer.outputFileName());
    // The ending is what marks a name as a file later on, so "out.prn" is returned as
    // "out.prn.pdf".
    return namesPrintFile(file) ? file : file + ".pdf";
}

namespace {

/// `reaching` runs as the printer is about to have the pages. A failure from then on says that they may be out,
/// whatever the printer said, since it says "could not print" of a job that its spooler may still print.
void printReaching(const PrintJob& job, const std::function<void()>& reaching)
{
    const report::Typeface::OfThisThread fonts;
    bool reached = false;
    try {
        pagePrinters().print(job.printer, [&](QPagedPaintDevice& device) {
            if (reaching)
                reaching();
            // Set after reaching has returned: if that throws an Error, no page has gone out and
            // the error is passed on unchanged.
            reached = true;
            return report::paintPages(device, job.document);
        });
        // A print into a file is a PDF, which a firm searches as it searches an exported one.
        if (const QString& file = job.printer.file; !file.isEmpty() && QFileInfo(file).isFile()) {
            // Still inside the try, so a failure to read or rewrite the finished file is also told
            // as one after the pages.
            QByteArray pdf = readFile(file);
            report::givePrintedTextBack(pdf, job.document);
            writeFile(file, pdf);
        }
    } catch (const Error&) {
        if (!reached)
            throw;
        throw Error(job.failureAfterPages());
    }
}

} // namespace

void print(const PrintJob& job)
{
    printReaching(job, {});
}

// The state is shared with the function that how() hands out, which may be called after this
// object is gone.
PrintBeside::PrintBeside(PrintJob job) : shared_(std::make_shared<Shared>(std::move(job))) {}

Beside PrintBeside::how() const
{
    // Settled as the give-up is told: the printer has the pages by then, or never gets them.
    return {.deadline = job().deadline(), .late = job().failure(), .givenUp = [shared = shared_] {
                // Giving up and reaching the printer both try to replace Underway, and just one of
                // them can. If this exchange fails, reach receives the value found there: Printer
                // means that the pages are with the printer, and the job's silence is told instead
                // of its failure.
                Reach reach = Reach::Underway;
                shared->reach.compare_exchange_strong(reach, Reach::GivenUpBefore);
                return reach == Reach::Printer ? shared->job.silence() : shared->job.failure();
            }};
}

void PrintBeside::print() const
{
    printReaching(job(), [&shared = *shared_] {
        throwIfGivenUp(stopOfJobHere());
        // The other side of that exchange. If the job was given up first, throwing here stops it
        // before a page is painted, so what the user was told stays true.
        if (Reach reach = Reach::Underway; !shared.reach.compare_exchange_strong(reach, Reach::Printer))
            throw GivenUp{};
    });
}

// Turns an Error into a value that also tells whether pages may be out; anything else that is
// thrown passes through.
std::optional<PrintFailure> PrintBeside::printOrFail() const
{
    try {
        print();
        return std::nullopt;
    } catch (const Error& error) {
        return PrintFailure{error.message(), mayHavePrinted()};
    }
}

void printDocument(const report::Document& document, PageRange pages, const QString& printerName)
{
    // Made here even when the job is sent elsewhere, so a missing printer or an unwritable folder
    // is reported to the caller.
    std::optional<PrintJob> job = printJob(document, pages, printerName);
    if (job && sendJob)
        sendJob(std::move(*job));
    else if (job)
        print(*job);
}

// Replaces the former function; an empty one makes printDocument print by itself again.
void sendPrintJobsBy(std::function<void(PrintJob job)> send)
{
    sendJob = std::move(send);
}

} // namespace zf
