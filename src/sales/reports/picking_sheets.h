#pragma once

#include "sales/reports/report_rows.h"

#include <array>

namespace zf {

/// The quantities of each goods sold in a period, by customer, so that goods are picked once and shared out.
struct PickingAsked {
    Bounds period;
    Bounds customers;
    /// Of the slips.
    Bounds warehouses;
    /// Blank for all.
    QString representative;
    /// Part of the delivery person's name; blank for all.
    QString sender;
};

inline constexpr int customersOnASheet = 15;

/// Goods in rows and customers in the columns `n01` to `n15`.
struct PickingSheet {
    Records rows;
    /// Blank for a column without a customer.
    std::array<QString, customersOnASheet> customerCodes;
    std::array<QString, customersOnASheet> customerNames;
};

/// A sheet for each fifteen customers in code order; one empty sheet when nothing was sold. The goods of a sheet stand
/// as its customers first bought them: all those of the first customer in code order, then what the second adds …
std::vector<PickingSheet> pickingSheets(const PickingAsked& asked);

} // namespace zf
