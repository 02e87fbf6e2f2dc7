#pragma once

#include <QString>

#include <optional>

namespace zf::cashier {

/// Which counter of a range an invoice draws on: the triplicate one (三聯) or the duplicate one (二聯).
enum class InvoiceCounter { Triplicate = 1, Duplicate = 2 };

/// Takes the next number of the range with that id, in a transaction of its own, so that it stays taken whatever
/// the sale does next. Nothing when the range has none left, or no range has that id. When both kinds share their
/// track letters and bounds, as a range registered at the till does, they are one run of numbers: the take follows
/// the higher counter and stores its number in both, so that no two invoices get the same number.
std::optional<QString> takeInvoiceNumber(const QString& rangeId, InvoiceCounter counter);

/// Refuses, as a take would, a range whose counter for that kind of invoice is not the eight digits of a number.
void checkInvoiceCounter(const QString& rangeId, InvoiceCounter counter);

/// How many numbers the range has left on that counter, counted as takeInvoiceNumber() takes them; 0 when no range
/// has that id.
qint64 invoiceNumbersLeft(const QString& rangeId, InvoiceCounter counter);

/// The track letters and the number last issued, for the till to show; for a triplicate sale (`taxKind` 1), or when
/// the range shares the triplicate counter, from that one. Empty when no range has that id.
QString lastInvoiceNumber(const QString& rangeId, int taxKind);

} // namespace zf::cashier
