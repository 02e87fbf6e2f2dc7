/*
 * Drives the login windows through the whole program, from typed keys to the launcher. One path
 * stores a single name and password through setpass and uses them at the next start; another uses
 * the user table, where rights rows decide whether a user gets in and what can be opened. The last
 * gives up at the login.
 */
#include "services/login.h"
#include "shell/shell_test.h"

namespace zf::test {
namespace {

class LoginWindows : public ShellTest {
protected:
    void tryLogin(const QString& user, const QString& password)
    {
        // Also proves that a refused attempt puts the focus back on the name, ready for the next
        // one.
        ASSERT_EQ(focused(), "getkey1");
        enter(user, password);
        press(Qt::Key_Return);
    }
};

TEST_F(LoginWindows, TheSingleLoginIsSetOnceAndAskedForAtTheNextStart)
{
    open("setpass");
    click("opkey1/啟動密碼");
    fill("使用者名稱", " boss");
    fill("使用者密碼", " sesame");
    click("okbtn");
    open("setpass"); // Saved again with the password untouched.
    fill("使用者名稱", "chief");
    // Empty input here must stand for "unchanged": chief still gets in with sesame below.
    enter("", "");
    press(Qt::Key_Return);
    open("setpass");
    fill("使用者密碼", "dropped");
    click("quitbtn");
    EXPECT_EQ(messages(), QStringList(2, "系統參數設定完成!!"));
    EXPECT_FALSE(readFile(path("sysinit.ovl")).contains("sesame"));

    // The exact message list below has no room for this box, so the script must not show it before
    // login.
    writeFile(path("prg/scr_getpass.prg"), "msgbox('Sbefore the login')");
    start();
    EXPECT_EQ(text("version"), "Ver 6.00");
    EXPECT_THAT(menuBar().actions(), IsEmpty());
    tryLogin("boss", "sesame");
    tryLogin("chief", "dropped");
    EXPECT_EQ(messages(), QStringList(2, "密碼不符;請重新輸入"));
    tryLogin("chief", "sesame");
    EXPECT_EQ(frontName(), "funstga8x6");
}

TEST_F(LoginWindows, AUserGetsInWithRightsThatReachMenusAndWindows)
{
    settings().set(param::loginRequired, true);
    settings().set(param::loginByUserTable, true);
    db().insert(usermark::table, {{usermark::logno, "amy"}, {usermark::logid, loginPasswordHash("pw")}});
    start();
    tryLogin("AMY", "pw");
    tryLogin("amy", "PW");
    tryLogin("amy", "pw");
    EXPECT_THAT(messages(),
                ElementsAre("無此使用識別碼,請重新輸入", "密碼不符;請重新輸入", "使用等級未建立,請洽系統管理員"));

    // Added while the login window waits, so the next attempt has to read the rights afresh.
    for (const auto& [number, flags] : {std::pair{"06-01", "0111111111"}, {"06-02", "1011111111"}})
        db().insert(useritem::table, {{useritem::logno, "amy"}, {useritem::funno, number}, {useritem::usright, flags}});
    click("進入系統");
    EXPECT_FALSE(canChoose("基本", {"客戶基本資料管理系統"}));
    click("廠商");
    EXPECT_EQ(front().rights().flags(), "1011111111");
}

TEST_F(LoginWindows, GivingUpEndsTheProgram)
{
    settings().set(param::loginRequired, true);
    start();
    click("放棄登入");
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(succeeded);
}

} // namespace
} // namespace zf::test
