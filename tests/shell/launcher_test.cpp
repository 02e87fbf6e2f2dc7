#include "master/parties/hand_over.h"
#include "platform/caller_id_box.h"
#include "services/menus/positions.h"
#include "shell/launcher/launcher.h"
#include "shell/maker.h"
#include "shell/shell_test.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QScopeGuard>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

class LauncherTest : public ShellTest {
protected:
    // Puts a call on the caller panel directly, without a poll or a device, and then clicks the
    // panel as the user would. The launcher must be the front window, or the cast throws.
    void callFrom(const QString& number)
    {
        dynamic_cast<Launcher&>(front()).showCaller(number, "");
        click("Shape41");
    }

    void paint(const QString& file) const { QImage(4, 4, QImage::Format_RGB32).save(path(file)); }

    static constexpr auto refusal = "使用權限不足,不可使用此功能";
};

TEST_F(LauncherTest, SpotsTestTheUseRightAndPassThePositionOnlyWithALogin)
{
    start();
    click("Shape19");
    EXPECT_EQ(opened(), "curtype");
    click("Shape8");
    EXPECT_EQ(opened(), "output 2,2");

    // From here on a user's rights are in force: the spot that opened plain curtype above now
    // passes its position 6,7, and the spot whose position is denied gives the refusal.
    deny({6, 5});
    click("Shape19");
    EXPECT_EQ(opened(), "curtype 6,7");
    click("Shape3");
    EXPECT_THAT(messages(), ElementsAre(refusal));

    deny({13, 1});
    click("Shape16");
    // A denied entry cannot be chosen from the popup at all, whereas a denied spot can be clicked
    // and answers with a message.
    EXPECT_FALSE(canChoose("日    記    帳"));
    click("Shape16");
    chooseFromMenu("現金帳");
    EXPECT_EQ(opened(), "pcashlist 13,2");
}

TEST_F(LauncherTest, TheFirstSpotHasTheFocusAndTheArrowsMoveAcross)
{
    start();
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), "prepo");
    // Two steps right and one back end one spot to the right of the first, so Return opens input
    // where it opened prepo before.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), "input");
}

TEST_F(LauncherTest, EachArrowMovesToTheSpotThatLiesItsWay)
{
    start();
    const struct {
        const char* from;
        Qt::Key key;
        // The rows whose two names are equal are the edge cases: no spot lies that way, so the
        // focus stays where it is.
        const char* to;
    } moves[] = {
        {"廠商", Qt::Key_Down, "貨組"},
        {"應付對帳明細", Qt::Key_Up, "廠商請購"},
        {"進貨退出", Qt::Key_Right, "廠商"},
        {"客戶", Qt::Key_Right, "客戶報價"},
        {"應收對帳總計", Qt::Key_Left, "收款沖帳"},
        {"客戶銷貨明細", Qt::Key_Down, "業務銷貨"},
        {"廠商請購", Qt::Key_Left, "廠商請購"},
        {"客戶報價", Qt::Key_Up, "客戶報價"},
    };
    for (const auto& [from, key, to] : moves) {
        run([from] { control(from).focus(); });
        press(key);
        EXPECT_EQ(focused(), control(to).name()) << from << " " << key;
    }
}

TEST_F(LauncherTest, APopupPressedFromTheKeyboardOpensUnderItsSpot)
{
    start();
    // The pointer is put in the screen's corner so that a menu opening at the pointer, as after a
    // mouse click, would fail the position check below.
    QCursor::setPos(0, 0);
    run([] { control("Shape16").focus(); });
    press(Qt::Key_Space);
    const QWidget* spot = control("Shape16").widget();
    EXPECT_EQ(frontWidget().x(), spot->mapToGlobal(QPoint()).x());
    EXPECT_TRUE(canChoose("現    金    帳"));
}

TEST_F(LauncherTest, TheSalesEditionHasItsOwnSpotsAndPositions)
{
    useSalesEdition();
    start();
    EXPECT_EQ(frontName(), "funst8x6");
    deny({6, 7});
    // In the standard edition Shape16 opens a popup menu; here the same name belongs to another
    // spot, which opens curtype at 6,5 instead of 6,7.
    click("Shape16");
    EXPECT_EQ(opened(), "curtype 6,5");
    click("Shape6");
    EXPECT_EQ(opened(), "versview 7,13");
    EXPECT_FALSE(front().findControl("mainscrudf8"));
}

