/*
 * Checks the order in which a window runs its steps, its posted work and its jobs on other
 * threads, and what becomes of the user's input meanwhile. A job is started with aside, whose
 * result comes later as a step, or with waitBeside, which keeps the calling step waiting. A
 * HangingDevice keeps such a job from returning until the test releases it. Handlers and results
 * append to trace, and messages hands over what the user was told, so that order can be compared
 * as lists. An empty run after a release lets results and held input take effect before the
 * checks.
 */
#include "framework/test_windows.h"
#include "support/stand_ins.h"
#include "support/ticks_during_wait.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

// A device that does not answer until it is told to. Its jobs run on other threads, so the test
// decides when the answer comes and can look at the window before it.
class HangingDevice {
public:
    /// What a job calls: it answers once released, or after ten seconds.
    auto call() const
    {
        // The job carries the address of hang_ and not a copy, so the device has to stay in place
        // while a job is inside it.
        return [hang = &hang_] {
            hang->wait();
            return QString("answered");
        };
    }
    // A release lasts: a job that calls the device afterwards gets its answer without hanging,
    // which lets a test use the same device again.
    void release() { hang_.release(); }
    const Hang& hang() const { return hang_; }

private:
    Hang hang_;
};

// Opens the order window for each test and gives it jobs and input that the framework's own
// helpers do not cover. The trace is shared by key handlers, results and steps, all of which run
// on the window's thread, so it needs no lock.
class StepQueue : public FrameworkTest {
protected:
    StepQueue() { open("testorder"); }

    /// F9 notes itself in `trace`, and so does the answer of a job that calls `device` beside the window.
    void sendTo(const HangingDevice& device, std::chrono::milliseconds deadline)
    {
        // Returns while the device still hangs, since aside does not wait; the test can go on to
        // press keys.
        run([&device, deadline, this] {
            front().onKey(Qt::Key_F9, [this] { trace << "F9"; });
            front().aside({.deadline = deadline, .late = "發票機沒有回應"}, device.call(),
                          [this](const QString& answer) { trace << answer; });
        });
    }
    /// The same for a step that waits for `device`, and for the failure that the step then has.
    void waitInAStepFor(const HangingDevice& device, std::chrono::milliseconds deadline)
    {
        run([&device, deadline, this] {
            front().onKey(Qt::Key_F9, [this] { trace << "F9"; });
            front().step([&device, deadline, this] {
                // When the wait fails, the inner append is skipped and the outer one notes the
                // failure's text. When the device answers, the inner one notes the answer and the
                // outer one an empty string.
                trace << errorOf(
                    [&] { trace << waitBeside({.deadline = deadline, .late = "發票機沒有回應"}, device.call()); });
            });
        });
    }

    /// Turns the wheel over the middle of a control, a notch at a time: down for a negative count.
    void wheel(const QString& name, int notches)
    {
        const auto [widget, place] = under(name, {});
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            run([=, target = QPointer(widget)] {
                // Qt counts the wheel in eighths of a degree, and a usual notch of 15 degrees
                // makes 120. Two notches down are thus two events of -120, not one of -240.
                const QPoint turn(0, notches < 0 ? -120 : 120);
                QWheelEvent event(place, target->mapToGlobal(place), {}, turn, Qt::NoButton, {}, Qt::NoScrollPhase,
                                  false);
                QApplication::sendEvent(target, &event);
            });
        }
    }

    /// Presses the left button at the left end of a control, moves it along to the right end and lets it go there.
    void drag(const QString& name)
    {
        // Starts two pixels from the left edge at half the height, which is what -1 asks for, and
        // ends two pixels from the right edge.
        const auto [widget, from] = under(name, QPoint(2, -1));
        const QPoint to(widget->width() - 2, from.y());
        const auto send = [=, this, target = QPointer(widget)](QEvent::Type type, QPoint place, Qt::MouseButtons down) {
            run([=] {
                // Qt wants the button that caused the event apart from those held down. A move is
                // caused by none, though the left one is still down.
                QMouseEvent event(type, place, target->mapToGlobal(place),
                                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, down, {});
                QApplication::sendEvent(target, &event);
            });
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Four moves of a quarter of the way: from 2 to 102 they come at 27, 52, 77 and 102. The
        // last one reaches the end before the button is let go.
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    QStringList trace;

private:
    /// The innermost widget of the control at that place of it, and the place there; -1 is the middle.
    static std::pair<QWidget*, QPoint> under(const QString& name, QPoint place)
    {
        QWidget* widget = control(name).widget();
        place = {place.x() < 0 ? widget->width() / 2 : place.x(), place.y() < 0 ? widget->height() / 2 : place.y()};
        // sendEvent delivers to the very widget it is given, without looking for a child under the
        // pointer as a real click does. So the child is looked for here, and the place is put into
        // its coordinates, until no child is left at that place.
        while (QWidget* inner = widget->childAt(place)) {
            place = inner->mapFrom(widget, place);
            widget = inner;
        }
        return {widget, place};
    }
};

TEST_F(StepQueue, ATimerThatFiresDuringALockWaitRunsOnlyOnceTheSaveIsOver)
{
    showLockWaits();
    // The hook belongs to the whole program, so it is cleared even if a failed assertion leaves
    // the test early.
    const auto stopShowing = qScopeGuard([] { Database::onWaiting({}); });
    std::promise<void> locked;
    bool saving = false;
    TicksDuringWait ticks([&] { return saving; });
    std::thread otherWorkstation([&] {
        // A second connection to the same database, on a thread of its own; its open transaction
        // is what the window's save has to wait for.
        Database elsewhere(path("data/st.db"), "st");
        elsewhere.transaction([&] {
            elsewhere.execute("UPDATE ctm SET tel1 = '1'");
            locked.set_value();
            // Held until the window's timer has fired in the save's wait, however late a loaded machine gets there.
            ticks.waitForATick(60s);
        });
    });
    // Without this wait the save might come first, find no lock and have no wait in which the
    // timer could fire.
    locked.get_future().wait();

    QTimer* timer = nullptr;
    run([&] {
        // Started in the step, so that it can fire only in the wait.
        timer = &front().every(5ms, [&] { trace << "tick"; });
        ticks.watch(*timer);
        front().post([&] { trace << "posted"; });
        // Marks the time of the save for ticks, which asks through the lambda above whether a tick
        // falls into it. The flag goes back to false when the step ends.
        const QScopedValueRollback during(saving, true);
        db().transaction([&] {
            db().update(ctm::table, {{ctm::ctmname, "新名"}}, {});
            // Tells whether the timer really fired in the wait. With "no ticks" the order checked
            // below would prove nothing.
            trace << QString("saved after %1 ticks").arg(ticks.ranInTheWait() ? "some" : "no");
        });
    });
    otherWorkstation.join();
    ASSERT_TRUE(waitUntil([&] { return trace.contains("tick"); }));
    timer->stop();
    // The timer did fire during the save, but its body runs after the step, and after the work
    // posted before the save. Later ticks may follow, so the first three entries are compared.
    EXPECT_THAT(trace.mid(0, 3), ElementsAre("saved after some ticks", "posted", "tick"));
}

TEST_F(StepQueue, WorkPostedDuringAStepWaitsForItsEndThoughItRunsAnEventLoop)
{
    run([&] {
        front().step([&] {
            front().post([&] { trace << "posted"; });
            // As a modal box would.
            QEventLoop loop;
            // The loop runs for 50 ms with the posted work already queued. If the loop could run
            // it, "posted" would come before "step".
            QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
            loop.exec();
            trace << "step";
        });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 2; }));
    EXPECT_THAT(trace, ElementsAre("step", "posted"));
}

