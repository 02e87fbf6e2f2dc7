/*
 * Runs a list of steps in order, where a step may finish at once or step aside and answer later.
 * goOn() loops over finished steps and returns while one is waiting; settle() takes the answer and
 * resumes the loop. The end handler gets the index of the step that stopped the run, or nullopt
 * when the list is done.
 */
#include "framework/step_run.h"

#include "services/messages.h"

namespace zf {

void StepRun::start(std::vector<Step> steps, Ended ended, size_t first)
{
    std::make_shared<StepRun>(std::move(steps), std::move(ended), first)->goOn();
}

StepRun::StepRun(std::vector<Step> steps, Ended ended, size_t first)
    : steps_(std::move(steps)), ended_(std::move(ended)), at_(first)
{
}

void StepRun::goOn()
{
    // Whatever a step does with its `Next`, the run lives until the step has returned.
    const std::shared_ptr<StepRun> self = shared_from_this();
    while (!over_ && !waiting_) {
        if (at_ == steps_.size())
            return end(std::nullopt);
        waiting_ = true;
        inStep_ = true;
        settledInStep_.reset();
        // Stays Failed when the step throws before it returns a result.
        Went went = Went::Failed;
        guarded([&] { went = steps_[at_].run(Next(self, at_)); });
        inStep_ = false;
        if (went == Went::Aside) {
            // Its job answered at once, or there was none to send.
            if (!settledInStep_)
                return;
            went = *settledInStep_ ? Went::On : Went::Failed;
        }
        waiting_ = false;
        if (!passed(went == Went::On))
            return;
    }
}

void StepRun::settle(size_t step, bool on)
{
    // The first answer for the current step counts; late or repeated ones are dropped.
    if (over_ || !waiting_ || step != at_)
        return;
    waiting_ = false;
    if (inStep_)
        settledInStep_ = on;
    else if (passed(on))
        goOn();
}

bool StepRun::passed(bool on)
{
    if (!on && steps_[at_].failureStops) {
        end(at_);
        return false;
    }
    ++at_;
    return true;
}

void StepRun::end(std::optional<size_t> stoppedAt)
{
    over_ = true;
    ended_(stoppedAt);
}

} // namespace zf
