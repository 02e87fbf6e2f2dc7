#pragma once

#include "sales/reports/report_rows.h"

#include <array>

namespace zf {

// The lines of the documents of a period, one row to a line, for the period lists.

/// `iamount`: the line's amount in the sales lists; the slip's amount straight from the query.
inline constexpr DecimalField listedAmount{"iamount", type::decimal(14, 4)};
/// `frecpno`: the slip's invoice number.
inline constexpr TextField slipInvoice{"frecpno", type::text(10)};

struct QuotationLinesAsked {
    Bounds period;
    Bounds customers;
    Bounds goods;
};
/// With the quotation's tax and total on every line, by customer and date.
Records quotationLines(const QuotationLinesAsked& asked);

enum class SalesOrder { ByDate = 1, ByCustomer = 2 };
struct CustomerSalesAsked {
    Bounds period;
    Bounds customers;
    SalesOrder order = SalesOrder::ByDate;
};
/// With each slip's tax on its last line.
Records customerSalesLines(const CustomerSalesAsked& asked);

struct ReturnLinesAsked {
    Bounds period;
    Bounds customers;
    Bounds goods;
};
/// By date and return, with each return's tax on its last line.
Records returnLines(const ReturnLinesAsked& asked);

struct GoodsSalesAsked {
    Bounds period;
    Bounds customers;
    Bounds goods;
    /// Blank texts filter nothing; the others must be part of the line's remark or of the slip's user field.
    QString remark;
    std::array<QString, 5> userFields;
};
/// By goods, date and customer, with the slip's tax on every line.
Records goodsSalesLines(const GoodsSalesAsked& asked);

/// Over lines that carry their slip's tax once.
struct LineTotals {
    /// Each line's tax at its exchange rate, to whole units.
    Decimal tax;
    /// Each line's quantity by price at its exchange rate, to the amount decimals.
    Decimal amount;
};
LineTotals totalsOf(const Records& lines);

/// Blank for every representative.
Records representativeLines(const Bounds& period, const QString& representative);

struct DeliveriesAsked {
    Bounds period;
    Bounds customers;
    /// Part of the delivery person's name; blank for all.
    QString sender;
    /// The slips themselves in place of their lines.
    bool slipsOnly = false;
};
struct Deliveries {
    QString sender;
    Records rows;
    /// Zero for slips.
    LineTotals totals;
};
/// One for each delivery person, a blank one too, in their order.
std::vector<Deliveries> deliveriesBy(const DeliveriesAsked& asked);

/// The line of the latest date for each customer and goods, by customer and goods.
Records latestSales(const Bounds& period, const Bounds& customers);

} // namespace zf
