/*
 * Sends work to the counter's devices as jobs run by window.aside. Each sending function settles
 * what goes out, takes the Beside that fits the device, and hands over the job with the two
 * callbacks. Whatever a job needs is captured by value, because the sending function has returned
 * before the result comes back. Where the result type can hold a failure, an Error is turned into
 * text inside the job and reaches `then` as a value.
 */
#include "cashier/device_jobs.h"

#include "core/error.h"
#include "services/messages.h"

namespace zf::cashier {
namespace {

using namespace std::chrono_literals;

/// An invoice leaves a port at 9600 baud in about a second; a device that takes this long has stopped.
constexpr auto portDeadline = 5s;
/// The spooler takes a job once it has looked for the printer.
constexpr auto spoolerDeadline = 30s;

// Turns a thrown Error into its message, so that a job can return the failure as its result. No
// value means that the call finished; an exception of another type passes through.
std::optional<QString> failureOf(const std::function<void()>& call)
{
    try {
        call();
        return std::nullopt;
    } catch (const Error& error) {
        return error.message();
    }
}

} // namespace

Beside onSerialPort(int port)
{
    return {.deadline = portDeadline, .late = "序列埠 COM" + QString::number(port) + " 沒有回應"};
}

Beside throughLibrary(int port)
{
    return {.deadline = portDeadline, .late = "發票機程式庫 Wp.Dll 在 COM" + QString::number(port) + " 沒有回應"};
}

Beside onPrinter(const QString& printer)
{
    return {.deadline = spoolerDeadline, .late = "印表機 " + printer + " 沒有回應"};
}

Beside onParallelPort(const QString& port)
{
    return {.deadline = portDeadline, .late = "平行埠 " + port.toUpper() + " 沒有回應"};
}

Beside onInvoicePrinter(const InvoiceOutput& output)
{
    switch (output.device) {
    case InvoiceOutput::Device::SerialPort: return onSerialPort(output.port);
    case InvoiceOutput::Device::Library: return throughLibrary(output.port);
    case InvoiceOutput::Device::ParallelPort: return onParallelPort(output.parallelPort);
    }
    return {};
}

Sender besideWindow(Window& window)
{
    // The window is held by reference, so it must outlive the returned Sender.
    return [&window](const InvoiceCall& what, DeviceCall call, std::function<void(const std::optional<QString>&)> then,
                     Action failed) {
        Beside how = onInvoicePrinter(what.output);
        switch (what.kind) {
        case InvoiceCall::Kind::Job:
            // The run takes the numbers of what may be on paper as it hears of the give-up, and the words name them.
            how.whenGivenUp = what.givenUp;
            // The closure copies how.late before the statement after it rewrites that text, so
            // printingStopped is applied once to the device's own words in either message. named()
            // is called only when the give-up is told, when the numbers are known.
            if (what.mayHavePrinted)
                how.givenUp = [late = how.late, printed = what.printed, named = what.mayHavePrinted] {
                    return printingStopped(late, printed, named());
                };
            how.late = printingStopped(how.late, what.printed);
            break;
        case InvoiceCall::Kind::Close: how.late = printingStopped(how.late, what.printed); break;
        // The device's words stay as they are here, without the count of printed invoices, and the
        // window's input is not held for the result.
        case InvoiceCall::Kind::CloseBehind:
            how.holdsInput = false;
            how.notice = true;
            break;
        }
        window.aside(how, std::move(call), std::move(then), std::move(failed));
    };
}

void sendAside(Window& window, const DrawerKick& kick, std::function<void(const std::optional<QString>& failure)> then,
               Action failed)
{
    Beside how{};
    switch (kick.device) {
    case DrawerKick::Device::None: return then(std::nullopt);
    case DrawerKick::Device::SerialPort: how = onSerialPort(kick.port); break;
    case DrawerKick::Device::Library: how = throughLibrary(kick.port); break;
    case DrawerKick::Device::Printer: how = onPrinter(kick.printer); break;
    }
    // The job returns failureOf's text, so a device's Error arrives in `then`; `failed` is left
    // for a job that ends without a result.
    window.aside(
        how, [kick](const std::stop_token& given) { return failureOf([&] { send(kick, given); }); }, std::move(then),
        std::move(failed));
}

void openDrawer(Window& window, const CounterDevices& devices, const DrawerOpening& opening)
{
    logOpening(opening);
    sendAside(window, drawerKick(devices, opening.control), [](const std::optional<QString>& failure) {
        if (failure)
            msgbox("S" + *failure);
    });
}

void printAside(Window& window, const Report& report,
                std::function<void(const std::optional<PrintFailure>& failure)> then,
                std::function<void(bool mayHavePrinted)> failed)
{
    std::optional<PrintJob> job;
    // An Error in the layout leaves `job` empty too, so the failure must be tested first;
    // otherwise it would pass for a report with no pages.
    if (const std::optional<QString> failure = failureOf([&] { job = printJobOf(report); }); failure)
        return then(PrintFailure{*failure});
    if (!job)
        return then(std::nullopt);
    const PrintBeside sent(std::move(*job));
    // mayHavePrinted is asked when the give-up callback runs, not when the job is handed over,
    // since the answer depends on how far the job came.
    window.aside(
        sent.how(), [sent] { return sent.printOrFail(); }, std::move(then),
        [sent, failed = std::move(failed)] {
            // `failed` is empty by default, and calling an empty std::function throws.
            if (failed)
                failed(sent.mayHavePrinted());
        });
}

void probeAside(Window& window, const InvoicePrinterProbe& probe, int port, std::function<void(bool ready)> then,
                Action failed)
{
    if (!probe.on)
        return then(true);
    // There is no failureOf here: a bool cannot carry the device's words, so an Error leaves the
    // job and takes the window's way to `failed`.
    window.aside(
        onSerialPort(port),
        [probe, port](const std::stop_token& given) { return invoicePrinterIsReady(probe, port, given); },
        std::move(then), std::move(failed));
}

} // namespace zf::cashier
