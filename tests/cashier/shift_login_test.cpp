/*
 * Plays a cashier at the class2 login and at the possch shift list, then checks what was told, who
 * the session holds and which rows lie in tsclasslog. The fixture seeds one staff member, one
 * shift and three accounts, and the tests fill the fields by caption and press a button. Reading
 * messages() also takes them, so each expectation covers what was told since the last reading.
 */
#include "cashier/desk/desk.h"

#include "core/clock.h"
#include "data/database.h"
#include "schema/cashier_tables.h"
#include "schema/master_tables.h"
#include "services/login.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

class ShiftLogin : public WindowTest {
protected:
    ShiftLogin()
    {
        settings().set(param::loginRequired, true);
        settings().set(param::loginByUserTable, true);
        db().insert(sales::table, {{sales::salesno, "S01"}, {sales::salesname, "王小明"}});
        db().insert(possch::table, {{possch::schno, "A"}, {possch::schname, "早班"}});
        // B1 may do all but the first right, bob has every right but no staff member and an empty
        // password, and cat has staff but no rights.
        for (const auto& [account, password, staff, rights] :
             {std::tuple{"B1", "12", "S01", "0111111111"}, {"bob", "", "", "1111111111"}, {"cat", "x", "S01", ""}}) {
            db().insert(usermark::table, {{usermark::logno, account},
                                          {usermark::logid, loginPasswordHash(password)},
                                          {usermark::salesno, staff}});
            // cat gets no row at all, not a row of zeros, and is told that no rights are set up.
            if (!QString(rights).isEmpty())
                db().insert(useritem::table,
                            {{useritem::logno, account}, {useritem::funno, "16-60"}, {useritem::usright, rights}});
        }
        // Left from an earlier login: refused logins must keep boss, and B1's login must replace
        // the zeros at 16-61, for which B1 has no row, with ones.
        session().user = "boss";
        session().rights[{16, 61}] = Rights("0000000000");
    }

    void touch(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(key);
    }

    // Fills the fields only; the caller presses the button. Without a shift the field is emptied.
    void logIn(const QString& account, const QString& password, const QString& shift = {})
    {
        fill("人員帳號", account);
        fill("登入密碼", password);
        fill("班別代號", shift);
    }

    // A shift still open ends in two empty fields, as in "S01|2024-05-24|10:30:00|A||".
    static QStringList shifts()
    {
        return stored(tsclasslog::table, {tsclasslog::salesno, tsclasslog::datadate, tsclasslog::mtime,
                                          tsclasslog::schno, tsclasslog::mltime, tsclasslog::datadate2});
    }
};

TEST_F(ShiftLogin, ACashierTouchesInAndClocksInAndOutOnce)
{
    open("class2", {.key = "W1"});
    EXPECT_EQ(text("機台號碼"), "W1");
    EXPECT_EQ(text("現在時間"), "10:30");
    click("人員帳號");
    touch({"keyletter", "nextletter", "key1", "fetchbtn"});
    EXPECT_EQ(text("人員帳號"), "B1");
    EXPECT_EQ(text("keybox"), "B1");
    EXPECT_EQ(control("keyletter").caption(), "B");
    click("登入密碼");
    touch({"key1", "key2", "fetchbtn"});
    click("班別代號");
    // The letter key still stands at B, so one step on gives C and two back give A.
    touch({"keyletter", "nextletter", "lastletter", "lastletter", "fetchbtn"});
    press(Qt::Key_Return);
    EXPECT_EQ(text("人員名稱"), "王小明");
    EXPECT_EQ(text("班別名稱"), "早班");
    click("onbtn");
    EXPECT_THAT(messages(), ElementsAre("王小明 您好\n\n上班登入OK!\n\n2024.05.24  10:30:00"));
    EXPECT_EQ(outcome().as<OnDuty>()->staff, "S01");
    EXPECT_EQ(outcome().as<OnDuty>()->shift, "A");
    EXPECT_EQ(session().user, "B1");
    EXPECT_EQ(session().shift, "A");
    EXPECT_EQ(session().rightsAt({16, 60}).flags(), "0111111111");
    EXPECT_EQ(session().rightsAt({16, 61}).flags(), "1111111111");

    open("class2");
    logIn("B1", "12");
    click("onbtn");
    EXPECT_THAT(messages(), ElementsAre("目前已上班"));
    EXPECT_EQ(session().shift, "A");
    EXPECT_THAT(shifts(), ElementsAre("S01|2024-05-24|10:30:00|A||"));

    // The first pass closes the open row; the second finds none open and leaves that row as it is.
    for (const char* told : {"王小明 您好\n\n下班登出OK!\n\n2024.05.24  10:30:00", "尚未上班"}) {
        open("class2");
        logIn("B1", "12");
        click("offbtn");
        EXPECT_THAT(messages(), ElementsAre(told));
    }
    EXPECT_EQ(session().shift, "");
    EXPECT_THAT(shifts(), ElementsAre("S01|2024-05-24|10:30:00|A|10:30:00|2024-05-24"));
}

