#include "script/script_host.h"
#include "shell/menu_builder.h"
#include "shell/shell_test.h"

namespace zf::test {
namespace {

using Menus = ShellTest;

TEST_F(Menus, BarsHandTheirPositionAndPageToTheWindowThatTheParametersChoose)
{
    start();
    menu("銷貨", {"銷貨資料管理系統"});
    EXPECT_EQ(opened(), "output 2,2");
    menu("維護", {"系統密碼設定"});
    EXPECT_EQ(opened(), "setpass 17,3");
    menu("選購", {"待辦精靈模組", "待辦精靈參數設定"});
    EXPECT_EQ(opened(), "advmark 16,18 page 5");
    menu("維護", {"系統操作說明"});
    EXPECT_EQ(opened(), "apphelp");

    // Changed while the program runs: the same bar must open another window at its next choice,
    // without a restart.
    settings().set(param::slipLayout, '6');
    settings().set(Switch{param::loginByUserTable}, ' '); // a blank reads as the user table
    menu("銷貨", {"銷貨資料管理系統"});
    EXPECT_EQ(opened(), "output1 2,2");
    menu("維護", {"系統密碼設定"});
    // usermark is still open here, yet its bar can be chosen.
    EXPECT_TRUE(canChoose("維護", {"系統密碼設定"}));
    EXPECT_EQ(opened(), "usermark 17,3");
}

TEST_F(Menus, BarsGreyByOpenWindowRightAndModuleEachTimeTheyShow)
{
    useSalesEdition();
    start();
    menu("選購精靈", {"精靈參數設定"});
    // Grey while advmark is open; opened() closes it, and the entries below come back.
    EXPECT_FALSE(canChoose("選購精靈", {"結轉精靈模組"}));
    EXPECT_EQ(opened(), "advmark 11,1");
    EXPECT_TRUE(canChoose("選購精靈", {"結轉精靈模組", "進銷存貨結轉作業"}));

    settings().set(param::closingModule, false);
    EXPECT_FALSE(canChoose("選購精靈", {"結轉精靈模組", "進銷存貨結轉作業"}));
    EXPECT_FALSE(canChoose("選購精靈", {"結轉精靈模組", "結轉精靈參數設定"}));

    // Colours and goods categories share position 6,4, so one denial greys both.
    deny({6, 4});
    deny({12, 13});
    EXPECT_FALSE(canChoose("基本資料", {"顏色資料建立管理系統"}));
    EXPECT_FALSE(canChoose("基本資料", {"貨品類別資料建立系統"}));
    EXPECT_TRUE(canChoose("基本資料", {"幣別基本資料建立系統"}));
    EXPECT_TRUE(canChoose("系統維護", {"軟體版本說明"}));
    // Without a required login the denied rights no longer count.
    settings().set(param::loginRequired, false);
    EXPECT_TRUE(canChoose("基本資料", {"顏色資料建立管理系統"}));

    // Static, so that the table still exists when the fixture ends the program after this body has
    // returned.
    static const Menu unbuilt{{.prompt = "pad", .bars = {{.prompt = "bar", .window = "nosuchwindow"}}}};
    installMenu(menuBar(), unbuilt);
    EXPECT_FALSE(canChoose("pad", {"bar"}));
}

TEST_F(Menus, F10ReachesTheMenuAlsoFromAModelessWindow)
{
    start();
    menu("基本", {"客戶基本資料管理系統"});
    ASSERT_EQ(frontName(), "ctm");
    press(Qt::Key_F10);
    EXPECT_TRUE(canChoose("廠商請購管理系統"));
    EXPECT_EQ(opened(), "ctm 6,1");
}

TEST_F(Menus, F10HighlightsTheFirstEntryAsTheArrowToAPadDoes)
{
    start();
    const auto highlighted = [] {
        const QAction* bar = static_cast<QMenu&>(frontWidget()).activeAction();
        return bar ? bar->text() : QString();
    };
    press(Qt::Key_F10);
    const QString first = highlighted();
    EXPECT_FALSE(first.isEmpty());
    // Going to the next pad and back opens the first one by arrow, which must highlight the same
    // entry as F10 did.
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(highlighted(), first);
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), "prepo 1,1");
}

TEST_F(Menus, AProgramCanInstallTheAlternativeMenuAndAskWhatTheBarsAsk)
{
    start();
    run([] { ScriptHost().run("mmenux()"); });
    EXPECT_EQ(menuBar().actions().size(), 7);
    EXPECT_FALSE(canChoose("選購精靈", {"來電精靈模組"}));
    menu("選購精靈", {"結轉精靈模組", "進銷存貨結轉作業"});

    deny({3, 1});
    const QString questions = R"([isnullobj('clstran.form1.name'), isnullobj('ctm'), isgetright(3, 1), isgetright(3, 2),
                                  isSenabled('pcondflag'), isSenabled('nothing.at.all')].join())";
    // Mind the sense of the answers: isnullobj says true for clstran, which is open, and
    // isgetright says true for 3,1, where the right was just denied.
    EXPECT_EQ(ScriptHost().run(questions).toText(), "true,false,true,false,3,false");
    EXPECT_EQ(opened(), "clstran");
}

} // namespace
} // namespace zf::test
