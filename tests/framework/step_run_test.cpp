#include "framework/step_run.h"

#include "support/firm.h"

namespace zf::test {
namespace {

using Went = StepRun::Went;
using Next = StepRun::Next;

/// Runs whose steps note themselves, and keep their `Next` for the test to answer.
class StepRuns : public FirmTest {
protected:
    /// A step that notes `name`, keeps its `Next` and does what `went` says.
    StepRun::Step step(const QString& name, Went went, bool failureStops = true)
    {
        return {[this, name, went](const Next& next) {
                    trace << name;
                    kept.insert_or_assign(name, next);
                    return went;
                },
                failureStops};
    }
    /// Notes how the run ended, as "run 1 ended" or "run 1 stopped at 2".
    StepRun::Ended ended(const QString& run)
    {
        return [this, run](std::optional<size_t> stoppedAt) {
            trace << run + (stoppedAt ? " stopped at " + QString::number(*stoppedAt) : QString(" ended"));
        };
    }
    QStringList traced() { return std::exchange(trace, {}); }

    QStringList trace;
    std::map<QString, Next> kept;
};

TEST_F(StepRuns, AnAnswerForAStepThatIsPastOrOfARunThatEndedMovesNoRun)
{
    // The first step's job goes on behind the run, which goes on at once.
    StepRun::start({step("1a", Went::On), step("1b", Went::Aside)}, ended("run 1"));
    StepRun::start({step("2a", Went::Aside), step("2b", Went::On)}, ended("run 2"));
    EXPECT_THAT(traced(), ElementsAre("1a", "1b", "2a"));

    kept.at("1a").failed();
    kept.at("1a").on();
    EXPECT_THAT(traced(), IsEmpty());
    kept.at("1b").on();
    EXPECT_THAT(traced(), ElementsAre("run 1 ended"));
    kept.at("1b").failed();
    kept.at("1b").on();
    EXPECT_THAT(traced(), IsEmpty());

    kept.at("2a").failed();
    EXPECT_THAT(traced(), ElementsAre("run 2 stopped at 0"));
    kept.at("2a").on();
    EXPECT_THAT(traced(), IsEmpty());
}

TEST_F(StepRuns, AFailureThatStopsNothingIsFollowedAndAStepThatThrowsIsToldAndStopsTheRun)
{
    const StepRun::Step answersAtOnce{[this](const Next& next) {
        trace << "at once";
        next.on();
        return Went::Aside;
    }};
    const StepRun::Step throws{[this](const Next&) -> Went {
        trace << "throws";
        throw Error("印表機缺紙");
    }};
    StepRun::start({step("fails", Went::Failed, false), answersAtOnce, throws, step("never", Went::On)}, ended("run"));
    EXPECT_THAT(traced(), ElementsAre("fails", "at once", "throws", "run stopped at 2"));
    EXPECT_THAT(messages(), ElementsAre("印表機缺紙"));

    // From a later step, as a kept sale goes on at the step that stopped it.
    StepRun::start({step("skipped", Went::On), step("from here", Went::Failed, false)}, ended("again"), 1);
    EXPECT_THAT(traced(), ElementsAre("from here", "again ended"));
}

} // namespace
} // namespace zf::test
