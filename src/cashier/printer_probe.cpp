/*
 * Asks the invoice printer over its serial port whether it is ready, by comparing the first byte
 * of its answer with the code taken from the settings. No answer within the wait counts as not
 * ready.
 */
#include "cashier/printer_probe.h"

#include "core/error.h"
#include "platform/serial_ports.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

namespace zf::cashier {
namespace {

/// Long enough for a printer to answer its status request.
constexpr std::chrono::milliseconds answerWait{200};

} // namespace

InvoicePrinterProbe InvoicePrinterProbe::of(const Settings& settings)
{
    InvoicePrinterProbe probe{.on = settings.on(param::probeInvoicePrinter)};
    // Blank or non-numeric text reads as 0, which leaves the default code in place.
    if (const int configured = settings.text(param::invoicePrinterStatus).trimmed().toInt(); configured != 0)
        probe.readyCode = configured;
    return probe;
}

bool invoicePrinterIsReady(const InvoicePrinterProbe& probe, int port, const std::stop_token& given)
{
    if (!probe.on)
        return true;
    try {
        const auto connection = serialPorts().open(port, Handshake::RequestToSend);
        throwIfGivenUp(given);
        connection->write(QByteArray("\x1b\x40", 2));
        connection->write(QByteArray("\x10\x04\x01", 3));
        const QByteArray answer = connection->readWaiting(answerWait);
        // Without the cast, a byte above 127 could turn negative where char is signed and never
        // match: 0x96 must compare as 150.
        return !answer.isEmpty() && static_cast<unsigned char>(answer[0]) == probe.readyCode;
    } catch (const Error&) {
        return false;
    }
}

} // namespace zf::cashier
