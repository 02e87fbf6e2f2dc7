#pragma once

#include "platform/mail_client.h"

namespace zf {

enum class MailWindow {
    AsTheFirmSays,
    Never,
};

/// One mail, with at most one attachment: through the mail program's own window when it is to be seen, otherwise at
/// once through the firm's mail account. Line breaks never reach the address or the subject. Throws Error.
void sendMail(MailDraft draft, MailWindow window = MailWindow::AsTheFirmSays);

/// The text with each of its line breaks, however typed or stored, as the carriage return and line feed of a mail.
QString inMailLines(QString text);

} // namespace zf
