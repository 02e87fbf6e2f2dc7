/*
 * Chooses how the cash drawer is opened, and opens it. The choosing functions turn the device
 * settings into a DrawerKick without touching a device, and send carries that kick out; a kick
 * with Device::None means that nothing goes. Bytes go raw to a serial port or a receipt printer,
 * while the library is given only a port and asked to open the drawer. Choosing and sending log
 * nothing, so whoever opens the drawer by a control must call logOpening as well.
 */
#include "cashier/drawer.h"

#include "core/big5.h"
#include "core/clock.h"
#include "core/error.h"
#include "platform/invoice_printer_library.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"
#include "services/operation_log.h"
#include "services/work_beside.h"

namespace zf::cashier {
namespace {

DrawerKick serial(int port, const QByteArray& bytes)
{
    return {.device = DrawerKick::Device::SerialPort, .port = port, .bytes = bytes};
}

DrawerKick throughLibrary(int port)
{
    return {.device = DrawerKick::Device::Library, .port = port};
}

/// B or C, by what checkout prints, and D behind it.
QByteArray pulseAfterInvoiceMode(const CounterDevices& devices)
{
    return (devices.checkoutOutput == '2' ? drawer::sequenceB : drawer::sequenceC) + drawer::sequenceD;
}

DrawerKick serialWay(const CounterDevices& devices, DrawerControl control)
{
    const bool library = devices.model == InvoicePrinterModel::Tp7688;
    switch (control) {
    case DrawerControl::Button:
        return library ? throughLibrary(devices.drawerPort) : serial(devices.drawerPort, drawer::sequenceA);
    // The shape sends bytes to the serial port for every model, where the two buttons go through
    // the library for the Tp7688.
    case DrawerControl::Shape: return serial(devices.drawerPort, pulseAfterInvoiceMode(devices));
    case DrawerControl::PaymentButton:
        return library ? throughLibrary(devices.drawerPort)
                       : serial(devices.drawerPort, pulseAfterInvoiceMode(devices));
    }
    return {};
}

LogEntry logEntry(const DrawerOpening& opening)
{
    static const QString drawerMark = "錢櫃";
    switch (opening.control) {
    case DrawerControl::Button:
    case DrawerControl::Shape:
        return {.window = "前台收銀管理系統",
                .number = opening.saleNumber,
                .command = opening.control == DrawerControl::Button ? "execbtn" : "Shape46",
                .mark = drawerMark,
                .note = "收銀人員:" + big5::padRight(opening.staff, 10) + clock::now().toString("HH:mm:ss")};
    case DrawerControl::PaymentButton: return {.command = "Scmdbtn12", .mark = drawerMark};
    }
    return {};
}

} // namespace

DrawerKick drawerKick(const CounterDevices& devices, DrawerControl control)
{
    // The receipt printer setting is looked at before the model. When it is on and the number
    // names no printer, the kick is empty and does not fall back to the serial port: number 0
    // gives a blank name, so nothing goes.
    if (!devices.drawerOnReceiptPrinter)
        return serialWay(devices, control);
    const QString printer = devices.receiptPrinter(devices.drawerReceiptPrinter);
    if (printer.isEmpty())
        return {};
    return {.device = DrawerKick::Device::Printer, .printer = printer, .bytes = drawer::sequenceA};
}

DrawerKick kickBeforeInvoice(const CounterDevices& devices)
{
    if (devices.model == InvoicePrinterModel::Tp7688)
        return throughLibrary(devices.drawerPort);
    return serial(devices.drawerPort, drawer::sequenceA);
}

DrawerKick kickWithoutInvoice(const CounterDevices& devices)
{
    // With the invoice printer on the parallel port no pulse goes at all. Otherwise the bytes go
    // to the invoice printer's own port, not the drawer's; only the library uses drawerPort here.
    if (devices.invoiceOnParallelPort)
        return {};
    switch (devices.model) {
    case InvoicePrinterModel::Rpu420: return serial(devices.invoicePort, drawer::sequenceB);
    case InvoicePrinterModel::Wp520: return serial(devices.invoicePort, drawer::sequenceE);
    case InvoicePrinterModel::Tp7688: return throughLibrary(devices.drawerPort);
    }
    return {};
}

void send(const DrawerKick& kick, const std::stop_token& given)
{
    switch (kick.device) {
    case DrawerKick::Device::None: return;
    case DrawerKick::Device::SerialPort: {
        const auto connection = serialPorts().open(kick.port, Handshake::None);
        // Opening the port can outlast the deadline, so the give-up is checked again just before
        // the bytes go; otherwise the drawer could open after the job was told as stopped.
        throwIfGivenUp(given);
        connection->write(kick.bytes);
        return;
    }
    case DrawerKick::Device::Library: {
        InvoicePrinterSession library(kick.port, libraryLineSettings, given);
        // The session takes the token too. A give-up here skips the opening and returns quietly,
        // where the other two devices throw.
        if (!given.stop_requested())
            library.openDrawer();
        return;
    }
    case DrawerKick::Device::Printer:
        // Checked before the hand-over, because toPrinter is not given the token and cannot be
        // stopped by it.
        throwIfGivenUp(given);
        rawPrinting().toPrinter(kick.printer, kick.bytes);
        return;
    }
}

void logOpening(const DrawerOpening& opening)
{
    logOperation(logEntry(opening));
}

} // namespace zf::cashier
