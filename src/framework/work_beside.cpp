#include "framework/window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTimer>

#include <condition_variable>
#include <limits>
#include <list>
#include <mutex>
#include <optional>

// A job runs on a thread of a pool of its own, which the program does not wait for as it ends; the window's side
// of it, its deadline, its result and the held input, lives on the window's thread alone.

namespace zf {
namespace {

/// The threads of the jobs. A device that hangs keeps one of them for as long as it hangs, so the pool has no limit:
/// the next job gets a thread all the same. It is never destroyed, since that would wait for those threads.
QThreadPool& threadsBeside()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(std::numeric_limits<int>::max());
        return made;
    }();
    return *pool;
}

/// A job's work as the program's end sees it.
struct Running {
    std::stop_source giveUp;
    std::chrono::steady_clock::time_point deadline;
    bool returned = false;
};

/// The jobs whose work has not returned. Never destroyed either, as a thread that hangs may return after the end.
struct Jobs {
    std::mutex lock;
    std::condition_variable returned;
    std::list<std::shared_ptr<Running>> running;
};

Jobs& jobs()
{
    static Jobs* const made = new Jobs;
    return *made;
}

} // namespace

struct Window::JobBeside {
    Beside how;
    WorkBeside work;
    Action then;
    Action failed;
    /// Between the two threads: whoever sets it first, the work's end or the window giving up, has the job.
    std::mutex settled;
    bool over = false;
    bool started = false;
    /// On the window's thread: its work has ended or been given up.
    bool ended = false;
    /// Its result has come to the step that takes it.
    bool told = false;
    /// While that step runs: the modal window that was on top when it began, under any that the step opens to ask the
    /// user.
    std::optional<const QWidget*> resultOver;
    /// For a job that a step waits for, which hears the end here and not in a step of its own.
    std::function<void(std::exception_ptr failure)> waiter;
    /// Requested when the job is given up.
    std::shared_ptr<Running> running = std::make_shared<Running>();
};

void Window::startAside(const Beside& how, WorkBeside work, Action then, Action failed)
{
    auto job = std::make_shared<JobBeside>();
    job->how = how;
    job->work = std::move(work);
    job->then = std::move(then);
    job->failed = std::move(failed);
    besides_.push_back(std::move(job));
    startNextAside();
    replayHeldInput();
}

void Window::waitAside(const Beside& how, std::function<void()> work)
{
    QEventLoop loop;
    std::optional<std::exception_ptr> outcome;
    auto job = std::make_shared<JobBeside>();
    job->how = how;
    job->work = [work = std::move(work)](std::stop_token) { work(); };
    job->waiter = [&](std::exception_ptr failure) {
        outcome = failure;
        loop.quit();
    };
    besides_.push_back(job);
    startNextAside();
    if (!outcome)
        loop.exec();
    if (*outcome)
        std::rethrow_exception(*outcome);
}

void Window::startNextAside()
{
    // A job starts once those before it have ended. Another job's result waits for its step, but the step that waits
    // for a job holds those steps back: so that job goes first.
    const auto next = std::ranges::find_if(besides_, [](const auto& job) { return !job->ended; });
    if (next == besides_.end())
        return;
    const std::shared_ptr<JobBeside>& job = *next;
    if ((job == besides_.front() || job->waiter) && !std::exchange(job->started, true))
        runAside(job);
}

void Window::runAside(const std::shared_ptr<JobBeside>& job)
{
    const auto deadline = std::chrono::milliseconds(qint64(double(job->how.deadline.count()) * besideDeadlineScale));
    job->running->deadline = std::chrono::steady_clock::now() + deadline;
    {
        const std::scoped_lock listing(jobs().lock);
        jobs().running.push_back(job->running);
    }
    threadsBeside().start([job, work = std::move(job->work), window = QPointer<Window>(this)] {
        std::exception_ptr failure;
        try {
            work(job->running->giveUp.get_token());
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::scoped_lock listing(jobs().lock);
            job->running->returned = true;
            std::erase(jobs().running, job->running);
        }
        jobs().returned.notify_all();
        const std::scoped_lock settling(job->settled);
        // Given up by the window, or by the program's end, which may have taken the application with it.
        if (job->running->giveUp.stop_requested() || std::exchange(job->over, true))
            return;
        // The pointer is read on the window's thread only, where the window may have gone meanwhile.
        QMetaObject::invokeMethod(qApp, [job, failure, window] {
            if (window)
                window->endAside(job, failure);
        });
    });
    QTimer::singleShot(deadline, this, [this, job] { giveUpAside(job); });
}