TEST_F(StepQueue, WorkBesideTheWindowRunsInOrderAndItsResultOrFailureIsTheNextStep)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應", .holdsInput = false};
    QThread* where = nullptr;
    run([&] {
        front().aside(
            printing,
            [] {
                // The pause gives a later job time to overtake this one, which the order of the
                // trace would show.
                std::this_thread::sleep_for(50ms);
                return QThread::currentThread();
            },
            [&](QThread* thread) {
                where = thread;
                trace << "first";
            });
        // A job that throws has no result: its message goes to the user, "never" stays out of the
        // trace, and the job queued behind it still runs.
        front().aside(
            printing, [] { throw Error("印表機缺紙"); }, [&] { trace << "never"; });
        front().aside(
            printing, [] { return 7; }, [&](int copies) { trace << QString("copies %1").arg(copies); });
        trace << "window free";
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("window free", "first", "copies 7"));
    // The work ran on another thread, while its result and the trace belong to the window's own.
    EXPECT_NE(where, QThread::currentThread());
    EXPECT_THAT(messages(), ElementsAre("印表機缺紙"));
}

TEST_F(StepQueue, AJobThatAResultStartsRunsOnceAndKeysWaitForTheWholeChain)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應"};
    // Counted on the jobs' threads and read on the window's, hence atomic.
    std::atomic<int> runs = 0;
    const auto job = [&runs](int number) {
        return [&runs, number] {
            ++runs;
            std::this_thread::sleep_for(100ms);
            return number;
        };
    };
    run([&] {
        front().onKey(Qt::Key_F9, [&] { trace << "F9"; });
        front().aside(printing, job(1), [&](int first) {
            trace << QString("job %1").arg(first);
            // Job 2 is queued from within the result of job 1. F9, pressed before that, must not
            // slip in between the two, though no job is running at that moment.
            front().aside(printing, job(2), [&](int second) { trace << QString("job %1").arg(second); });
        });
    });
    press(Qt::Key_F9);
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_THAT(trace, ElementsAre("job 1", "job 2", "F9"));
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, AHangingDeviceLeavesTheWindowTickingWhileKeysWaitAndTheDeadlineEndsItCheckingTheTicks)
{
    HangingDevice printer;
    TicksDuringWait ticks(printer.hang());
    // Has the window's own timer watched, so that the test can tell a window that goes on working
    // from one that is blocked by the device.
    run([&] { ticks.watch(front()); });
    sendTo(printer, TicksDuringWait::farBeyondThePatience);
    press(Qt::Key_F9);
    EXPECT_TRUE(trace.empty()) << "a key waits for the device's result";
    // Esc gives the job up, so the test does not have to sit out the deadline. The user is told of
    // it in the job's late text, and the held F9 follows.
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    EXPECT_THAT(trace, ElementsAre("F9"));
}

TEST_F(StepQueue, AHangingDeviceLeavesTheWindowTickingWhileKeysWaitAndTheDeadlineEndsItCheckingTheDeadline)
{
    besideDeadlineScale = 0.1; // a deadline of ten seconds ends after one
    // The scale holds for the whole program; left at a tenth, it would shorten the deadlines of
    // the tests that follow.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    sendTo(printer, 10s);
    press(Qt::Key_F9);
    // F9 is held as long as the job counts, so its entry in the trace shows that the deadline has
    // given the job up.
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    printer.release();
    // The answer that comes after the deadline has nobody to go to.
    waitForWorkBeside();
    // Would deliver the late answer if one had been posted; the trace must still hold F9 alone.
    run([] {});
    EXPECT_THAT(trace, ElementsAre("F9"));
}

