#include "core/files.h"
#include "platform/fax.h"
#include "procedures/program_test.h"
#include "services/procedures/system_name.h"
#include "services/search_path.h"
#include "support/clerk.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QScopeGuard>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

using SystemProcedures = ProgramTest;

struct RecordingFax : StandIn<Fax> {
    void connect(const QString& server) override
    {
        // Waits before the call is recorded, so a hanging connection is not in calls until it is
        // released.
        if (hangs)
            hang.wait();
        record(calls, "connect " + server);
    }
    int send(const FaxJob& job) override
    {
        // Records the bare file name, so the expected text does not depend on the folder.
        record(calls,
               QStringList{QFileInfo(job.document).fileName(), job.recipient, job.number, job.sender}.join(u'|'));
        return 42;
    }
    void disconnect() override { record(calls, QString("disconnect")); }

    QStringList calls;
    /// A connection waits until released, as a fax server that has stopped answering.
    std::atomic<bool> hangs = false;
    Hang hang;
};

TEST_F(SystemProcedures, AFaxGoesInStepsThatEachLeaveTheirStatus)
{
    RecordingFax fax;
    // Each line runs in a script host of its own, so connection and document have to outlast a
    // single script. Sending fails with -3 first for want of a document and later for want of a
    // number, and the same connection still serves the final send.
    expectResults({
        {"MSFaxSetdoc('a.pdf'); npassokmark", "-2"},
        {"MSFaxon('FAX1 # clerk'); npassokmark", "1"},
        {"MSFaxsend('王', '022345'); npassokmark", "-3"},
        {"MSFaxSetdoc(''); npassokmark", "-2"},
        {"MSFaxSetdoc('a.pdf'); npassokmark", "2"},
        {"MSFaxsend('王'); npassokmark", "-3"},
        {"MSFaxsend('王', '022345'); MSFaxoff(); [npassokmark, njobno].join()", "3,42"},
    });
    // The server's name ends before the # in the setting, and the refused steps never reached the
    // fax service.
    EXPECT_THAT(fax.calls, ElementsAre("connect FAX1", "a.pdf|王|022345|", "disconnect"));
    EXPECT_THAT(messages(), ElementsAre("未設定傳真文件檔!", "未設定傳真號碼!"));
    fax.broken = true;
    EXPECT_EQ(run("MSFaxon(); npassokmark"), "-1");
}

/// A program run in a step of a window, which connects to a fax server that hangs.
class FaxFromAWindow : public WindowTest {
protected:
    FaxFromAWindow()
    {
        // Set before the step runs, or the connection would return at once and nothing would wait.
        fax.hangs = true;
        open("versview");
    }

    void connectInAStep()
    {
        run([this] { front().step([this] { status = ScriptHost().run("MSFaxon('FAX1'); npassokmark").toText(); }); });
        EXPECT_TRUE(status.isEmpty()) << "the program waits for the fax server";
    }

    RecordingFax fax;
    QString status;
};

TEST_F(FaxFromAWindow, AServerThatHangsLeavesTheWindowPaintingUntilTheDeadlineFailsTheStepCheckingTheTicks)
{
    besideDeadlineScale = 0.5; // the fax service's minute lasts thirty seconds, far beyond the test's patience
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    TicksDuringWait ticks(fax.hang);
    ticks.watchAClock();
    connectInAStep();
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    // Esc counts as a failed connection, with the same -1 that a missed deadline gives.
    EXPECT_EQ(status, "-1");
    EXPECT_THAT(messages(), IsEmpty()) << "the status is all that the program is told";
}

TEST_F(FaxFromAWindow, AServerThatHangsLeavesTheWindowPaintingUntilTheDeadlineFailsTheStepCheckingTheDeadline)
{
    besideDeadlineScale = 0.02; // the minute ends after 1.2 s
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    connectInAStep();
    ASSERT_TRUE(waitUntil([&] { return !status.isEmpty(); }));
    EXPECT_EQ(status, "-1");
    EXPECT_THAT(messages(), IsEmpty()) << "the status is all that the program is told";
}

TEST_F(SystemProcedures, TextsAndTablesChangeTheirScript)
{
    expectResults(
        {{"big2gb('庫存 A1', true)", "库存 A1"}, {"big2gb('庫存', false)", "庫存"}, {"gb2big('为库')", "為庫"}});
    // Emptied first, so that the single name expected below is the one inserted here.
    db().remove(stock::table, Sql());
    db().insert(stock::table, {{stock::stno, "A"}, {stock::stname, "總倉"}});
    // The name is in Traditional characters already, so this direction leaves it as it is.
    run("setdb_code('stock', 'TW')");
    EXPECT_THAT(stored(stock::table, {stock::stname}), ElementsAre("總倉"));
    run("setdb_code('stock', 'gb')");
    EXPECT_THAT(stored(stock::table, {stock::stname}), ElementsAre("总仓"));
    // The name has to match a known table, so text added behind stock is refused before anything
    // is changed.
    EXPECT_THAT(errorOf([] { run("setdb_code('stock; drop', 'gb')"); }), HasText("找不到資料表"));
}

TEST_F(SystemProcedures, AShortcutStaysOnTheDesktopAndStartsOneProgram)
{
    // The guard reads HOME as it is created, before the next line changes it, and puts it back
    // however the test ends.
    const auto restore = qScopeGuard([home = qgetenv("HOME")] { qputenv("HOME", home); });
    qputenv("HOME", path().toUtf8());
    run("genlnk(' 帳房 ', '/opt/my $erp/run', '', '/srv\\nExec=rm')");
    const QString entry = readFile(path("Desktop/帳房.desktop"));
    // The dollar sign gets one backslash for the quoted command and a second because the file
    // escapes backslashes itself. The line break in the folder is written as backslash and n, so
    // it stays within Path and cannot add a second Exec line.
    EXPECT_THAT(entry, HasText("\nExec=\"/opt/my \\\\$erp/run\"\nPath=/srv\\nExec=rm\n"));
    EXPECT_THAT(errorOf([] { run("genlnk('../x', 'run', '', '')"); }), HasText("捷徑名稱不正確"));
}

TEST_F(SystemProcedures, TheScreenKeyboardIsLookedForAlongTheSearchPath)
{
    RecordingDesktop desktop;
    settings().set(param::screenKeyboard, '1');
    makeFolder(path("upt"));
    writeFile(path("upt/TabTip.exe"), {});
    // Twelve characters are enough to count as a search path, and neither folder holds the
    // program. One character fewer and the setting is ignored, which lets the copy in upt be
    // found.
    settings().set(setting::searchPath, "abcde,fghijk");
    startScreenKeyboard();
    EXPECT_THAT(desktop.programs, IsEmpty());

    settings().set(setting::searchPath, "abcde,fghij"); // Too short to count.
    startScreenKeyboard();
    EXPECT_THAT(desktop.programs, ElementsAre(QStringList{path("upt/TabTip.exe")}));
}

TEST(SystemName, TellsServersFromWorkstations)
{
    // The first flag marks a server and the second a 64-bit system, so version 6.01 gives WIN7 or
    // WIN2008R2 depending on the first. A version without a known name still shows its bits.
    EXPECT_EQ(systemName({"Windows 6.01", false, true}), "WIN7 (64-bit)");
    EXPECT_EQ(systemName({"Windows 6.01", true, false}), "WIN2008R2 (32-bit)");
    EXPECT_EQ(systemName({"Windows 6.02", true, true}), "(Unknown) (64-bit)");
}

} // namespace
} // namespace zf::test
