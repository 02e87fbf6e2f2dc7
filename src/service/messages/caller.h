#pragma once

#include "data/record.h"

#include <QColor>

namespace zf {

// A message record keeps copies of its caller's details, taken when the code is entered.

/// From the customer with the record's `ctmno`, when there is one; a blank code changes nothing.
void copyCustomer(Record& message);
/// The same from the supplier with its `supno`.
void copySupplier(Record& message);

/// On the message board: a call logged without a message stands out, unless its urgency gives it a colour.
QColor messageColour(const Record& message);

} // namespace zf
