/*
 * Carries out one print job: sets up a QPrinter from the plain values of a PrinterChoice, then has
 * the caller's function paint on it. A refusal by that function becomes an Error naming the file
 * or printer.
 */
#include "platform/page_printers.h"

#include "core/error.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zf {
namespace {

class SystemPagePrinters : public PagePrinters {
public:
    void print(const PrinterChoice& printer, const std::function<bool(QPagedPaintDevice&)>& paint) override
    {
        // Made here, on the job's thread: Qt paints on a printer in any one thread.
        QPrinter job(QPrinter::HighResolution);
        // A file wins over the printer. The name is looked up only where it may be missing; any
        // other is taken as given.
        if (!printer.file.isEmpty())
            job.setOutputFileName(printer.file);
        else if (printer.mayBeMissing && QPrinterInfo::printerInfo(printer.name).isNull())
            throw Error("找不到印表機 " + printer.name);
        else
            job.setPrinterName(printer.name);
        if (printer.copies)
            job.setCopyCount(*printer.copies);
        // Tests whether a choice was made, not its value: a stored false still turns collating
        // off.
        if (printer.collate)
            job.setCollateCopies(*printer.collate);
        if (printer.colorMode)
            job.setColorMode(static_cast<QPrinter::ColorMode>(*printer.colorMode));
        if (printer.duplex)
            job.setDuplex(static_cast<QPrinter::DuplexMode>(*printer.duplex));
        if (printer.paperSource)
            job.setPaperSource(static_cast<QPrinter::PaperSource>(*printer.paperSource));
        job.setDocName(printer.title);
        // Puts the origin at the corner of the paper instead of the printable area, so paint must
        // allow for the margins itself.
        job.setFullPage(true);
        if (!paint(job))
            throw Error("無法列印到 " + printer.shownName());
    }
};

} // namespace

PagePrinters& pagePrinters()
{
    return facility<PagePrinters, SystemPagePrinters>();
}

} // namespace zf
