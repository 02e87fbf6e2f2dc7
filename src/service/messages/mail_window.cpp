/*
 * Writes and sends a single mail, with the address and party details filled in from the opener's
 * PartyContact. On sending, the address, subject, body and attachment are read from the fields
 * into a draft for sendMail, which chooses between the mail program and the firm's account. The
 * outcome comes back later through a callback, so send() returns before the result is known.
 */
#include "core/error.h"
#include "framework/window.h"
#include "master/parties/hand_over.h"
#include "platform/paths.h"
#include "service/messages/mail.h"
#include "service/windows.h"
#include "services/messages.h"

#include <QFileDialog>

namespace zf {
namespace {

/// One mail to the party that the opener names, or to any address typed. It stays open for the next.
class SingleMailWindow : public Window {
public:
    explicit SingleMailWindow(const Opening& opening) : Window(opening, {.caption = "郵件傳送視窗"})
    {
        const auto party = opening.argumentAs<PartyContact>();
        code_.setValue(party.code);
        kind_.setValue(party.kind);
        name_.setValue(party.name);
        address_.setValue(party.email);
        Button& choose = button("scmdbtn1", "", [this] { chooseAttachment(); }).icon("folder").tip("輸選擇附件檔案");
        setBody(Column{Group{Form{{code_, kind_},
                                  {Span{name_, 2}},
                                  {address_, attention_},
                                  {Span{subject_, 2}},
                                  {Span{body_, 2}},
                                  {Span{Row{attachment_, choose}, 2}}}},
                       Row{Stretch{}, button("okbtn", bilingual("傳郵件", "Mail"), [this] { send(); }),
                           button("quitbtn", "離開", [this] { finish(); }).cancels()}});
    }

private:
    // The path is stored with the platform's own separators: on Windows, C:/work/a.pdf becomes
    // C:\work\a.pdf. Cancelling the dialog keeps the earlier attachment.
    void chooseAttachment()
    {
        QFileDialog dialog(this, "請選擇檔案:", workingFolder());
        // In this mode an accepted dialog holds one existing file, so first() has something to
        // take.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, "選擇");
        if (dialog.exec() == QDialog::Accepted)
            attachment_.setValue(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    }

    void send()
    {
        // What the server or the mail program answered tells a wrong password from a missing program.
        const auto failed = [](const QString& reason) {
            return "電子郵件服務程式未安裝完整,請洽硬體資訊人員\n" + reason;
        };
        // The late text is made up beforehand because a mail given up is told by sendMail's own
        // step, not by the callback below. No givenUp is passed, as there is no next mail to go on
        // to.
        sendMail(*this,
                 {.recipient = address_.text(),
                  .subject = subject_.text(),
                  .body = body_.text(),
                  .attachment = attachment_.text()},
                 MailWindow::AsTheFirmSays, {.deadline = mailPatience, .late = failed(mailServerSilent)},
                 [failed](const MailOutcome& failure) {
                     // A mail that may have gone is told in its own words, without the failure
                     // heading, since it may still arrive. Success brings no message.
                     if (failure)
                         msgbox("W" + (failure->mayHaveGone ? failure->reason : failed(failure->reason)));
                 });
    }

    // Code and kind show whom the mail is for; they do not go into the draft.
    Input& code_ = input("fgetkey1", "代        號", {type::text(10)}).readOnly();
    Input& kind_ = input("getkey1", "類別", {type::text(4)}).readOnly();
    Input& name_ = input("getkey2", "", {type::text(50)});
    Input& address_ = input("getkey3", "EMAIL", {type::text(60)});
    Input& attention_ = input("getkey4", "ATTN.", {type::text(30)});
    Input& subject_ = input("getkey5", "主      題", {type::text(60)});
    Input& body_ = memo("editbox1", "內      容", {type::memo}, 8);
    /// A path chosen in the file dialog is kept whole, however long; only typing stops at the field's width.
    Input& attachment_ = input("getkey6", "郵件附件", {type::memo}).typedWidth(60).width(60);
};

} // namespace

void service::registerMailWindows()
{
    // The leave-message window opens this one by the same name, so the two must change together.
    registerWindow<SingleMailWindow>("addmail");
}

} // namespace zf
