#pragma once

#include "sales/reports/report_rows.h"

namespace zf {

// Gross profit of sales over a period. After the profit rule a line's `saleprice` is its sales amount and its
// `saleprice2` its cost amount.

/// A line as the profit rule sees it. The quantity is negative on return lines.
struct ProfitLine {
    Decimal quantity;
    Decimal price;
    Decimal unitCost;
    Decimal exchangeRate = 1;
    /// The line's share of a whole-slip discount.
    Decimal discount;
    int taxmark = 0;
    /// In percent.
    Decimal taxRate = 5;
};

struct SalesAndCost {
    Decimal sales;
    Decimal cost;
};

/// Without tax in the statistics a tax-included line is brought down to its net value; with it a tax-added line is
/// raised on both sides. The discount share is taken off after the tax and never scaled.
SalesAndCost profitOf(const ProfitLine& line);

/// Where the customers' or representatives' rows place: 1 ranks by profit, 2 by margin.
enum class ProfitRanking { ByProfit = 1, ByMargin = 2 };

struct GoodsProfitAsked {
    Bounds goods;
    Bounds period;
    /// Blank for every supplier.
    QString mainSupplier;
};
/// A row for each goods code in code order: net sales, net cost amount, net quantity and average unit cost.
Records goodsProfit(const GoodsProfitAsked& asked);

struct ProfitTotals {
    Decimal sales;
    Decimal cost;
    Decimal profit;
};
struct RankedProfit {
    Records rows;
    ProfitTotals totals;
};

struct CustomerProfitAsked {
    Bounds customers;
    Bounds period;
    ProfitRanking ranking = ProfitRanking::ByProfit;
};
/// A row for each customer, ranked, with its margin and its shares of the total cost and profit in `pqty1`,
/// `pqty2` and `pqty4`.
RankedProfit customerProfit(const CustomerProfitAsked& asked);

struct RepresentativeProfitAsked {
    Bounds representatives;
    Bounds period;
    ProfitRanking ranking = ProfitRanking::ByProfit;
    bool withReturns = false;
};
/// The same for each representative of the documents.
RankedProfit representativeProfit(const RepresentativeProfitAsked& asked);

} // namespace zf