TEST_F(StepQueue, EveryInputDuringAHangingJobWaitsAndIsReplayedInOrderWhereItWasMeantToGo)
{
    HangingDevice first;
    HangingDevice second;
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    alt('A');
    click("港口");
    run([&] { front().aside(printing, first.call(), [](const QString&) {}); });
    type("ab中c");
    EXPECT_EQ(text("港口"), "");
    first.release();
    run([] {});
    EXPECT_EQ(text("港口"), "ab中c") << "text from the input method keeps its place among the keys";

    run([&] { front().aside(printing, second.call(), [](const QString&) {}); });
    // The focus does not move while the input is held, so each key has to find its field on
    // replay: x goes to 港口, the clicks choose 內含 and enter 單號, and y goes there.
    type("x");
    click("稅別/內含");
    click("單號");
    type("y");
    EXPECT_EQ(text("港口"), "ab中c");
    EXPECT_EQ(text("稅別"), "") << "a new order has no tax kind chosen";
    EXPECT_EQ(focused(), "loadport");
    second.release();
    run([] {});
    EXPECT_EQ(text("港口"), "ab中cx");
    EXPECT_EQ(text("稅別"), "內含");
    EXPECT_EQ(text("單號"), "y");
    EXPECT_EQ(focused(), "quotno");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, TheWheelAndADragDuringAHangingJobWaitAndAreReplayedAsTheyWereMade)
{
    for (const char* code : {"JPY", "USD"})
        db().insert(currency::table, {{currency::curtype, code}, {currency::exrate, 1}});
    HangingDevice printer;
    alt('A');
    fill("港口", "abcdef");
    choose("幣別", "JPY");
    run([&] { front().aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(), [](const QString&) {}); });
    // The wheel turns over a box that has the focus and the drag begins in another field. Replayed
    // in this order, the notches change the currency first, then the drag selects abcdef and takes
    // the focus, and z replaces the selection.
    wheel("幣別", -2);
    drag("港口");
    type("z");
    EXPECT_EQ(text("幣別"), "JPY");
    EXPECT_EQ(text("港口"), "abcdef");
    EXPECT_EQ(focused(), "curtype");
    printer.release();
    run([] {});
    EXPECT_EQ(text("幣別"), "USD") << "two notches down from JPY, by the code's order";
    EXPECT_EQ(text("港口"), "z") << "the drag chose the whole text, which the key then replaced";
    EXPECT_EQ(focused(), "loadport");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, InputWhileAReplayedKeysStepWaitsWaitsAsWhileTheSameKeyPressedLiveWaits)
{
    for (const bool replayed : {false, true}) {
        SCOPED_TRACE(replayed ? "replayed" : "pressed live");
        // Closes the window of the round before, or the fixture's own in the first, so that both
        // rounds begin with a new window and no held input.
        run([] { front().finish(); });
        open("testorder");
        HangingDevice first;
        HangingDevice device;
        front().onKey(Qt::Key_F9,
                      [&] { trace << waitBeside({.deadline = 10s, .late = "錢櫃沒有回應"}, device.call()); });
        alt('A');
        click("港口");
        if (replayed) {
            run([&] {
                front().aside({.deadline = 10s, .late = "發票機沒有回應"}, first.call(), [](const QString&) {});
            });
            // F9 and x are both held behind the first job. Once that answers, F9 is replayed and
            // its step starts a wait of its own, while x is still held.
            press(Qt::Key_F9);
            type("x");
            first.release();
            run([] {});
        } else {
            press(Qt::Key_F9);
            type("x");
        }
        // The step of F9 waits for the device now.
        click("稅別/內含");
        // In both rounds this click and the one before it have to line up behind the x held
        // earlier. If they went ahead, x would land in 單號.
        click("單號");
        type("y");
        EXPECT_EQ(text("港口"), "");
        EXPECT_EQ(text("稅別"), "");
        EXPECT_EQ(focused(), "loadport");
        device.release();
        run([] {});
        EXPECT_EQ(text("港口"), "x") << "typed before the click, for the field it was typed in";
        EXPECT_EQ(text("稅別"), "內含");
        EXPECT_EQ(text("單號"), "y");
        EXPECT_EQ(focused(), "quotno");
        // Takes the entries out as it compares them, so that the next round starts with an empty
        // trace.
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("answered"));
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(StepQueue, AHeldClickOnARowThatTheResultReplacedIsDroppedWithTheSoundOfARefusal)
{
    int sounds = 0;
    interceptRefusalSound([&] { ++sounds; });
    const auto hearNoMore = qScopeGuard([] { interceptRefusalSound({}); });
    addOrder("Q1", {"A", "B", "C"});
    // The case that removes A has to stay last: the removal stays in the database, and each round
    // first asserts that the order reads A, B, C.
    const std::vector<std::tuple<const char*, bool, int, int>> cases{
        // Whether the result drops line A; the row then current, and the sounds.
        {"the result reads the same lines again", false, 1, 0},
        {"the result reads them without A, so that C stands where B stood", true, 0, 1},
    };
    for (const auto& [how, dropsA, current, heard] : cases) {
        SCOPED_TRACE(how);
        sounds = 0;
        run([] { front().finish(); });
        open("testorder");
        auto& order = static_cast<OrderWindow&>(front());
        ASSERT_THAT(rows({"貨品"}), ElementsAre("A", "B", "C"));
        HangingDevice printer;
        // The result runs after this lambda has returned, so it takes its own copy of dropsA; what
        // it holds by reference lives until the end of the round.
        run([&, dropsA = dropsA] {
            order.aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(), [&, dropsA](const QString&) {
                if (dropsA)
                    db().remove(qitem::table, qitem::goodno == "A");
                order.lines.requery();
            });
        });
        clickCell(1, "貨品");
        // The click on B is held, so the first line is still the current one.
        EXPECT_EQ(order.lines.position(), 0);
        printer.release();
        run([] {});
        // With the same lines the held click goes to row 1. Without A the rows are B and C, and
        // row 1 would now be C, which the user did not click: the click is dropped, row 0 stays
        // current and one sound is heard.
        EXPECT_EQ(order.lines.position(), current);
        EXPECT_EQ(sounds, heard);
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(StepQueue, AJobThatHoldsTheInputHoldsItWhileItWaitsBehindOneThatDoesNotWhoseRunEscGivesUp)
{
    HangingDevice poll;
    run([&] {
        front().onKey(Qt::Key_F9, [&] { trace << (front().isReplayingHeldInput() ? "F9 replayed" : "F9"); });
        // The poll does not hold input itself. The job queued behind it does, and that counts from
        // the moment it is queued, not from when it starts.
        front().aside({.deadline = 10s, .late = "來電顯示沒有回應", .holdsInput = false}, poll.call(),
                      [&](const QString& answer) { trace << answer; });
        front().aside(
            {.deadline = 10s, .late = "發票機沒有回應"}, [] { return 2; },
            [&](int number) { trace << QString("job %1").arg(number); });
    });
    press(Qt::Key_F9);
    EXPECT_TRUE(trace.empty());
    // Gives up the poll, which is the job now running. The second one then runs, and its result
    // comes before the held F9.
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 2; }));
    EXPECT_THAT(messages(), ElementsAre("來電顯示沒有回應"));
    // Nothing is held any more, so this F9 goes straight to its handler, which no longer sees a
    // replay.
    press(Qt::Key_F9);
    EXPECT_THAT(trace, ElementsAre("job 2", "F9 replayed", "F9"));
    EXPECT_FALSE(front().isReplayingHeldInput());
}

