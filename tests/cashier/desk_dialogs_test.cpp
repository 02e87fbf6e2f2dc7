/*
 * Opens the cashier's dialogs by name, works their controls as a clerk would, and then reads the
 * outcome, the messages and the name of the front window. Where a dialog stands beside its
 * neighbour is tested apart from any window, on plain rectangles. The verification tests build on
 * the same fixture and first store staff and accounts, against which the typed account and
 * password are checked.
 */
#include "cashier/desk/desk.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "services/login.h"
#include "support/clerk.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;

class DeskDialogs : public WindowTest {
protected:
    // The -999 marks a missing outcome, so a dialog that ends without an amount can't pass for one
    // that gave 0.
    Decimal amount() const { return outcome().as<Decimal>().value_or(Decimal(-999)); }
};

TEST(DialogPlaces, ADialogStandsOnItsNeighboursRightOrElseWhereItCoversTheLeast)
{
    // In the second case the neighbour ends at x 4 + 1085 = 1089, where 458 more would pass 1366,
    // so the dialog goes to y 30 + 287 = 317 and x 1089 - 458 = 631. In the last case right, below
    // and left all lack room; x 1366 - 400 = 966 covers a strip only 34 wide.
    const QRect screen(0, 0, 1366, 768);
    const struct {
        QRect neighbour;
        QSize size;
        QPoint placed;
    } cases[] = {
        {{0, 0, 600, 300}, {400, 250}, {600, 0}},
        // The payment dialog on a small screen: the keypad goes below it, under its right edge.
        {{4, 30, 1085, 287}, {458, 275}, {631, 317}},
        {{866, 0, 500, 300}, {400, 250}, {966, 300}},
        {{500, 0, 866, 768}, {400, 250}, {100, 0}},
        // No place is free: the least of it is covered.
        {{0, 0, 1000, 700}, {400, 300}, {966, 0}},
    };
    for (const auto& [neighbour, size, placed] : cases)
        EXPECT_EQ(placeBeside(neighbour, size, screen), placed) << neighbour.width() << "x" << neighbour.height();
}

TEST_F(DeskDialogs, TheAmountKeypadAddsDigitsAndSteps)
{
    open("priceadd");
    for (const char* key : {"key1", "key2", "key0"})
        click(key);
    EXPECT_EQ(focused(), "getkey1");
    click("okbtn");
    EXPECT_EQ(amount(), Decimal(120));

    open("priceadd");
    click("backbtn");
    EXPECT_EQ(text("getkey1"), "");
    click("plus100");
    EXPECT_EQ(text("getkey1"), "100");
    fill("getkey1", "12.5");
    // The step gives a whole amount: 12.5 + 50 = 62.5 shows as 63, and the back key then leaves
    // the 6 that OK returns.
    click("plus50");
    EXPECT_EQ(text("getkey1"), "63");
    click("backbtn");
    click("okbtn");
    EXPECT_EQ(amount(), Decimal(6));

    open("priceadd");
    fill("getkey1", "-20.75");
    click("okbtn");
    EXPECT_EQ(amount(), Decimal::parse(u"-20.75"));

    for (const char* ending : {"okbtn", "quitbtn"}) {
        open("priceadd");
        if (ending == std::string("quitbtn"))
            click("key7");
        click(ending);
        // OK on an empty field and quitting after a digit must both amount to 0; value_or accepts
        // a zero outcome as well as none.
        EXPECT_EQ(outcome().as<Decimal>().value_or(Decimal()), Decimal()) << ending;
    }
}

TEST_F(DeskDialogs, TheCardDialogGivesTheNumberAndType)
{
    open("idnoadd");
    for (const char* key : {"key4", "key5", "key6"})
        click(key);
    click("opkey1/JCB");
    click("okbtn");
    const CardEntry card = outcome().as<CardEntry>().value();
    EXPECT_EQ(card.number, "456");
    EXPECT_EQ(card.type, 3);

    // Opened again, the dialog has forgotten 456 and JCB: it starts with no number and type 1.
    open("idnoadd");
    click("okbtn");
    EXPECT_EQ(outcome().as<CardEntry>()->number, "");
    EXPECT_EQ(outcome().as<CardEntry>()->type, 1);

    open("idnoadd");
    click("key9");
    click("quitbtn");
    EXPECT_FALSE(outcome());
}

class StaffVerification : public DeskDialogs {
protected:
    StaffVerification()
    {
        db().insert(sales::table, {{sales::salesno, "S01"}, {sales::salesname, "王小明"}});
        // The accounts differ in what the checks turn on: bob has an empty password and no staff
        // number, while cat shares S01 with amy but not her password.
        for (const auto& [account, password, staff] :
             {std::tuple{"amy", "pw", "S01"}, {"bob", "", ""}, {"cat", "secret", "S01"}})
            db().insert(usermark::table, {{usermark::logno, account},
                                          {usermark::logid, loginPasswordHash(password)},
                                          {usermark::salesno, staff}});
    }

    void tryAccount(const QString& account, const QString& password)
    {
        fill("人員帳號", account);
        fill("登入密碼", password);
        click("okbtn");
    }
};

TEST_F(StaffVerification, AccountAndPasswordGoThroughTheLoginsCheck)
{
    open("chklogin3");
    EXPECT_EQ(front().caption(), "錢櫃驗證視窗");
    enter("amy");
    EXPECT_EQ(text("人員名稱"), "王小明");
    // An empty password, a mere beginning of the right one, an unknown account and another
    // account's password all get the same message, and the dialog stays open for the next try.
    for (const auto& [account, password] : {std::pair{"amy", ""}, {"amy", "p"}, {"nobody", "pw"}, {"cat", "pw"}})
        tryAccount(account, password);
    EXPECT_EQ(messages(), QStringList(4, "無法通過驗證,請重新輸入密碼"));
    EXPECT_EQ(frontName(), "chklogin3");
    tryAccount(" amy", "pw");
    // The key is the staff number, not the account typed, and the space before amy does no harm.
    EXPECT_EQ(outcome().key, "S01");
}

TEST_F(StaffVerification, AnAccountWithoutStaffEndsOnlyTheDrawerAndCheckoutChecks)
{
    for (const auto& [name, message] :
         {std::pair{"chklogin3", "此帳號人員未設定,故不可開錢櫃"}, {"chklogin2", "此帳號人員未設定,故不可結帳"}}) {
        open(name);
        tryAccount("bob", "");
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(frontName(), "");
        EXPECT_EQ(outcome().key, "");
    }
    open("chklogin");
    EXPECT_EQ(front().caption(), "退貨驗證視窗");
    tryAccount("bob", "");
    EXPECT_THAT(messages(), ElementsAre("此帳號人員未設定,故不可做退貨"));
    // Unlike the two checks above, this one stays open after its message and has to be quit, which
    // leaves the key empty.
    EXPECT_EQ(frontName(), "chklogin");
    click("quitbtn");
    EXPECT_EQ(outcome().key, "");
}

} // namespace
} // namespace zf::cashier
