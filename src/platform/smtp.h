#pragma once

#include "core/error.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <source_location>
#include <stop_token>

namespace zf {

struct SmtpAccount {
    /// A host, reached with TLS on port 465 unless another follows a colon.
    QString server;
    QString user;
    QString password;
};

struct OutgoingMail {
    QString from;
    /// Several are separated by ',' or ';'. Each may be written "name <address>".
    QString to;
    QString blindCopy;
    QString subject;
    QString body;
    bool html = false;
    /// Real paths.
    QStringList attachments;
};

class SmtpError : public Error {
public:
    /// libcurl's numbers; a message that is refused before it is sent has that of a bad argument.
    SmtpError(int code, const QString& message, std::source_location where = std::source_location::current())
        : Error(message), code(code), line(static_cast<int>(where.line()))
    {
    }

    int code;
    int line;
    /// The message had begun to go when the conversation ended without the server's answer to it: it may have
    /// arrived, and sent again it would arrive twice.
    bool mayHaveGone = false;
};

/// libcurl's numbers for a server that has not answered in time, and for a mail stopped by its sender.
inline constexpr int smtpTimedOut = 28;
inline constexpr int smtpStopped = 42;

/// What may end a mail before the server has answered it.
struct SmtpLimits {
    /// For the whole conversation, from the connection to the answer to the message.
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
    /// Once requested, the conversation ends where it is.
    std::stop_token stop;
    /// Set, on the sending thread, once the message's content has begun to go: a mail stopped after that may have
    /// gone all the same.
    std::shared_ptr<std::atomic<bool>> contentGoes;
};

/// Returns once the server has taken the message. Its certificate must be valid for its name, by the system's
/// authorities or those in the file that SSL_CERT_FILE names. Throws SmtpError, whose message is the server's own
/// answer when it refused.
void sendBySmtp(const SmtpAccount& account, const OutgoingMail& mail, const SmtpLimits& limits = {});

} // namespace zf