TEST_F(LauncherTest, TheServiceBarFollowsTheModules)
{
    RecordingDesktop desktop;
    start();
    click("待辦");
    EXPECT_EQ(opened(), "wkregistry");
    click("來電");
    EXPECT_THAT(messages(), ElementsAre(HasText("來電精靈模組尚未啟動")));

    click("logo");
    EXPECT_THAT(desktop.addresses, ElementsAre(maker::website));
    desktop.broken = true;
    click("logo");
    EXPECT_THAT(messages(), ElementsAre("網路無法連接或網路未設定完成,請洽硬體管理人員"));
}

TEST_F(LauncherTest, TheBackupEndsTheProgramOnlyOnceItHasCopied)
{
    makeFolder(path("drives/c"));
    start();
    // The answer is laid down before the click, because the question comes up while the click is
    // being handled. After No the program must still run, so that the second click finds the
    // launcher.
    willAnswer(Answer::No);
    click("備份");
    EXPECT_TRUE(isRunning());
    willAnswer(Answer::Yes);
    click("備份");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(messages().last(), "備份完成,請離開系統,重新進入!");
}

TEST_F(LauncherTest, TheCallerPanelOpensTheCallersCardIfTheUserMay)
{
    // C2, C1 and A1 all carry the number 23456789, once with hyphens, once in a list and once with
    // the area code run together. The call arrives without the area code and must open C1: a
    // customer comes before a supplier, and the order of insertion does not decide.
    db().insert(ctm::table, {{ctm::ctmno, "C2"}, {ctm::tel1, "02-2345-6789"}});
    db().insert(ctm::table, {{ctm::ctmno, "C1"}, {ctm::tellist, "111,0223456789,"}});
    db().insert(sup::table, {{sup::supno, "A1"}, {sup::tel2, "0223456789"}, {sup::mobtel, "0912-000-555"}});
    start();
    EXPECT_FALSE(isShown("Shape41"));
    callFrom("23456789");
    EXPECT_EQ(opened(), "ctm 6,1 C1");
    callFrom("0912000555");
    EXPECT_EQ(opened(), "sup 6,2 A1");
    callFrom("999");
    EXPECT_EQ(opened(), "tunknow 999");
    // With the window for unknown callers gone, the panel still shows the call but has nothing to
    // open, so the click must do nothing and say nothing.
    unregisterWindow("tunknow");
    callFrom("999");
    EXPECT_FALSE(isEnabled("Shape41")) << "no window is built for a caller on no card";
    EXPECT_THAT(messages(), IsEmpty());
    deny({6, 2});
    callFrom("0912000555");
    EXPECT_THAT(messages(), ElementsAre(refusal));
}

TEST_F(LauncherTest, TheCallerIdBoxIsStartedAndReleased)
{
    // Takes the place of the caller ID box for as long as the object lives and notes when it is
    // started and released. It reports no waiting number, so the polls find no call.
    struct Box : StandIn<CallerIdBox> {
        void start(quintptr) override { record(calls, QString("start")); }
        QString waitingNumber(int) override { return {}; }
        void clear(int) override {}
        void release() override { record(calls, QString("release")); }
        QStringList calls;
    };
    settings().set(param::callerModule, '2');
    {
        Box box;
        start();
        click("結束");
        // Ending the launcher must release the box, and exactly once, so the list is compared as a
        // whole and in order.
        EXPECT_THAT(box.calls, ElementsAre("start", "release"));
    }
    start(); // This computer has no box.
    EXPECT_THAT(messages(), ElementsAre("來電顯示設備未正確連接,無法啟動來電精靈功能"));
    EXPECT_TRUE(isRunning());
}

/// With the real cards, which hold the poll while they are open.
class CallerIdentification : public ProgramTest {
protected:
    CallerIdentification()
    {
        callerPollInterval = 50ms; // twenty polls to the second
        db().insert(ctm::table, {{ctm::ctmno, "C1"}, {ctm::ctmname, "永豐行"}, {ctm::tel1, "02-2345-6789"}});
        db().insert(sup::table, {{sup::supno, "A1"}, {sup::supname, "和緯"}, {sup::mobtel, "0912-000-555"}});
    }
    // Both values are global and outlive the fixture, so they are put back here; otherwise later
    // tests would run with the fast poll or a changed deadline.
    ~CallerIdentification() override
    {
        callerPollInterval = 1000ms;
        besideDeadlineScale = 1;
    }

