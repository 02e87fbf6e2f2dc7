#pragma once

#include "sales/reports/report_rows.h"
#include "schema/trade_tables.h"

namespace zf::cashier {

struct InvoiceListAsked {
    Bounds dates;
    Bounds customers;
    Bounds slips;
    Bounds invoices;
    Bounds staff;
    bool withoutVoided = false;
    /// The tax of duplicate-invoice slips as their invoice amount contains it, rounded to these places.
    std::optional<int> containedTaxPlaces;
};

inline constexpr DecimalField ntxamount{"ntxamount", type::decimal(14, 4)};
inline constexpr TextField ctmidno{"ctmidno", type::text(8)};

/// The slips with an invoice number in the ranges, in invoice order, with the customer's name and number, and for
/// duplicate invoices (`taxmark` 2) what the total has beyond the invoice amount in `ntxamount`.
Records invoiceListRows(const InvoiceListAsked& asked);

inline constexpr DecimalField backpay{"backpay", type::decimal(14, 4)};

/// The sales slips and then the returns of each day of the period, of one member of staff when `staff` is not
/// blank; a return's total in `backpay`, and only its customer, date and number besides.
Records dailySalesRows(const Bounds& period, const QString& staff, bool withoutVoided);

} // namespace zf::cashier
