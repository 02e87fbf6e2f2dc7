#pragma once

#include "platform/smtp.h"

#include <chrono>

namespace zf {

/// How long one mail may keep the firm's mail server, from the greeting to its last answer.
inline constexpr std::chrono::seconds mailPatience{60};
/// What is told, after a window's own words, of a mail server that has not answered by the deadline.
inline constexpr auto mailServerSilent = "郵件伺服器沒有回應";

/// From the settings; there is no built-in one.
SmtpAccount defaultMailAccount();

/// `SendMailByGmail`: sends beside the window, which the program waits for, with a blind copy to the sender, and shows
/// how that went; a server silent past the deadline, or Esc, is told as a failure. `files` are stored paths joined
/// by ';'; those that could not go along are named. A body that begins with <html> is sent as that.
bool sendMailAndTell(const SmtpAccount& account, OutgoingMail mail, const QString& files);

} // namespace zf