void Window::giveUpAside(const std::shared_ptr<JobBeside>& job)
{
    {
        const std::scoped_lock settling(job->settled);
        if (std::exchange(job->over, true))
            return;
    }
    job->running->giveUp.request_stop();
    endAside(job, std::make_exception_ptr(Error(job->how.late)));
}

void Window::endAside(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure)
{
    if (std::ranges::find(besides_, job) == besides_.end())
        return;
    job->ended = true;
    if (job->waiter) {
        std::erase(besides_, job);
        std::exchange(job->waiter, {})(failure);
        startNextAside();
        // Keys typed meanwhile take effect once the step that waited is over.
        return post([this] { replayHeldInput(); });
    }
    // The window's side of the job leaves it here, so that none of it goes with a job given up to another thread.
    post([failure, job, then = std::exchange(job->then, {}), failed = std::exchange(job->failed, {})] {
        job->told = true;
        job->resultOver = QApplication::activeModalWidget();
        const auto taken = qScopeGuard([&job] { job->resultOver.reset(); });
        const bool went = guarded([&] {
            if (failure)
                std::rethrow_exception(failure);
            if (then)
                then();
        });
        if (!went && failed)
            failed();
    });
    // The job keeps its place, and holds the input, until its result has been taken: so the next job's step sees the
    // jobs in order, and a job that the result starts follows it without a gap in which a key could slip through.
    post([this, job] {
        std::erase(besides_, job);
        startNextAside();
        replayHeldInput();
    });
    // A job that a step waits for need not wait for this result.
    startNextAside();
}

bool Window::hasWorkBeside() const
{
    // A result that opens a modal window is taken for as long as that is open: the window waits for the user then.
    return std::ranges::any_of(besides_, [](const auto& job) { return !job->told; });
}

bool Window::resultWaitsForUser() const
{
    return std::ranges::any_of(besides_, [](const auto& job) {
        return job->resultOver && QApplication::activeModalWidget() != *job->resultOver;
    });
}

std::shared_ptr<Window::JobBeside> Window::holdingJob() const
{
    // Rather one that still runs than one whose result is on its way, so that Esc reaches it.
    std::shared_ptr<JobBeside> ended;
    for (const std::shared_ptr<JobBeside>& job : besides_) {
        if ((job != besides_.front() && !job->waiter) || !job->how.holdsInput)
            continue;
        if (!job->ended)
            return job;
        if (!ended)
            ended = job;
    }
    return ended;
}

bool Window::isHoldingInput() const
{
    return holdingJob() != nullptr;
}

bool Window::holdKey(const QKeyEvent& key)
{
    const std::shared_ptr<JobBeside> holding = holdingJob();
    if (!holding)
        return false;
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        giveUpAside(holding);
    } else {
        holdInput([this, copy = std::shared_ptr<QKeyEvent>(key.clone())] {
            if (QWidget* target = focusWidget())
                QCoreApplication::sendEvent(target, copy.get());
            else
                handleKey(*copy);
        });
    }
    return true;
}

void Window::holdInput(Action replay)
{
    heldInput_.push_back(std::move(replay));
}

void Window::replayHeldInput()
{
    while (!heldInput_.empty() && !isHoldingInput() && !finished_) {
        const Action next = std::move(heldInput_.front());
        heldInput_.pop_front();
        const QScopedValueRollback replaying(replaying_, true);
        next();
    }
}

void waitBesideTheStep(const Beside& how, std::function<void()> work)
{
    // Outside any step no window waits.
    if (Window* window = Window::stepping())
        window->waitAside(how, std::move(work));
    else
        work();
}

void endWorkBeside()
{
    std::unique_lock listing(jobs().lock);
    for (;;) {
        const auto waited =
            std::ranges::find_if(jobs().running, [](const auto& job) { return !job->giveUp.stop_requested(); });
        if (waited == jobs().running.end())
            return;
        const std::shared_ptr<Running> job = *waited;
        if (!jobs().returned.wait_until(listing, job->deadline, [&] { return job->returned; }))
            job->giveUp.request_stop();
    }
}

void waitForWorkBeside()
{
    threadsBeside().waitForDone();
}

} // namespace zf
