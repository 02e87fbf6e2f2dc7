#pragma once

#include "platform/facility.h"

#include <QString>

#include <optional>

namespace zf {

/// The telephone switching computer, which shares two tables with the workstations in its folder: it posts the calls
/// that wait in `fstatus` and takes the numbers to ring from there. The folder is a path to which the file names are
/// added directly, so it ends with its separator. Neither table is ever made here.
class DialHost : public Facility {
public:
    /// The number of the first call, by the time it came, that waits for the extension; empty when none waits, and
    /// nothing when the folder holds no status table. A blank extension takes the calls of every one, and a call for a
    /// blank extension is every one's.
    virtual std::optional<QString> waitingCall(const QString& folder, const QString& extension) = 0;
    /// Asks it to ring the number from the extension, writing the request into both tables; answers false, having
    /// written nothing, when either is missing. A blank number is not written.
    virtual bool dial(const QString& folder, const QString& number, const QString& extension) = 0;
};

DialHost& dialHost();

} // namespace zf
