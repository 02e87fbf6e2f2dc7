#include "sales/slip_test.h"

#include <QRegularExpression>

namespace zf::test {
namespace {

/// The tables that grow with the years of trading and with the firm.
const QStringList growing{"outp",    "opitem",  "outback",  "obitem", "inp",   "ipitem", "inpback", "ibitem", "cashin",
                          "cashtra", "cashout", "cashotra", "quot",   "qitem", "goods",  "ctm",     "dgoods"};

/// Records what the window's steps run; the plans are asked for afterwards, each statement once.
class SlipPlans : public SlipTest {
protected:
    SlipPlans()
    {
        db().watchStatements([this](const QString& sql) {
            if (!run_.contains(sql))
                run_ << sql;
        });
    }
    ~SlipPlans() override { db().watchStatements({}); }

    /// Each statement that reads a growing table from end to end, with the step of its plan that does. Walking an
    /// index to the first rows of a LIMIT is no such read, unless a condition may pass over most of them.
    QStringList scans()
    {
        db().watchStatements({});
        static const QRegularExpression scan(R"(^SCAN (\w+)(?: AS \w+)?( USING (?:COVERING )?INDEX \w+)?$)");
        QStringList found;
        for (const QString& sql : run_) {
            for (const QString& step : db().queryPlan(sql)) {
                const QRegularExpressionMatch match = scan.match(step);
                const bool stopsEarly = match.hasCaptured(2) && sql.contains("LIMIT") && !sql.contains("WHERE");
                if (match.hasMatch() && growing.contains(match.captured(1)) && !stopsEarly)
                    found << step + ": " + sql;
            }
        }
        return found;
    }

private:
    QStringList run_;
};

TEST_F(SlipPlans, NoKeyOfTheSlipWindowReadsAGrowingTableThrough)
{
    settings().set(param::salesPriceRule, '1');
    sell("C1", {{"A", 1, 77}, {"B", 2, 200}});
    sell("C2", {{"A", 3, 90}});
    sell("C1", {{"B", 1, 210}});

    startSlip();
    enter("A", "3", "", "90", "", "");
    enter("", "B", "2");
    saveNew();
    for (const char move : {'I', 'K', 'L', 'J'})
        alt(move);
    alt('E');
    fillCell(0, "銷貨數量", "5");
    press(Qt::Key_F3);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));

    EXPECT_THAT(scans(), IsEmpty());
}

} // namespace
} // namespace zf::test