    /// The box's first line rings with 23456789, and the box hangs on the launcher's read, whose five seconds
    /// `deadlineScale` stretches or shortens.
    void startWithAHangingBox(RingingCallerIdBox& box, double deadlineScale)
    {
        // The scale is set before start(), because the first read of the hanging box may begin as
        // soon as the launcher is up.
        besideDeadlineScale = deadlineScale;
        box.waiting = {"23456789"};
        box.hangs = true;
        settings().set(param::callerModule, '2');
        settings().set(param::callerLines, '1');
        start();
    }

    // Counts the windows of that name, which isOpen cannot tell: a call read twice would show as
    // two pop-ups.
    static long openCount(const QString& name)
    {
        return std::ranges::count_if(openWindows(), [&](const Window* window) { return window->name() == name; });
    }

    /// Lets the poll tick so many times.
    void letThePollTick(int times)
    {
        // Measures time instead of counting polls, since its callers often check that no poll
        // reads anything. Four ticks at 50 ms wait a little over 200 ms.
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(waitUntil([&] { return clock.elapsed() > times * callerPollInterval.count(); }));
    }
};

TEST_F(CallerIdentification, TheDialHostsCallShowsTheCallerAndOpensTheCardWhenSetToAnswer)
{
    ScriptedDialHost host;
    host.setWaiting("23456789");
    settings().set(param::callerModule, '3');
    // The extension is stored with a blank in front, and the host must be asked for "12" without
    // it.
    settings().set(param::extension, " 12");
    start();
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); }));
    EXPECT_EQ(text("Shape41"), "來電:23456789  永豐行");
    EXPECT_EQ(host.extensions().front(), "12");
    EXPECT_EQ(frontName(), "funstga8x6") << "without answering at once nothing opens";

    settings().set(param::answerCallsAtOnce, true);
    EXPECT_TRUE(waitUntil([] { return frontName() == "ctm"; }));
    EXPECT_TRUE(front().isModal());
    // The number of questions the host has received so far; if it is unchanged after four
    // intervals, the poll was held.
    qsizetype asked = host.extensions().size();
    letThePollTick(4);
    EXPECT_EQ(host.extensions().size(), asked) << "the tick waits while the customer's card is up";

    // The next call is set before the card closes, so the first poll after closing finds the
    // supplier and not the old customer again.
    host.setWaiting("0912000555");
    alt('C');
    EXPECT_TRUE(waitUntil([] { return frontName() == "sup"; }));
    EXPECT_EQ(front().opening().position, position::suppliers);
    asked = host.extensions().size();
    letThePollTick(4);
    EXPECT_EQ(host.extensions().size(), asked) << "the supplier's card holds the poll while it is open";
    alt('C');
    EXPECT_TRUE(waitUntil([] { return frontName() == "sup"; })) << "a call that still waits opens it again";

    host.setWaiting("999");
    alt('C');
    EXPECT_TRUE(waitUntil([] { return frontName() == "tunknow"; }));
    EXPECT_EQ(front().opening().key, "999");
    // The call is taken away before the window closes, or the next poll would open tunknow again
    // and the panel would never go dark.
    host.setWaiting("");
    click("quitbtn");
    EXPECT_TRUE(waitUntil([] { return !isShown("Shape41"); }));
    EXPECT_FALSE(callerPoll().paused);
}

TEST_F(CallerIdentification, InTheMessageBoardModeBothLaunchersWatchTheDialHost)
{
    ScriptedDialHost host;
    host.setWaiting("23456789");
    // Module '1' leads to the same polling of the dial host as '3' in the test above.
    settings().set(param::callerModule, '1');
    start();
    EXPECT_EQ(frontName(), "funstga8x6");
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); }));
    EXPECT_EQ(text("Shape41"), "來電:23456789  永豐行");

    click("結束");
    // The edition is changed between two runs, since the launcher's window is chosen when it
    // starts.
    restart();
    useSalesEdition();
    start();
    EXPECT_EQ(frontName(), "funst8x6");
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); }));
    EXPECT_EQ(text("Shape41"), "來電:23456789  永豐行");
}