TEST_F(StepQueue, AJobThatAResultStartsRunsOnce)
{
    HangingDevice printer;
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    run([&] {
        // The first job has no work to speak of; what matters is the one its result starts. Were
        // that run twice, there would be a second answer in the trace.
        front().aside(
            printing, [] {},
            [&] { front().aside(printing, printer.call(), [&](const QString& answer) { trace << answer; }); });
    });
    EXPECT_THAT(messages(), IsEmpty());
    printer.release();
    ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("answered"));
}

TEST_F(StepQueue, ADeadlineNeverGivesAJobUpBeforeItsTime)
{
    // A timer of two seconds or more may be let fire up to a twentieth early, so that the machine wakes at a whole
    // second of its clock; a deadline may not: a run that counts on its time being up when a job is given up would stop
    // there without a word. This deadline ends 40 ms past a whole second.
    using std::chrono::steady_clock;
    HangingDevice printer;
    std::chrono::milliseconds deadline;
    steady_clock::time_point started;
    std::optional<steady_clock::duration> took;
    run([&] {
        started = steady_clock::now();
        // Started at 12.3 s of the clock, it has 0.7 s to the next whole second, so the deadline
        // is 2.74 s and ends at 15.04 s. It always comes to more than two seconds, where a coarse
        // timer could fire early.
        const auto toSecond = 1s - started.time_since_epoch() % 1s;
        deadline = std::chrono::ceil<std::chrono::milliseconds>(toSecond + 2s + 40ms);
        front().aside(
            {.deadline = deadline, .late = "發票機沒有回應"}, printer.call(), [](const QString&) {},
            [&] { took = steady_clock::now() - started; });
    });
    ASSERT_TRUE(waitUntil([&] { return took.has_value(); }));
    // Measured from before the job was queued to the moment its window took up its course; even
    // one millisecond too few fails.
    EXPECT_GE(*took, deadline);
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    printer.release();
}

