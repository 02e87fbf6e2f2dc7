/*
 * Checks how login treats passwords and user names, and which rights end up in the session. Users
 * and their rights go straight into the firm's tables, then logIn runs against them with no window
 * involved. The constructor first turns on login by user table, which the logIn test relies on.
 */
#include "services/login.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class Login : public FirmTest {
protected:
    Login()
    {
        settings().set(param::loginRequired, true);
        settings().set(param::loginByUserTable, true);
    }

    static void addUser(const QString& id, const QString& password)
    {
        db().insert(
            usermark::table,
            {{usermark::logno, id}, {usermark::logid, loginPasswordHash(password)}, {usermark::telidno, " 27"}});
    }

    static void grant(const QString& id, const QString& number, const QString& flags)
    {
        db().insert(useritem::table, {{useritem::logno, id}, {useritem::funno, number}, {useritem::usright, flags}});
    }
};

TEST_F(Login, APasswordCountsTrimmedAndCutTo15)
{
    // Trimming leaves 16 characters and the cut drops the X, so the Y variant gives the same 15.
    // The 14-character one stays different.
    const QString hash = loginPasswordHash(" 1234567890abcdeX");
    EXPECT_THAT(hash, testing::Not(HasText("1234567890")));
    EXPECT_TRUE(loginPasswordMatches("1234567890abcdeY ", hash));
    EXPECT_FALSE(loginPasswordMatches("1234567890abcd", hash));
    EXPECT_FALSE(loginPasswordMatches(hash, hash));
    EXPECT_TRUE(loginPasswordMatches(" ", loginPasswordHash("")));
    EXPECT_FALSE(loginPasswordMatches("x", loginPasswordHash("")));
}

TEST_F(Login, UsersWhoShareTenCharactersKeepTheirOwnRights)
{
    addUser("ACCOUNTANT1", "");
    addUser("ACCOUNTANT2", "");
    // The first flag is the right of use: 0 here, but 1 for ACCOUNTANT2, so taking the wrong
    // user's row would show.
    grant("ACCOUNTANT1", "06-01", "0111111111");
    grant("ACCOUNTANT1", "61-01", "0000000000");
    grant("ACCOUNTANT2", "06-01", "1111111111");
    grant("ACCOUNTANT2", "06-02", "0000000000");
    settings().set(param::extensionByUser, true);

    EXPECT_EQ(logIn("accountant", ""), LoginResult::UnknownUser);
    EXPECT_EQ(logIn("ACCOUNT", ""), LoginResult::UnknownUser);
    ASSERT_EQ(logIn("  ACCOUNTANT99", ""), LoginResult::Accepted);
    EXPECT_EQ(session().user, "ACCOUNTANT");
    EXPECT_EQ(session().telephoneExtension, "27");
    // A mix of both users would add 06-02 as a second position.
    EXPECT_EQ(session().rights.size(), 1u);
    EXPECT_FALSE(session().rightsAt({6, 1}).allow(Right::Use));
    EXPECT_FALSE(session().userMaySeeCosts());
}

} // namespace
} // namespace zf::test
