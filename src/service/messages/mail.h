#pragma once

#include "framework/window.h"
#include "platform/mail_client.h"
#include "services/procedures/mail_sending.h"

#include <optional>

namespace zf {

enum class MailWindow {
    AsTheFirmSays,
    Never,
};

/// Why a mail did not go, in the words of the server or the mail program; nothing when it went.
using MailFailure = std::optional<QString>;

/// One mail, with at most one attachment: through the mail program's own window when it is to be seen, otherwise
/// through the firm's mail account, beside `window` as `how` says. Line breaks never reach the address or the subject.
/// `sent` gets the outcome as the window's next step.
void sendMail(Window& window, MailDraft draft, MailWindow shown, const Beside& how,
              std::function<void(const MailFailure&)> sent);

/// The text with each of its line breaks, however typed or stored, as the carriage return and line feed of a mail.
QString inMailLines(QString text);

} // namespace zf
