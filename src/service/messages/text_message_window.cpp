/*
 * Sends one text message and closes once it has gone. send() first checks the input, then hands
 * the message over and returns; the outcome arrives later in the callback. After a failure the
 * window stays open with its text, so the user can try again.
 */
#include "framework/window.h"
#include "service/messages/text_messages.h"
#include "service/windows.h"

namespace zf {
namespace {

/// One text message to one mobile number, which the key brings.
class TextMessageWindow : public Window {
public:
    explicit TextMessageWindow(const Opening& opening) : Window(opening, {.caption = "發送簡訊視窗"})
    {
        mobile_.setValue(opening.key);
        setBody(
            Column{Group{Form(1, {mobile_, text_})}, Row{Stretch{}, button("okbtn", "傳送", [this] { send(); }),
                                                         button("quitbtn", "離開", [this] { finish(); }).cancels()}});
    }

private:
    void send()
    {
        if (const QString refusal = textMessageRefusal(mobile_.text(), text_.text()); !refusal.isEmpty())
            return void(msgbox(refusal));
        // The order matters: `sending_` is set only once the provider is known to fit, so it
        // cannot stay set without a message under way. A second press before the answer finds it
        // already true and returns.
        if (!gatewaySends() || std::exchange(sending_, true))
            return;
        sendTextMessage(*this, mobile_.text(), text_.text(), [this](bool sent) {
            // Released before either message box, so that a failed message can be sent again.
            sending_ = false;
            // The gateway's address holds the password, so the reason is not shown.
            if (!sent)
                return void(msgbox("S 傳送有誤,請檢查"));
            msgbox("S已成功傳送");
            text_.setValue(QString());
            finish();
        });
    }

    bool sending_ = false;

    // These initialisers run before the constructor's body, which relies on both inputs existing.
    Input& mobile_ = input("fgetkey1", "手機號碼", {type::text(20)});
    Input& text_ = memo("editbox1", "簡訊內容", {type::memo}, 5).phrases();
};

} // namespace

void service::registerTextMessageWindows()
{
    registerWindow<TextMessageWindow>("addmsg2");
}

} // namespace zf
