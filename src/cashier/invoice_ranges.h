#pragma once

#include <QDate>
#include <QString>

namespace zf::cashier {

/// A range of invoice numbers as bought, the same for both kinds.
struct BoughtRange {
    QString letters;
    QString first;
    QString last;
};

/// The two months of an invoice period, which begin in an odd month.
struct InvoicePeriod {
    QDate firstDay;
    QDate lastDay;

    static InvoicePeriod of(QDate date);
    /// As the ranges store it: the Republic's year and the month, "11311".
    static QString month(QDate date);
};

struct RangeRegistration {
    /// Empty when refused.
    QString id;
    /// For the clerk, with its kind letter: the refusal, or the new id.
    QString message;
};

/// Registers a bought range, with both counters before its first number, and makes it the current range. Refuses
/// letters other than one or two of A to Z, numbers of anything but up to eight digits and a first number above the
/// last, writing nothing; so too a range of which a number lies in a range of the same period with the same track
/// letters, whatever their case. The rows go in one transaction after the id has been taken.
RangeRegistration registerInvoiceRange(const BoughtRange& typed, const QString& machine);

/// Sets both counters of the current range to the number last used, from the one before its first number up to its
/// last. The refusal, with its kind letter; empty when done.
QString setInvoiceCounter(const QString& counter);

} // namespace zf::cashier
