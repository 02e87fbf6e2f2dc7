#pragma once

#include "data/record.h"
#include "ledger/books/balances.h"

namespace zf::ledger {

// The trial balance, the income statement and the balance sheet, as the rows their layouts print.

namespace work {
inline constexpr DecimalField pricea{"pricea", type::decimal(17, 3)};
inline constexpr DecimalField priceb{"priceb", type::decimal(17, 3)};
inline constexpr DecimalField pricec{"pricec", type::decimal(17, 3)};
inline constexpr DecimalField pricea1{"pricea1", type::decimal(17, 3)};
inline constexpr DecimalField priceb1{"priceb1", type::decimal(17, 3)};
inline constexpr DecimalField tpricea{"tpricea", type::decimal(17, 3)};
inline constexpr DecimalField tpriceb{"tpriceb", type::decimal(17, 3)};
inline constexpr DecimalField remaina{"remaina", type::decimal(17, 3)};
inline constexpr DecimalField remainb{"remainb", type::decimal(17, 3)};
inline constexpr TextField itemno{"itemno", type::text(8)};
inline constexpr TextField itemname{"itemname", type::text(30)};
inline constexpr TextField itemname1{"itemname1", type::text(24)};
} // namespace work

/// The accounts that the stock adjustment of the trial balance moves, each a summary account.
struct StockAccounts {
    QString stock;
    QString costOfSales;
    QString purchases;
    static StockAccounts fromSettings();
};

struct TrialBalanceQuery {
    QDate from;
    QDate to;
    Grouping grouping = Grouping::Detail;
    /// Given when periodic inventory adjusts the stock and cost-of-sales accounts; `earliest` is the first value on
    /// file.
    std::optional<StockValues> stock;
    Decimal earliest;
    StockAccounts accounts;
};

struct TrialBalance {
    /// `itemno`, the chart's opening `remaina` `remainb`, before the period `pricea` `priceb`, of the period
    /// `pricea1` `priceb1`, closing `tpricea` `tpriceb`, in account order.
    Records rows;
    /// The sums of the six printed columns, in their order.
    std::array<Decimal, 6> totals;
};

TrialBalance trialBalance(const TrialBalanceQuery& query);

struct IncomeStatementQuery {
    QDate from;
    QDate to;
    Grouping grouping = Grouping::Detail;
    /// Vouchers numbered with nines in characters 2 to 9 count as well.
    bool countsNines = false;
    /// Periodic inventory: the two stock accounts' lines give way to these values.
    std::optional<StockValues> stock;
    QString openingStockAccount;
    QString closingStockAccount;
};

/// The lines in print order: `itemname`, an account's amount in `pricea`, a heading's or result's in `priceb`, and
/// the share of operating revenue in `pricec`. None when the period has no line to report.
std::optional<Records> incomeStatement(const IncomeStatementQuery& query);

struct BalanceSheetQuery {
    QDate to;
    Grouping grouping = Grouping::Detail;
    /// Periodic inventory: the goods-stock account stands at this value.
    std::optional<Decimal> stockValue;
    /// Both summary accounts.
    QString stockAccount;
    QString profitAccount;
};

struct BalanceSheet {
    struct Line {
        QString kind;
        QString itemno;
        Decimal total;
    };
    /// By kind and account, without those that come to 0; the current-period profit among them.
    std::vector<Line> accounts;
    /// Every kind of the accounts, in order.
    std::vector<std::pair<QString, Decimal>> kinds;
    Decimal assets;
    Decimal liabilities;
    /// With the current-period profit.
    Decimal equity;
    Decimal margin;
};

/// None when no account has a balance.
std::optional<BalanceSheet> balanceSheet(const BalanceSheetQuery& query);

/// One column: `itemname`, `pricea` `priceb`, and `pricec` the share of total assets.
Records reportForm(const BalanceSheet& sheet);
/// Two columns: the assets in `itemname` `pricea` `priceb`, beside them liabilities and equity in `itemname1`
/// `pricea1` `priceb1`.
Records accountForm(const BalanceSheet& sheet);

} // namespace zf::ledger
