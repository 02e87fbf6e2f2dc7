#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zf {

/// A run of steps, any of which may go on only once its job beside the window has come back, as a probe, a print and a
/// close. Each step says whether its failure stops the rest. A job's result reaches the run only through the `Next`
/// that its step was handed, which is bound to that run and that step: once the run has gone past the step, or ended,
/// it does nothing, so that a late answer of one run never stops or moves on another.
class StepRun : public std::enable_shared_from_this<StepRun> {
public:
    /// How a step's job, come back, goes on.
    class Next {
    public:
        void on() const { settle(true); }
        void failed() const { settle(false); }
        void operator()(bool on) const { settle(on); }
        /// For a job's `failed`.
        std::function<void()> failing() const
        {
            return [next = *this] { next.failed(); };
        }

    private:
        friend class StepRun;
        Next(std::shared_ptr<StepRun> run, size_t step) : run_(std::move(run)), step_(step) {}
        void settle(bool on) const { run_->settle(step_, on); }

        std::shared_ptr<StepRun> run_;
        size_t step_;
    };

    /// What a step did: the run goes on at once, the step failed, or it waits for the step's `Next`, which may have
    /// been called already.
    enum class Went { On, Failed, Aside };
    struct Step {
        std::function<Went(const Next& next)> run;
        /// Whether its failure ends the run; otherwise the next step follows all the same.
        bool failureStops = true;
    };
    /// Nothing when every step ran, else the step that stopped the run.
    using Ended = std::function<void(std::optional<size_t> stoppedAt)>;

    /// Runs the steps from `first`. A step that throws has failed, once it has been told.
    static void start(std::vector<Step> steps, Ended ended, size_t first = 0);

    StepRun(std::vector<Step> steps, Ended ended, size_t first);

private:
    void goOn();
    void settle(size_t step, bool on);
    /// After step `at_` went or failed.
    bool passed(bool on);
    void end(std::optional<size_t> stoppedAt);

    std::vector<Step> steps_;
    Ended ended_;
    /// The step in hand.
    size_t at_;
    /// While the step in hand waits for its `Next`.
    bool waiting_ = false;
    /// While the step in hand runs: what its `Next` said meanwhile.
    bool inStep_ = false;
    std::optional<bool> settledInStep_;
    bool over_ = false;
};

} // namespace zf