TEST_F(CallerIdentification, AnUnreadableStatusTableIsToldOnceAndAgainOnlyAfterAGoodRead)
{
    ScriptedDialHost host;
    host.broken = true;
    settings().set(param::callerModule, '3');
    start();
    letThePollTick(6);
    EXPECT_THAT(messages(), ElementsAre("broken by the test")) << "however many polls meet it";
    EXPECT_EQ(frontName(), "funstga8x6");

    // A good read in between resets the silence, so the second failure is told once more. The call
    // on the panel shows that the read has happened.
    host.broken = false;
    host.setWaiting("23456789");
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); }));
    host.broken = true;
    letThePollTick(6);
    EXPECT_THAT(messages(), ElementsAre("broken by the test"));
}

TEST_F(CallerIdentification, AStatusTableThatHangsLeavesTheLauncherAliveUntilTheReadsDeadlineEndsItCheckingTheTicks)
{
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(10s); // the read's ten seconds
    // Puts the scale back however the test is left, also when the ASSERT below returns early.
    // Being declared before the host, it acts after the host is gone.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    ScriptedDialHost host;
    host.setWaiting("23456789");
    host.hang();
    settings().set(param::callerModule, '3');
    settings().set(param::dialHostFolder, "\\\\pbx\\status\\");
    start();
    TicksDuringWait ticks(host);
    run([&] { ticks.watch(front()); });
    // Waits until the host has been asked, so that the key below is pressed while the read is
    // really hanging.
    EXPECT_TRUE(waitUntil([&] { return !host.extensions().isEmpty(); }));
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), "prepo") << "the launcher's keys do not wait for the read";
    // The hang is released only after the launcher has been seen to tick. With the deadline
    // stretched, the call shown afterwards comes from the read itself and not from a later one
    // after a timeout.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [&] { host.release(); }))
        << "the launcher ticks while the read hangs";
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); }));
    EXPECT_EQ(text("Shape41"), "來電:23456789  永豐行");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(CallerIdentification, AStatusTableThatHangsLeavesTheLauncherAliveUntilTheReadsDeadlineEndsItCheckingTheDeadline)
{
    besideDeadlineScale = 0.1; // ten seconds end after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    ScriptedDialHost host;
    host.setWaiting("23456789");
    host.hang();
    settings().set(param::callerModule, '3');
    settings().set(param::dialHostFolder, "\\\\pbx\\status\\");
    start();
    QStringList said;
    // Each look empties messages(), so what it returns is gathered in said; asking again after the
    // wait would find nothing.
    EXPECT_TRUE(waitUntil([&] { return !(said += messages()).isEmpty(); }));
    EXPECT_THAT(said, ElementsAre("撥號主機的狀態檔沒有回應,請檢查 \\\\pbx\\status\\"));
    const qsizetype asked = host.extensions().size();
    letThePollTick(4);
    EXPECT_EQ(host.extensions().size(), asked) << "no poll reads again while the last read still hangs";
    EXPECT_THAT(messages(), IsEmpty());
    host.release();
    // Releasing the old read is what lets a new one start, so the count rises only now.
    EXPECT_TRUE(waitUntil([&] { return host.extensions().size() > asked; })) << "once it answers, the polls go on";
    EXPECT_TRUE(waitUntil([] { return isShown("Shape41"); })) << "and the call that waited is shown";
}

TEST_F(CallerIdentification, EachRingingLineOfTheBoxGetsAPopUpUnlessItsCallIsBeingAnswered)
{
    RingingCallerIdBox box;
    box.waiting = {"23456789", "0999A", "0912000555", "0444"};
    settings().set(param::callerModule, '2');
    // Three lines are watched while four ring. The third is marked busy, so at first only indexes
    // 0 and 1 may be asked, and 0444 on the fourth line waits until the setting is raised.
    settings().set(param::callerLines, '3');
    start();
    callerPoll().lineBusy[2] = true;
    EXPECT_TRUE(waitUntil([] { return isOpen("opentel2"); }));
    EXPECT_TRUE(isOpen("opentel1"));
    EXPECT_THAT(box.cleared, ElementsAre(0, 1));
    EXPECT_THAT(box.asked, testing::Each(testing::Lt(2)))
        << "a line being answered, and a line not watched, are not asked";
    // The second line's pop-up lies in front because it opened last; closing it brings the first
    // line's pop-up forward.
    EXPECT_EQ(text("telno") + " " + text("getkey5"), "0999 未知來電") << "the box's own mark is dropped";
    // Indexed by line, from 0, and filled in the order in which each pop-up comes to the front.
    std::array<QPoint, 4> corners;
    corners[1] = frontWidget().pos();
    click("closebtn");
    EXPECT_EQ(text("telno") + " " + text("getkey1") + " " + text("getkey2"), "23456789 C1 永豐行");
    corners[0] = frontWidget().pos();

    // Freeing the line is enough: the next poll reads the call that has been waiting and finds
    // supplier A1 by the mobile number.
    callerPoll().lineBusy[2] = false;
    EXPECT_TRUE(waitUntil([] { return isOpen("opentel3"); }));
    EXPECT_EQ(text("getkey1") + " " + text("getkey5"), "A1 廠商");
    corners[2] = frontWidget().pos();

    // The number of lines is raised while the launcher runs, and the poll must take it up without
    // a restart.
    settings().set(param::callerLines, '4');
    EXPECT_TRUE(waitUntil([] { return isOpen("opentel4"); }));
    EXPECT_EQ(text("telno"), "0444");
    corners[3] = frontWidget().pos();
    // Lines 1 and 2 along the launcher's top, 3 and 4 along its foot; the even lines at its right.
    EXPECT_EQ(corners[0].y(), corners[1].y());
    EXPECT_EQ(corners[2].y(), corners[3].y());
    EXPECT_EQ(corners[0].x(), corners[2].x());
    EXPECT_EQ(corners[1].x(), corners[3].x());
    EXPECT_GT(corners[1].x(), corners[0].x());
    EXPECT_GT(corners[2].y(), corners[0].y());
}

