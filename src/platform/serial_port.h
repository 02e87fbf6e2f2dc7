#pragma once

#include <QByteArray>

#include <memory>

namespace zf {

/// A serial port that a window keeps and lends to what writes to a device on it: a pole display, a scale.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    /// COM1 is 1.
    virtual void setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;
    /// 0 none, 1 XON/XOFF, 2 RTS/CTS.
    virtual int handshaking() const = 0;
    virtual void setHandshaking(int handshaking) = 0;
    /// Throws Error for the user when the port cannot be opened.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// Throws Error for the user when the port is closed or the bytes do not go out.
    virtual void write(const QByteArray& bytes) = 0;
};

/// The computer's own port, 9600 baud, 8 bits, no parity, one stop bit.
std::unique_ptr<SerialPort> systemSerialPort();

} // namespace zf
