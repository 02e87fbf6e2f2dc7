#pragma once

#include "schema/views.h"
#include "services/installation.h"
#include "services/messages.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <deque>

namespace zf::test {

/// A new installation in a folder of its own, on Friday 24 May 2024 (Republic year 113) at 10:30. Messages are not
/// shown but kept, and questions answered from a script.
class FirmTest : public testing::Test {
protected:
    FirmTest();
    ~FirmTest() override;

    static QDate today() { return {2024, 5, 24}; }
    /// The real path of a file of the installation.
    QString path(const QString& relative = {}) const { return folder_.filePath(relative); }

    /// Ends the program and starts it again.
    void restart();
    /// Leaves the folder free for the real start-up. No settings() and no db() until something opens it.
    void closeInstallation() { installation_.reset(); }
    /// A connection of its own to the same files.
    std::unique_ptr<Database> otherWorkstation() const;
    /// What `take` gives when this program and a second one run it at once, each on a connection of its own; the
    /// test fails when the second one throws. The installation's own connection is closed for good.
    QStringList takenByTwoPrograms(const std::function<QStringList()>& take);
    /// From now on every insert, update and delete in the table fails, as on a full disk.
    static void breakWritesTo(const Table& table);
    static void mendWritesTo(const Table& table);

    /// The answers to the next questions. A question without one fails the test.
    void willAnswer(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    void willAnswer(Answer answer) { answers_.push_back(answer); }
    /// The texts shown since the last call, without their kind letter. A test that leaves some unread fails.
    QStringList messages() { return std::exchange(messages_, {}); }
    /// The same for the passing notices, which may be left unread.
    QStringList notices() { return std::exchange(notices_, {}); }

private:
    Answer answer(const Message& message);

    QTemporaryDir folder_;
    std::optional<Installation> installation_;
    std::deque<Answer> answers_;
    QStringList messages_;
    QStringList notices_;
};

/// Rows as texts, to compare a table at a glance: {"A|10", "B|-2"}.
QStringList textsOf(const Records& rows, const std::vector<Field>& fields);
/// Of a whole table, in stored order.
QStringList stored(const Table& table, const std::vector<Field>& fields);

} // namespace zf::test
