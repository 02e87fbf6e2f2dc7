#pragma once

#include "cashier/drawer.h"
#include "cashier/invoice_printing.h"
#include "cashier/printer_probe.h"
#include "framework/window.h"
#include "services/reports/printers.h"
#include "services/reports/report_runner.h"

namespace zf::cashier {

// The counter's devices are never waited for on a window's thread. What goes to one is worked out first, as a value;
// a job beside the window sends it, with one deadline for the whole job, while the window paints, ticks and hears Esc,
// and its keys and buttons wait for the result, which comes back as the window's next step. A job that is given up,
// or fails where its result cannot say so, is told by the window, and then the caller's `failed` runs.

/// The deadline and the device's own words for a job on each of the counter's devices.
Beside onSerialPort(int port);
Beside throughLibrary(int port);
Beside onPrinter(const QString& printer);
Beside onParallelPort(const QString& port);
Beside onInvoicePrinter(const InvoiceOutput& output);

/// Each call of an invoice printing beside `window`, with its device's deadline; a job or close given up names the
/// invoices that went before it. A close behind the window tells the device's words as a notice.
Sender besideWindow(Window& window);

/// `then` gets what the device said when it failed; with nothing to send there is no job, and `then` runs at once.
void sendAside(Window& window, const DrawerKick& kick, std::function<void(const std::optional<QString>& failure)> then,
               Action failed = {});

/// The opening by a control: logged at once, whether or not anything goes; a failing device is told to the cashier.
void openDrawer(Window& window, const CounterDevices& devices, const DrawerOpening& opening);

/// The report's pages, laid out here, are painted on its printer beside the window; `then` gets the printer's failure,
/// worded as `PrintBeside` words it, or one in laying them out, before the printer had them. With no pages to paint,
/// or a test that takes them, there is no job, and `then` runs at once. Given up, the job is told as `PrintBeside`
/// words it, and `failed` then learns whether the printer had the pages.
void printAside(Window& window, const Report& report,
                std::function<void(const std::optional<PrintFailure>& failure)> then,
                std::function<void(bool mayHavePrinted)> failed = {});

/// A probe that is off answers ready at once, without a job.
void probeAside(Window& window, const InvoicePrinterProbe& probe, int port, std::function<void(bool ready)> then,
                Action failed = {});

} // namespace zf::cashier
