#pragma once

#include "sales/reports/report_rows.h"

namespace zf {

// What was sold of each goods in a period.

/// The line's amount at its document's exchange rate; a quantity's width and decimals.
inline constexpr DecimalField goodsAmount{"gamount", type::decimal(13, 3)};
/// 1, 2, 3 … by quantity; 0 unless ranked.
inline constexpr IntegerField quantityRank{"rank", type::integer(6)};

struct GoodsTotalsAsked {
    Bounds period;
    Bounds customers;
    Bounds goods;
    /// Of the documents.
    Bounds warehouses;
    bool withReturns = false;
    bool rankedByQuantity = false;
};

/// A row for each goods: net quantities and sales amount, in code order or ranked.
Records goodsTotals(const GoodsTotalsAsked& asked);

struct WarehouseTotals {
    QString warehouse;
    QString name;
    /// The net quantity of each goods at its unit cost now.
    Records rows;
};
/// A part for each warehouse of the documents, in code order.
std::vector<WarehouseTotals> goodsCostsByWarehouse(const GoodsTotalsAsked& asked);

} // namespace zf
