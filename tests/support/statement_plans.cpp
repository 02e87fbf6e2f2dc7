/*
 * Keeps each distinct SQL text that the database reports, then has every one planned and picks out
 * the steps that scan a listed table.
 */
#include "support/statement_plans.h"

#include "data/database.h"

#include <QRegularExpression>

namespace zf::test {
namespace {

const QStringList growing{"outp",    "opitem",  "outback",  "obitem", "inp",   "ipitem", "inpback", "ibitem", "cashin",
                          "cashtra", "cashout", "cashotra", "quot",   "qitem", "goods",  "ctm",     "sup",    "dgoods"};

} // namespace

StatementPlans::StatementPlans()
{
    db().watchStatements([this](const QString& sql) {
        if (!run_.contains(sql))
            run_ << sql;
    });
}

StatementPlans::~StatementPlans()
{
    // The watcher captures this, so it must be gone before run_ is.
    db().watchStatements({});
}

QStringList StatementPlans::scans()
{
    db().watchStatements({});
    static const QRegularExpression scan(R"(^SCAN (\w+)(?: AS \w+)?( USING (?:COVERING )?INDEX \w+)?$)");
    QStringList found;
    for (const QString& sql : run_) {
        for (const QString& step : db().queryPlan(sql)) {
            const QRegularExpressionMatch match = scan.match(step);
            // "SCAN goods USING INDEX i" under a LIMIT without WHERE is passed over; a plain "SCAN
            // goods" is reported even with a LIMIT.
            const bool stopsEarly = match.hasCaptured(2) && sql.contains("LIMIT") && !sql.contains("WHERE");
            if (match.hasMatch() && growing.contains(match.captured(1)) && !stopsEarly)
                found << step + ": " + sql;
        }
    }
    return found;
}

} // namespace zf::test
