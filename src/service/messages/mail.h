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

/// Nothing when the mail went; otherwise why not, in the words of the server or the mail program, or that it may have
/// gone after all.
using MailOutcome = std::optional<MailFailure>;

/// One mail, with at most one attachment: through the mail program's own window when it is to be seen, otherwise
/// through the firm's mail account, beside `window`, within the deadline that `how` gives. Line breaks never reach the
/// address or the subject. `sent` gets the outcome as the window's next step. One given up once its message had begun
/// to go is told, after the failure, as one that may have gone. Given up, by Esc or by the deadline, the mail is told
/// in that step, and `givenUp` then learns whether it was told as one that may have gone, so that the caller's course
/// goes on from there.
void sendMail(Window& window, MailDraft draft, MailWindow shown, const Beside& how,
              std::function<void(const MailOutcome&)> sent, std::function<void(bool mayHaveGone)> givenUp = {});

/// The text with each of its line breaks, however typed or stored, as the carriage return and line feed of a mail.
QString inMailLines(QString text);

} // namespace zf
