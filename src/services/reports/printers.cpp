#include "services/reports/printers.h"

#include "report/engine/painting.h"
#include "report/engine/typeface.h"
#include "services/messages.h"
#include "services/settings/settings.h"

#include <QApplication>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zf {
namespace {

constexpr auto noPrinter = "這部電腦沒有安裝印表機";

std::function<void(PrintJob)> sendJob;

/// A job has settings of its own, so that one layout's paper and copies don't stick to the next.
PrinterChoice takenOver(const QPrinter& current)
{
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

/// Chosen on the window's thread; nothing when there are no pages.
std::optional<PrintJob> printJob(const report::Document& whole, PageRange pages, const QString& printerName)
{
    report::Document document = pages.first > 0 && pages.last > 0 ? whole.excerpt(pages.first, pages.last) : whole;
    if (document.pages.empty())
        return std::nullopt;

    const report::PrinterSettings& stored = document.printer;
    const QString name = (printerName.isEmpty() ? stored.name : printerName).trimmed();
    PrinterChoice printer =
        name.isEmpty() ? takenOver(currentPrinter()) : PrinterChoice{.name = name, .mayBeMissing = true};
    if (stored.copies > 0)
        printer.copies = stored.copies;
    if (stored.source)
        printer.paperSource = *stored.source;
    printer.title = document.title;
    return PrintJob{std::move(document), std::move(printer)};
}

} // namespace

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
    const int current = std::max(static_cast<int>(names.indexOf(currentPrinter().printerName())), 0);
    const QString name =
        QInputDialog::getItem(QApplication::activeWindow(), bilingual("選擇印表機", "Choose a printer"),
                              bilingual("印表機", "Printer"), names, current, false, &chosen);
    if (chosen) {
        currentPrinter().setOutputFileName({});
        currentPrinter().setPrinterName(name);
    }
}

void print(const PrintJob& job)
{
    const report::Typeface::OfThisThread fonts;
    pagePrinters().print(job.printer,
                         [&](QPagedPaintDevice& device) { return report::paintPages(device, job.document); });
}

void printDocument(const report::Document& document, PageRange pages, const QString& printerName)
{
    std::optional<PrintJob> job = printJob(document, pages, printerName);
    if (job && sendJob)
        sendJob(std::move(*job));
    else if (job)
        print(*job);
}

void sendPrintJobsBy(std::function<void(PrintJob job)> send)
{
    sendJob = std::move(send);
}

} // namespace zf
