#pragma once

#include "core/decimal.h"
#include "data/record.h"
#include "services/reports/report_runner.h"

#include <QDate>
#include <optional>

namespace zf::cashier {

// A uniform invoice for a sale at the till, printed on an ordinary printer through the layout of the company's form.

/// The layout of an invoice form and how many lines fill one of its pages.
struct InvoiceForm {
    QString layout;
    int linesPerPage = 0;

    /// By the company's `recpform`; nothing for a form that has no layout. `linesOfForm2` is the till's own page
    /// length for form 2, 0 meaning 8.
    static std::optional<InvoiceForm> of(int recpform, int linesOfForm2);
};

/// Why the range cannot give the sale an invoice, as the clerk is told; empty when it can. A range that is not on
/// file is refused as one whose separate counters are not set up.
QString invoiceRangeRefusal(const Record& range, QDate saleDate);

/// The check digit of a ten-character invoice number by the company's scheme 1, 2 or 3; nothing for any other.
std::optional<int> invoiceCheckCode(const QString& number, int scheme);

/// The total's last eight digits, one capital numeral each, from ten-millions down to units.
QStringList totalDigits(Decimal total);

/// The sale's lines padded to whole pages and the values that the invoice layouts read, but for `nTotpage`. `rate`
/// splits the tax out of a two-part total where the firm shows it apart.
Report invoiceReport(const Record& sale, const Records& lines, const InvoiceForm& form, int checkScheme, Decimal rate);

} // namespace zf::cashier
