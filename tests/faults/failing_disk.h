#pragma once

#include <QString>

namespace zf::test {

/// Makes the writes of this program to the files under one folder fail, as a disk does that is full or broken. Every
/// way in which the program writes a file (SQLite, Qt's copies and saves) goes through the calls that this replaces.
class FailingDisk {
public:
    enum class Failure {
        /// The write and every one after it: the disk is full.
        Full,
        /// Only that write: the medium had a bad moment.
        Broken,
    };

    /// From now on the `nth` write under `folder` fails.
    FailingDisk(const QString& folder, int nth, Failure failure);
    /// Lets every write through again.
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// Whether a write has been made to fail.
    bool failed() const;
};

} // namespace zf::test
