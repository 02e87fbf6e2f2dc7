#pragma once

#include "framework/window.h"
#include "platform/serial_ports.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

namespace zf::touch {

// A customer display is written beside the host window: the touch has finished by the time the bytes go, so a
// display that does not answer leaves the tiles free, and the deadline ends its job with the display's own words.

/// How a failing display is told: the tiles with a notice, the ordering buttons not at all, since a display that
/// cannot be reached must not hold up the order. Either way one that does not answer is ended by the deadline.
enum class DisplayFailure { Told, Unsaid };

/// A port that is tried before the bytes go: a display that is not there ends the showing without a word.
using TriedFirst = std::optional<int>;

/// To the display on `port`, opened for these bytes alone without handshaking; without bytes it is only tried.
void sendToPort(Window& window, int port, QByteArray bytes, DisplayFailure failure, TriedFirst tried = {});
/// To the eight-digit display that the host keeps open, as `display` gives it; the job shares it, so that it outlives
/// a host that closes meanwhile.
void sendToDigits(Window& window, const std::function<std::shared_ptr<SerialConnection>()>& display, QByteArray bytes,
                  DisplayFailure failure, TriedFirst tried = {});

/// To the host's pole display (`TileHost`, `OrderHost`).
template <class Host>
void sendToPole(Host& host, QByteArray bytes, DisplayFailure failure = DisplayFailure::Told, TriedFirst tried = {})
{
    sendToPort(host.window(), host.poleDisplayPort(), std::move(bytes), failure, tried);
}

/// To the host's eight-digit display.
template <class Host>
void sendToDigits(Host& host, QByteArray bytes, DisplayFailure failure = DisplayFailure::Told, TriedFirst tried = {})
{
    sendToDigits(
        host.window(), [&host] { return host.digitDisplay(); }, std::move(bytes), failure, tried);
}

} // namespace zf::touch
