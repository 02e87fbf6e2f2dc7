#pragma once

#include "cashier/devices.h"

#include <stop_token>

namespace zf::cashier {

namespace drawer {
inline const QByteArray sequenceA("\x1b\x70\x30\x20\x32\xfa", 6);
inline const QByteArray sequenceB("\x1b\x70\x30\x32\xfa", 5);
inline const QByteArray sequenceC("\x1b\x70\x00\x19\xfa", 5);
/// Follows B or C.
inline const QByteArray sequenceD("\x0a\x05\x01", 3);
inline const QByteArray sequenceE("\x1b\x70\x30\x20\x0a", 5);
} // namespace drawer

/// The controls that open the drawer, each its own way and with its own log line.
enum class DrawerControl {
    /// The till's 錢櫃 button, and the entry box's F4.
    Button,
    /// The till's drawer shape, which checkout and the receipt also work.
    Shape,
    /// The payment dialog's 錢櫃 button.
    PaymentButton,
};

struct DrawerOpening {
    DrawerControl control = DrawerControl::Button;
    /// The till's 交易單號 and 收銀人員; the payment dialog logs neither.
    QString saleNumber;
    QString staff;
};

/// A pulse for the drawer, worked out before anything is sent.
struct DrawerKick {
    enum class Device { None, SerialPort, Library, Printer };
    Device device = Device::None;
    /// The serial port, or the one the library opens.
    int port = 0;
    QString printer;
    QByteArray bytes;
};

/// What `control` sends, as the settings choose.
DrawerKick drawerKick(const CounterDevices& devices, DrawerControl control);
/// Checkout in invoice mode 2 opens the drawer with the invoice, whatever the drawer settings say, and logs nothing:
/// before the invoices, when they are printed.
DrawerKick kickBeforeInvoice(const CounterDevices& devices);
/// When no invoice is printed.
DrawerKick kickWithoutInvoice(const CounterDevices& devices);

/// Throws Error when the device fails.
void send(const DrawerKick& kick, const std::stop_token& given = {});

/// Every opening by a control is logged, whether or not anything goes; the drawer answers nothing.
void logOpening(const DrawerOpening& opening);

} // namespace zf::cashier
