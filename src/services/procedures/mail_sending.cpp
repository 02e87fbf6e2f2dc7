/*
 * Sends a mail as a job beside the window and tells the user how it ended, with helpers that work
 * out time limits for single mails and for runs. Two limits work together: the mail's own, from
 * mailLimits(), runs out first, and the job's, lengthened by mailJob(), comes after it. When the
 * wait is given up all the same, a stop request and a shared flag settle whether the mail counts
 * as failed or as possibly sent.
 */
#include "services/procedures/mail_sending.h"

#include "core/big5.h"
#include "platform/paths.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

#include <QFileInfo>

namespace zf {
namespace {

constexpr int mostAttachments = 99;
/// Beyond a mail's own limit, for libcurl to tell how it ended.
constexpr std::chrono::seconds mailGrace{5};

/// An empty entry ends the list. Returns the names that were left out.
QStringList attach(OutgoingMail& mail, const QString& files)
{
    QStringList leftOut;
    bool ended = false;
    for (int count = 0; const QString& name : files.split(u';')) {
        // Once a blank entry or the hundredth name is met, the list stays ended, and the names
        // after it are reported as left out. Names whose file is missing count towards the 99 too.
        ended = ended || isBlank(name) || ++count > mostAttachments;
        if (!ended && QFileInfo(resolvePath(name)).isFile())
            mail.attachments << resolvePath(name);
        else if (!isBlank(name))
            leftOut << name.trimmed();
    }
    return leftOut;
}

} // namespace

SmtpAccount defaultMailAccount()
{
    // The secrets are checked before the password is read from the settings.
    settings().checkSecrets();
    const QString server = settings().text(setting::mailServer);
    return {isBlank(server) ? "smtp.gmail.com" : server, settings().text(setting::mailUser),
            settings().text(setting::mailPassword)};
}

Beside mailJob(Beside how)
{
    // A deadline of 60 seconds becomes 65 for the job, while the mail itself still stops at 60.
    how.deadline += mailGrace;
    return how;
}

SmtpLimits mailLimits(const Beside& how, std::stop_token stop, std::shared_ptr<std::atomic<bool>> contentGoes)
{
    // The same scale as for the job's deadline keeps the two limits in order: at a scale of 0.5,
    // 60 seconds become 30 for the mail.
    const auto patience = std::chrono::milliseconds(qint64(double(how.deadline.count()) * besideDeadlineScale));
    return {.until = std::chrono::steady_clock::now() + patience,
            .stop = std::move(stop),
            .contentGoes = std::move(contentGoes)};
}

std::chrono::steady_clock::time_point mailRunEnd(qsizetype mails)
{
    // Three mails have 180 seconds together, before scaling.
    const auto run = std::chrono::milliseconds(mailPatience) * mails;
    return std::chrono::steady_clock::now() +
           std::chrono::milliseconds(qint64(double(run.count()) * besideDeadlineScale));
}

// Undoes the scaling in mailRunEnd(), because the result serves as a job's deadline and is scaled
// again there. At a scale of 0.5, 30 seconds left on the clock are returned as 60.
std::chrono::milliseconds mailRunLeft(std::chrono::steady_clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // A scale of zero cannot be divided by, so nothing is left then.
    if (besideDeadlineScale <= 0)
        return {};
    // An end that has already passed gives zero, not a negative deadline.
    return std::max(std::chrono::milliseconds(qint64(double(left.count()) / besideDeadlineScale)),
                    std::chrono::milliseconds());
}

MailFailure mailFailure(const SmtpError& error, const QString& to)
{
    // This comes before the codes, because a mail that timed out may have begun to go as well, and
    // by its code alone it would be told as a failure.
    if (error.mayHaveGone)
        return {mailMayHaveGone(to), true};
    if (error.code == smtpTimedOut || error.code == smtpStopped)
        return {mailServerSilent};
    return {error.message()};
}

QString mailMayHaveGone(const QString& to)
{
    return "郵件可能已寄至 " + to.trimmed() + ",請確認後再重寄";
}

bool sendMailAndTell(const SmtpAccount& account, OutgoingMail mail, const QString& files)
{
    mail.blindCopy = mail.from;
    mail.html = mail.body.startsWith("<HTML>", Qt::CaseInsensitive);
    const QStringList leftOut = attach(mail, files);
    try {
        // Thrown inside the outer try, so a missing account is shown like any refusal by the
        // server, with code 0, and no job is started.
        if (isBlank(account.user) || account.password.isEmpty())
            throw SmtpError(0, "未設定寄件帳號或密碼");
        const Beside how{.deadline = mailPatience, .late = mailServerSilent};
        // The wait hands the work no token of its own.
        std::stop_source stop;
        // Shared with the work, which holds copies of all else it needs, since it may still be
        // running when the wait is given up.
        const auto contentGoes = std::make_shared<std::atomic<bool>>(false);
        const auto refusal = [account, mail, how, stop, contentGoes]() -> std::optional<SmtpError> {
            // The error comes back as a value, with its code and line intact, which leaves the
            // catch around the wait to deal with the wait itself.
            try {
                sendBySmtp(account, mail, mailLimits(how, stop.get_token(), contentGoes));
                return std::nullopt;
            } catch (const SmtpError& error) {
                return error;
            }
        };
        std::optional<SmtpError> refused;
        try {
            refused = waitBeside(mailJob(how), refusal);
        } catch (const Error& late) {
            // The job is told to end, and the flag then decides between a failure and a mail that
            // may have gone.
            stop.request_stop();
            refused = SmtpError(smtpTimedOut, late.message());
            refused->mayHaveGone = *contentGoes;
        }
        if (refused)
            throw *refused;
    } catch (const SmtpError& error) {
        const MailFailure failure = mailFailure(error, mail.to);
        if (failure.mayHaveGone) {
            showMessage({Message::Icon::Warning, failure.reason, "傳送未確認"});
            // An unconfirmed mail returns true, so that the caller does not take it for one that
            // failed.
            return true;
        }
        const QString text = QString("錯誤代號: %1\n錯誤行號: %2\n錯誤訊息: ").arg(error.code, 10).arg(error.line, 10);
        showMessage({Message::Icon::Stop, text + failure.reason, "傳送失敗"});
        return false;
    }

    // Attachments left behind turn the notice into a warning, but the mail has gone and the result
    // stays true.
    Message outcome{Message::Icon::Information, "郵件已傳送成功至\n" + mail.to, "傳送成功"};
    if (!leftOut.isEmpty()) {
        outcome.icon = Message::Icon::Warning;
        outcome.text += "\n但下列附件未隨信寄出:\n" + leftOut.join(u'\n');
    }
    showMessage(outcome);
    return true;
}

} // namespace zf
