#pragma once

#include "platform/facility.h"

#include <QByteArray>
#include <QString>

#include <stop_token>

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

/// The library is made for one caller at a time, and a port opened there is its opener's until closed: a call of
/// another caller in between would run into its rows, or close its port. So every caller goes through a session, which
/// holds the library from the opening of its port to the closing, even while a call given up still hangs inside it.
class InvoicePrinterSession {
public:
    /// Waits for the session before it, until `given` is requested or, where nothing can give it up, for a while; then
    /// throws Error naming the library and the port. Throws Error as the library does.
    InvoicePrinterSession(int port, const QString& lineSettings, const std::stop_token& given = {});
    /// Closes the port, after a failure too; what the close says adds nothing to it.
    ~InvoicePrinterSession();
    InvoicePrinterSession(const InvoicePrinterSession&) = delete;
    InvoicePrinterSession& operator=(const InvoicePrinterSession&) = delete;

    void printRow(const QByteArray& row) { invoicePrinterLibrary().printRow(port_, row); }
    void endForm() { invoicePrinterLibrary().endForm(port_); }
    void openDrawer() { invoicePrinterLibrary().openDrawer(port_); }

private:
    /// Held from before the opening, so that an opening that fails gives it back.
    class Turn {
    public:
        Turn(int port, const std::stop_token& given);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
    };

    Turn turn_;
    int port_;
};

} // namespace zf
