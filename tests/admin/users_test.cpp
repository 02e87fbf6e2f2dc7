/*
 * Drives the user maintenance window by keyboard and mouse, then checks what it stored by logging
 * in, opening other windows, browsing and printing. Rights are ticked in a grid with one row per
 * menu function of the current edition, and a login turns them into ten flags per menu position.
 * The helpers find a grid row from its menu position, so the edition must be set before they are
 * called.
 */
#include "services/login.h"
#include "services/menus/positions.h"
#include "services/menus/rights_items.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

#include <QLineEdit>

namespace zf::test {
namespace {

class Users : public WindowTest {
protected:
    Users()
    {
        settings().set(param::loginRequired, true);
        settings().set(param::loginByUserTable, true);
        settings().set(param::skipContinueQuestion, true);
        open("usermark");
    }

    // Leaves the window with the user saved by F3, so a test can go straight on to edit, delete or
    // log in. An id longer than the field is cut, which one test relies on.
    void addUser(const QString& id, const QString& name, const QString& password = {})
    {
        alt('A');
        enter(id, name, password);
        press(Qt::Key_F3);
    }

    static QString number(MenuPosition position) { return rightsItems(edition())[rowOf(position)][useritem::funno]; }

    // The index in `rightsItems` doubles as the grid row, which holds only while the grid lists
    // the items in that order. The position must exist in the current edition: otherwise the
    // result is one past the last row.
    static int rowOf(MenuPosition position)
    {
        const Records items = rightsItems(edition());
        const auto found = std::ranges::find_if(items, [&](const Record& item) {
            return item[useritem::menucol] == position.column && item[useritem::menurow] == position.row;
        });
        return static_cast<int>(found - items.begin());
    }

