#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace zf {
class Settings;
}

namespace zf::cashier {

enum class InvoicePrinterModel { Rpu420, Wp520, Tp7688 };

/// What the front-desk settings say about the counter's devices, read once when the till starts.
struct CounterDevices {
    InvoicePrinterModel model = InvoicePrinterModel::Rpu420;
    /// The invoice printer's serial port.
    int invoicePort = 1;
    bool invoiceOnParallelPort = false;
    QString parallelPort = "lpt1";
    /// The drawer's own serial port, also the one the TP-7688 library kicks it on.
    int drawerPort = 1;
    bool drawerOnReceiptPrinter = false;
    /// 1 to 4; any other number names none.
    int drawerReceiptPrinter = 0;
    std::array<QString, 4> receiptPrinters;
    /// What checkout prints: '2' the invoice printer.
    char checkoutOutput = '0';

    static CounterDevices of(const Settings& settings);

    /// Blank when `number` names no receipt printer.
    QString receiptPrinter(int number) const;
};

/// The TP-7688 library's line settings, the only ones the system gives.
inline constexpr auto libraryLineSettings = "9600,N,8,1";

} // namespace zf::cashier
