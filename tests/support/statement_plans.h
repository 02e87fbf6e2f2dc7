#pragma once

#include <QStringList>

namespace zf::test {

/// Records the statements that run while it lives, each once, and tells which of them read a table that grows with
/// the years of trading and with the firm from end to end.
class StatementPlans {
public:
    StatementPlans();
    ~StatementPlans();
    StatementPlans(const StatementPlans&) = delete;
    StatementPlans& operator=(const StatementPlans&) = delete;

    /// Each such statement, with the step of its plan that reads through. Walking an index to the first rows of a
    /// LIMIT is no such read, unless a condition may pass over most of them. Stops the recording.
    QStringList scans();

private:
    QStringList run_;
};

} // namespace zf::test