TEST_F(StepQueue, AJobThatFailsOrIsGivenUpIsToldAndThenItsWindowTakesUpItsCourse)
{
    besideDeadlineScale = 0.01; // a deadline of ten seconds ends after a tenth of one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    const Beside soon{.deadline = 10s, .late = "發票機沒有回應"};
    // At this scale it has ten seconds against the tenth of a second of soon, which leaves time
    // for Esc to come first.
    const Beside patient{.deadline = 1000s, .late = "發票機沒有回應"};
    // Takes any number of arguments, as it serves jobs that hand over a value and jobs that hand
    // over nothing.
    const auto result = [this](auto&&...) { trace << "result"; };
    const auto failingResult = [] { throw Error("發票號碼已用完"); };
    // Reads the messages at the moment the window goes on, so the text shows that the user had
    // been told by then. Reading also empties them, which the check after each case relies on.
    const auto takenUp = [this] { trace << "taken up after " + messages().join("|"); };
    const auto answers = [] { return 7; };
    const auto fails = [] { throw Error("印表機缺紙"); };
    const auto noWork = [] {};
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> cases{
        {"it answers", [&] { front().aside(soon, answers, result, takenUp); }, "result"},
        {"its work fails", [&] { front().aside(soon, fails, result, takenUp); }, "taken up after 印表機缺紙"},
        {"its result fails", [&] { front().aside(soon, noWork, failingResult, takenUp); },
         "taken up after 發票號碼已用完"},
        {"its work throws what is no exception",
         [&] {
             // An int carries no message of its own, so the user is told the late text, as if the
             // device had not answered.
             front().aside(
                 soon, [] { throw 42; }, result, takenUp);
         },
         "taken up after 發票機沒有回應"},
        {"its deadline passes", [&] { front().aside(soon, printer.call(), result, takenUp); },
         "taken up after 發票機沒有回應"},
        {"Esc gives it up", [&] { front().aside(patient, printer.call(), result, takenUp); },
         "taken up after 發票機沒有回應"},
    };
    for (const auto& [how, start, wanted] : cases) {
        SCOPED_TRACE(how);
        trace.clear();
        run(start);
        if (std::string_view(how).starts_with("Esc"))
            press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
        // One entry exactly: either the result ran to its end or the window took up its course,
        // not both. A result that throws counts as a failure of the job.
        EXPECT_THAT(trace, ElementsAre(wanted));
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(StepQueue, AJobGivenUpSettlesWhatItMayStillHaveDoneAndIsToldOfItInWordsWorkedOutThen)
{
    besideDeadlineScale = 0.01;
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    int counted = 0;
    QStringList settled;
    // What a given-up job may have done is settled in the step that tells it, on the window's thread, and then named.
    const auto settles = [&] {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        EXPECT_NE(Window::stepping(), nullptr);
        // Appears in the words below only if the settling comes first; the other way round the
        // number would be missing from the message.
        settled << "AB00000001";
    };
    const auto words = [&] {
        ++counted;
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        EXPECT_NE(Window::stepping(), nullptr);
        return "發票 " + settled.join("、") + " 可能已印出";
    };
    // The words from givenUp take the place of the late text once the job is given up, and they
    // are worked out then, not when the job is started.
    const Beside soon{.deadline = 10s, .late = "發票機沒有回應", .givenUp = words, .whenGivenUp = settles};
    const Beside patient{.deadline = 1000s, .late = "發票機沒有回應", .givenUp = words, .whenGivenUp = settles};
    const auto takenUp = [this] { trace << "taken up after " + messages().join("|"); };
    const auto ignored = [](const QString&) {};
    // Each case has its name, its start, whether Esc is pressed and the one entry wanted in the
    // trace.
    const std::vector<std::tuple<const char*, std::function<void()>, bool, QString>> cases{
        {"its deadline passes", [&] { front().aside(soon, printer.call(), ignored, takenUp); }, false,
         "taken up after 發票 AB00000001 可能已印出"},
        {"Esc gives it up", [&] { front().aside(patient, printer.call(), ignored, takenUp); }, true,
         "taken up after 發票 AB00000001 可能已印出"},
        {"Esc gives up a step's wait",
         [&] { front().step([&] { trace << errorOf([&] { waitBeside(patient, printer.call()); }); }); }, true,
         "發票 AB00000001 可能已印出"},
        {"its work fails",
         [&] {
             // Work that throws has ended by itself. It was not given up, so nothing is settled,
             // no words are worked out and its own message is told.
             front().aside(
                 soon, [] { throw Error("印表機缺紙"); }, {}, takenUp);
         },
         false, "taken up after 印表機缺紙"},
    };
    for (const auto& [how, start, escape, wanted] : cases) {
        SCOPED_TRACE(how);
        trace.clear();
        counted = 0;
        settled.clear();
        run(start);
        if (escape)
            press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
        EXPECT_THAT(trace, ElementsAre(wanted));
        // Words are worked out once for a job given up and not at all for one that failed, and the
        // settling below matches that count.
        EXPECT_EQ(counted, wanted.contains("可能已印出") ? 1 : 0);
        EXPECT_EQ(settled.size(), counted);
        // Empties what this round told, which would otherwise turn up in the next round's "taken
        // up after".
        messages();
    }
}

TEST_F(StepQueue, WhatTheWordsOfAJobGivenUpHoldIsLetGoOnTheWindowsThreadThoughItsWorkReturnsLast)
{
    besideDeadlineScale = 0.01;
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    // As the words of a print hold its run, which belongs to the window.
    struct Run {
        // Shared with the test, since the note of the thread has to outlast the Run that writes it
        // in its destructor.
        std::shared_ptr<std::atomic<QThread*>> endedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
        ~Run() { *endedOn = QThread::currentThread(); }
    };
    std::shared_ptr<std::atomic<QThread*>> endedOn;
    run([&] {
        // This pointer goes at the end of the lambda, so from then on the words of the job are
        // what keeps the Run alive.
        auto held = std::make_shared<Run>();
        endedOn = held->endedOn;
        front().aside(
            {.deadline = 10s, .late = "發票機沒有回應", .givenUp = [held] { return QString("發票可能已印出"); }},
            printer.call(), [](const QString&) {}, [] {});
    });
    QStringList told;
    ASSERT_TRUE(waitUntil([&] {
        // Each look empties the messages, so they are gathered until the window has no job left.
        // The work itself is still hanging then.
        told << messages();
        return !front().hasWorkBeside();
    }));
    EXPECT_THAT(told, ElementsAre("發票可能已印出"));
    printer.release();
    waitForWorkBeside();
    run([] {});
    // Had the words gone with the returning work, this would be the worker's thread; had they not
    // been let go at all, it would still be null.
    EXPECT_EQ(*endedOn, qApp->thread());
}

TEST_F(StepQueue, AResultThatOpensAWindowWaitsForTheUserAndTheJobBehindItWaitsForTheAnswer)
{
    HangingDevice printer;
    // Kept by reference, because front() will be the card window once the result has opened it.
    Window& window = front();
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    run([&] {
        window.aside(printing, printer.call(), [&](const QString& answer) {
            trace << answer;
            // Does not return until the card window is closed, so the result stays unfinished and
            // the next job stays behind it.
            window.open("testcard");
            trace << "the user answered";
        });
        const auto briefly = [] { std::this_thread::sleep_for(100ms); };
        window.aside(printing, briefly, [&] { trace << "the next job"; });
    });
    EXPECT_TRUE(window.hasWorkBeside());
    EXPECT_FALSE(window.resultWaitsForUser());

    printer.release();
    ASSERT_TRUE(waitUntil([] { return frontName() == "testcard"; }));
    // Tells a job that waits for a device from a result that waits for an answer by the user; work
    // beside the window is reported in both cases.
    EXPECT_TRUE(window.resultWaitsForUser());
    EXPECT_TRUE(window.hasWorkBeside());
    EXPECT_THAT(trace, ElementsAre("answered"));

    // Answered, the result goes on, and the job behind it is work again, waited for as any.
    run([] { front().finish(); });
    // The next job takes 100 ms, and its entry is already there: the run above waited for it too.
    EXPECT_THAT(trace, ElementsAre("answered", "the user answered", "the next job"));
    EXPECT_FALSE(window.hasWorkBeside());
}

TEST_F(StepQueue, EscapeGivesUpWaitingForTheDeviceAndTheWindowCanCloseMeanwhile)
{
    HangingDevice printer;
    run([&] {
        front().aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(),
                      [&](const QString& answer) { trace << answer; });
    });
    press(Qt::Key_Escape);
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    // A second job on the same device, this time ended by closing its window. Neither answer may
    // reach the trace, and the closed window has nothing to tell.
    run([&] { front().aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(), [](const QString&) {}); });
    run([] { front().finish(); });
    printer.release();
    waitForWorkBeside();
    run([] {});
    EXPECT_TRUE(trace.empty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, WorkThatTakesAStopTokenSeesItRequestedOnceItsJobIsGivenUp)
{
    besideDeadlineScale = 0.01;
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "the deadline");
        Hang hang;
        // Written after the job was given up, so kept apart from the test's frame.
        const auto seen = std::make_shared<std::vector<bool>>();
        const Beside how{.deadline = escape ? 1000s : 10s, .late = "發票機沒有回應"};
        run([&] {
            // Work that accepts a stop token is handed one. It is not interrupted: it has to look
            // for itself whether its job was given up.
            front().aside(
                how,
                [&hang, seen](const std::stop_token& given) {
                    // First noted before the hang, when the job still counts, and again after it,
                    // when it has been given up: false, then true.
                    seen->push_back(given.stop_requested());
                    hang.wait();
                    seen->push_back(given.stop_requested());
                },
                [this] { trace << "result"; });
        });
        if (escape)
            press(Qt::Key_Escape);
        QStringList told;
        ASSERT_TRUE(waitUntil([&] {
            told << messages();
            return !told.isEmpty();
        }));
        EXPECT_THAT(told, ElementsAre("發票機沒有回應"));
        hang.release();
        // The work writes to seen on its own thread, so it must have ended before the list is
        // read.
        waitForWorkBeside();
        EXPECT_THAT(*seen, ElementsAre(false, true));
    }
    run([] {});
    EXPECT_TRUE(trace.empty());
}

