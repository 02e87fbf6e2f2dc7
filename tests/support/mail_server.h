#pragma once

#include "support/stand_ins.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

class QTcpSocket;
class QTimer;

namespace zf::test {

/// Takes mail over TLS for the user "amy@example.com" with the password "secret", with a certificate for "localhost"
/// that it has signed itself. It has a thread of its own, since sending blocks.
class MailServer : public DeviceHang {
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
    /// A client that it holds and that has not gone away.
    bool holdsACall() const override { return holding_ > 0; }

    enum class Slow {
        EveryAnswer,
        /// Its answer to the end of a message.
        Acceptance,
    };
    /// From now on its answers, the greeting among them, or only its answer to the end of a message, come after
    /// `delay`, scaled as the deadlines of jobs beside a window are: a server that takes its time.
    void answerAfter(std::chrono::milliseconds delay, Slow which = Slow::EveryAnswer);

    /// All that clients have said since the last call.
    QString heard();
    /// The messages that it has taken whole, whether or not their clients were still there for its answer.
    int taken() const { return taken_; }

    /// Its answer to a wrong password.
    static constexpr auto loginRefused = "535 5.7.8 Username and Password not accepted";

    int port = 0;

private:
    struct Conversation {
        bool inMessage = false;
        bool signingOn = false;
    };

    void serve(QTcpSocket& client);
    void greet(QTcpSocket& client);
    QByteArray answer(Conversation& conversation, const QByteArray& line);
    /// After the delay that the answer takes, if its client is still there.
    void say(QTcpSocket& client, const QByteArray& answer, bool accepting);

    QString certificate_;
    QThread thread_;
    /// On the server's thread: greets the clients held meanwhile.
    QTimer* releasing_ = nullptr;
    std::atomic<bool> hanging_ = false;
    std::atomic<std::chrono::milliseconds> delay_{};
    std::atomic<Slow> slow_ = Slow::EveryAnswer;
    std::atomic<int> taken_ = 0;
    /// On the server's thread.
    std::vector<QPointer<QTcpSocket>> held_;
    /// Those of them still there, for other threads.
    std::atomic<int> holding_ = 0;
    std::mutex mutex_;
    QString heard_;
};

} // namespace zf::test
