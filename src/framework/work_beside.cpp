#include "framework/window.h"

#include "data/database.h"
#include "framework/controls/filled_places.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <optional>

namespace zf {

// The life of a job beside a window:
//
//   Waiting   queued in its window, behind the jobs before it
//   Running   its work runs on a thread of its own
//   Returned  its work returned in time, and its end has been posted to the window
//   Left      the program's end gave it up: nothing is posted, and the window gives it up in its own time
//   Ended     the window has heard its end, or given it up; its result or failure waits for the step that takes it
//   Taking    that step runs, and may have opened a modal window that waits for the user
//
// Once its result has been taken it leaves the window's queue. The window's thread moves a job along, except out of
// Running: there the work's thread moves it to Returned, the program's end to Left and the window to Ended, whichever
// comes first under the job's lock. The work's thread posts to the application only under that lock and only out of
// Running, so once the program's end has given a job up, or seen it return, nothing of it reaches the application.
enum class JobState { Waiting, Running, Returned, Left, Ended, Taking };

struct JobBeside {
    // On the window's thread alone.
    Beside how;
    std::function<void(std::stop_token given)> work;
    Action then;
    Action failed;
    /// For a job that a step waits for, which hears the end here and not in a step of its own.
    std::function<void(std::exception_ptr failure)> waiter;
    /// Started inside a modal window that a step opened: it need not wait for the results before it, which wait for
    /// that step.
    bool insideStep = false;
    /// While its result is taken: the modal window that was on top when that began, under any that it opens to ask
    /// the user.
    const QWidget* takenUnder = nullptr;

    // Written before the work starts.
    std::chrono::steady_clock::time_point deadline;
    std::stop_source giveUp;

    std::mutex lock;
    JobState state = JobState::Waiting;

    JobState now()
    {
        const std::scoped_lock locked(lock);
        return state;
    }
    void set(JobState next)
    {
        const std::scoped_lock locked(lock);
        state = next;
    }
    /// Whether the window has not yet heard the end of its work.
    bool runs()
    {
        const JobState seen = now();
        return seen == JobState::Running || seen == JobState::Returned || seen == JobState::Left;
    }
    bool goesFirst() const { return waiter || insideStep; }
    bool onlyTellsFailure() const { return !then && !failed; }
};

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

/// The jobs whose work has not returned, for the program's end. Never destroyed either, as a thread that hangs may
/// return after the end.
struct Jobs {
    std::mutex lock;
    std::condition_variable returned;
    std::list<std::shared_ptr<JobBeside>> running;
};

Jobs& jobs()
{
    static Jobs* const made = new Jobs;
    return *made;
}

/// Hands work from one thread to another under a lock that the thread sanitizer sees. Qt's pool and posted events
/// hand over under locks of their own that it cannot see, so what they carry would look raced: they carry only a
/// call that takes the next entry here. One entry is put for each call, so every entry is run once, and a single
/// thread that takes them runs them in the order they were put.
class Handover {
public:
    void put(std::function<void()> next)
    {
        const std::scoped_lock putting(lock_);
        waiting_.push_back(std::move(next));
    }
    void runNext()
    {
        std::function<void()> next;
        {
            const std::scoped_lock taking(lock_);
            next = std::move(waiting_.front());
            waiting_.pop_front();
        }
        next();
    }

private:
    std::mutex lock_;
    std::deque<std::function<void()>> waiting_;
};

/// Never destroyed, like the jobs: a thread that hangs may hand over after the end.
Handover& toThreadsBeside()
{
    static Handover* const made = new Handover;
    return *made;
}

Handover& toTheWindows()
{
    static Handover* const made = new Handover;
    return *made;
}

/// Gives a window's mouse presses, drags, the wheel and input-method text to the window first, which keeps them while
/// a job holds its input: the widgets and their controls would move the focus or choose an option at once.
class HeldInput : public QObject {
public:
    static void watch()
    {
        static HeldInput* const filter = [] {
            auto* made = new HeldInput(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        Q_UNUSED(filter);
    }

protected:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
        case QEvent::InputMethod: break;
        case QEvent::MouseMove:
            // Moves without a button, which only hover, come all the time and change nothing.
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                return false;
            break;
        default: return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* window = dynamic_cast<Window*>(widget->window());
        return window && window->holdEvent(*widget, *event);
    }
};

} // namespace

/// A click that a job held, and what stood at its place then.
struct HeldClick {
    QPointer<QWidget> target;
    /// In the window.
    QPoint place;
    QPointer<QWidget> landsOn;
    std::vector<std::function<bool()>> stillThere;
    std::optional<bool> lands;

