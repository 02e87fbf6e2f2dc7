#pragma once

#include "data/record.h"

namespace zf::cashier {

/// What the till's customer panel holds. The first of code, telephone, mobile, contact and name that is filled is
/// searched, by its whole value.
struct CustomerQuery {
    QString code;
    QString name;
    QString contact;
    QString telephone;
    QString mobile;
    QString address;
};

/// 確定 disregards blanks around the stored values; 代入 compares the typed value, cut to the field, as stored.
enum class Match { Trimmed, AsTyped };

/// The first customer in the order of the field searched; not stored when none matches.
Record findCustomer(const CustomerQuery& query, Match match);
/// The panel's values of a stored customer.
CustomerQuery queryOf(const Record& customer);

/// Why a customer was not added: the message, and whether the typing stays for the cashier to mend.
struct Refusal {
    QString message;
    bool keepsEntry = false;
};

/// Stores the typed customer in a transaction of its own, with a two-part invoice. Refused when the code is blank or
/// taken, which the cashier can mend, or when the write fails.
std::optional<Refusal> addCustomer(const CustomerQuery& query);

} // namespace zf::cashier
