#pragma once

#include "platform/smtp.h"

namespace zf {

/// From the settings; there is no built-in one.
SmtpAccount defaultMailAccount();

/// `SendMailByGmail`: sends, with a blind copy to the sender, and shows how that went. `files` are stored paths joined
/// by ';'; those that could not go along are named. A body that begins with <html> is sent as that.
bool sendMailAndTell(const SmtpAccount& account, OutgoingMail mail, const QString& files);

} // namespace zf
