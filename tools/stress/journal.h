#pragma once

#include <QFile>
#include <QString>

#include <vector>

namespace zf::stress {

enum class Action { New, Edit, Delete };

/// A line of a worker's journal. A worker notes what it is about to do before it starts, and that it is done only
/// once the commit has returned.
struct Entry {
    enum class Type { Begin, Done, Failed };
    Type type;
    int operation = 0;
    // Of a beginning, and but for the action of an acknowledgement: a save that takes its own number names it only
    // there.
    Action action = Action::New;
    QString subject;
    QString number;
    /// Of the document as the operation leaves it; empty after a delete.
    QString digest;
};

/// Each line is on the disk before the call returns.
class Journal {
public:
    explicit Journal(const QString& path);

    void begin(int operation, Action action, const QString& subject, const QString& number, const QString& digest);
    /// Names the document again, so that each acknowledgement reads on its own.
    void done(int operation, const QString& subject, const QString& number, const QString& digest);
    void failed(int operation, const QString& reason);

private:
    void append(const QString& line);

    QFile file_;
};

QString journalPath(const QString& runFolder, int worker);
/// The whole lines of a journal: a line that a kill cut short is left out.
std::vector<Entry> readJournal(const QString& path);

} // namespace zf::stress