    // Clicks toggle, and their order matters because 可用 also acts on the rest of its row. Naming a
    // column twice is therefore not the same as leaving it out.
    void tick(MenuPosition position, std::initializer_list<const char*> columns)
    {
        for (const char* column : columns)
            clickCell(rowOf(position), column);
    }
};

TEST_F(Users, LogInToExactlyTheRightsTickedInEitherEdition)
{
    for (const QString id : {"COMBINED", "SALES"}) {
        settings().set(param::combinedEdition, id == "SALES" ? '0' : '1');
        settings().set(param::salesEdition, id == "SALES" ? '1' : '0');
        alt('A');
        enter(id, "王小明", "s3cret");
        // A new user starts with all ten flags set. Here 刪除 and 預3 clear the fifth and the tenth,
        // giving 1111011110.
        tick(position::salesSlips, {"刪除", "預3"});
        // 可用 clears the whole row, then 新增 sets only its own flag: 0100000000.
        tick(position::purchases, {"可用", "新增"});
        // Switching 可用 back on keeps a row that already has a flag: 列印 alone becomes 1000010000.
        tick(position::customers, {"可用", "列印", "可用"});
        // With nothing else set, switching 可用 back on fills the whole row, so suppliers end with
        // full rights and are not listed in `limited`.
        tick(position::suppliers, {"可用", "可用"});
        press(Qt::Key_F3);

        EXPECT_EQ(logIn(id, "wrong"), LoginResult::WrongPassword);
        ASSERT_EQ(logIn(id, "s3cret"), LoginResult::Accepted);
        EXPECT_EQ(std::ssize(session().rights), rightsItems(edition()).size());
        const std::map<MenuPosition, QString> limited{{position::salesSlips, "1111011110"},
                                                      {position::purchases, "0100000000"},
                                                      {position::customers, "1000010000"}};
        for (const auto& [position, rights] : session().rights)
            EXPECT_EQ(rights.flags(), limited.contains(position) ? limited.at(position) : "1111111111");
    }
    // Searches the stored field for the plain text, as the password must not be readable in the
    // table.
    EXPECT_THAT(stored(usermark::table, {usermark::logid}), testing::Each(testing::Not(HasText("s3cret"))));
}

TEST_F(Users, MeetTheirRightsInTheWindowsTheyOpen)
{
    alt('A');
    enter("AMY", "艾美", "pw");
    tick(position::customers, {"可用", "列印", "可用"});
    tick(position::suppliers, {"修改"});
    press(Qt::Key_F3);
    ASSERT_EQ(logIn("AMY", "pw"), LoginResult::Accepted);

    open("ctm", {.position = position::customers});
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("prnbtn", "closebtn"));
    click("closebtn");
    open("sup", {.position = position::suppliers});
    // Only the edit button is missing, matching the one right that was unticked.
    EXPECT_THAT(usableButtons("cmdmenu1"), ElementsAre("newbtn", "seabtn", "delbtn", "prnbtn", "showbtn", "closebtn"));
}

TEST_F(Users, KeepTheirPasswordUntilAWholeNewOneIsTyped)
{
    addUser("AMY", "艾美", "old");
    alt('E');
    // Leaving the password field empty while editing means no change, so the old password still
    // logs in below.
    enter("艾美麗", "");
    press(Qt::Key_F3);
    EXPECT_EQ(logIn("AMY", "old"), LoginResult::Accepted);

    alt('E');
    enter("");
    // Deleting one character from the masked password leaves neither the stored one nor a whole
    // new one. The save is refused and the field waits for a full password.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre(HasText("完整的新密碼")));
    enter("new");
    press(Qt::Key_F3);
    EXPECT_EQ(logIn("AMY", "new"), LoginResult::Accepted);
}

TEST_F(Users, SeeTheirPasswordOnlyAsStars)
{
    const auto shown = [] {
        QWidget* field = control("getkey2").widget();
        auto* edit = qobject_cast<QLineEdit*>(field);
        // The control may be the line edit itself or a widget that contains one. `displayText`
        // returns what is seen on screen, not the typed text.
        return (edit ? edit : field->findChild<QLineEdit*>())->displayText();
    };
    alt('A');
    enter("AMY", "艾美");
    type("pw1");
    EXPECT_EQ(shown(), "***");
    press(Qt::Key_F3);
    alt('E');
    EXPECT_FALSE(shown().isEmpty()) << "a stored password is not shown as none";
    EXPECT_EQ(shown(), QString(shown().size(), u'*'));
}

TEST_F(Users, NeedAnIdOfTheirOwn)
{
    // The id is cut to ten characters, so this one and the later 0123456789B both become
    // 0123456789 and collide.
    addUser("0123456789A", "");
    alt('A');
    press(Qt::Key_F3);
    enter("0123456789B");
    EXPECT_THAT(messages(), ElementsAre("使用識別碼不可為空白", "此編號已存在檔內"));
    EXPECT_THAT(stored(usermark::table, {usermark::logno}), ElementsAre("0123456789"));
}

TEST_F(Users, RightsFollowTheFunctionsNameThroughARebuild)
{
    addUser("AMY", "艾美");
    const int functions = db().count(useritem::table);
    const auto storedAs = [](MenuPosition position, const Database::Assignments& values) {
        db().update(useritem::table, values, useritem::funno == number(position));
    };
    // A stored right for a function that no longer exists; saving the rebuilt list must drop it.
    db().insert(useritem::table, {{useritem::logno, "AMY"}, {useritem::funno, "59-01"}, {useritem::funname, "已移除"}});
    alt('E');
    EXPECT_THAT(notices(), testing::Contains("檢核項目完成"));
    press(Qt::Key_F4);

    // The number changes but the name stays, so the function is still recognised and its cleared
    // flag is carried over.
    storedAs(position::salesSlips, {{useritem::funno, "59-02"}, {useritem::ok4, false}});
    // The name changes but the number stays, so the function counts as new and gets full rights;
    // its cleared flag is lost.
    storedAs(position::purchases, {{useritem::funname, "舊名稱"}, {useritem::ok4, false}});
    alt('E');
    press(Qt::Key_F4);
    // F4 abandons the rebuilt list, so the extra row is still stored and the next edit reports the
    // changes again.
    EXPECT_EQ(db().count(useritem::table), functions + 1);
    alt('E');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("檢核項目有更新,請再定義權限", "檢核項目有更新,請再定義權限"));
    EXPECT_EQ(db().count(useritem::table), functions);
    EXPECT_EQ(storedRightsOf("AMY")->at(position::salesSlips).flags(), "1111011111");
    EXPECT_EQ(storedRightsOf("AMY")->at(position::purchases).flags(), "1111111111");
}

