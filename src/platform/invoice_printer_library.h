#pragma once

#include "platform/facility.h"

#include <QByteArray>
#include <QString>

namespace zf {

/// The maker's library of the TP-7688 invoice printer. Its wire format is closed, so the system drives the printer
/// only through this library, installed with the printer. Every call takes the serial port number first. The order:
/// openPort, then rows and form ends or one drawer opening, closePort last. Throws Error when the library is missing;
/// what its functions answer tells nothing, and is not given.
class InvoicePrinterLibrary : public Facility {
public:
    /// `WPOpenPort`; `lineSettings` as "9600,N,8,1".
    virtual void openPort(int port, const QString& lineSettings) = 0;
    /// `P20Prn` with 0 and 1: one row of Big5 bytes.
    virtual void printRow(int port, const QByteArray& row) = 0;
    /// `P20CutFom` with 0: the next row begins a new invoice.
    virtual void endForm(int port) = 0;
    /// `P20Open`: kicks the drawer hanging on the printer.
    virtual void openDrawer(int port) = 0;
    /// `WPClosePort`.
    virtual void closePort(int port) = 0;
};

InvoicePrinterLibrary& invoicePrinterLibrary();

} // namespace zf
