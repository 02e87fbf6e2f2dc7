#pragma once

#include "platform/mail_client.h"

namespace zf {

/// One mail, with at most one attachment: through the mail program's own window when the firm wants to see it,
/// otherwise at once through the firm's mail account. Line breaks never reach the address or the subject. Throws Error.
void sendMail(MailDraft draft);

} // namespace zf