TEST_F(CallerIdentification, ABoxThatHangsLeavesTheLauncherAliveUntilTheReadsDeadlineEndsItCheckingTheTicks)
{
    RingingCallerIdBox box;
    startWithAHangingBox(box, TicksDuringWait::scaleFarBeyondThePatience(5s)); // the box's five seconds
    TicksDuringWait ticks(box.hang);
    run([&] { ticks.watch(front()); });
    EXPECT_TRUE(waitUntil([&] { return !box.asked.empty(); }));
    press(Qt::Key_Return);
    EXPECT_EQ(opened(), "prepo") << "the launcher's keys do not wait for the box";
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [&] { box.hang.release(); }));
    EXPECT_TRUE(waitUntil([] { return isOpen("opentel1"); }));
    EXPECT_EQ(text("telno"), "23456789");
    EXPECT_EQ(openCount("opentel1"), 1);
    // A line is cleared when its call is taken, so a single 0 shows that the call was read once.
    EXPECT_THAT(box.cleared, ElementsAre(0));
}

TEST_F(CallerIdentification, ABoxThatHangsLeavesTheLauncherAliveUntilTheReadsDeadlineEndsItCheckingTheDeadline)
{
    RingingCallerIdBox box;
    startWithAHangingBox(box, 0.1); // the box's five seconds end after half of one
    QStringList said;
    EXPECT_TRUE(waitUntil([&] { return !(said += messages()).isEmpty(); }));
    EXPECT_THAT(said, ElementsAre("來電顯示設備沒有回應"));
    const size_t asked = box.asked.size();
    // At 50 ms a tick these four intervals would bring new questions if the poll did not wait for
    // the read that is still hanging.
    letThePollTick(4);
    EXPECT_EQ(box.asked.size(), asked) << "no poll asks again while the last still hangs";
    box.hang.release();
    EXPECT_TRUE(waitUntil([] { return isOpen("opentel1"); })) << "once the box answers, the polls go on";
    EXPECT_GT(box.asked.size(), asked);
    EXPECT_EQ(openCount("opentel1"), 1) << "the read given up took nothing";
    // A read past its deadline must not clear the line even when the box answers late, or the call
    // would be lost. The one clearing belongs to the poll that came after.
    EXPECT_THAT(box.cleared, ElementsAre(0));
}