TEST_F(ShiftLogin, TheClockGoesOnWithoutReadingTheShiftAgain)
{
    open("class2");
    logIn("B1", "12", "A");
    press(Qt::Key_Return);
    EXPECT_EQ(text("班別名稱"), "早班");
    QStringList read;
    // Watching starts after the shift's name was read, so the list holds only what the tick sends.
    db().watchStatements([&read](const QString& sql) { read << sql; });
    clock::fix(clock::now().addSecs(60));
    ASSERT_TRUE(waitUntil([] { return text("現在時間") == "10:31"; }));
    db().watchStatements({});
    EXPECT_THAT(read, IsEmpty());
}

TEST_F(ShiftLogin, AWrongPasswordOrMissingRightsChangeNothing)
{
    open("class2");
    // An empty password, the start of the right one and an unknown account all get the same words.
    for (const auto& [account, password] : {std::pair{"B1", ""}, {"B1", "1"}, {"nobody", ""}}) {
        logIn(account, password, "A");
        click("okbtn");
    }
    EXPECT_EQ(messages(), QStringList(3, "無法通過驗證,請重新輸入密碼"));
    logIn("cat", "x");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("使用等級未建立,請洽系統管理員"));
    EXPECT_EQ(frontName(), "class2");
    EXPECT_EQ(focused(), "getkey1");
    EXPECT_EQ(session().user, "boss");

    // bob passes the login but has no staff member to clock out, so the window closes and the
    // session stays with boss.
    logIn("bob", "");
    click("offbtn");
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的資訊,否則無法下班"));
    EXPECT_EQ(frontName(), "");
    EXPECT_EQ(session().user, "boss");
    EXPECT_THAT(shifts(), IsEmpty());
}

TEST_F(ShiftLogin, WithTheLoginOnTheTillAsksUntilStaffAndShiftAreGiven)
{
    open("possch");
    // Starts filled but blank, so "S01A" below can only come from changeShift.
    std::optional<OnDuty> duty{OnDuty{}};
    run([&] { duty = changeShift(front(), "W1"); });
    logIn("B1", "12");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的登入資訊及班別,否則無法使用結帳系統"));
    // The login takes effect although the missing shift keeps the window open.
    EXPECT_EQ(session().user, "B1");
    logIn("B1", "12", "A");
    click("okbtn");
    ASSERT_TRUE(duty);
    EXPECT_EQ(duty->staff + duty->shift, "S01A");
    // okbtn names the staff and shift without clocking in.
    EXPECT_THAT(shifts(), IsEmpty());

    run([&] { duty = changeShift(front(), "W1"); });
    click("quitbtn");
    EXPECT_FALSE(duty);
}

TEST_F(ShiftLogin, ShiftsWithoutCodeAreDroppedAndThePickListStartsAtTheCodeTyped)
{
    open("possch");
    alt('E');
    clickCell(0, "班別代號");
    for (const auto& [row, column, text] :
         {std::tuple{1, "班別代號", "C"}, {2, "名稱", "無代號"}, {3, "班別代號", "B"}}) {
        press(Qt::Key_Down);
        fillCell(row, column, text);
    }
    clickCell(3, "項次");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完畢!"));
    EXPECT_THAT(rows({"班別代號", "名稱"}), ElementsAre("A|早班", "B|", "C|"));
    // B was typed in the fourth row and keeps 4, though the row before it was dropped and the list
    // is sorted by code.
    EXPECT_EQ(db().find(possch::schno, "B")[possch::line_no], Decimal(4));
    click("closebtn");

    open("class2");
    fill("班別代號", "B");
    press(Qt::Key_F2);
    EXPECT_THAT(rows({"班別代號"}), ElementsAre("B", "C"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("班別代號"), "B");
}

} // namespace
} // namespace zf::cashier
