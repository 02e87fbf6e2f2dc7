#pragma once

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

namespace zf {

/// A lock between workstations that dies with its process. It is SQLite's own lock on an empty file, so it works
/// wherever the databases do.
class FileLock {
public:
    /// Makes the file when it is missing; holds nothing yet. Throws Error.
    explicit FileLock(const QString& path);

    // Each gives up what was held before. False when another holder is still in the way after `waitMs`.
    bool tryShared(int waitMs = 0);
    bool tryExclusive(int waitMs = 0);
    void release();

private:
    bool tryTo(const char* statements, int waitMs);

    QString path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> file_;
};

/// Says for as long as it lives that a program is running on the data folder.
class Presence {
public:
    /// Throws Error while another program has the folder to itself.
    explicit Presence(const QString& dataFolder);

    /// Runs `work` with the folder to this program alone. False, and nothing is run, when another is present.
    bool exclusively(const std::function<void()>& work);

    static constexpr auto fileName = "presence.lock";

private:
    FileLock lock_;
    bool alone_ = false;
};

} // namespace zf