TEST_F(CallerIdentification, ACallThatTheBoxGivesWhileAPollWaitsBehindAWindowIsReadOnce)
{
    RingingCallerIdBox box;
    startWithAHangingBox(box, TicksDuringWait::scaleFarBeyondThePatience(5s)); // the box's five seconds
    // The window must be opened while the box holds the read, so that both the waiting tick and
    // the late result queue up behind it.
    EXPECT_TRUE(waitUntil([&] { return box.hang.holdsACall(); }));
    // A modal window opened from the launcher holds its steps: a tick of the poll that fires meanwhile waits, and the
    // read's result, which comes later, waits behind it.
    const QList<QTimer*> timers = front().findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    // The launcher's poll timer has no name to ask for, so it is known by being active and having
    // the poll's interval.
    const auto poll = std::ranges::find_if(timers, [](const QTimer* timer) {
        return timer->isActive() && timer->intervalAsDuration() == callerPollInterval;
    });
    // Ends the test before the iterator is dereferenced below if no such timer was found.
    ASSERT_NE(poll, timers.end());
    click("Shape1");
    ASSERT_EQ(frontName(), "versview");
    int fired = 0;
    const QMetaObject::Connection firing = QObject::connect(*poll, &QTimer::timeout, [&] { ++fired; });
    // At least one tick has to fire behind the open window; without it the order this test is
    // about would not arise.
    EXPECT_TRUE(waitUntil([&] { return fired > 0; }));
    QObject::disconnect(firing);
    box.hang.release();
    // The answer must be in before alt('C') closes the window. The held tick then runs first and
    // the result second, and a tick that asked the box again would read the same call twice.
    waitForWorkBeside(); // the box has answered the read
    alt('C');

    EXPECT_TRUE(waitUntil([] { return isOpen("opentel1"); }));
    EXPECT_EQ(openCount("opentel1"), 1);
    EXPECT_THAT(box.cleared, ElementsAre(0)) << "the tick that waited did not read the line before it was cleared";
}

TEST_F(LauncherTest, TheFirmsProgramAndPicturesDressIt)
{
    // The script shows two spots and gives them commands. The first command's message appears
    // without its leading S; the second calls a program that does not exist, which must end in a
    // message and not stop the launcher.
    writeFile(path("prg/scr_funstga.prg"), R"js(
        ooKey.mainscrudf1.visible = ooKey.mainscrudf11.visible = true;
        ooKey.mainscrudf1.caption = "問候";
        ooKey.parent.pcmd1 = " msgbox('S您好') ";
        ooKey.parent.pcmd11 = "nosuch()";)js");
    settings().set(param::customPictures, true);
    settings().set(param::pictureFolder, "jpg");
    settings().set(param::logoPicture, "logo.png");
    start();
    click("問候");
    click("mainscrudf11");
    EXPECT_THAT(messages(), ElementsAre("您好", "程式檔nosuch()未建立,請先建立!"));
    // logo.png is named in the settings but not there yet, so the banner stands in its place. The
    // picture is painted after this run, and the next start shows it.
    EXPECT_TRUE(isShown("banner"));
    EXPECT_FALSE(isShown("mainscrudf2") || isShown("logobox") || isShown("adjustbtn"));
    click("結束");

    paint("jpg/logo.png");
    start();
    EXPECT_TRUE(isShown("logobox"));
}

TEST_F(LauncherTest, TheAdjustSpotEditsAndCompilesItsProgram)
{
    writeFile(path("sysinit.set"), {});
    start();
    // An unfinished condition cannot be compiled, so closing the editor brings first the notice
    // about compiling and then the error.
    writeFile(path("prg/scr_funstga.prg"), "if (");
    click("adjustbtn");
    run([] { frontWidget().close(); });
    EXPECT_THAT(messages(), ElementsAre("按確定編譯程式prg\\scr_funstga.prg", HasText("編寫錯誤,請修正")));

    // Without its program file the spot must say so and open no editor.
    QFile::remove(path("prg/scr_funstga.prg"));
    click("adjustbtn");
    EXPECT_THAT(messages(), ElementsAre("欄位名稱及程式調整檔(prg\\scr_funstga.prg),不存在"));
}

using AboutBoxTest = WindowTest;

TEST_F(AboutBoxTest, LinksToTheMakerUnlessTheFirmShowsItsOwnPictures)
{
    RecordingMailClient mail;
    open("versview");
    EXPECT_EQ(text("product"), "帳房進銷存會計系統");
    click("mail");
    // Stops the test if no draft was made, since the next line reads the first one.
    ASSERT_EQ(mail.drafts.size(), 1u);
    EXPECT_EQ(mail.drafts[0].recipient, maker::mail);
    mail.broken = true;
    click("mail");
    EXPECT_THAT(messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員"));
    click("quitbtn");

    settings().set(param::customPictures, true);
    // The window is opened afresh after the setting changes; it then shows a product name without
    // the maker's and none of the three links.
    open("versview");
    EXPECT_EQ(text("product"), "進銷存會計系統");
    EXPECT_FALSE(isShown("mail") || isShown("website") || isShown("帳房網站"));
}

} // namespace
} // namespace zf::test
