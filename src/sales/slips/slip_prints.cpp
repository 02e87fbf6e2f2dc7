/*
 * Registers the windows that print stored sales slips. Three are DocumentPrint windows for a slip
 * number, differing in their name and in the report function that lays the slip out. The fourth,
 * BatchPrintWindow, turns the ranges on its form into one condition and prints the slips that meet
 * it through batchSlipReport.
 */
#include "master/lookups.h"
#include "sales/slips/sales_slip.h"
#include "sales/slips/slip_reports.h"
#include "sales/windows.h"

namespace zf {
namespace {

class BatchPrintWindow : public ReportWindow {
public:
    explicit BatchPrintWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "銷貨整批列印處理", .modal = false})
    {
        // The member initialisers below have created the inputs by now. This empties the lower
        // ends alone; the upper ends keep what they started with.
        for (Range* range : {&period_, &numbers_, &customers_})
            range->from.setValue({});
        setBody(Form{{period_},
                     {numbers_},
                     {customers_},
                     {Row{warehouse_, Stretch{}}},
                     {withZeroNote(noPrices_)},
                     {Hint{"按F4中斷列印"}}});
    }

private:
    void run(const Output& output) override
    {
        // An empty warehouse contributes an empty condition and so does not narrow the choice.
        const Sql chosen = period_.covers(outp::tradedate) && numbers_.covers(outp::tradeno) &&
                           customers_.covers(outp::ctmno) &&
                           (warehouse_.isEmpty() ? Sql() : outp::stno == warehouse_.value());
        // Read once before printing starts, so the whole batch follows the same choice.
        const Prices prices = pricesOf(noPrices_);
        printEach(
            salesSlips(), chosen, [prices](Document slip) { return batchSlipReport(std::move(slip), prices); }, output);
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& numbers_ = codeRange("銷貨單號 從", {outp::tradeno, "seekoutp"});
    Range& customers_ = codeRange("客戶代號 從", lookups::customer).withQuery("ctmsfmt");
    Input& warehouse_ = combo("combo1", "庫      別", stock::stno.type, Choices::ofTable(stock::stno, stock::stname));
    Input& noPrices_ = noPricesBox(*this);
};

} // namespace

void selling::registerSlipPrints()
{
    const auto print = [](const char* name, auto report) {
        return DocumentPrint{name, "銷貨單列印選擇", "銷貨單號", &salesSlips(), report};
    };
    registerWindow(print("poutput", slipReport));
    registerWindow(print("poutpcolor", colourSlipReport));
    DocumentPrint inSalesUnits = print("poutput1", unitSlipReport);
    // Must be set before the window is registered in the next line.
    inSalesUnits.offersNoPrices = false;
    registerWindow(inSalesUnits);
    registerWindow<BatchPrintWindow>("pdayoutp");
}

} // namespace zf
