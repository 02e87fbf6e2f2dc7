#pragma once

#include "platform/facility.h"
#include "platform/write_failure.h"

#include <QByteArray>

#include <chrono>
#include <memory>

namespace zf {

enum class Handshake { None, RequestToSend };

/// An open serial port; it closes when destroyed. Throws Error when the port fails.
class SerialConnection {
public:
    virtual ~SerialConnection() = default;
    /// The bytes as they are, without line ends of their own; returns once they have left. Throws WriteFailure, with
    /// those that had left, when the port fails on the way.
    virtual void write(const QByteArray& bytes) = 0;
    /// What has arrived once `wait` has passed, every byte of it.
    virtual QByteArray readWaiting(std::chrono::milliseconds wait) = 0;
};

/// The serial ports by the numbers that the settings give them: port 1 is the first, COM1.
class SerialPorts : public Facility {
public:
    /// With the port's own line settings. Throws Error, naming the port, when it cannot be opened.
    virtual std::unique_ptr<SerialConnection> open(int port, Handshake handshake) = 0;
};

SerialPorts& serialPorts();

/// The system's name of port `number`: "COM3" on Windows, "ttyS2" elsewhere.
QString serialPortName(int number);

} // namespace zf
