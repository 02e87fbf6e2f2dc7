#include "framework/test_windows.h"
#include "support/stand_ins.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

class StepQueue : public FrameworkTest {
protected:
    StepQueue() { open("testorder"); }

    QStringList trace;
};

TEST_F(StepQueue, ATimerThatFiresDuringALockWaitRunsOnlyOnceTheSaveIsOver)
{
    showLockWaits();
    const auto stopShowing = qScopeGuard([] { Database::onWaiting({}); });
    std::promise<void> locked;
    std::thread otherWorkstation([&] {
        Database elsewhere(path("data/st.db"), "st");
        elsewhere.transaction([&] {
            elsewhere.execute("UPDATE ctm SET tel1 = '1'");
            locked.set_value();
            // Longer than SQLite waits by itself before the notice shows.
            std::this_thread::sleep_for(800ms);
        });
    });
    locked.get_future().wait();

    int fired = 0;
    QTimer& timer = front().every(5ms, [&] { trace << "tick"; });
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    run([&] {
        front().post([&] { trace << "posted"; });
        db().transaction([&] {
            db().update(ctm::table, {{ctm::ctmname, "新名"}}, {});
            trace << QString("saved after %1 ticks").arg(fired > 0 ? "some" : "no");
        });
    });
    otherWorkstation.join();
    ASSERT_TRUE(waitUntil([&] { return trace.contains("tick"); }));
    timer.stop();
    EXPECT_THAT(trace.mid(0, 3), ElementsAre("saved after some ticks", "posted", "tick"));
}

TEST_F(StepQueue, WorkPostedDuringAStepWaitsForItsEndThoughItRunsAnEventLoop)
{
    run([&] {
        front().step([&] {
            front().post([&] { trace << "posted"; });
            // As a modal box would.
            QEventLoop loop;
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
                std::this_thread::sleep_for(50ms);
                return QThread::currentThread();
            },
            [&](QThread* thread) {
                where = thread;
                trace << "first";
            });
        front().aside(
            printing, [] { throw Error("印表機缺紙"); }, [&] { trace << "never"; });
        front().aside(
            printing, [] { return 7; }, [&](int copies) { trace << QString("copies %1").arg(copies); });
        trace << "window free";
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("window free", "first", "copies 7"));
    EXPECT_NE(where, QThread::currentThread());
    EXPECT_THAT(messages(), ElementsAre("印表機缺紙"));
}

TEST_F(StepQueue, AJobThatAResultStartsRunsOnceAndKeysWaitForTheWholeChain)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應"};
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
            front().aside(printing, job(2), [&](int second) { trace << QString("job %1").arg(second); });
        });
    });
    press(Qt::Key_F9);
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_THAT(trace, ElementsAre("job 1", "job 2", "F9"));
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(messages(), IsEmpty());
}

class HangingDevice {
public:
    /// What a job calls: it answers once released, or after ten seconds.
    auto call() const
    {
        return [hang = &hang_] {
            hang->wait();
            return QString("answered");
        };
    }
    void release() { hang_.release(); }

private:
    Hang hang_;
};

TEST_F(StepQueue, AHangingDeviceLeavesTheWindowTickingWhileKeysWaitAndTheDeadlineEndsIt)
{
    besideDeadlineScale = 0.1; // a deadline of ten seconds ends after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    int ticks = 0;
    run([&] {
        front().every(50ms, [&] { ++ticks; });
        front().onKey(Qt::Key_F9, [&] { trace << "F9"; });
        front().aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(),
                      [&](const QString& answer) { trace << answer; });
    });
    press(Qt::Key_F9);
    EXPECT_TRUE(trace.empty()) << "a key waits for the device's result";
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_GE(ticks, 10);
    EXPECT_THAT(messages(), ElementsAre("發票機沒有回應"));
    printer.release();
    // The answer that comes after the deadline has nobody to go to.
    QThreadPool::globalInstance()->waitForDone();
    run([] {});
    EXPECT_THAT(trace, ElementsAre("F9"));
}

