#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace zf {

/// How a job beside a window runs: the work for a port, a printer, a mail or web server or a shared status file.
struct Beside {
    /// For the whole job. When it passes first, the job is given up and `late` is told as the step's failure.
    std::chrono::milliseconds deadline;
    /// The device's own words for not answering in time, and for a failure that brings no words of its own.
    QString late;
    /// When set, what is told in place of `late` once the job is given up, worked out then, in the step that tells it:
    /// what the job may still have done by then, a form printed or a mail handed over, is named there.
    std::function<QString()> givenUp;
    /// When set, runs once the job is given up, in the step that tells it and before its words are worked out: where
    /// the caller settles what the job may still have done, as a form that may be on paper taking its number.
    std::function<void()> whenGivenUp;
    /// Whether the user's input, keys, clicks, drags, the wheel and typed text alike, waits for the result from the
    /// moment the job is queued, as it waits for a save; Esc gives up the job that runs.
    bool holdsInput = true;
    /// Whether its failure is told as a passing notice, for a job whose failure stops nothing.
    bool notice = false;
};

/// Every deadline of a job beside a window is multiplied by this, so that a test's hanging device need not hang
/// for the real deadline.
inline double besideDeadlineScale = 1;

namespace detail {
void waitBeside(const Beside& how, std::function<void()> work);
}

/// For a step that cannot go on without the answer, as a program's procedure whose value the program waits for: runs
/// `work` beside the window whose step this is, in turn with its other jobs, and returns the result once it has come.
/// Meanwhile the window paints, as under a message box; its input waits, and Esc gives the wait up. The
/// deadline passing first, or Esc, throws `late` as Error. `work` captures values only, as for `Window::aside`.
template <class Work>
std::invoke_result_t<Work&> waitBeside(const Beside& how, Work work)
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        detail::waitBeside(how, std::move(work));
    } else {
        // Written beside, and read here only after the job has ended and said so under its lock.
        auto result = std::make_shared<std::optional<Result>>();
        detail::waitBeside(how, [work = std::move(work), result]() mutable { result->emplace(work()); });
        return std::move(**result);
    }
}

/// What work beside a window throws once its job was given up, before it sends anything more to its device. Nobody
/// hears it, and it is no device's failure, so that no caller takes it for one.
struct GivenUp {};

inline void throwIfGivenUp(const std::stop_token& given)
{
    if (given.stop_requested())
        throw GivenUp{};
}

/// The stop token of the job beside a window whose work runs on this thread, for a layer that is handed none, as a
/// device that hangs; elsewhere one that is never requested.
std::stop_token stopOfJobHere();

/// Makes `stop` this thread's job's for as long as it lives, as the windows run a job's work.
class JobHere {
public:
    explicit JobHere(std::stop_token stop);
    ~JobHere();
    JobHere(const JobHere&) = delete;
    JobHere& operator=(const JobHere&) = delete;

private:
    std::stop_token previous_;
};

/// The windows' way of waiting; until one is given, the work runs at once, as there is no window to keep alive.
void onWaitBeside(std::function<void(const Beside& how, std::function<void()> work)> wait);

} // namespace zf
