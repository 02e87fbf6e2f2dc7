#include "procedures/program_test.h"
#include "services/procedures/server_tables.h"
#include "services/procedures/sql_back_end.h"
#include "support/clerk.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QWidget>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

/// The server is a real ODBC driver.
class SqlProcedures : public ProgramTest {
protected:
    SqlProcedures()
    {
        // Made the current connection because the look-ups below name none of their own.
        sqlBackEnd().current = sqlBackEnd().connect("DRIVER=SQLite3;Database=" + path("server.db"));
        sqlBackEnd().run("CREATE TABLE goods (goodno varchar(20), size integer, name varchar(40), price double)");
        // The second row leaves name and price NULL to show the empty values by type: a blank for
        // text and 0 for a number.
        sqlBackEnd().run("INSERT INTO goods VALUES ('A', 1, 'shirt', 19.5), ('A', 2, NULL, NULL)");
    }
    ~SqlProcedures() override { sqlBackEnd().closeAll(); }
};

TEST_F(SqlProcedures, LookUpsBindTheirKeysAndGiveEmptyValuesByType)
{
    expectResults({
        {"getsqlname('A', 'goods', 'goodno', 'name, price', 'PRICE')", "19.5"},
        {"get2sqlname('A', 2, 'goods', 'goodno', 'size', 'name', 'name')", " "},
        {"get2sqlname('A', 2, 'goods', 'goodno', 'size', 'price', 'price')", "0"},
        {"get3sqlname('A', '1', 'shirt', 'goods', 'goodno', 'size', 'name', '*', 'size')", "1"},
        {R"(getsqlname("' OR ''='", 'goods', 'goodno', 'name', 'name'))", " "},
        {"getsqlname(null, 'nowhere', 'goodno', 'name', 'name')", " "},
        {R"(sqlrun('INSERT INTO goods VALUES (?, ?, ?, ?)', '', "B'", 3, '襯衫', 0.1);
            sqlrun('SELECT * FROM goods WHERE size > ?', 'big', 2);
            [sqlrowcount('big'), sqlvalue('big', 1, 'name'), sqlvalue('big', 1, 'price')].join())",
         "1,襯衫,0.1"},
    });
    // A query on the missing table nowhere would have left notices, as the next test shows, so the
    // null key was answered without asking the server.
    EXPECT_THAT(notices(), IsEmpty());
    // A table name cannot be bound as a parameter the way a key can, so a malformed one raises an
    // error.
    EXPECT_THAT(errorOf([] { run("getsqlname('A', 'goods; DROP TABLE goods', 'goodno', 'name', 'name')"); }),
                HasText("名稱不正確"));
}

TEST_F(SqlProcedures, AFailingLookUpEndsAtItsLimitOrWithTab)
{
    EXPECT_EQ(run("getsqlname('A', 'nowhere', 'goodno', 'name', 'name')"), " ");
    // Three equal notices are expected, one for each try.
    EXPECT_EQ(notices(), QStringList(3, "遠端存取中.#3name#nowhere#goodno#A#name"));

    settings().set(param::retries, "000");
    QWidget window;
    // Queued beforehand because the call below holds this thread, and delivered once the look-up
    // lets events through. The event queue takes ownership of the event, so it is not deleted
    // here.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    // Selects only name but asks for price, a column that the result lacks, so the look-up fails
    // although the row exists.
    EXPECT_EQ(run("get2sqlname('A', 1, 'goods', 'goodno', 'size', 'name', 'price')"), " ");
    EXPECT_THAT(notices(), ElementsAre("遠端存取中.........#1"));
}

