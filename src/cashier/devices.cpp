/*
 * Reads the device settings into a plain CounterDevices value and finds a receipt printer's name
 * by its number. Unusable settings fall back instead of failing: an unknown model becomes Rpu420.
 * Printer names are kept as read and trimmed when they are asked for.
 */
#include "cashier/devices.h"

#include "services/settings/settings.h"

namespace zf::cashier {
namespace {

/// A port setting of 0 means the first port.
int portNumber(const Settings& settings, const Parameter& parameter)
{
    // toInt gives 0 for text that is not a number, so a blank, "x" and "-2" all end as port 1,
    // while " 3 " gives 3.
    const int number = settings.text(parameter).trimmed().toInt();
    return number > 0 ? number : 1;
}

} // namespace

CounterDevices CounterDevices::of(const Settings& settings)
{
    CounterDevices devices;
    switch (settings.flag(param::invoicePrinterModel)) {
    case '1': devices.model = InvoicePrinterModel::Wp520; break;
    case '2': devices.model = InvoicePrinterModel::Tp7688; break;
    default: devices.model = InvoicePrinterModel::Rpu420;
    }
    devices.invoicePort = portNumber(settings, param::invoicePrinterPort);
    devices.invoiceOnParallelPort = settings.on(param::invoicePrinterOnParallelPort);
    devices.drawerPort = portNumber(settings, param::drawerPort);
    devices.drawerOnReceiptPrinter = settings.on(param::drawerBehindReceiptPrinter);
    devices.drawerReceiptPrinter = settings.digit(param::drawerReceiptPrinter);
    devices.receiptPrinters = {settings.text(param::receiptPrinterName1), settings.text(param::receiptPrinterName2),
                               settings.text(param::receiptPrinterName3), settings.text(param::receiptPrinterName4)};
    devices.checkoutOutput = settings.flag(param::checkoutOutput);
    return devices;
}

QString CounterDevices::receiptPrinter(int number) const
{
    // Numbers count from 1 and the array from 0: 4 reads element 3, while 0 or 5 would fall
    // outside it.
    if (number < 1 || number > int(receiptPrinters.size()))
        return {};
    return receiptPrinters[number - 1].trimmed();
}

} // namespace zf::cashier
