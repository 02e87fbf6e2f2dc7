/*
 * Lets the user print how consignment stock moved for a range of goods, customers and dates. The
 * inputs are packed into a MovementChoice, which is answered as a list or side by side, and the
 * rows go to one of three layouts together with the decimal settings. A run ends with a message
 * when no goods code was given or nothing was found.
 */
#include "consignment/reports/counter_movements.h"
#include "consignment/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "schema/tables.h"

namespace zf {
namespace {

class CounterMovementWindow : public ReportWindow {
public:
    explicit CounterMovementWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "寄售貨品進出狀況列印", .modal = false})
    {
        // The period opens with a blank start, which means no opening rows: every line up to the
        // working date is listed as a movement.
        period_.startingWith(QDate(), workingDate());
        goods_.withQuery("goodsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢貨品資料");
        customers_.withQuery("outpcsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢客戶資料");
        customers_.from.setValue({});
        setBody(Form{{period_}, {goods_}, {customers_}, {Row{continuous_, across_}}});
    }

private:
    void run(const Output& output) override
    {
        // One end of the goods range is enough to go on; only two blank ends stop the run.
        if (goods_.from.text().trimmed().isEmpty() && goods_.to.text().trimmed().isEmpty()) {
            msgbox("S 請輸入貨品代號");
            return;
        }
        const MovementChoice choice{.from = period_.from.date(),
                                    .to = period_.to.date(),
                                    .goodsFrom = goods_.from.text(),
                                    .goodsTo = goods_.to.text(),
                                    .customersFrom = customers_.from.text(),
                                    .customersTo = customers_.to.text()};
        Records rows = across_.isChecked() ? counterMovementsAcross(choice) : counterMovements(choice);
        if (rows.empty()) {
            msgbox("W無此資料");
            return;
        }
        // Only the list carries tradeqty. The side by side rows keep their quantities in qty1 to
        // qty7, so this test must not reach them.
        if (!across_.isChecked())
            rows.removeIf([](const Record& row) { return row[cabitem::tradeqty].isZero(); });
        // The side by side layout wins when both boxes are checked, matching the choice of query
        // above.
        runReport({.layout = across_.isChecked()       ? "rpgctmio3"
                             : continuous_.isChecked() ? "rpgctmio2"
                                                       : "rpgctmio",
                   .rows = rows,
                   .variables = {{"cQtydec", quantityDecimals()},
                                 {"cPridec", priceDecimals()},
                                 {"cAmodec", amountDecimals()}}},
                  output);
    }

    // These initialisers run before the constructor's body, so the inputs exist by the time it
    // sets them up and places them.
    Range& period_ = dateRange("查詢期間 從", upitem::tradedate);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Input& continuous_ = checkBox("chkbox1", "連續");
    Input& across_ = checkBox("chkbox2", "橫式");
};

} // namespace

void consignment::registerMovementReport()
{
    registerWindow<CounterMovementWindow>("pgctmio");
}

} // namespace zf
