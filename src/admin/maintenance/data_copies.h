#pragma once

#include "core/error.h"

#include <functional>

namespace zf {

/// Another program is running on a data folder that is needed alone.
class InUseError : public Error {
public:
    explicit InUseError(const QString& folder);
};

/// Runs `work` while no other program runs on the folder, be it this installation's data folder or another's.
/// Throws InUseError, and then has run nothing.
void aloneIn(const QString& folder, const std::function<void()>& work);
/// The same, for replacing the folder's files: this program's own databases are closed meanwhile, if they lie there.
void aloneAndClosedIn(const QString& folder, const std::function<void()>& work);

// Each of these throws Error.

/// Every file of a folder. This installation's databases are copied as of one moment, whoever is saving.
void copyDataFiles(const QString& from, const QString& to);
/// The settings file, when there is one, with the key to its secrets.
void copySettingsFiles(const QString& from, const QString& to);
/// Into a new folder of `bak` that is named after the time. Returns that folder.
QString makeDatedBackup();
/// Puts a fresh copy of the data folder in place of the files of `bak`.
void renewLatestBackup();

/// Reads the six databases of a folder through.
void checkDatabases(const QString& folder);
/// The same for those of the six that the folder holds; it may hold none.
void checkDatabasesPresent(const QString& folder);

} // namespace zf
