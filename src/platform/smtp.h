#pragma once

#include "core/error.h"

#include <QStringList>

#include <source_location>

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
};

/// libcurl's number for a server that has not answered in time.
inline constexpr int smtpTimedOut = 28;

/// Returns once the server has taken the message. Its certificate must be valid for its name, by the system's
/// authorities or those in the file that SSL_CERT_FILE names. Throws SmtpError, whose message is the server's own
/// answer when it refused.
void sendBySmtp(const SmtpAccount& account, const OutgoingMail& mail);

} // namespace zf
