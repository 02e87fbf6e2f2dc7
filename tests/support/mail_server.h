#pragma once

#include <QThread>

#include <mutex>

class QTcpSocket;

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

    /// All that clients have said since the last call.
    QString heard();

    /// Its answer to a wrong password.
    static constexpr auto loginRefused = "535 5.7.8 Username and Password not accepted";

    int port = 0;

private:
    void serve(QTcpSocket& client);
    QByteArray answer(const QByteArray& line);

    QString certificate_;
    QThread thread_;
    std::mutex mutex_;
    QString heard_;
    bool inMessage_ = false;
    bool signingOn_ = false;
};

} // namespace zf::test
