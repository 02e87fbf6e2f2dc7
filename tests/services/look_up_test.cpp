#include "services/look_up.h"

#include "sample/subjects.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using testing::ElementsAre;

class LookUps : public FirmTest {
protected:
    LookUps()
    {
        // Two rows of A: the first stored is the one found.
        sample::addRows(goods::table, {goods::goodno, goods::goodname},
                        {{"B", "圍巾"}, {"A", "棉襪"}, {"A", "舊棉襪"}, {"C", "手套"}});
        forgetLookUps();
    }

    /// The statements that `work` runs.
    static QStringList statementsOf(const std::function<void()>& work)
    {
        QStringList run;
        db().watchStatements([&](const QString& sql) { run << sql; });
        work();
        db().watchStatements({});
        return run;
    }
};

TEST_F(LookUps, ReadAheadTheyFindWhatEachWouldHaveFoundInOneStatement)
{
    EXPECT_EQ(statementsOf([] { lookUpAhead(goods::goodno, {"A", "B", "A", "X"}); }).size(), 1);
    QStringList names;
    const QStringList run = statementsOf([&] {
        for (const QString code : {"A", "B"})
            names << lookUp(goods::goodno, code)[goods::goodname];
    });
    EXPECT_TRUE(run.isEmpty());
    EXPECT_THAT(names, ElementsAre("棉襪", "圍巾"));
    // One without a row, and one not read ahead, are read when asked for.
    EXPECT_EQ(statementsOf([] { EXPECT_FALSE(lookUp(goods::goodno, "X").isStored()); }).size(), 1);
    EXPECT_EQ(statementsOf([] { EXPECT_EQ(lookUp(goods::goodno, "C")[goods::goodname], "手套"); }).size(), 1);
    // Inside a transaction nothing is kept, so nothing is read ahead.
    db().transaction([] { EXPECT_TRUE(statementsOf([] { lookUpAhead(goods::goodno, {"B", "C"}); }).isEmpty()); });
}

} // namespace
} // namespace zf::test
