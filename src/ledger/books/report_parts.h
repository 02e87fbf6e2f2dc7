#pragma once

#include "framework/report_window.h"
#include "ledger/books/balances.h"
#include "ledger/lookups.h"
#include "schema/ledger_tables.h"

namespace zf::ledger {

/// The layout itself on A4, else its variant for continuous paper.
QString onLedgerPaper(const QString& layout);

/// With `cPridec`, the ledger's amount decimals.
ReportVariables ledgerVariables(ReportVariables variables);

/// "細科目" or "總科目", as `opkey`.
Input& groupingOptions(Window& window, const QString& caption);
Grouping groupingOf(const Input& options);

/// The range starts with the first and last day of the dated rows of `accdate`'s table: a voucher of no date has none.
Range& startingWithDatedDays(Range& period, const Field& accdate);
/// Each time the focus enters its first date, the range takes the first and last day of the dated lines.
void spanningLines(Range& period, const Field& accdate);

/// The two stock values of a period, each looked up when the focus leaves the period, shown in a read-only field
/// when found and otherwise missed with the message; then they count as 0.
class StockFields {
public:
    StockFields(Window& window, Input& optionsToFocus);
    /// Leaves the focus where it is when a value is missed.
    explicit StockFields(Window& window);

    Input& opening;
    Input& closing;

    /// Of the day before the first day and of the last day. `missing` follows the date in the message.
    void lookUpPeriod(QDate firstDay, QDate lastDay, const QString& missing);
    /// As lookUpPeriod(), unless they were last looked up for these days: the focus may have left the period by its
    /// first date, or never been in it.
    void lookUpPeriodOnce(QDate firstDay, QDate lastDay, const QString& missing);
    /// Of the last day; the opening field then shows the earliest value.
    void lookUpUntil(QDate lastDay, const QString& missing);
    StockValues values() const { return values_; }
    /// The value of the earliest date on file.
    Decimal earliest() const { return earliest_; }

private:
    StockFields(Window& window, Input* optionsToFocus);
    /// A value found for other dates no longer shows.
    void forget();
    bool find(Input& field, QDate day, Decimal& value, const QString& missing);

    Input* options_;
    StockValues values_;
    Decimal earliest_;
    std::optional<std::pair<QDate, QDate>> period_;
};

} // namespace zf::ledger
