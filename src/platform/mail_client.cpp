/*
 * Hands a draft to the workstation's mail program, through MAPI on Windows and xdg-email
 * elsewhere. The attachment is checked before either, so a missing file is named to the user
 * rather than ending in the general failure message.
 */
#include "platform/mail_client.h"

#include "core/error.h"
#include "platform/launch.h"

#include <QDir>
#include <QLibrary>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <mapi.h>
#endif

namespace zf {
namespace {

constexpr auto noMailProgram = "無法啟動電子郵件程式";

#ifdef Q_OS_WIN

MailClient::Outcome handOver(const MailDraft& draft)
{
    const auto send = reinterpret_cast<LPMAPISENDMAILW>(QLibrary::resolve("mapi32", "MAPISendMailW"));
    if (!send)
        throw Error(noMailProgram);

    // MAPI's structures take pointers to writable text, so these copies must outlive the call to
    // send.
    std::wstring recipient = draft.recipient.toStdWString();
    std::wstring subject = draft.subject.toStdWString();
    std::wstring body = draft.body.toStdWString();
    std::wstring path = QDir::toNativeSeparators(draft.attachment).toStdWString();
    MapiRecipDescW to{.ulRecipClass = MAPI_TO, .lpszName = recipient.data()};
    MapiFileDescW file{.nPosition = static_cast<ULONG>(-1), .lpszPathName = path.data()};
    // The counts become 0 or 1. With an empty recipient or path the count is 0, and the descriptor
    // behind the pointer is not read.
    MapiMessageW message{.lpszSubject = subject.data(),
                         .lpszNoteText = body.data(),
                         .nRecipCount = !recipient.empty(),
                         .lpRecips = &to,
                         .nFileCount = !path.empty(),
                         .lpFiles = &file};
    const ULONG result = send(0, 0, &message, MAPI_DIALOG | MAPI_LOGON_UI, 0);
    // Closing the message unsent is the user's choice and no failure, so it is told apart from the
    // other codes and returned as Cancelled.
    if (result != SUCCESS_SUCCESS && result != MAPI_USER_ABORT)
        throw Error(noMailProgram);
    return result == SUCCESS_SUCCESS ? MailClient::Outcome::HandedOver : MailClient::Outcome::Cancelled;
}

#else

MailClient::Outcome handOver(const MailDraft& draft)
{
    QStringList arguments{"--utf8"};
    if (!draft.subject.isEmpty())
        arguments << "--subject" << draft.subject;
    if (!draft.body.isEmpty())
        arguments << "--body" << draft.body;
    // Made absolute, so that the path does not depend on the folder in which the mail program
    // looks.
    if (!draft.attachment.isEmpty())
        arguments << "--attach" << QFileInfo(draft.attachment).absoluteFilePath();
    // Encoded, so that a stored address can add neither an option nor an attachment.
    arguments << "mailto:" + QUrl::toPercentEncoding(draft.recipient.trimmed(), "@,");
    // True also when the command is still running after launch's wait, so HandedOver does not mean
    // that the message was sent.
    if (!launch("xdg-email", arguments))
        throw Error(noMailProgram);
    return MailClient::Outcome::HandedOver;
}

#endif

class SystemMailClient : public MailClient {
public:
    Outcome compose(const MailDraft& draft) override
    {
        if (!draft.attachment.isEmpty() && !QFileInfo(draft.attachment).isFile())
            throw Error("找不到附件 " + QDir::toNativeSeparators(draft.attachment));
        return handOver(draft);
    }
};

} // namespace

MailClient& mailClient()
{
    return facility<MailClient, SystemMailClient>();
}

} // namespace zf
