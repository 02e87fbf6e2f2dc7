#include "framework/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>

#include <mutex>
#include <optional>

// A job runs on a thread of the application's pool, which the application waits for as it ends; the window's side
// of it, its deadline, its result and the held input, lives on the window's thread alone.

namespace zf {

struct Window::JobBeside {
    Beside how;
    std::function<void()> work;
    Action then;
    Action failed;
    /// Between the two threads: whoever sets it first, the work's end or the window giving up, has the job.
    std::mutex settled;
    bool over = false;
    bool started = false;
    /// While its result's step runs: the modal window that was on top when the step began, under any that the step
    /// opens to ask the user.
    std::optional<const QWidget*> resultOver;
};

void Window::startAside(const Beside& how, std::function<void()> work, Action then, Action failed)
{
    auto job = std::make_shared<JobBeside>();
    job->how = how;
    job->work = std::move(work);
    job->then = std::move(then);
    job->failed = std::move(failed);
    besides_.push_back(std::move(job));
    startNextAside();
}

void Window::startNextAside()
{
    if (!besides_.empty() && !std::exchange(besides_.front()->started, true))
        runAside(besides_.front());
    replayHeldInput();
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
    if (besides_.empty() || besides_.front() != job)
        return;
    // The window's side of the job leaves it here, so that none of it goes with a job given up to another thread.
    post([job, failure, then = std::move(job->then), failed = std::move(job->failed)] {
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
        if (!besides_.empty() && besides_.front() == job)
            besides_.pop_front();
        startNextAside();
    });
}

bool Window::resultWaitsForUser() const
{
    if (besides_.empty() || !besides_.front()->resultOver)
        return false;
    return QApplication::activeModalWidget() != *besides_.front()->resultOver;
}

bool Window::isHoldingInput() const
{
    return !besides_.empty() && besides_.front()->how.holdsInput;
}

bool Window::holdKey(const QKeyEvent& key)
{
    if (!isHoldingInput())
        return false;
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        giveUpAside(besides_.front());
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

} // namespace zf
