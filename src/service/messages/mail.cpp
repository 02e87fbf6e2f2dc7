#include "service/messages/mail.h"

#include "core/big5.h"
#include "platform/smtp.h"
#include "services/procedures/mail_sending.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

QString oneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ').trimmed();
}

/// To the firm's mail server, as values that can go beside the window. Throws Error without the firm's account.
std::pair<SmtpAccount, OutgoingMail> serverMail(const MailDraft& draft)
{
    SmtpAccount account = defaultMailAccount();
    if (isBlank(account.user) || account.password.isEmpty())
        throw Error("未設定寄件帳號或密碼");
    OutgoingMail mail{.from = account.user,
                      .to = draft.recipient,
                      .subject = draft.subject,
                      .body = draft.body,
                      .attachments = draft.attachment.isEmpty() ? QStringList() : QStringList{draft.attachment}};
    return {std::move(account), std::move(mail)};
}

} // namespace

void sendMail(Window& window, MailDraft draft, MailWindow shown, const Beside& how,
              std::function<void(const MailOutcome&)> sent, std::function<void(bool mayHaveGone)> givenUp)
{
    draft.recipient = oneLine(draft.recipient);
    draft.subject = oneLine(draft.subject);
    draft.attachment = draft.attachment.trimmed();
    std::pair<SmtpAccount, OutgoingMail> toServer;
    try {
        // The user works in the mail program's window: it is no server to be waited for beside.
        if (shown == MailWindow::AsTheFirmSays && settings().on(param::showMailWindow)) {
            mailClient().compose(draft);
            return window.post([sent] { sent(std::nullopt); });
        }
        toServer = serverMail(draft);
    } catch (const Error& error) {
        return window.post([sent, failure = error.message()] { sent(MailFailure{failure}); });
    }
    const auto contentGoes = std::make_shared<std::atomic<bool>>(false);
    // What the user was told of the mail given up, so that the course after it counts it the same way.
    const auto toldGone = std::make_shared<std::optional<bool>>();
    Beside job = mailJob(how);
    // Given up once its message had begun to go, it may still arrive: that is what the user is told, not that it
    // failed.
    job.givenUp = [contentGoes, toldGone, to = toServer.second.to, late = job.late] {
        *toldGone = contentGoes->load();
        return **toldGone ? mailMayHaveGone(to) : late;
    };
    Action failed;
    if (givenUp)
        failed = [toldGone, givenUp = std::move(givenUp)] {
            if (*toldGone)
                givenUp(**toldGone);
        };
    window.aside(
        job,
        [account = std::move(toServer.first), mail = std::move(toServer.second), how,
         contentGoes](const std::stop_token& given) -> MailOutcome {
            try {
                sendBySmtp(account, mail, mailLimits(how, given, contentGoes));
                return std::nullopt;
            } catch (const SmtpError& error) {
                return mailFailure(error, mail.to);
            } catch (const Error& error) {
                return MailFailure{error.message()};
            }
        },
        std::move(sent), std::move(failed));
}

QString inMailLines(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n').replace(u'\n', "\r\n");
}

} // namespace zf
