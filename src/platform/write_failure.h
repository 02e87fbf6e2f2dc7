#pragma once

#include "core/error.h"

namespace zf {

/// A write to a port that failed, with how many of its bytes had left before it did: a printer may have put those on
/// paper. None when the port refused the write whole.
class WriteFailure : public Error {
public:
    WriteFailure(const QString& message, qsizetype sent) : Error(message), sent_(sent) {}

    qsizetype sent() const { return sent_; }

private:
    qsizetype sent_;
};

} // namespace zf
