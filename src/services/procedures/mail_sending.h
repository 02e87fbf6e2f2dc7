#pragma once

#include "platform/smtp.h"
#include "services/work_beside.h"

#include <chrono>

namespace zf {

/// How long one mail may keep the firm's mail server, from the greeting to its last answer.
inline constexpr std::chrono::seconds mailPatience{60};
/// What is told, after a window's own words, of a mail server that has not answered by the deadline.
inline constexpr auto mailServerSilent = "郵件伺服器沒有回應";

/// From the settings; there is no built-in one.
SmtpAccount defaultMailAccount();

/// The job beside a window of a mail that may keep the server as long as `how` says: a little longer, so that the
/// mail ends at its own limit, knowing whether its message had begun to go, before the window gives it up.
Beside mailJob(Beside how);
/// For a mail that begins now on a job that `how` describes, scaled as that job's deadline is, and that ends once
/// `stop` is requested; `contentGoes` is set once its message has begun to go.
SmtpLimits mailLimits(const Beside& how, std::stop_token stop, std::shared_ptr<std::atomic<bool>> contentGoes = {});

/// The end of a run of so many mails, each with a mail's patience, on the clock that the deadlines of jobs beside a
/// window keep, and what is left of it as such a job's deadline.
std::chrono::steady_clock::time_point mailRunEnd(qsizetype mails);
std::chrono::milliseconds mailRunLeft(std::chrono::steady_clock::time_point end);

/// Why a mail did not go, as the user is told it.
struct MailFailure {
    QString reason;
    /// Its message had begun to go when the server fell silent or the mail was given up: it may be there, as `reason`
    /// says, and is not to be told as a failure.
    bool mayHaveGone = false;
};

/// The server's or libcurl's words, that the server was silent, or that the mail to `to` may have gone.
MailFailure mailFailure(const SmtpError& error, const QString& to);
/// That the mail to `to` may have gone, and is not to be sent again unseen.
QString mailMayHaveGone(const QString& to);

/// `SendMailByGmail`: sends beside the window, which the program waits for, with a blind copy to the sender, and shows
/// how that went; a server silent past the deadline, or Esc, is told as a failure unless the message had begun to go.
/// `files` are stored paths joined by ';'; those that could not go along are named. A body that begins with <html> is
/// sent as that.
bool sendMailAndTell(const SmtpAccount& account, OutgoingMail mail, const QString& files);

} // namespace zf
