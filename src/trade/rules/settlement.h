#pragma once

#include "data/database.h"
#include "services/numbering.h"

namespace zf {

extern const Numbering::Kind receiptNumbering;

/// What is still to be paid on a sales slip or a purchase.
Decimal openAmount(const Record& document);

/// Adds a payment and an allowance to a stored sales slip or purchase, or with negative amounts takes them back, and
/// brings its `unpay` and `clsmark` up to date. Inside a transaction. Returns the document as it now is; one that is
/// not on file is left alone.
Record settle(const Table& documents, const QString& number, Decimal paid, Decimal allowance);

/// Raises the customer's `usecredit`. Inside a transaction.
void raiseOutstanding(const QString& customer, Decimal amount);

/// `getunpay`: what the customer's slips leave open, less the returns not yet offset, in the home currency.
Decimal unpaidBalance(const QString& customer);

} // namespace zf
