#include "platform/serial_ports.h"

#include "core/error.h"

#include <QElapsedTimer>
#include <QSerialPort>

namespace zf {
namespace {

constexpr int writeTimeout = 3000;

class SystemSerialConnection : public SerialConnection {
public:
    SystemSerialConnection(int number, Handshake handshake) : number_(number)
    {
        port_.setPortName(serialPortName(number));
        port_.setBaudRate(QSerialPort::Baud9600);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(handshake == Handshake::RequestToSend ? QSerialPort::HardwareControl
                                                                   : QSerialPort::NoFlowControl);
        if (!port_.open(QIODevice::ReadWrite))
            fail("無法開啟");
    }

    void write(const QByteArray& bytes) override
    {
        if (port_.write(bytes) != bytes.size())
            fail("無法寫入");
        while (port_.bytesToWrite() > 0)
            if (!port_.waitForBytesWritten(writeTimeout))
                fail("寫入逾時,");
    }

    QByteArray readWaiting(std::chrono::milliseconds wait) override
    {
        QElapsedTimer timer;
        timer.start();
        for (qint64 left = wait.count(); left > 0; left = wait.count() - timer.elapsed())
            port_.waitForReadyRead(int(left));
        return port_.readAll();
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        throw Error(what + "序列埠 COM" + QString::number(number_) + ":" + port_.errorString());
    }

    int number_;
    QSerialPort port_;
};

class SystemSerialPorts : public SerialPorts {
public:
    std::unique_ptr<SerialConnection> open(int port, Handshake handshake) override
    {
        return std::make_unique<SystemSerialConnection>(port, handshake);
    }
};

} // namespace

QString serialPortName(int number)
{
#ifdef Q_OS_WIN
    return "COM" + QString::number(number);
#else
    return "ttyS" + QString::number(number - 1);
#endif
}

SerialPorts& serialPorts()
{
    return facility<SerialPorts, SystemSerialPorts>();
}

} // namespace zf
