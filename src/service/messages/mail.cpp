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

} // namespace

void sendMail(MailDraft draft, MailWindow window)
{
    draft.recipient = oneLine(draft.recipient);
    draft.subject = oneLine(draft.subject);
    draft.attachment = draft.attachment.trimmed();
    if (window == MailWindow::AsTheFirmSays && settings().on(param::showMailWindow)) {
        mailClient().compose(draft);
        return;
    }
    const SmtpAccount account = defaultMailAccount();
    if (isBlank(account.user) || account.password.isEmpty())
        throw Error("未設定寄件帳號或密碼");
    sendBySmtp(account, {.from = account.user,
                         .to = draft.recipient,
                         .subject = draft.subject,
                         .body = draft.body,
                         .attachments = draft.attachment.isEmpty() ? QStringList() : QStringList{draft.attachment}});
}

QString inMailLines(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n').replace(u'\n', "\r\n");
}

} // namespace zf
