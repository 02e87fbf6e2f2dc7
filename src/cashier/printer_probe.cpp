#include "cashier/printer_probe.h"

#include "core/error.h"
#include "platform/serial_ports.h"
#include "services/settings/settings.h"

namespace zf::cashier {
namespace {

/// Long enough for a printer to answer its status request.
constexpr std::chrono::milliseconds answerWait{200};
constexpr int readyCode = 22;

} // namespace

bool invoicePrinterIsReady(const Settings& settings, int port)
{
    if (!settings.on(param::probeInvoicePrinter))
        return true;
    const int configured = settings.text(param::invoicePrinterStatus).trimmed().toInt();
    const int expected = configured != 0 ? configured : readyCode;
    try {
        const auto connection = serialPorts().open(port, Handshake::RequestToSend);
        connection->write(QByteArray("\x1b\x40", 2));
        connection->write(QByteArray("\x10\x04\x01", 3));
        const QByteArray answer = connection->readWaiting(answerWait);
        return !answer.isEmpty() && static_cast<unsigned char>(answer[0]) == expected;
    } catch (const Error&) {
        return false;
    }
}

} // namespace zf::cashier
