#include "core/files.h"
#include "procedures/program_test.h"
#include "support/stand_ins.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QThread>

#include <mutex>

namespace zf::test {
namespace {

/// Takes mail over TLS, with a certificate for "localhost" that it has signed itself. It has a thread of its own,
/// since sending blocks.
class MailServer {
public:
    explicit MailServer(const QString& certificate)
    {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                  "/CN=localhost", "-keyout", certificate + ".key", "-out", certificate});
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
    ~MailServer()
    {
        thread_.quit();
        thread_.wait();
    }

    /// All that clients have said since the last call.
    QString heard()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(heard_, {});
    }

    int port = 0;

private:
    void serve(QTcpSocket& client)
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

    const char* answer(const QByteArray& line)
    {
        if (inMessage_) {
            inMessage_ = line != ".";
            return inMessage_ ? "" : "250 taken\r\n";
        }
        inMessage_ = line == "DATA";
        if (std::exchange(signingOn_, line == "AUTH PLAIN"))
            return QByteArray::fromBase64(line) == QByteArray("\0amy\0secret", 11) ? "235 welcome\r\n" : "535 no\r\n";
        return signingOn_ ? "334 \r\n" : inMessage_ ? "354 go on\r\n" : "250-localhost\r\n250 AUTH PLAIN\r\n";
    }

    QThread thread_;
    std::mutex mutex_;
    QString heard_;
    bool inMessage_ = false;
    bool signingOn_ = false;
};

class MailProcedures : public ProgramTest {
protected:
    MailProcedures()
    {
        qputenv("SSL_CERT_FILE", path("server.pem").toUtf8());
        qputenv("no_proxy", "*");
        settings().set(setting::mailServer, QString("localhost:%1").arg(server.port));
        settings().set(setting::mailUser, "amy");
        settings().set(setting::mailPassword, "secret");
    }
    ~MailProcedures() override { qunsetenv("SSL_CERT_FILE"); }

    static bool send(const QString& arguments)
    {
        return ScriptHost().run("SendMailByGmail('amy@example.com', " + arguments + ")").toLogical();
    }

    void expectRefusal(const QString& arguments, const QString& reason)
    {
        EXPECT_FALSE(send(arguments));
        EXPECT_THAT(messages(), ElementsAre(testing::AllOf(HasText("錯誤代號: "), HasText(reason))));
        EXPECT_FALSE(server.heard().contains("DATA"));
    }

    MailServer server{path("server.pem")};
};

TEST_F(MailProcedures, DeliversWithABlindCopyAndNamesWhatWasLeftOut)
{
    writeFile(path("a.txt"), "first file");
    writeFile(path("b.txt"), "after the gap");
    EXPECT_TRUE(send("'王 <wang@example.com>', '對帳', '<hTmL>hi', 'gone.txt;a.txt;;b.txt'"));
    EXPECT_THAT(messages(),
                ElementsAre("郵件已傳送成功至\n王 <wang@example.com>\n但下列附件未隨信寄出:\ngone.txt\nb.txt"));

    const QString heard = server.heard();
    for (const char* part : {"RCPT TO:<wang@example.com>", "RCPT TO:<amy@example.com>", "Content-Type: text/html",
                             "Subject: =?UTF-8?B?5bCN5biz?=", "filename=\"a.txt\"", "Zmlyc3QgZmlsZQ=="})
        EXPECT_THAT(heard, HasText(part));
    EXPECT_FALSE(heard.contains("Bcc:") || heard.contains("b.txt"));
}

TEST_F(MailProcedures, FailuresAreToldAndNothingIsSent)
{
    expectRefusal("'b@example.com', 'Hi\\r\\nBcc: spy@example.com', '', ''", "換行");
    expectRefusal("'b@example.com\\nRCPT TO:<spy@example.com>', '', '', ''", "換行");
    expectRefusal("'b@example.com', '', '', '', 'amy', 'wrong'", "        67\n");
    expectRefusal("'b@example.com', '', '', '', 'amy'", "密碼");

    qunsetenv("SSL_CERT_FILE");
    expectRefusal("'b@example.com', '', '', ''", "certificate");
    qputenv("SSL_CERT_FILE", path("server.pem").toUtf8());
    settings().set(setting::mailServer, QString("127.0.0.1:%1").arg(server.port));
    expectRefusal("'b@example.com', '', '', ''", "certificate");
}

using MailClientProcedure = ProgramTest;

TEST_F(MailClientProcedure, HandsOverOnlyWhatIsNotBlank)
{
    RecordingMailClient client;
    run("appmail(' amy ', '  ', 'text', 'upd\\\\a.csv')");
    ASSERT_EQ(client.drafts.size(), 1u);
    const auto& [recipient, subject, body, attachment] = client.drafts[0];
    EXPECT_THAT((QStringList{recipient, subject, body, attachment}),
                ElementsAre(" amy ", "", "text", path("upd/a.csv")));
}

} // namespace
} // namespace zf::test
