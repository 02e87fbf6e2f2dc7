#pragma once

#include "platform/facility.h"

#include <QString>

namespace zf {

/// The box that shows who is calling on up to four telephone lines, numbered from 0.
class CallerIdBox : public Facility {
public:
    /// Throws Error when its library is missing or the box is not ready.
    virtual void start(quintptr windowHandle) = 0;
    /// Empty when no call waits, or the box has not been started.
    virtual QString waitingNumber(int line) = 0;
    /// The line no longer reports its call.
    virtual void clear(int line) = 0;
    /// Does nothing unless it has been started.
    virtual void release() = 0;
};

CallerIdBox& callerIdBox();

} // namespace zf