TEST_F(SqlProcedures, ManualTransactionsKeepOnlyWhatIsCommitted)
{
    // Mode 2 starts manual transactions. The first delete is committed; the second is not, and
    // going back to mode 1 drops it. One row is left, the one of size 2, hence the final 1,2.
    EXPECT_EQ(run(R"(var results = [sqlsettrans(_xconnectionid, 2)];
                     sqlrun('DELETE FROM goods WHERE size = 1'); results.push(sqlsetcomi(_xconnectionid));
                     sqlrun('DELETE FROM goods'); results.push(sqlsettrans(_xconnectionid, 1));
                     sqlrun('SELECT size FROM goods'); results.push(sqlrowcount(), sqlvalue('', 1, 'size'));
                     results.join())"),
              "1,1,1,1,2");

    EXPECT_EQ(run("sqlsettrans(99, 2)"), "-1");
    const QStringList shown = notices();
    // Stops the test on a wrong count, since last() must not be called on an empty list.
    ASSERT_EQ(shown.size(), 19);
    EXPECT_EQ(shown.last(), "通道品質不良,請檢查通道<trans error>.....#   20");
    EXPECT_THAT(messages(), ElementsAre("通道連結不成功(Set Trans. Error),請重存"));
}

TEST_F(SqlProcedures, ParametersGoToTheServerAndComeBack)
{
    // The first call is refused with -4 because SQL follows the column name. The second names a
    // proper column, but the table sysinit does not exist yet.
    expectResults({{"savesqlmark('ZF', 'sysmark5 = 1 --')", "-4"}, {"savesqlmark('ZF', 'sysmark5')", "-1"}});
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入"));

    QString columns = "prgname varchar(20), sysmark varchar(500)";
    // Takes one column from each entry of Settings::strings, so the table follows the settings
    // when that list changes.
    for (const char string : Settings::strings)
        columns += QString(", sysmark%1 varchar(500)").arg(string);
    sqlBackEnd().run("CREATE TABLE sysinit (" + columns + ")");
    settings().set(param::extension, "12");
    settings().set(param::dateStyle, '2');
    // No row for ZF exists at first, hence -2, and the saves that follow succeed all the same.
    expectResults(
        {{"getsqlmark('ZF')", "-2"}, {"savesqlmark('ZF', 'sysmark5')", "1"}, {"savesqlmark('ZF', 'sysmark')", "1"}});

    restart();
    EXPECT_EQ(run("getsqlmark('ZF')"), "1");
    EXPECT_EQ(settings().text(param::extension), "12");
    EXPECT_EQ(settings().flag(param::dateStyle), '2');
}

TEST_F(SqlProcedures, TheServersLogTakesItsSuffixFromTheSettings)
{
    settings().set(param::operationLog, true);
    settings().set(setting::serverLogSuffix, "tp");
    const LogEntry entry{"客戶", "C'1", "savebtn", "COMMIT", "n", "why"};
    // The table is not there yet, so the entry cannot be written and the clerk gets two messages,
    // but no error reaches the caller.
    logOnServer(entry, "");
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入", "LOG通道無法建立"));

    sqlBackEnd().run("CREATE TABLE sysapplog_tp (datadate text, sysname text, tradeno text, starttime text, "
                     "cmdname text, hostid text, osuser text, dbuser text, okmark text, transnote text)");
    logOnServer(entry, "");
    // The suffix tp has led to sysapplog_tp, the quote in C'1 arrives intact and savebtn is stored
    // as its caption. The note joins the date, n and the run's id, with the reason after a
    // carriage return.
    EXPECT_THAT(textsOf(*sqlBackEnd().run("SELECT * FROM sysapplog_tp"),
                        {sysapplog::datadate, sysapplog::tradeno, sysapplog::cmdname, sysapplog::transnote}),
                ElementsAre("20240524|C'1|存檔|20240524/n" + session().runId + "\rwhy"));
}

struct RefusingOdbc : StandIn<Odbc> {
    std::unique_ptr<SqlConnection> connect(const QString& connectionString) override
    {
        // Kept before the throw, so that the test can read it after the connection has failed.
        asked = connectionString;
        throw Error("refused");
    }
    QString browse(const QString& driver) override
    {
        return driver.contains("Native") ? "SERVER:Server={(Local), SQL2,};UID:{x}" : "SERVER:Server={desk1,BOOKS}";
    }