TEST_F(StepQueue, JobsHungOnMoreDevicesThanTheMachineHasCoresLeaveAThreadForTheNextJob)
{
    besideDeadlineScale = 0.01; // each hung job is given up after a tenth of a second
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    // One more than the threads Qt finds ideal: with eight, nine jobs hang. Each is given up after
    // a tenth of a second but keeps its thread, so a pool limited to eight would have none left
    // for the drawer.
    const int stuck = QThread::idealThreadCount() + 1;
    const Beside how{.deadline = 10s, .late = "發票機沒有回應"};
    run([&] {
        for (int job = 0; job < stuck; ++job)
            front().aside(how, printer.call(), [this](const QString& answer) { trace << answer; });
        front().aside(
            how, [] { return QString("the drawer opened"); }, [this](const QString& answer) { trace << answer; });
    });
    QStringList told;
    ASSERT_TRUE(waitUntil([&] {
        told << messages();
        return !trace.empty();
    }));
    EXPECT_THAT(trace, ElementsAre("the drawer opened"));
    // One message for each job that was given up, and none for the one that ran.
    EXPECT_EQ(told, QStringList(stuck, "發票機沒有回應"));
}

TEST_F(StepQueue, AtTheProgramsEndAJobStillRunningHasUntilItsDeadlineAndOneGivenUpIsNotWaitedFor)
{
    besideDeadlineScale = 0.1; // ten seconds are one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    Hang hang;
    const auto givenUp = std::make_shared<std::atomic<bool>>(false);
    run([&] {
        front().aside(
            {.deadline = 10s, .late = "發票機沒有回應"},
            [&hang, givenUp](const std::stop_token& given) {
                hang.wait();
                *givenUp = given.stop_requested();
            },
            [] {});
    });
    // No event loop runs here, as after the program's last window: the end keeps the deadline itself.
    QElapsedTimer waited;
    waited.start();
    endWorkBeside();
    // The deadline is one second. It started a little before this clock did, so a tenth of a
    // second is allowed for that.
    EXPECT_GE(waited.elapsed(), 900);
    EXPECT_EQ(hang.callsInside(), 1) << "the end came at the deadline, while the device still hung";

    // The call is still inside the device after this second end, so it returned without waiting
    // for it.
    endWorkBeside();
    EXPECT_EQ(hang.callsInside(), 1) << "a job given up is not waited for";
    hang.release();
    waitForWorkBeside();
    EXPECT_TRUE(*givenUp);
    // The window, still open here, gives it up in its own time.
    run([] {});
    // The end itself told nothing: the message comes with the next step of the window.
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    EXPECT_FALSE(front().hasWorkBeside());
}

