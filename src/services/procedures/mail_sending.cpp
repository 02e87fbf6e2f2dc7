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

/// An empty entry ends the list. Returns the names that were left out.
QStringList attach(OutgoingMail& mail, const QString& files)
{
    QStringList leftOut;
    bool ended = false;
    for (int count = 0; const QString& name : files.split(u';')) {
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
    settings().checkSecrets();
    const QString server = settings().text(setting::mailServer);
    return {isBlank(server) ? "smtp.gmail.com" : server, settings().text(setting::mailUser),
            settings().text(setting::mailPassword)};
}

bool sendMailAndTell(const SmtpAccount& account, OutgoingMail mail, const QString& files)
{
    mail.blindCopy = mail.from;
    mail.html = mail.body.startsWith("<HTML>", Qt::CaseInsensitive);
    const QStringList leftOut = attach(mail, files);
    try {
        if (isBlank(account.user) || account.password.isEmpty())
            throw SmtpError(0, "未設定寄件帳號或密碼");
        const auto refusal = [account, mail]() -> std::optional<SmtpError> {
            try {
                sendBySmtp(account, mail);
                return std::nullopt;
            } catch (const SmtpError& error) {
                return error;
            }
        };
        std::optional<SmtpError> refused;
        try {
            refused = waitBeside({.deadline = mailPatience, .late = mailServerSilent}, refusal);
        } catch (const Error& late) {
            refused = SmtpError(smtpTimedOut, late.message());
        }
        if (refused)
            throw *refused;
    } catch (const SmtpError& error) {
        const QString text = QString("錯誤代號: %1\n錯誤行號: %2\n錯誤訊息: ").arg(error.code, 10).arg(error.line, 10);
        showMessage({Message::Icon::Stop, text + error.message(), "傳送失敗"});
        return false;
    }

    Message outcome{Message::Icon::Information, "郵件已傳送成功至\n" + mail.to, "傳送成功"};
    if (!leftOut.isEmpty()) {
        outcome.icon = Message::Icon::Warning;
        outcome.text += "\n但下列附件未隨信寄出:\n" + leftOut.join(u'\n');
    }
    showMessage(outcome);
    return true;
}

} // namespace zf
