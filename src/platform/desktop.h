#pragma once

#include "platform/facility.h"

#include <QStringList>

namespace zf {

/// Hands things to the user's other programs, and does not wait for them. Each throws Error when that fails.
class Desktop : public Facility {
public:
    /// A file or folder, by its real path.
    virtual void openDocument(const QString& path) = 0;
    /// Only http and https; an address without either gets https.
    virtual void openWebAddress(const QString& address) = 0;
    /// By its real path, or by a name on the system's search path. No shell sees the arguments.
    virtual void startProgram(const QString& program, const QStringList& arguments) = 0;
};

Desktop& desktop();

} // namespace zf
