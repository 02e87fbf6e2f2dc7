#include "platform/serial_port.h"

#include "core/error.h"

#include <QSerialPort>

namespace zf {
namespace {

QString deviceName(int number)
{
#ifdef Q_OS_WIN
    return QString("COM%1").arg(number);
#else
    return QString("/dev/ttyS%1").arg(number - 1);
#endif
}

class SystemSerialPort : public SerialPort {
public:
    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    int handshaking() const override { return handshaking_; }
    void setHandshaking(int handshaking) override
    {
        handshaking_ = handshaking;
        port_.setFlowControl(handshaking == 1   ? QSerialPort::SoftwareControl
                             : handshaking == 2 ? QSerialPort::HardwareControl
                                                : QSerialPort::NoFlowControl);
    }

    void open() override
    {
        port_.close();
        port_.setPortName(deviceName(number_));
        port_.setBaudRate(QSerialPort::Baud9600);
        if (!port_.open(QIODevice::WriteOnly))
            throw Error(QString("連接埠 COM%1 無法開啟").arg(number_));
    }

    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }

    void write(const QByteArray& bytes) override
    {
        if (!port_.isOpen() || port_.write(bytes) != bytes.size() || !port_.waitForBytesWritten(1000))
            throw Error(QString("連接埠 COM%1 無法送出資料").arg(number_));
    }

private:
    QSerialPort port_;
    int number_ = 1;
    int handshaking_ = 0;
};

} // namespace

std::unique_ptr<SerialPort> systemSerialPort()
{
    return std::make_unique<SystemSerialPort>();
}

} // namespace zf
