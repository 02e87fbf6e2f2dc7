#pragma once

#include "data/record.h"

#include <QColor>

#include <functional>

namespace zf {

// A message record keeps copies of its caller's details, taken when the code is entered.

/// From the customer with the record's `ctmno`, when there is one; a blank code changes nothing.
void copyCustomer(Record& message);
/// The same from the supplier with its `supno`.
void copySupplier(Record& message);

class Input;
/// Leaving the code field after the user changed the code copies the party's details into the message; the answer
/// counts a code put in by a search as changed. Passing through the field unchanged, as the focus does when a window
/// opens there, keeps the details that the record holds, the caller's own number among them.
std::function<void()> copiesWhenChanged(Input& code, std::function<Record&()> message, void (*copy)(Record&));

/// On the message board: a call logged without a message stands out, unless its urgency gives it a colour.
QColor messageColour(const Record& message);

} // namespace zf
