#pragma once

#include "cashier/invoice_numbers.h"
#include "cashier/invoice_printing.h"
#include "data/record.h"

namespace zf::cashier {

/// The invoice range that the till draws on, as the settings name it; not stored when there is none.
Record currentInvoiceRange();
/// A range fixed to the triplicate counter gives every sale its numbers; any other the duplicate one.
InvoiceCounter counterOf(const Record& range);

/// A sale at the till as its invoices print it, every line included, as the lines stand.
InvoiceSale invoiceSaleOf(const Record& sale, const Records& lines);
/// The company of the range heads each invoice when the firm says so.
InvoiceTitle invoiceTitleOf(const Record& range, const Record& sale);
/// Seven lines to an invoice.
int invoicePages(const Records& lines);

} // namespace zf::cashier
