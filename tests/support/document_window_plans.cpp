/*
 * Works a document window from adding to deleting while a StatementPlans object exists, and
 * returns the scans it reports.
 */
#include "support/document_window_plans.h"

#include "support/statement_plans.h"

namespace zf::test {

QStringList DocumentWindowPlans::scansOfEveryKey()
{
    const KeyedWindow& keyed = GetParam();
    const DocumentKind& kind = keyed.kind();
    for (const std::vector<Line>& lines : {std::vector<Line>{{"A", 1, 77}, {"B", 2, 200}},
                                           std::vector<Line>{{"A", 3, 90}}, std::vector<Line>{{"B", 1, 210}}})
        kind.save(documentOf(kind, keyed.party, lines));

    StatementPlans plans;
    open(keyed.window);
    alt('A');
    fill(keyed.partyField, keyed.party);
    fill("stno", "W1");
    press(Qt::Key_F6);
    enter("");
    for (const QString& text : keyed.firstLine)
        enter(text);
    enter("", "B", "2");
    // The answer must be queued before the key that raises the question, since a question without
    // one fails the test.
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    // Reading the messages also empties them, so the check below sees only the question about
    // deleting.
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    for (const char move : {'I', 'K', 'L', 'J'})
        alt(move);
    alt('E');
    fillCell(0, keyed.quantity, "5");
    press(Qt::Key_F3);
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("確定刪除本筆資料"));
    return plans.scans();
}

} // namespace zf::test