TEST_F(Users, CannotLogInWithoutRightsOfTheEditionOrOnceDeleted)
{
    settings().set(param::combinedEdition, '0');
    addUser("NOBODY", "無權", "pw");
    // With the combined edition off there are no functions to store rights for, so even the right
    // password ends in `NoRights`.
    EXPECT_EQ(db().count(useritem::table), 0);
    EXPECT_EQ(logIn("NOBODY", "pw"), LoginResult::NoRights);

    settings().set(param::combinedEdition, '1');
    addUser("AMY", "艾美", "pw");
    ASSERT_EQ(logIn("AMY", "pw"), LoginResult::Accepted);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_EQ(logIn("AMY", "pw"), LoginResult::UnknownUser);
    EXPECT_THAT(stored(usermark::table, {usermark::logno}), ElementsAre("NOBODY"));
}

TEST_F(Users, BecomeRepresentativesOnlyWithASaveThatSucceeds)
{
    const auto saveWithName = [this](const QString& name) {
        fill("logname", name);
        click("更新業務");
        press(Qt::Key_F3);
        return stored(sales::table, {sales::salesno, sales::salesname});
    };
    alt('A');
    enter("AMY");
    // The representative's name is cut to five characters, while the user's own name is typed in
    // full.
    EXPECT_THAT(saveWithName("歐陽艾美小姐"), ElementsAre("AMY|歐陽艾美小"));
    alt('E');
    EXPECT_THAT(saveWithName("艾美"), ElementsAre("AMY|艾美"));

    breakWritesTo(usermark::table);
    alt('E');
    // The representative was to be renamed in the same save; the old name shows that both writes
    // are undone together.
    EXPECT_THAT(saveWithName("失敗"), ElementsAre("AMY|艾美"));
    EXPECT_THAT(messages(), ElementsAre(HasText("存檔不成功")));
    mendWritesTo(usermark::table);

    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_EQ(db().count(usermark::table) + db().count(useritem::table), 0);
    // Deleting the user removes the rights too but leaves the representative.
    EXPECT_EQ(db().count(sales::table), 1);
}

TEST_F(Users, AreFoundAndPrintedWithoutTheirPasswords)
{
    addUser("AMY", "Zhang", "s3cret");
    addUser("BOB", "Chen");
    alt('A');
    type("B");
    press(Qt::Key_F2);
    EXPECT_THAT(rows({"識別碼", "名稱"}), ElementsAre("BOB|Chen"));
    press(Qt::Key_Escape);
    press(Qt::Key_F4);

    alt('M');
    choose("排序欄位", "名稱");
    // Sorted by name, Chen comes before Zhang, so row 1 is AMY.
    EXPECT_THAT(rows({"使用識別碼"}), ElementsAre("BOB", "AMY"));
    doubleClickCell(1, "名稱");
    EXPECT_EQ(text("logname"), "Zhang");

    const PrintedReports printed;
    alt('P');
    alt('V');
    EXPECT_EQ(printed.last().rows.size(), rightsItems(edition()).size());
    // The report's master record must not carry even the stored form of the password.
    EXPECT_EQ(printed.last().master[usermark::logid], "");
    EXPECT_THAT(printed.last().text(), testing::AllOf(HasText("Zhang"), HasText("|V|V|V|V|V|V|V|V|V|V")));
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
}

TEST_F(Users, AreBrowsedAndPrintedInWindowsWithoutAMaximiseButton)
{
    addUser("AMY", "艾美");
    // The browse and the print window are each opened, checked and closed again.
    for (const char letter : {'M', 'P'}) {
        alt(letter);
        EXPECT_FALSE(front().windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << frontName().toStdString();
        press(Qt::Key_Escape);
    }
}

TEST_F(Users, AreSoughtInTheBrowseByTheColumnItIsSortedOn)
{
    addUser("AMY", "Zhang");
    addUser("BOB", "Chen");
    addUser("CAT", "Wu");

    alt('M');
    choose("排序欄位", "名稱");
    // No id comes at or after X, but the name Zhang does, so this finds a user only if the sorted
    // column is searched.
    fill("速查", "X");
    alt('O');
    EXPECT_EQ(text("logname"), "Zhang") << "the nearest name after the one sought";

    alt('M');
    fill("速查", "B");
    alt('O');
    EXPECT_EQ(text("logname"), "Chen");

    alt('M');
    fill("速查", "C");
    alt('C');
    EXPECT_EQ(text("logname"), "Chen");
}

} // namespace
} // namespace zf::test