    /// The widget that a click at `place` of `window` is on: the one that its data fills, rather than a part of it that
    /// comes and goes, as a grid's cell editor.
    static QWidget* underneath(const QWidget& window, QPoint place)
    {
        QWidget* innermost = window.childAt(place);
        for (QWidget* widget = innermost; widget && widget != &window; widget = widget->parentWidget()) {
            if (dynamic_cast<FilledPlaces*>(widget))
                return widget;
        }
        return innermost;
    }

    HeldClick(const QWidget& window, QWidget& widget, QPoint at)
        : target(&widget), place(widget.mapTo(&window, at)), landsOn(underneath(window, place))
    {
        for (QWidget* inner = &widget; inner && inner != &window; inner = inner->parentWidget()) {
            if (const auto* places = dynamic_cast<const FilledPlaces*>(inner))
                stillThere.push_back(places->stillThere(inner->mapFrom(&window, place)));
        }
    }

    /// Decided once, as its first part is replayed: a click whose place the result has filled anew would land on
    /// whatever stands there now, which is not what the user clicked.
    bool landsAsMade(const QWidget& window)
    {
        if (!lands) {
            lands = target && target->isVisibleTo(&window) && underneath(window, place) == landsOn &&
                    std::ranges::all_of(stillThere, [](const auto& same) { return same(); });
            if (!*lands)
                soundRefusal();
        }
        return *lands;
    }
};

namespace {

/// The click that `event`, held for `target`, is part of: a double click, a move, a release and a menu of the mouse go
/// with the press before them on the same widget. Null for the wheel and for text.
std::shared_ptr<HeldClick> clickOf(std::shared_ptr<HeldClick>& last, const QWidget& window, QWidget& target,
                                   const QEvent& event)
{
    const QEvent::Type type = event.type();
    if (type == QEvent::Wheel || type == QEvent::InputMethod ||
        (type == QEvent::ContextMenu &&
         static_cast<const QContextMenuEvent&>(event).reason() != QContextMenuEvent::Mouse))
        return nullptr;
    const bool sameClick = last && last->target == &target;
    if (type == QEvent::MouseButtonPress || (type == QEvent::MouseButtonDblClick && !sameClick))
        last = std::make_shared<HeldClick>(window, target, static_cast<const QMouseEvent&>(event).position().toPoint());
    else if (!sameClick)
        return nullptr;
    return last;
}

} // namespace

std::shared_ptr<JobBeside> Window::queueAside(const Beside& how, WorkBeside work)
{
    HeldInput::watch();
    auto job = std::make_shared<JobBeside>();
    job->how = how;
    job->work = std::move(work);
    job->insideStep = stepping_ > 0 && QApplication::activeModalWidget() != modalAtStep_;
    besides_.push_back(job);
    return job;
}

void Window::startAside(const Beside& how, WorkBeside work, Action then, Action failed)
{
    const std::shared_ptr<JobBeside> job = queueAside(how, std::move(work));
    job->then = std::move(then);
    job->failed = std::move(failed);
    startNextAside();
}

void Window::waitAside(const Beside& how, std::function<void()> work)
{
    QEventLoop loop;
    std::optional<std::exception_ptr> outcome;
    const std::shared_ptr<JobBeside> job = queueAside(how, [work = std::move(work)](std::stop_token) { work(); });
    job->waiter = [&](std::exception_ptr failure) {
        outcome = failure;
        loop.quit();
    };
    startNextAside();
    if (!outcome) {
        // Meanwhile the user's input is not what is being replayed, even when this step is: it waits behind the step.
        const QScopedValueRollback live(replaying_, false);
        loop.exec();
    }
    if (*outcome)
        std::rethrow_exception(*outcome);
}

void Window::startNextAside()
{
    // One job's work runs at a time, in the order queued. A job waits for the results before it as well, since one of
    // them may start a job that goes first; but those results wait for the step that waits for a job, or that opened
    // the modal window in which a job was started, so such a job goes before them.
    if (std::ranges::any_of(besides_, &JobBeside::runs))
        return;
    const auto next = std::ranges::find_if(besides_, [this](const std::shared_ptr<JobBeside>& job) {
        return job->now() == JobState::Waiting && (job == besides_.front() || job->goesFirst());
    });
    if (next != besides_.end())
        runAside(*next);
}

void Window::runAside(const std::shared_ptr<JobBeside>& job)
{
    const auto deadline = std::chrono::milliseconds(qint64(double(job->how.deadline.count()) * besideDeadlineScale));
    job->deadline = std::chrono::steady_clock::now() + deadline;
    job->set(JobState::Running);
    {
        const std::scoped_lock listing(jobs().lock);
        jobs().running.push_back(job);
    }
    const QString unexpected = job->how.late.isEmpty() ? QString("發生未預期的錯誤") : job->how.late;
    toThreadsBeside().put([job, work = std::move(job->work), unexpected, window = QPointer<Window>(this)] {
        std::exception_ptr failure;
        try {
            const JobHere here(job->giveUp.get_token());
            work(job->giveUp.get_token());
        } catch (const std::exception&) {
            failure = std::current_exception();
        } catch (...) {
            // Anything else would end the program on the window's thread.
            failure = std::make_exception_ptr(Error(unexpected));
        }
        {
            const std::scoped_lock settling(job->lock);
            if (job->state == JobState::Running) {
                job->state = JobState::Returned;
                // The pointer is read on the window's thread only, where the window may have gone meanwhile.
                toTheWindows().put([job, failure, window] {
                    if (window)
                        window->hearEnd(job, failure);
                });
                QMetaObject::invokeMethod(qApp, [] { toTheWindows().runNext(); });
            }
        }
        {
            const std::scoped_lock listing(jobs().lock);
            std::erase(jobs().running, job);
        }
        jobs().returned.notify_all();
    });
    threadsBeside().start([] { toThreadsBeside().runNext(); });
    // Never early, as a coarse timer of two seconds or more may be: whoever set the deadline counts on it.
    QTimer::singleShot(deadline, Qt::PreciseTimer, this, [this, job] { giveUpAside(job); });
}

namespace {

/// How a job that the window gave up comes to the step that tells it.
struct GivenUpByWindow {};

/// The failure as it is told: a job given up in the words of what it may still have done, worked out now.
std::exception_ptr told(const QString& late, const std::function<QString()>& givenUp, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const GivenUpByWindow&) {
        try {
            return std::make_exception_ptr(Error(givenUp ? givenUp() : late));
        } catch (...) {
            return std::current_exception();
        }
    } catch (...) {
        return failure;
    }
}

/// What a job given up is told in, once its caller has settled what the job may still have done.
std::function<QString()> givenUpAsTold(Beside& how)
{
    std::function<void()> settles = std::exchange(how.whenGivenUp, {});
    std::function<QString()> words = std::exchange(how.givenUp, {});
    if (!settles)
        return words;
    return [settles = std::move(settles), words = std::move(words), late = how.late] {
        settles();
        return words ? words() : late;
    };
}

/// Runs the step that takes a job's result: false when it failed, once that has been told, as a passing notice for a
/// job whose failure stops nothing.
bool taking(const Beside& how, const Action& step)
{
    if (!how.notice)
        return guarded(step);
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        msgbox("C" + QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace

void Window::giveUpAside(const std::shared_ptr<JobBeside>& job)
{
    {
        const std::scoped_lock settling(job->lock);
        if (job->state != JobState::Running && job->state != JobState::Left)
            return;
        job->state = JobState::Ended;
    }
    job->giveUp.request_stop();
    endAside(job, std::make_exception_ptr(GivenUpByWindow{}));
}

void Window::hearEnd(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure)
{
    if (std::ranges::find(besides_, job) == besides_.end() || job->now() != JobState::Returned)
        return;
    job->set(JobState::Ended);
    endAside(job, std::move(failure));
}

void Window::endAside(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure)
{
    // The window's side of the job leaves it here, so that none of it goes with a job given up to another thread,
    // whose work may return after the window is done with the job.
    std::function<QString()> givenUp = givenUpAsTold(job->how);
    if (job->waiter) {
        std::erase(besides_, job);
        std::exchange(job->waiter, {})(failure ? told(job->how.late, givenUp, failure) : failure);
        startNextAside();
        // Input held meanwhile takes effect once the step that waited is over.
        return post([this] { replayHeldInput(); });
    }
    if (job->insideStep && job->onlyTellsFailure() && stepping_ > 0)
        return tellAtOnce(job, failure, std::move(givenUp));
    post([failure, job, givenUp = std::move(givenUp), then = std::exchange(job->then, {}),
          failed = std::exchange(job->failed, {})] {
        job->set(JobState::Taking);
        job->takenUnder = QApplication::activeModalWidget();
        const bool went = taking(job->how, [&] {
            if (failure)
                std::rethrow_exception(told(job->how.late, givenUp, failure));
            if (then)
                then();
        });
        if (!went && failed)
            failed();
    });
    // The job keeps its place, and holds the input, until its result has been taken: so the next job's step sees the
    // jobs in order, and a job that the result starts follows it without a gap in which input could slip through.
    post([this, job] {
        std::erase(besides_, job);
        startNextAside();
        replayHeldInput();
    });
    startNextAside();
}

void Window::tellAtOnce(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure,
                        std::function<QString()> givenUp)
{
    // A save, a lock wait or a reading is over in moments.
    if (transactionIsOpen() || statementIsOpen() || Database::isWaiting()) {
        QTimer::singleShot(20, this,
                           [this, job, failure, givenUp = std::move(givenUp)] { tellAtOnce(job, failure, givenUp); });
        return;
    }
    job->set(JobState::Taking);
    job->takenUnder = QApplication::activeModalWidget();
    if (failure)
        step([&] { taking(job->how, [&] { std::rethrow_exception(told(job->how.late, givenUp, failure)); }); });
    std::erase(besides_, job);
    startNextAside();
    if (!heldInput_.empty())
        post([this] { replayHeldInput(); });
}

void Window::leaveJobs()
{
    for (const std::shared_ptr<JobBeside>& job : besides_) {
        job->then = {};
        job->failed = {};
        job->how.givenUp = {};
        job->how.whenGivenUp = {};
    }
}

bool Window::hasWorkBeside() const
{
    // A result that opens a modal window is taken for as long as that is open: the window waits for the user then.
    return std::ranges::any_of(besides_, [](const auto& job) { return job->now() != JobState::Taking; });
}

bool Window::resultWaitsForUser() const
{
    return std::ranges::any_of(besides_, [](const auto& job) {
        return job->now() == JobState::Taking && QApplication::activeModalWidget() != job->takenUnder;
    });
}

bool Window::isHoldingInput() const
{
    return std::ranges::any_of(besides_, [](const auto& job) { return job->how.holdsInput; });
}

bool Window::inputWaits() const
{
    // Input that comes while held input waits for its turn goes behind it.
    return isHoldingInput() || (!heldInput_.empty() && !replaying_);
}

std::shared_ptr<JobBeside> Window::runningJob() const
{
    const auto running = std::ranges::find_if(besides_, &JobBeside::runs);
    return running == besides_.end() ? nullptr : *running;
}

bool Window::holdKey(const QKeyEvent& key)
{
    if (!inputWaits())
        return false;
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier && isHoldingInput()) {
        if (const std::shared_ptr<JobBeside> running = runningJob())
            giveUpAside(running);
        return true;
    }
    holdInput([this, copy = std::shared_ptr<QKeyEvent>(key.clone())] {
        if (QWidget* target = focusWidget())
            QCoreApplication::sendEvent(target, copy.get());
        else
            handleKey(*copy);
    });
    return true;
}

bool Window::holdEvent(QWidget& target, const QEvent& event)
{
    if (finished_ || replaying_)
        return false;
    const QEvent::Type type = event.type();
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        // The moves of a button and its release go with its press, unless that has been replayed already.
        const bool down = static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        const bool held = type == QEvent::MouseMove ? clickHeld_ : std::exchange(clickHeld_, down);
        if (!held || !inputWaits()) {
            clickHeld_ = false;
            return false;
        }
    } else if (!inputWaits()) {
        // A double click that comes held goes with no click made before.
        if (pressed)
            lastClick_.reset();
        return false;
    } else if (pressed) {
        clickHeld_ = true;
    }

    const std::shared_ptr<HeldClick> click = clickOf(lastClick_, *this, target, event);
    holdInput([this, type, click, widget = QPointer<QWidget>(&target), copy = std::shared_ptr<QEvent>(event.clone())] {
        if (click && !click->landsAsMade(*this))
            return;
        // Text goes where the keys go, into the focus as it stands now; the mouse and the wheel to where they were.
        if (QWidget* into = type == QEvent::InputMethod ? focusWidget() : widget.data())
            QCoreApplication::sendEvent(into, copy.get());
    });
    return true;
}

void Window::holdInput(Action replay)
{
    heldInput_.push_back(std::move(replay));
}

void Window::replayHeldInput()
{
    // What a replayed step does may start a job that holds the input: the rest waits for that one.
    if (replaying_)
        return;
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
            std::ranges::find_if(jobs().running, [](const auto& job) { return job->now() == JobState::Running; });
        if (waited == jobs().running.end())
            return;
        const std::shared_ptr<JobBeside> job = *waited;
        if (jobs().returned.wait_until(listing, job->deadline, [&] { return job->now() != JobState::Running; }))
            continue;
        {
            const std::scoped_lock settling(job->lock);
            if (job->state != JobState::Running)
                continue;
            job->state = JobState::Left;
        }
        job->giveUp.request_stop();
    }
}

void waitForWorkBeside()
{
    threadsBeside().waitForDone();
    // Each work's last step is under this lock, so what the work wrote is seen here.
    const std::scoped_lock listing(jobs().lock);
}

} // namespace zf