TEST_F(StepQueue, AtTheProgramsEndAJobThatReturnsInItsLastMomentsPostsNothingOnceTheEndIsOver)
{
    // What reaches the application after the end, by which time it may be gone.
    struct Calls : QObject {
        int count = 0;
        // Counts the calls posted to the application object, which is how a job could still reach
        // it, and lets the event go on by returning false.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            count += watched == qApp && event->type() == QEvent::MetaCall;
            return false;
        }
    };
    int late = 0;
    // The moment that matters is short and falls differently each time, hence the many rounds.
    for (int round = 0; round < 200; ++round) {
        Hang hang;
        run([&] {
            front().aside(
                {.deadline = 10s, .late = "發票機沒有回應", .holdsInput = false}, [&hang] { hang.wait(); }, [] {});
        });
        // Lets the job return about when the end below begins to wait for it.
        std::thread answer([&hang] {
            std::this_thread::sleep_for(200us);
            hang.release();
        });
        // Other threads that post to the application meanwhile, as in a busy program, slow the job's own post.
        std::atomic<bool> busy = true;
        QObject elsewhere;
        std::vector<std::jthread> others;
        for (int other = 0; other < 4; ++other) {
            others.emplace_back([&] {
                while (busy)
                    QCoreApplication::postEvent(&elsewhere, new QEvent(QEvent::User));
            });
        }
        endWorkBeside();
        // Delivers what was posted up to the end, which is allowed, so that it is not counted
        // below.
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        // Has to come before the clear: destroying the threads joins them, and their loops end by
        // this flag alone.
        busy = false;
        others.clear();
        // Nobody delivers the events meant for elsewhere, so they are thrown away before they pile
        // up over the rounds.
        QCoreApplication::removePostedEvents(&elsewhere);
        Calls calls;
        // In place only from here on, so whatever it counts reached the application after the end
        // was over.
        qApp->installEventFilter(&calls);
        answer.join();
        waitForWorkBeside();
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
        qApp->removeEventFilter(&calls);
        late += calls.count;
        // Lets the window take up the job's result, so that the next round starts without work
        // left over.
        run([] {});
    }
    EXPECT_EQ(late, 0);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue,
       AStepThatWaitsForAHangingDeviceLeavesTheWindowPaintingWhileKeysWaitAndTheDeadlineEndsItCheckingTheTicks)
{
    HangingDevice printer;
    // As a clock box renews itself: the ticks of a poll wait for the step, as under a message box.
    TicksDuringWait ticks(printer.hang());
    ticks.watchAClock();
    waitInAStepFor(printer, TicksDuringWait::farBeyondThePatience);
    press(Qt::Key_F9);
    EXPECT_TRUE(trace.empty()) << "a key waits for the device's result";
    ASSERT_TRUE(ticks.endTheHangOnceTicked([this] { run([] {}); }, [this] { press(Qt::Key_Escape); }));
    // The step catches its own failure, so the text stands in the trace and nothing is told to the
    // user. F9 was pressed during the wait but runs after the step.
    EXPECT_THAT(trace, ElementsAre("發票機沒有回應", "F9")) << "the key takes effect once the step is over";
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue,
       AStepThatWaitsForAHangingDeviceLeavesTheWindowPaintingWhileKeysWaitAndTheDeadlineEndsItCheckingTheDeadline)
{
    besideDeadlineScale = 0.1; // a deadline of ten seconds ends after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    waitInAStepFor(printer, 10s);
    press(Qt::Key_F9);
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_THAT(trace, ElementsAre("發票機沒有回應", "F9"));
    printer.release();
    trace.clear();
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    // The released device answers within its second, which shows that the window can wait again
    // after a wait that was given up.
    run([&] { front().step([&] { trace << waitBeside(printing, printer.call()); }); });
    EXPECT_THAT(trace, ElementsAre("answered"));
    trace.clear();
    run([&] {
        front().step([&] {
            trace << errorOf([&] { waitBeside(printing, [] { throw 42; }); });
            // Without a late text there is nothing particular to say, so the step fails with the
            // general message.
            trace << errorOf([] { waitBeside({.deadline = 5s}, [] { throw 42; }); });
        });
    });
    EXPECT_THAT(trace, ElementsAre("發票機沒有回應", "發生未預期的錯誤"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, InputThatComesOnceAWaitedJobHasEndedGoesBehindTheInputHeldMeanwhile)
{
    HangingDevice printer;
    // Points to the loop on the step's stack, so it may be used only while that step is still
    // running.
    QEventLoop* rest = nullptr;
    run([&] {
        front().onKey(Qt::Key_F8, [&] { trace << "F8"; });
        front().onKey(Qt::Key_F9, [&] { trace << "F9"; });
        front().step([&] {
            trace << waitBeside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call());
            // The step goes on a while after the answer, as under a message box.
            QEventLoop loop;
            rest = &loop;
            loop.exec();
        });
    });
    press(Qt::Key_F9);
    printer.release();
    ASSERT_TRUE(waitUntil([&] { return rest != nullptr; }));
    // The job is over but its step is not, and F9 is still held. F8 has to line up behind it
    // rather than run first because nothing hangs any more.
    press(Qt::Key_F8);
    run([&] { rest->quit(); });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("answered", "F9", "F8"));
}

