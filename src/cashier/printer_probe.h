#pragma once

namespace zf {
class Settings;
}

namespace zf::cashier {

/// Whether the invoice printer on serial port `port` answers a status request with the code of a ready printer.
/// True at once while the settings leave the probe off; false on any failure of the port.
bool invoicePrinterIsReady(const Settings& settings, int port);

} // namespace zf::cashier
