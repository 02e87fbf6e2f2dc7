#include "cashier/drawer.h"

#include "core/big5.h"
#include "core/clock.h"
#include "core/error.h"
#include "platform/invoice_printer_library.h"
#include "platform/raw_printing.h"
#include "platform/serial_ports.h"
#include "services/operation_log.h"

namespace zf::cashier {
namespace {

void sendSerial(int port, const QByteArray& bytes)
{
    serialPorts().open(port, Handshake::None)->write(bytes);
}

void kickThroughLibrary(int port)
{
    InvoicePrinterLibrary& library = invoicePrinterLibrary();
    library.openPort(port, libraryLineSettings);
    library.openDrawer(port);
    library.closePort(port);
}

/// B or C, by what checkout prints, and D behind it.
QByteArray pulseAfterInvoiceMode(const CounterDevices& devices)
{
    return (devices.checkoutOutput == '2' ? drawer::sequenceB : drawer::sequenceC) + drawer::sequenceD;
}

void sendSerialWay(const CounterDevices& devices, DrawerControl control)
{
    const bool library = devices.model == InvoicePrinterModel::Tp7688;
    switch (control) {
    case DrawerControl::Button:
        if (library)
            kickThroughLibrary(devices.drawerPort);
        else
            sendSerial(devices.drawerPort, drawer::sequenceA);
        return;
    case DrawerControl::Shape: sendSerial(devices.drawerPort, pulseAfterInvoiceMode(devices)); return;
    case DrawerControl::PaymentButton:
        if (library)
            kickThroughLibrary(devices.drawerPort);
        else
            sendSerial(devices.drawerPort, pulseAfterInvoiceMode(devices));
        return;
    }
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

std::optional<QString> openDrawer(const CounterDevices& devices, const DrawerOpening& opening)
{
    std::optional<QString> failure;
    try {
        if (!devices.drawerOnReceiptPrinter)
            sendSerialWay(devices, opening.control);
        else if (const QString printer = devices.receiptPrinter(devices.drawerReceiptPrinter); !printer.isEmpty())
            rawPrinting().toPrinter(printer, drawer::sequenceA);
    } catch (const Error& error) {
        failure = error.message();
    }
    logOperation(logEntry(opening));
    return failure;
}

void openDrawerBeforeInvoice(const CounterDevices& devices)
{
    if (devices.model == InvoicePrinterModel::Tp7688)
        kickThroughLibrary(devices.drawerPort);
    else
        sendSerial(devices.drawerPort, drawer::sequenceA);
}

void openDrawerWithoutInvoice(const CounterDevices& devices)
{
    if (devices.invoiceOnParallelPort)
        return;
    switch (devices.model) {
    case InvoicePrinterModel::Rpu420: sendSerial(devices.invoicePort, drawer::sequenceB); return;
    case InvoicePrinterModel::Wp520: sendSerial(devices.invoicePort, drawer::sequenceE); return;
    case InvoicePrinterModel::Tp7688: kickThroughLibrary(devices.drawerPort); return;
    }
}

} // namespace zf::cashier