TEST_F(StepQueue, AJobThatAResultStartsRunsOnce)
{
    HangingDevice printer;
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    run([&] {
        front().aside(
            printing, [] {},
            [&] { front().aside(printing, printer.call(), [&](const QString& answer) { trace << answer; }); });
    });
    EXPECT_THAT(messages(), IsEmpty());
    printer.release();
    ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("answered"));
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
    run([&] { front().aside({.deadline = 10s, .late = "發票機沒有回應"}, printer.call(), [](const QString&) {}); });
    run([] { front().finish(); });
    printer.release();
    QThreadPool::globalInstance()->waitForDone();
    run([] {});
    EXPECT_TRUE(trace.empty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, AStepThatWaitsForAHangingDeviceLeavesTheWindowPaintingWhileKeysWaitAndTheDeadlineEndsIt)
{
    besideDeadlineScale = 0.1; // a deadline of ten seconds ends after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    HangingDevice printer;
    const Beside printing{.deadline = 10s, .late = "發票機沒有回應"};
    // As a clock box renews itself: the ticks of a poll wait for the step, as under a message box.
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(50ms);
    run([&] {
        front().onKey(Qt::Key_F9, [&] { trace << "F9"; });
        front().step([&] { trace << errorOf([&] { trace << waitBeside(printing, printer.call()); }); });
    });
    press(Qt::Key_F9);
    EXPECT_TRUE(trace.empty()) << "a key waits for the device's result";
    ASSERT_TRUE(waitUntil([&] { return trace.contains("F9"); }));
    EXPECT_GE(ticks, 10);
    EXPECT_THAT(trace, ElementsAre("發票機沒有回應", "F9")) << "the key takes effect once the step is over";

    trace.clear();
    run([&] { front().step([&] { trace << errorOf([&] { trace << waitBeside(printing, printer.call()); }); }); });
    press(Qt::Key_Escape);
    EXPECT_THAT(trace, ElementsAre("發票機沒有回應"));
    trace.clear();
    printer.release();
    run([&] { front().step([&] { trace << waitBeside(printing, printer.call()); }); });
    EXPECT_THAT(trace, ElementsAre("answered"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StepQueue, AWaitedJobRunsAfterTheJobsBeforeItThoughTheirResultsWaitForTheStep)
{
    const Beside printing{.deadline = 5s, .late = "發票機沒有回應"};
    std::mutex mutex;
    QStringList ran;
    const auto job = [&](int number) {
        return [&, number] {
            std::this_thread::sleep_for(50ms);
            const std::scoped_lock lock(mutex);
            ran << QString("job %1").arg(number);
            return number;
        };
    };
    run([&] {
        front().aside(printing, job(1), [&](int number) { trace << QString("result %1").arg(number); });
        front().step([&] { trace << QString("waited for %1").arg(waitBeside(printing, job(2))); });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 2; }));
    EXPECT_THAT(ran, ElementsAre("job 1", "job 2"));
    EXPECT_THAT(trace, ElementsAre("waited for 2", "result 1"));
}

TEST_F(StepQueue, NoStepWaitsForADeviceInASaveOrWhileAStatementIsRead)
{
    const auto wait = [] { waitBeside({.deadline = 5s, .late = "發票機沒有回應"}, [] {}); };
    EXPECT_EQ(errorOf([&] { db().transaction(wait); }), "交易進行中無法等候裝置: 發票機沒有回應");
    EXPECT_EQ(errorOf([&] { db().forEach(Sql("SELECT * FROM ctm"), [&](const Record&) { wait(); }); }),
              "讀取資料中無法等候裝置: 發票機沒有回應");
}

TEST_F(StepQueue, ANetworkAnswerComesAsAStepOfItsOwnOrAsAFailureOnceThePatienceIsOver)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    bool answers = true;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client, &answers] {
            client->readAll();
            if (answers)
                client->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        });
    });
    const QUrl address(QString("http://127.0.0.1:%1/page").arg(server.serverPort()));
    const auto keep = [&](const WebAnswer& answer) { trace << (errorOf([&] { trace << answer(); }) + "."); };

    run([&] {
        front().step([&] {
            front().fetch(address, 5s, keep);
            QEventLoop loop; // meanwhile the answer comes
            QTimer::singleShot(200ms, &loop, &QEventLoop::quit);
            loop.exec();
            trace << "step";
        });
    });
    ASSERT_TRUE(waitUntil([&] { return trace.size() == 3; }));
    EXPECT_THAT(trace, ElementsAre("step", "hello", "."));

    answers = false;
    trace.clear();
    run([&] { front().fetch(address, 50ms, keep); });
    ASSERT_TRUE(waitUntil([&] { return !trace.empty(); }));
    EXPECT_THAT(trace, ElementsAre("無法連線到主機 127.0.0.1."));
}

TEST_F(StepQueue, NoMessageOrWindowWaitsForTheUserWhileAStatementIsRead)
{
    const auto whileReading = [](const std::function<void()>& action) {
        return errorOf([&] { db().forEach(Sql("SELECT * FROM ctm"), [&](const Record&) { action(); }); });
    };
    EXPECT_EQ(whileReading([] { msgbox("S這位客戶"); }), "讀取資料中無法顯示訊息: 這位客戶");
    EXPECT_EQ(whileReading([] { openWindow("testcard"); }), "讀取資料中無法開啟視窗: testcard");
    EXPECT_EQ(whileReading([] { msgbox("C讀取中"); }), "");
}

} // namespace
} // namespace zf::test
