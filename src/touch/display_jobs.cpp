#include "touch/display_jobs.h"

#include "core/error.h"
#include "framework/device_run.h"
#include "services/messages.h"
#include "touch/customer_display.h"

#include <optional>

namespace zf::touch {
namespace {

using namespace std::chrono_literals;

/// A showing leaves at 9600 baud in a tenth of a second; a display that takes this long has stopped.
const Beside onDisplay{.deadline = 5s, .late = "客戶顯示器沒有回應", .holdsInput = false};

void tell(const QString& failed, DisplayFailure failure)
{
    // The slip is already right; only the customer misses the figures.
    if (failure == DisplayFailure::Told)
        msgbox("S 客戶顯示器無法顯示:" + failed);
}

/// Whether the display on the port is there: it can be opened.
bool isThere(int port)
{
    try {
        serialPorts().open(port, Handshake::None);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void send(Window& window, const QString& device, std::function<void()> call, DisplayFailure failure, TriedFirst tried)
{
    window.aside(
        onDisplay,
        [call = std::move(call), tried, run = DeviceRun::joinedBy(window, device)]() -> std::optional<QString> {
            if (!run->mayCall())
                return std::nullopt;
            try {
                if (!tried || isThere(*tried))
                    call();
            } catch (const Error& error) {
                return error.message();
            }
            run->answered();
            return std::nullopt;
        },
        [failure](const std::optional<QString>& failed) {
            if (failed)
                tell(*failed, failure);
        });
}

} // namespace

void sendToPort(Window& window, int port, QByteArray bytes, DisplayFailure failure, TriedFirst tried)
{
    if (bytes.isEmpty() && !tried)
        return;
    send(
        window, "COM" + QString::number(port),
        [port, bytes = std::move(bytes)] {
            if (!bytes.isEmpty())
                sendOpening(port, bytes);
        },
        failure, tried);
}

void sendToDigits(Window& window, const std::function<std::shared_ptr<SerialConnection>()>& display, QByteArray bytes,
                  DisplayFailure failure, TriedFirst tried)
{
    std::shared_ptr<SerialConnection> open;
    try {
        open = display();
    } catch (const Error& error) {
        return tell(error.message(), failure);
    }
    send(
        window, "digits", [open = std::move(open), bytes = std::move(bytes)] { open->write(bytes); }, failure, tried);
}

} // namespace zf::touch
