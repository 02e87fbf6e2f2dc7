#include "support/mail_server.h"

#include "core/files.h"
#include "services/settings/settings.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace zf::test {

MailServer::MailServer(const QString& certificate) : certificate_(certificate)
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                              "-keyout", certificate + ".key", "-out", certificate});
    openssl.waitForFinished();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(certificate)));
    tls.setPrivateKey(QSslKey(readFile(certificate + ".key"), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    auto* server = new QSslServer;
    server->setSslConfiguration(tls);
    server->listen(QHostAddress::LocalHost);
    port = server->serverPort();
    QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server,
                     [this, server] { serve(*server->nextPendingConnection()); });
    QObject::connect(&thread_, &QThread::finished, server, &QObject::deleteLater);
    server->moveToThread(&thread_);
    thread_.start();
}

MailServer::~MailServer()
{
    thread_.quit();
    thread_.wait();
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

QString MailServer::heard()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(heard_, {});
}

void MailServer::serve(QTcpSocket& client)
{
    client.write("220 ready\r\n");
    QObject::connect(&client, &QTcpSocket::readyRead, &client, [this, &client] {
        const std::scoped_lock lock(mutex_);
        while (client.canReadLine()) {
            const QByteArray line = client.readLine();
            heard_ += line;
            client.write(answer(line.trimmed()));
        }
    });
}

QByteArray MailServer::answer(const QByteArray& line)
{
    if (inMessage_) {
        inMessage_ = line != ".";
        return inMessage_ ? "" : "250 taken\r\n";
    }
    inMessage_ = line == "DATA";
    if (std::exchange(signingOn_, line == "AUTH PLAIN"))
        return QByteArray::fromBase64(line) == QByteArray("\0amy@example.com\0secret", 23)
                   ? "235 welcome\r\n"
                   : loginRefused + QByteArray("\r\n");
    return signingOn_ ? "334 \r\n" : inMessage_ ? "354 go on\r\n" : "250-localhost\r\n250 AUTH PLAIN\r\n";
}

} // namespace zf::test
