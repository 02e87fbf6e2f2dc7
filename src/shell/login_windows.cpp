/*
 * Provides two windows that are opened by name, one for logging in and one for setting a single
 * start-up password. The login window passes what was typed to logIn() and finishes with the
 * session's user when that accepts it; otherwise it tells the reason and stays open. The other
 * window gathers its changes in its inputs and in hash_, and writes them to the settings together
 * on saving.
 */
#include "shell/login_windows.h"

#include "core/clock.h"
#include "framework/controls/password.h"
#include "framework/window.h"
#include "platform/workstation.h"
#include "services/login.h"
#include "shell/illustration.h"
#include "shell/launcher/scene.h"
#include "shell/main_window.h"

namespace zf {
namespace {

/// Wider than what counts, since leading blanks are dropped first.
constexpr auto typedText = type::text(30);

QString loginCaption()
{
    // One arg() call fills all four places in a single pass, so a percent sign in a computer or
    // user name isn't taken for a placeholder. The time is that of the window's creation.
    return QString("系統登入處理          [%1-%2]#%3 # %4")
        .arg(workingDate().toString("yyyyMMdd"), clock::now().toString("HH:mm:ss"), computerName(), systemUserName());
}

QString refusalOf(LoginResult result)
{
    // Accepted doesn't get here, since enter() returns first; any other result falls to the
    // password message.
    switch (result) {
    case LoginResult::UnknownUser: return "W無此使用識別碼,請重新輸入";
    case LoginResult::NoRights: return "W使用等級未建立,請洽系統管理員";
    default: return "W密碼不符;請重新輸入";
    }
}

class LoginWindow : public Window {
public:
    explicit LoginWindow(const Opening& opening)
        : Window(opening, {.caption = loginCaption(), .firmColour = false, .standardStart = false})
    {
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        const QSize size(520, 130);
        auto& picture = add<Illustration>("image1");
        // The part and the picture are both four times as wide as high, so the street isn't
        // distorted.
        picture.show(Backdrop::view({326, 0, 600, 150}, size));
        picture.widget()->setFixedSize(size);

        setBody(Column{
            picture,
            Group{Form{{input("company", "版權所有", compactCompanyName).width(40)},
                       {input("version", "版    本", [] { return QString("Ver 6.00"); }).width(20)},
                       {user_},
                       {password_}}},
            Row{Stretch{}, button("okbtn", "進入系統", [this] { enter(); }).icon("ok").confirms(),
                button("quitbtn", "放棄登入", [this] { finish(); }).icon("cancel").cancels()},
        });
    }

private:
    void enter()
    {
        const LoginResult result = logIn(user_.text(), password_.text());
        // The outcome carries the session's user rather than the typed text.
        if (result == LoginResult::Accepted)
            return finish(Outcome::chosen(session().user));
        msgbox(refusalOf(result));
        user_.focus();
    }

    // These references are set before the constructor's body runs, which is why setBody() can
    // already lay them out.
    Input& user_ = input("getkey1", "使用識別碼", {typedText}).width(20);
    Input& password_ = input("getkey2", "使用者密碼", {typedText}).width(20).password();
};

class SingleLoginWindow : public Window {
public:
    explicit SingleLoginWindow(const Opening& opening)
        : Window(opening, {.caption = "密碼設定視窗", .maximisable = false})
    {
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        // Reads and writes the window's own copy of the hash, so quitting leaves the stored
        // password as it was.
        const Binding password =
            passwordBinding([this] { return hash_; }, [this](const QString& hash) { hash_ = hash; });
        setBody(Column{
            Group{Form{{required_},
                       {Row{name_, Hint{"(名稱最長10碼)"}}},
                       {Row{input("getkey2", "使用者密碼", password).width(20).password(), Hint{"(密碼最長15碼)"}}}}},
            okAndQuit([this] { save(); }),
        });
    }

private:
    void save()
    {
        settings().update([this](Settings& changed) {
            // The options count from 1, so 2 is the one that asks for a password; the initial
            // value of required_ follows the same rule.
            changed.set(param::loginRequired, required_.integer() == 2);
            changed.set(param::loginName, loginId(name_.text()));
            // Emptied because the password is stored as a hash under its own setting.
            changed.set(param::loginPassword, {});
            changed.set(setting::singlePasswordHash, hash_);
        });
        msgbox("S 系統參數設定完成!!");
        finish();
    }

    QString hash_ = settings().text(setting::singlePasswordHash);
    Input& required_ = options("opkey1", "密碼檢查", {"不使用", "啟動密碼"},
                               {type::integer(), settings().on(param::loginRequired) ? 2 : 1});
    Input& name_ = input("getkey1", "使用者名稱", {typedText, settings().text(param::loginName)}).width(20);
};

} // namespace

void registerLoginWindows()
{
    registerWindow<LoginWindow>("getpass");
    registerWindow<SingleLoginWindow>("setpass");
}

} // namespace zf
