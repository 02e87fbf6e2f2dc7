#pragma once

#include <QString>

namespace zf::stress {

struct WorkerTask {
    QString runFolder;
    int worker = 0;
    /// Of this worker, counting those that it began before it was killed.
    int operations = 0;
    quint64 seed = 0;
};

/// Saves, edits and deletes documents at random in the open installation, noting each in its journal. Picks up
/// where the journal ends.
void work(const WorkerTask& task);

} // namespace zf::stress
