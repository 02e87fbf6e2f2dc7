#pragma once

#include "platform/facility.h"

#include <QString>

namespace zf {

/// Any of these may be empty.
struct MailDraft {
    QString recipient;
    QString subject;
    QString body;
    /// A real path.
    QString attachment;
};

/// The workstation's own mail program.
class MailClient : public Facility {
public:
    enum class Outcome { HandedOver, Cancelled };

    /// Opens the message for the user to complete and send. Throws Error when there is no mail program, it fails, or
    /// the attachment is missing. Only Windows tells when the user has discarded the message.
    virtual Outcome compose(const MailDraft& draft) = 0;
};

MailClient& mailClient();

} // namespace zf
