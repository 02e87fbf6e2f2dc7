/*
 * Lets the user print the consignment stock that customers hold, narrowed by goods, customer and
 * kind. A run passes the inputs to counterStock, stops with a message when nothing comes back, and
 * otherwise hands the rows and the decimal settings to the layout with or without goods groups.
 */
#include "consignment/reports/counter_stock.h"
#include "consignment/windows.h"
#include "framework/report_window.h"
#include "master/choices.h"
#include "master/lookups.h"

namespace zf {
namespace {

class CounterStockWindow : public ReportWindow {
public:
    explicit CounterStockWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "貨品寄售庫存明細表", .modal = false})
    {
        goods_.withQuery("goodsfmt").tip("按滑鼠二下可查詢貨品資料,按滑鼠右鍵可查詢貨品資料");
        customers_.withQuery("ctmsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢客戶資料");
        setBody(Form{{goods_}, {customers_}, {Row{kind_, Stretch{}}}, {order_}, {Row{withoutZero_, withGroup_}}});
    }

private:
    void run(const Output& output) override
    {
        // The second option, by goods, has the value 2; any other value falls back to the order by
        // customer. Both ranges may stay blank, as no code is demanded before the query runs.
        const Records rows = counterStock({.goodsFrom = goods_.from.text(),
                                           .goodsTo = goods_.to.text(),
                                           .customersFrom = customers_.from.text(),
                                           .customersTo = customers_.to.text(),
                                           .kind = kind_.text(),
                                           .order = order_.integer() == 2 ? CounterStockChoice::Order::ByGoods
                                                                          : CounterStockChoice::Order::ByCustomer,
                                           .leavesOutZero = withoutZero_.isChecked()});
        if (rows.empty()) {
            msgbox("S  查無資料");
            return;
        }
        // The box changes only the layout. The query selects sgroupno in either case, so the rows
        // need no other form for the groups.
        runReport({.layout = withGroup_.isChecked() ? "rpctmqtys" : "rpctmqty",
                   .rows = rows,
                   .variables = {{"cQtydec", quantityDecimals()},
                                 {"cPridec", priceDecimals()},
                                 {"cAmodec", amountDecimals()}}},
                  output);
    }

    // The inputs are created in this order, ahead of the constructor's body, which puts them into
    // the form.
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, choices::goodsKinds());
    Input& order_ = options("opkey1", "排序方式", {"客戶", "貨品"});
    Input& withoutZero_ = checkBox("chkbox1", "庫存為零不印");
    Input& withGroup_ = checkBox("chkbox2", "顯示貨組");
};

} // namespace

void consignment::registerReports()
{
    registerWindow<CounterStockWindow>("pctmqty");
}

} // namespace zf