    QString asked;
};

TEST_F(SqlProcedures, ConnectingQuotesEveryValueAndServersAreListedOnce)
{
    // The old entries give way to a single empty text, and 1 plus an empty text is the text 1. An
    // untouched list would give 2 + 1, so 3.
    EXPECT_EQ(run("var list = [1, 2]; GetSQLServersList(list); list.length + list[0]"), "1");

    RefusingOdbc odbc;
    session().user = "amy";
    session().password = "a};B=c";
    EXPECT_EQ(run("getcnt('S1', 'ERP')"), "-1");
    // Braces let a value contain a semicolon, and a closing brace inside it is doubled. The
    // password a};B=c therefore stays one value instead of adding a setting B.
    EXPECT_EQ(odbc.asked, "DRIVER={SQL SERVER};SERVER={S1};UID={amy};PWD={a}};B=c};DATABASE={ERP}");

    qputenv("COMPUTERNAME", "DESK1");
    // The drivers offer (Local), SQL2, a blank, desk1 and BOOKS. (Local) becomes the computer's
    // name, desk1 is the same name in another case, the blank is dropped and the rest is sorted.
    EXPECT_EQ(run("var list = []; GetSQLServersList(list); list.join()"), "BOOKS,DESK1,SQL2");
}

/// A server that takes the connection and then stops answering until released.
struct SilentOdbc : StandIn<Odbc> {
    class Connection : public SqlConnection {
    public:
        explicit Connection(const Hang& hang) : hang_(hang) {}
        std::optional<Records> run(const QString&, const std::vector<Value>&) override
        {
            hang_.wait();
            return std::nullopt;
        }
        void setManualTransactions(bool) override { hang_.wait(); }
        void commit() override { hang_.wait(); }

    private:
        const Hang& hang_;
    };

    std::unique_ptr<SqlConnection> connect(const QString&) override { return std::make_unique<Connection>(hang); }
    QString browse(const QString&) override { return {}; }

    Hang hang;
};

/// A program run in a step of a window, whose statement goes to a server that hangs.
class SqlFromAWindow : public WindowTest {
protected:
    SqlFromAWindow() { open("versview"); }
    // Runs before the member server is destroyed, so the connections are closed while the Hang
    // they refer to still exists.
    ~SqlFromAWindow() override { sqlBackEnd().closeAll(); }

    void runInAStep()
    {
        run([this] {
            front().step([this] {
                ran = ScriptHost().run("_xconnectionid = getcnt('S1', 'ERP'); sqlrun('SELECT 1')").toLogical();
            });
        });
        EXPECT_FALSE(ran) << "the program waits for the server";
    }

    SilentOdbc server;
    // Empty until the script returns; false then means that the statement failed.
    std::optional<bool> ran;
};

TEST_F(SqlFromAWindow, AServerThatHangsLeavesTheWindowPaintingUntilTheStatementFailsCheckingTheTicks)
{
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(30s); // the server's own thirty seconds
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    TicksDuringWait ticks(server.hang);
    ticks.watchAClock();
    runInAStep();
    // The scaled deadline lies far beyond the test's patience, so here it is Esc that ends the
    // wait.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }))
        << "the window's timers run while the program waits";
    EXPECT_EQ(ran, false);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入"));
}

TEST_F(SqlFromAWindow, AServerThatHangsLeavesTheWindowPaintingUntilTheStatementFailsCheckingTheDeadline)
{
    besideDeadlineScale = 0.05; // the thirty seconds end after 1.5
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    runInAStep();
    ASSERT_TRUE(waitUntil([&] { return ran.has_value(); }));
    EXPECT_EQ(ran, false);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入"));
}

} // namespace
} // namespace zf::test
