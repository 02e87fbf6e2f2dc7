/*
 * Asks for a period and prints the cash book for it. On output the two ends of the range go to
 * cashBookRows(), and the rows go to the layout `rpcashlist` together with the period as entered.
 */
#include "framework/report_window.h"
#include "ledger/cash/cash_book.h"
#include "ledger/windows.h"
#include "schema/tables.h"

namespace zf {
namespace {

/// `pcashlist`: what came in and went out of the cash book in a period.
class CashBookWindow : public ReportWindow {
public:
    explicit CashBookWindow(const Opening& opening) : ReportWindow(opening, "期間收支帳列印")
    {
        setBody(Form{{period_}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = ledger::cashBookRows(period_.from.date(), period_.to.date());
        // This also covers a period that has only a balance brought forward, for which
        // cashBookRows() returns nothing.
        if (rows.empty()) {
            msgbox("S查無資料");
            return;
        }
        runReport({.layout = "rpcashlist",
                   .rows = rows,
                   .variables = {{"cAmodec", QString::number(amountDecimals())},
                                 {"nTotpage", -1},
                                 {"xBeginno", period_.from.value()},
                                 {"xEndno", period_.to.value()}}},
                  output);
    }

    Range& period_ = dateRange("查詢期間從", cash::datadate);
};

} // namespace

void ledger::registerCashBook()
{
    registerWindow<CashBookWindow>("pcashlist");
}

} // namespace zf
