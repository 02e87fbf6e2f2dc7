/*
 * Supplies the pieces that report windows share: the choice of paper layout, grouping options,
 * date range defaults and the two stock value fields. A lookup first clears the old values and
 * hides both fields, then fills and shows what it finds. Windows read the outcome through values()
 * and earliest(), so a lookup must come before either.
 */
#include "ledger/books/report_parts.h"

#include "ledger/books/undated_vouchers.h"
#include "ledger/vouchers/voucher.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/settings/settings.h"

namespace zf::ledger {

QString onLedgerPaper(const QString& layout)
{
    return settings().flag(param::ledgerPaper) == '0' ? layout : layout + "2";
}

ReportVariables ledgerVariables(ReportVariables variables)
{
    variables.insert({"cPridec", ledgerDecimals()});
    return variables;
}

Input& groupingOptions(Window& window, const QString& caption)
{
    return window.options("opkey", caption, {"細科目", "總科目"});
}

Grouping groupingOf(const Input& options)
{
    // Option numbers follow the caption order in groupingOptions(): 2 is 總科目, and other numbers
    // give Detail.
    return options.integer() == 2 ? Grouping::Summary : Grouping::Detail;
}

Range& startingWithDatedDays(Range& period, const Field& accdate)
{
    return period.startingWith(firstDatedDay(accdate), lastDatedDay(accdate));
}

void spanningLines(Range& period, const Field& accdate)
{
    // The handler keeps a reference to period, which must outlive it, but its own copy of accdate.
    period.from.onEntered([&period, accdate] { startingWithDatedDays(period, accdate); });
}

StockFields::StockFields(Window& window, Input& optionsToFocus) : StockFields(window, &optionsToFocus) {}

StockFields::StockFields(Window& window) : StockFields(window, nullptr) {}

StockFields::StockFields(Window& window, Input* optionsToFocus)
    : opening(window.input("getkey3", "期初存貨", type::decimal(14, 2)).mask(ledgerMask()).readOnly().visible(false)),
      closing(window.input("getkey4", "期末存貨", type::decimal(14, 2)).mask(ledgerMask()).readOnly().visible(false)),
      options_(optionsToFocus)
{
}

bool StockFields::find(Input& field, QDate day, Decimal& value, const QString& missing)
{
    // On a miss, value keeps the 0 that forget() left and the field stays hidden.
    if (const std::optional<Decimal> found = stockValueOn(day)) {
        value = *found;
        field.setValue(value);
        field.setVisible(true);
        return true;
    }
    msgbox(missingStockValue(day, missing));
    if (options_)
        options_->focus();
    return false;
}

void StockFields::forget()
{
    values_ = {};
    period_.reset();
    opening.setVisible(false);
    closing.setVisible(false);
}

void StockFields::lookUpPeriod(QDate firstDay, QDate lastDay, const QString& missing)
{
    forget();
    earliest_ = earliestStockValue();
    // A period that starts on 1 May opens with the value of 30 April.
    find(opening, firstDay.addDays(-1), values_.opening, missing);
    find(closing, lastDay, values_.closing, missing);
    // Set last because forget() clears it, and set even after a miss, so that lookUpPeriodOnce()
    // does not repeat the message for the same days.
    period_ = {firstDay, lastDay};
}

void StockFields::lookUpPeriodOnce(QDate firstDay, QDate lastDay, const QString& missing)
{
    if (period_ != std::pair(firstDay, lastDay))
        lookUpPeriod(firstDay, lastDay, missing);
}

void StockFields::lookUpUntil(QDate lastDay, const QString& missing)
{
    forget();
    earliest_ = earliestStockValue();
    values_.opening = earliest_;
    if (find(closing, lastDay, values_.closing, missing)) {
        opening.setValue(earliest_);
        opening.setVisible(true);
    }
}

} // namespace zf::ledger
