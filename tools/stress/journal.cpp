/*
 * Writes and reads a worker's journal, one tab-separated record to a line. begin(), done() and
 * failed() each shape a line and pass it to append(), which throws unless it reached the disk.
 * readJournal() turns the same lines back into entries, so the two halves must keep the same order
 * and number of fields.
 */
#include "journal.h"

#include "core/error.h"

#include <unistd.h>

namespace zf::stress {
namespace {

// In the order of Action: begin() looks a name up by the enumerator's value, and readJournal()
// casts the index back.
const QStringList actionNames{"new", "edit", "delete"};

} // namespace

Journal::Journal(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Error("Cannot write " + path);
}

void Journal::begin(int operation, Action action, const QString& subject, const QString& number, const QString& digest)
{
    append(
        QStringList{"begin", QString::number(operation), actionNames[static_cast<int>(action)], subject, number, digest}
            .join(u'\t'));
}

void Journal::done(int operation, const QString& subject, const QString& number, const QString& digest)
{
    append(QStringList{"done", QString::number(operation), subject, number, digest}.join(u'\t'));
}

void Journal::failed(int operation, const QString& reason)
{
    // A line break within the reason would split the record in two when it is read.
    append("failed\t" + QString::number(operation) + '\t' + QString(reason).replace(u'\n', u' '));
}

void Journal::append(const QString& line)
{
    const QByteArray bytes = (line + '\n').toUtf8();
    // flush() hands Qt's buffer to the system and fsync() brings it to the disk, so they must run
    // in this order.
    if (file_.write(bytes) != bytes.size() || !file_.flush() || ::fsync(file_.handle()) != 0)
        throw Error("Cannot write " + file_.fileName());
}

QString journalPath(const QString& runFolder, int worker)
{
    return runFolder + QString("/worker%1.journal").arg(worker);
}

std::vector<Entry> readJournal(const QString& path)
{
    QFile file(path);
    std::vector<Entry> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(u'\n');
    // "a\nb" splits into "a" and "b", and "b" goes; "a\n" loses only the empty rest.
    lines.removeLast(); // Whatever follows the last line break was not finished.
    for (const QString& line : lines) {
        const QStringList parts = line.split(u'\t');
        // value() gives an empty string for a missing field, so a line without tabs still reaches
        // the checks below.
        Entry entry{.type = Entry::Type::Done, .operation = parts.value(1).toInt()};
        if (parts[0] == "begin" && parts.size() == 6) {
            entry.type = Entry::Type::Begin;
            entry.action = static_cast<Action>(actionNames.indexOf(parts[2]));
            entry.subject = parts[3];
            entry.number = parts[4];
            entry.digest = parts[5];
        } else if (parts[0] == "done" && parts.size() == 5) {
            entry.subject = parts[2];
            entry.number = parts[3];
            entry.digest = parts[4];
        } else if (parts[0] == "failed") {
            entry.type = Entry::Type::Failed;
        } else {
            throw Error("Unreadable line in " + path + ": " + line);
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace zf::stress