TEST_F(StepQueue, AWaitedJobRunsAfterTheJobsBeforeItThoughTheirResultsWaitForTheStep)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應"};
    std::mutex mutex;
    QStringList ran;
    const auto job = [&](int number) {
        return [&, number] {
            std::this_thread::sleep_for(50ms);
            // The jobs run on other threads and write to the same list.
            const std::scoped_lock lock(mutex);
            ran << QString("job %1").arg(number);
            return number;
        };
    };
    run([&] {
        front().aside(printing, job(1), [&](int number) { trace << QString("result %1").arg(number); });
        // Job 1 is queued first and so runs first, but its result is a step and has to wait until
        // this one is over: the jobs run as 1, 2 and the trace reads 2, 1.
        front().step([&] { trace << QString("waited for %1").arg(waitBeside(printing, job(2))); });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 2; }));
    EXPECT_THAT(ran, ElementsAre("job 1", "job 2"));
    EXPECT_THAT(trace, ElementsAre("waited for 2", "result 1"));
}

TEST_F(StepQueue, AResultsStepMayWaitForAJobThoughAnotherIsQueuedBehindThatResult)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應"};
    run([&] {
        front().aside(
            printing, [] { return 1; },
            [&](int first) {
                trace << QString("result %1").arg(first);
                // The third job is queued already, and its result cannot run until this step ends.
                // A wait for everything queued before it, results included, would never end.
                trace << QString("waited for %1").arg(waitBeside(printing, [] { return 2; }));
            });
        front().aside(
            printing, [] { return 3; }, [&](int third) { trace << QString("result %1").arg(third); });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("result 1", "waited for 2", "result 3"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, NoStepWaitsForADeviceInASaveOrWhileAStatementIsRead)
{
    const auto wait = [] { waitBeside({.deadline = 5s, .late = "發票機沒有回應"}, [] {}); };
    EXPECT_EQ(errorOf([&] { db().transaction(wait); }), "交易進行中無法等候裝置: 發票機沒有回應");
    // The wait is reached once a record is read, so ctm must not be empty. The late text is put
    // into the refusal and tells which device was meant.
    EXPECT_EQ(errorOf([&] { db().forEach(Sql("SELECT * FROM ctm"), [&](const Record&) { wait(); }); }),
              "讀取資料中無法等候裝置: 發票機沒有回應");
}

TEST_F(StepQueue, ANetworkAnswerComesAsAStepOfItsOwnOrAsAFailureOnceThePatienceIsOver)
{
    QTcpServer server;
    // No port is named, so the system picks a free one, which is asked for when the address is
    // built.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    bool answers = true;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client, &answers] {
            client->readAll();
            // When it does not answer, the connection stays open in silence, so the fetch ends by
            // its patience and not by an error of the connection.
            if (answers)
                client->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        });
    });
    const QUrl address(QString("http://127.0.0.1:%1/page").arg(server.serverPort()));
    // Calling the answer gives the page's text or throws. Success leaves two entries, the text and
    // a lone full stop; a failure leaves one, its message with the full stop behind it.
    const auto keep = [&](const WebAnswer& answer) { trace << (errorOf([&] { trace << answer(); }) + "."); };

    run([&] {
        front().step([&] {
            front().fetch(address, 5s, keep);
            QEventLoop loop; // meanwhile the answer comes
            // Long enough for the local server to answer while the step still runs; "step" must
            // come first all the same.
            QTimer::singleShot(200ms, &loop, &QEventLoop::quit);
            loop.exec();
            trace << "step";
        });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("step", "hello", "."));

    answers = false;
    trace.clear();
    // 50 ms of patience against a server that stays silent.
    run([&] { front().fetch(address, 50ms, keep); });
    ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("無法連線到主機 127.0.0.1."));
}

TEST_F(StepQueue, NoMessageOrWindowWaitsForTheUserWhileAStatementIsRead)
{
    const auto whileReading = [](const std::function<void()>& action) {
        // Runs the action once for each record read, so a record in ctm is needed here as well. A
        // refused action gives its message, one let through an empty string.
        return errorOf([&] { db().forEach(Sql("SELECT * FROM ctm"), [&](const Record&) { action(); }); });
    };
    // The first letter chooses the kind of box and is not part of the text shown. S is refused
    // because it would wait for the user.
    EXPECT_EQ(whileReading([] { msgbox("S這位客戶"); }), "讀取資料中無法顯示訊息: 這位客戶");
    EXPECT_EQ(whileReading([] { openWindow("testcard"); }), "讀取資料中無法開啟視窗: testcard");
    // This kind shows its text without waiting for an answer, so it is let through while a
    // statement is read.
    EXPECT_EQ(whileReading([] { msgbox("C讀取中"); }), "");
}

} // namespace
} // namespace zf::test
