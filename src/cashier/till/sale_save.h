#pragma once

#include "trade/rules/effects.h"

#include <QDate>

namespace zf::cashier {

/// Whether a take of the slip number writes its steps to the operation log.
enum class NumberLog { Written, Skipped };

/// Takes the next slip number by the firm's scheme, in a transaction of its own, and moves it and its counter past
/// the highest number stored in that form when the counter has fallen behind: another program may have stored slips
/// under numbers it typed. Date-based numbers follow `date`. Empty when numbers are typed.
QString takeSlipNumber(QDate date, const QString& shownNumber, NumberLog log);
/// The same for the receipt of a sale. Empty when receipt numbers are typed.
QString takeReceiptNumber(QDate date);

/// Makes a sale at the till a sales slip ready to store: the whole-sale discounts spread over the lines, the payment
/// that the tenders leave open charged to the customer, the front desk's header fields, and the slip's own totals,
/// line taxes, costs and list prices.
void completeSale(Record& header, Records& lines);

/// What the one transaction of a sale's save locks: the slip's tables and effects and the receipt's.
Tables saleWritten();

/// Inside a transaction on saleWritten(). Stores the slip with its stock and the customer's outstanding amount, as
/// the sales slip does. A new sale (`read` not stored) also gets its receipt of what was paid at the counter, which
/// settles the slip; a stored one keeps its receipts, and its payment, as they are.
void writeSale(const Record& read, const Record& header, const Records& lines, const QString& receiptNumber);

} // namespace zf::cashier
