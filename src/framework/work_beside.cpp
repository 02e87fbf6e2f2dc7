#include "framework/window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <mutex>

// A job runs on a thread of the application's pool, which the application waits for as it ends; the window's side
// of it, its deadline, its result and the held input, lives on the window's thread alone.

namespace zf {

struct Window::JobBeside {
    Beside how;
    std::function<void()> work;
    Action then;
    /// Between the two threads: whoever sets it first, the work's end or the window giving up, has the job.
    std::mutex settled;
    bool over = false;
    bool started = false;
    /// On the window's thread: its work has ended or been given up.
    bool ended = false;
    /// Its result has come to the step that takes it.
    bool told = false;
    /// For a job that a step waits for, which hears the end here and not in a step of its own.
    std::function<void(std::exception_ptr failure)> waiter;
};

void Window::startAside(const Beside& how, std::function<void()> work, Action then)
{
    auto job = std::make_shared<JobBeside>();
    job->how = how;
    job->work = std::move(work);
    job->then = std::move(then);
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
    job->work = std::move(work);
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
    QThreadPool::globalInstance()->start([job, work = std::move(job->work), window = QPointer<Window>(this)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock settling(job->settled);
        if (std::exchange(job->over, true))
            return; // given up: nobody waits for it any more
        // The pointer is read on the window's thread only, where the window may have gone meanwhile.
        QMetaObject::invokeMethod(qApp, [job, failure, window] {
            if (window)
                window->endAside(job, failure);
        });
    });
    const auto deadline = std::chrono::milliseconds(qint64(double(job->how.deadline.count()) * besideDeadlineScale));
    QTimer::singleShot(deadline, this, [this, job] { giveUpAside(job); });
}

void Window::giveUpAside(const std::shared_ptr<JobBeside>& job)
{
    {
        const std::scoped_lock settling(job->settled);
        if (std::exchange(job->over, true))
            return;
    }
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
    post([failure, job] {
        job->told = true;
        if (failure)
            std::rethrow_exception(failure);
        if (job->then)
            std::exchange(job->then, {})();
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

} // namespace zf
