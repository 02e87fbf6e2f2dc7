#include "services/reports/printers.h"

#include "report/engine/painting.h"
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

/// A job has a printer object of its own, so that one layout's paper and copies don't stick to the next.
void takeOver(const QPrinter& current, QPrinter& job)
{
    if (!current.outputFileName().isEmpty())
        job.setOutputFileName(current.outputFileName());
    else if (current.printerName().isEmpty())
        throw Error(noPrinter);
    else
        job.setPrinterName(current.printerName());
    job.setCopyCount(current.copyCount());
    job.setCollateCopies(current.collateCopies());
    job.setColorMode(current.colorMode());
    job.setDuplex(current.duplex());
    job.setPaperSource(current.paperSource());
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

void printDocument(const report::Document& whole, PageRange pages, const QString& printerName)
{
    const report::Document document =
        pages.first > 0 && pages.last > 0 ? whole.excerpt(pages.first, pages.last) : whole;
    if (document.pages.empty())
        return;

    const report::PrinterSettings& stored = document.printer;
    const QString name = (printerName.isEmpty() ? stored.name : printerName).trimmed();
    QPrinter job(QPrinter::HighResolution);
    if (name.isEmpty())
        takeOver(currentPrinter(), job);
    else if (QPrinterInfo::printerInfo(name).isNull())
        throw Error("找不到印表機 " + name);
    else
        job.setPrinterName(name);
    if (stored.copies > 0)
        job.setCopyCount(stored.copies);
    if (stored.source)
        job.setPaperSource(static_cast<QPrinter::PaperSource>(*stored.source));
    job.setDocName(document.title);
    job.setFullPage(true);

    Progress progress(bilingual("列印中", "Printing"), document.pageCount());
    if (!report::paintPages(job, document, [&] { progress.advance(); }))
        throw Error("無法列印到 " + (job.outputFileName().isEmpty() ? job.printerName() : job.outputFileName()));
}

} // namespace zf
