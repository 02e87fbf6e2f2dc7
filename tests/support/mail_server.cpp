#include "support/mail_server.h"

#include "support/files.h"
#include "support/stand_ins.h"

#include "core/files.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace zf::test {

MailServer::MailServer(const QString& certificate) : certificate_(certificate)
{
    // A certificate kept with the tests rather than made by a program: a process started beside the threads of jobs
    // blinds the thread sanitizer for the rest of the run.
    writeFile(certificate, readFile(fixturePath("support/files/mail_server.pem")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(certificate)));
    tls.setPrivateKey(QSslKey(readFile(fixturePath("support/files/mail_server.key")), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    auto* server = new QSslServer;
    server->setSslConfiguration(tls);
    server->listen(QHostAddress::LocalHost);
    port = server->serverPort();
    QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server,
                     [this, server] { serve(*server->nextPendingConnection()); });
    // Made before the thread starts, so that the test's thread hands the server's nothing of its own on the way.
    releasing_ = new QTimer(server);
    releasing_->setSingleShot(true);
    QObject::connect(releasing_, &QTimer::timeout, releasing_, [this] {
        holding_ = 0;
        for (const QPointer<QTcpSocket>& client : std::exchange(held_, {})) {
            if (client)
                greet(*client);
        }
    });
    // The server's last word on its own thread, which the destructor hears once the thread has ended.
    QObject::connect(&thread_, &QThread::finished, [this, server] {
        delete server;
        const std::scoped_lock lock(mutex_);
    });
    server->moveToThread(&thread_);
    thread_.start();
}

MailServer::~MailServer()
{
    // A client that waits for it, given up or not, ends its conversation first.
    release();
    waitForWorkBeside();
    thread_.quit();
    thread_.wait();
    // Qt waits under locks that the thread sanitizer cannot see; this one shows it the thread's end.
    const std::scoped_lock lock(mutex_);
    qunsetenv("SSL_CERT_FILE");
}

void MailServer::serveTheFirm() const
{
    qputenv("SSL_CERT_FILE", certificate_.toUtf8());
    qputenv("no_proxy", "*");
    settings().set(setting::mailServer, QString("localhost:%1").arg(port));
    settings().set(setting::mailUser, "amy@example.com");
    settings().set(setting::mailPassword, "secret");
}

void MailServer::answerAfter(std::chrono::milliseconds delay, Slow which)
{
    slow_ = which;
    delay_ = std::chrono::milliseconds(qint64(double(delay.count()) * besideDeadlineScale));
}

QString MailServer::heard()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(heard_, {});
}

// The window driver waits for no job that a hung server holds.
void MailServer::hang()
{
    if (!hanging_.exchange(true))
        ++Hang::hanging;
}

void MailServer::release()
{
    if (hanging_.exchange(false))
        --Hang::hanging;
    // By name, so that only Qt crosses to the server's thread, and none of the test's memory goes with it.
    QMetaObject::invokeMethod(releasing_, "start", Qt::QueuedConnection);
}

void MailServer::greet(QTcpSocket& client)
{
    say(client, "220 ready\r\n", false);
}

void MailServer::serve(QTcpSocket& client)
{
    using namespace std::chrono_literals;
    if (hanging_) {
        held_.emplace_back(&client);
        ++holding_;
        QTimer::singleShot(10s, &client, [this, &client] {
            if (std::erase(held_, &client) > 0) {
                --holding_;
                greet(client);
            }
        });
        // As a client does whose job was given up.
        QObject::connect(&client, &QTcpSocket::disconnected, &client, [this, &client] {
            if (std::erase(held_, &client) > 0)
                --holding_;
        });
    } else {
        greet(client);
    }
    // Each client has its own conversation: one that was given up may still be talking.
    QObject::connect(&client, &QTcpSocket::readyRead, &client,
                     [this, &client, conversation = std::make_shared<Conversation>()] {
                         const std::scoped_lock lock(mutex_);
                         while (client.canReadLine()) {
                             const QByteArray line = client.readLine();
                             heard_ += line;
                             const bool ending = conversation->inMessage && line.trimmed() == ".";
                             say(client, answer(*conversation, line.trimmed()), ending);
                         }
                     });
}

void MailServer::say(QTcpSocket& client, const QByteArray& answer, bool accepting)
{
    const std::chrono::milliseconds delay =
        accepting || slow_ == Slow::EveryAnswer ? delay_.load() : std::chrono::milliseconds();
    if (answer.isEmpty() || delay <= std::chrono::milliseconds())
        return void(client.write(answer));
    // In the order said, since each waits alike.
    QTimer::singleShot(delay, &client, [&client, answer] { client.write(answer); });
}

QByteArray MailServer::answer(Conversation& conversation, const QByteArray& line)
{
    bool& inMessage = conversation.inMessage;
    if (inMessage) {
        inMessage = line != ".";
        if (inMessage)
            return "";
        ++taken_;
        return "250 taken\r\n";
    }
    inMessage = line == "DATA";
    if (std::exchange(conversation.signingOn, line == "AUTH PLAIN"))
        return QByteArray::fromBase64(line) == QByteArray("\0amy@example.com\0secret", 23)
                   ? "235 welcome\r\n"
                   : loginRefused + QByteArray("\r\n");
    return conversation.signingOn ? "334 \r\n" : inMessage ? "354 go on\r\n" : "250-localhost\r\n250 AUTH PLAIN\r\n";
}

} // namespace zf::test
