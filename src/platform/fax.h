#pragma once

#include "platform/facility.h"

#include <QString>

namespace zf {

struct FaxJob {
    /// A real path.
    QString document;
    QString recipient;
    QString number;
    QString sender;
    QString senderNumber;
};

/// The fax service of a computer in the network. Failures throw Error.
class Fax : public Facility {
public:
    virtual void connect(const QString& server) = 0;
    /// Without a cover page. Returns the service's job number.
    virtual int send(const FaxJob& job) = 0;
    virtual void disconnect() = 0;
};

Fax& fax();

} // namespace zf
