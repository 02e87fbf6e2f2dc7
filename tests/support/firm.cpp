/*
 * Gives each test an installation in a temporary folder, with the clock fixed and messages
 * intercepted. Message texts pile up in lists that the test empties by reading, and questions take
 * their answers from a queue in order. Two programs are played by a second connection or a forked
 * child, and failing writes by triggers.
 */
#include "support/firm.h"

#include "core/clock.h"
#include "core/files.h"
#include "schema/data_folder.h"

#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

namespace zf::test {
namespace {

/// In memory where there is such a place: hundreds of tests would otherwise wait for the disk.
QString folderTemplate()
{
    const QFileInfo memory("/dev/shm");
    return (memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath()) + "/zhangfang-XXXXXX";
}

// Breaking and mending both build the name here, so that the drop finds its trigger: INSERT on a
// table "abc" gives break_INSERT_abc.
Sql triggerName(const Table& table, const QString& write)
{
    return Sql::trusted("break_" + write + u'_' + table.nameText());
}

const QStringList writes{"INSERT", "UPDATE", "DELETE"};

} // namespace

FirmTest::FirmTest() : folder_(folderTemplate())
{
    clock::fix(QDateTime(today(), QTime(10, 30)));
    interceptMessages([this](const Message& message) { return answer(message); });
    // Comes last, so that the start-up already runs under the fixed clock and the interceptor.
    restart();
}

FirmTest::~FirmTest()
{
    // Runs after the destructors of derived classes, so messages raised while they close windows
    // count as well.
    EXPECT_THAT(messages_, IsEmpty()) << "messages that the test did not expect";
    EXPECT_THAT(answers_, IsEmpty()) << "questions that were never asked";
    interceptMessages({});
    clock::fix(std::nullopt);
}

void FirmTest::restart()
{
    installation_.reset();
    installation_.emplace(folder_.path());
}

std::unique_ptr<Database> FirmTest::otherWorkstation() const
{
    return openDatabases(path("data"));
}

QStringList FirmTest::takenByTwoPrograms(const std::function<QStringList()>& take)
{
    const auto takeOnItsOwn = [&] {
        const auto connection = otherWorkstation();
        const DatabaseScope scope(*connection);
        return take();
    };
    // A connection must not be carried across a fork.
    installation().closeDatabases();
    const pid_t child = fork();
    // The child leaves by _exit(), so it runs no destructors and does not remove the folder it
    // shares with the parent. Its status is 0 only when errorOf() reports nothing.
    if (child == 0)
        _exit(!errorOf([&] { writeFile(path("taken"), takeOnItsOwn().join(u',').toUtf8()); }).isEmpty());

    QStringList taken = takeOnItsOwn();
    int status = -1;
    // The child's file is complete only once the child has ended.
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return taken + QString(readFile(path("taken"))).split(u',');
}

void FirmTest::breakWritesTo(const Table& table)
{
    for (const QString& write : writes) {
        // ABORT undoes the failing statement. A TEMP trigger belongs to the connection that made
        // it, so other connections can still write, and it disappears when that connection closes.
        db().execute("CREATE TEMP TRIGGER" + triggerName(table, write) + Sql::trusted("BEFORE " + write) + "ON" +
                     table + "BEGIN SELECT RAISE(ABORT, 'broken by the test'); END");
    }
}

void FirmTest::mendWritesTo(const Table& table)
{
    for (const QString& write : writes)
        db().execute("DROP TRIGGER" + triggerName(table, write));
}

Answer FirmTest::answer(const Message& message)
{
    (message.icon == Message::Icon::Notice ? notices_ : messages_) << message.text;
    // A message with at most one button is no question and uses up no scripted answer.
    if (message.buttons.size() <= 1)
        return message.preferred;
    if (answers_.empty()) {
        ADD_FAILURE() << "no answer for: " << message.text.toStdString();
        // The test has failed by now, but the program still needs some answer to go on.
        return message.buttons.back();
    }
    const Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

// Cells follow the order of `fields`, not that of the record.
QStringList textsOf(const Records& rows, const std::vector<Field>& fields)
{
    QStringList texts;
    for (const Record& row : rows) {
        QStringList cells;
        for (const Field& field : fields)
            cells << row.value(field).toText();
        texts << cells.join(u'|');
    }
    return texts;
}

QStringList stored(const Table& table, const std::vector<Field>& fields)
{
    return textsOf(db().select(table), fields);
}

} // namespace zf::test
