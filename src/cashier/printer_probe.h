#pragma once

#include <stop_token>

namespace zf {
class Settings;
}

namespace zf::cashier {

/// How the invoice printer's status is asked for, as the settings say.
struct InvoicePrinterProbe {
    bool on = false;
    /// The first byte of a ready printer's answer.
    int readyCode = 22;

    static InvoicePrinterProbe of(const Settings& settings);
};

/// Whether the invoice printer on serial port `port` answers a status request with the code of a ready printer.
/// True at once while the probe is off; false on any failure of the port. Asks nothing once `given` is requested.
bool invoicePrinterIsReady(const InvoicePrinterProbe& probe, int port, const std::stop_token& given = {});

} // namespace zf::cashier
