#pragma once

#include "platform/serial_ports.h"
#include "touch/parameter_source.h"
#include "touch/second_screen.h"
#include "touch/slip.h"

#include <QDateTime>

#include <memory>

namespace zf {
class Window;
}

namespace zf::touch {

/// What a window that places touch controls gives them all alike: its settings and clock, the slip it holds, and the
/// customer displays and the scale at its counter.
class TouchHost {
public:
    virtual ~TouchHost() = default;

    virtual const ParameterSource& parameters() const = 0;
    virtual QDateTime now() const = 0;
    /// The open slip, which a touch changes and the host alone saves or abandons.
    virtual Slip& slip() = 0;

    /// The host itself, beside which the displays are written.
    virtual Window& window() = 0;
    /// The pole display's port, which is opened for each showing and closed again.
    virtual int poleDisplayPort() const = 0;
    /// The eight-digit display, which the host keeps open; a job that writes it shares it.
    virtual std::shared_ptr<SerialConnection> digitDisplay() = 0;
    virtual const SecondScreen& secondScreen() const = 0;
    /// One reading of the scale on the given port (see `weighing.h` for the reply).
    virtual QString readWeight(int port) = 0;
};

} // namespace zf::touch
