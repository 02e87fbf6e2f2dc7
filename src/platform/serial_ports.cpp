#include "platform/serial_ports.h"

#include "core/error.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <exception>
#include <functional>

namespace zf {
namespace {

constexpr int writeTimeout = 3000;

/// The port lives on a thread of its own, since a connection that a window keeps open is written by jobs beside
/// it, each on some thread of the pool, and a port answers only the thread that made it.
class SystemSerialConnection : public SerialConnection {
public:
    SystemSerialConnection(int number, Handshake handshake) : number_(number)
    {
        thread_.setObjectName("COM" + QString::number(number));
        thread_.start();
        port_.moveToThread(&thread_);
        const auto opening = [&] {
            port_.setPortName(serialPortName(number));
            port_.setBaudRate(QSerialPort::Baud9600);
            port_.setDataBits(QSerialPort::Data8);
            port_.setParity(QSerialPort::NoParity);
            port_.setStopBits(QSerialPort::OneStop);
            port_.setFlowControl(handshake == Handshake::RequestToSend ? QSerialPort::HardwareControl
                                                                       : QSerialPort::NoFlowControl);
            if (!port_.open(QIODevice::ReadWrite))
                fail("無法開啟");
        };
        try {
            onPortsThread(opening);
        } catch (...) {
            stop();
            throw;
        }
    }

    ~SystemSerialConnection() override
    {
        onPortsThread([&] { port_.close(); });
        stop();
    }

    void write(const QByteArray& bytes) override
    {
        onPortsThread([&] {
            const qint64 taken = port_.write(bytes);
            // What the port still holds has not left it; bytes of an earlier write leave first.
            const auto sent = [&] { return std::max<qint64>(0, taken - port_.bytesToWrite()); };
            if (taken != bytes.size())
                failWriting("無法寫入", taken < 0 ? 0 : sent());
            while (port_.bytesToWrite() > 0)
                if (!port_.waitForBytesWritten(writeTimeout))
                    failWriting("寫入逾時,", sent());
        });
    }

    QByteArray readWaiting(std::chrono::milliseconds wait) override
    {
        QByteArray read;
        onPortsThread([&] {
            QElapsedTimer timer;
            timer.start();
            for (qint64 left = wait.count(); left > 0; left = wait.count() - timer.elapsed())
                port_.waitForReadyRead(int(left));
            read = port_.readAll();
        });
        return read;
    }

private:
    QString failure(const QString& what) const
    {
        return what + "序列埠 COM" + QString::number(number_) + ":" + port_.errorString();
    }
    [[noreturn]] void fail(const QString& what) const { throw Error(failure(what)); }
    [[noreturn]] void failWriting(const QString& what, qint64 sent) const { throw WriteFailure(failure(what), sent); }

    void stop()
    {
        thread_.quit();
        thread_.wait();
    }

    /// Runs `call` there and waits for it, taking back what it throws.
    void onPortsThread(const std::function<void()>& call)
    {
        std::exception_ptr failure;
        const auto guarded = [&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        };
        if (QThread::currentThread() == &thread_)
            guarded();
        else
            QMetaObject::invokeMethod(&port_, guarded, Qt::BlockingQueuedConnection);
        if (failure)
            std::rethrow_exception(failure);
    }

    int number_;
    QThread thread_;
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
