#pragma once

#include <QPointer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

class QTcpSocket;
class QTimer;

namespace zf::test {

/// Takes mail over TLS for the user "amy@example.com" with the password "secret", with a certificate for "localhost"
/// that it has signed itself. It has a thread of its own, since sending blocks.
class MailServer {
public:
    /// Writes the certificate to that file.
    explicit MailServer(const QString& certificate);
    ~MailServer();

    /// Makes it the firm's mail server, trusted, with its user and password, for as long as it lives.
    void serveTheFirm() const;

    /// From now on it greets a client that comes only once released, or after ten seconds: a server that has stopped
    /// answering.
    void hang();
    void release();

    /// All that clients have said since the last call.
    QString heard();

    /// Its answer to a wrong password.
    static constexpr auto loginRefused = "535 5.7.8 Username and Password not accepted";

    int port = 0;

private:
    struct Conversation {
        bool inMessage = false;
        bool signingOn = false;
    };

    void serve(QTcpSocket& client);
    static void greet(QTcpSocket& client);
    static QByteArray answer(Conversation& conversation, const QByteArray& line);

    QString certificate_;
    QThread thread_;
    /// On the server's thread: greets the clients held meanwhile.
    QTimer* releasing_ = nullptr;
    std::atomic<bool> hanging_ = false;
    /// On the server's thread.
    std::vector<QPointer<QTcpSocket>> held_;
    std::mutex mutex_;
    QString heard_;
};

} // namespace zf::test
