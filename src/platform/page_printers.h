#pragma once

#include "platform/facility.h"

#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace zf {

/// A printer and how a job uses it, as values: a job beside a window takes these, never a printer object of the
/// window's thread.
struct PrinterChoice {
    /// The system's name of the printer.
    QString name;
    /// Takes the pages in place of the printer, where set.
    QString file;
    /// A name that a layout or a window gave, which may be no printer of this computer.
    bool mayBeMissing = false;
    /// Those of the printer's own settings where unset; the others are QPrinter's numbers.
    std::optional<int> copies;
    std::optional<bool> collate;
    std::optional<int> colorMode;
    std::optional<int> duplex;
    std::optional<int> paperSource;
    /// How the spooler lists the job.
    QString title;

    /// The file, or else the printer.
    QString shownName() const { return file.isEmpty() ? name : file; }
};

/// The printers that reports are painted on.
class PagePrinters : public Facility {
public:
    /// One job: `paint` draws the pages on the printer and says whether it took them. Throws Error, in the words the
    /// user is told, when the printer is not there or refuses the job. May be called beside a window.
    virtual void print(const PrinterChoice& printer, const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

PagePrinters& pagePrinters();

} // namespace zf
