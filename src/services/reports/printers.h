#pragma once

#include "data/record.h"
#include "report/engine/document.h"
#include "services/reports/page_range.h"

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

/// Without a dialog: on the named printer, else on that of the layout, else on the current one. Throws Error.
void printDocument(const report::Document& document, PageRange pages = {}, const QString& printerName = {});

} // namespace zf
