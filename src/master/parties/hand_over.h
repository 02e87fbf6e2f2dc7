#pragma once

#include <QString>

#include <array>

namespace zf {

// What the customer and supplier cards exchange with the windows around them.

/// The argument of `ctm` and `sup` when a call opens them: the record in `svevent` that a message is to complete.
struct IncomingCall {
    QString messageNumber;
};

/// The argument of `addmail`, and of `addmsg`, whose key is the number of the record to complete. (The key of `addmsg2`
/// is a mobile number, and the argument of `callout` a QStringList of numbers.)
struct PartyContact {
    /// "客戶" or "廠商"
    QString kind;
    QString code;
    QString name;
    QString email;
};

/// The argument of `output` that starts a slip for a customer.
struct NewSlipFor {
    QString customer;
};

/// Keeps the poll for incoming calls from opening a card over another.
struct CallerPoll {
    /// `_xtelstatus`
    bool paused = false;
    /// `_xcallids1` to `_xcallids4`: that line's call is being dealt with.
    std::array<bool, 4> lineBusy{};
};

inline CallerPoll& callerPoll()
{
    static CallerPoll poll;
    return poll;
}

} // namespace zf
