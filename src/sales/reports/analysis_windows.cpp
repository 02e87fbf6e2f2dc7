/*
 * Six windows gather a user's conditions and print sales analyses from them. In each, the fields
 * are references to widgets made by the base class's helpers, the constructor lays them out, and
 * run reads their current values. It passes the ranges and choices to a query function, then hands
 * the rows to runReport with a layout name and the variables that repeat the conditions. The two
 * windows that rank profits share printRanked for that last step. registerSalesAnalyses, at the
 * end, ties each window to the name it is opened by.
 */
#include "core/clock.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "sales/reports/customer_totals.h"
#include "sales/reports/goods_totals.h"
#include "sales/reports/picking_sheets.h"
#include "sales/reports/profit.h"
#include "sales/reports/report_windows.h"
#include "sales/windows.h"
#include "services/numbering.h"

namespace zf {
namespace {

// The order of the texts matters: the choice is read as a number, cast to ProfitRanking for the
// query and passed to the layout as lnOpkey.
const QStringList profitRankings{"依銷售利潤", "依毛利率"};

/// With the totals and the ranking chosen; nothing but a message when there is no row.
void printRanked(const QString& layout, const RankedProfit& ranked, int ranking, ReportVariables variables,
                 const Output& output)
{
    if (ranked.rows.empty()) {
        msgbox("W無此資料");
        return;
    }
    variables.insert({{"nTotamo", ranked.totals.sales},
                      {"nTotcost", ranked.totals.cost},
                      {"nTotprof", ranked.totals.profit},
                      {"lnOpkey", ranking}});
    // The decimals are added here, after the totals are in, so callers pass their variables
    // without calling withDecimals themselves.
    runReport({.layout = layout, .rows = ranked.rows, .variables = withDecimals(variables)}, output);
}

// Profit by goods for one sales period, narrowed by a supplier. Its rows go to the report as the
// query gives them, with no ranking and no totals among the variables.
class GoodsProfit : public SalesReportWindow {
public:
    explicit GoodsProfit(const Opening& opening) : SalesReportWindow(opening, "鎖貨毛利分析表列印")
    {
        setBody(Form{{goods_}, {period_}, {Row{supplier_.width(10), supplierName_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = goodsProfit({boundsOf(goods_), boundsOf(period_), supplier_.text()});
        if (rows.empty()) {
            msgbox("W無此資料");
            return;
        }
        runReport({.layout = "rpprofit",
                   .rows = rows,
                   .variables = withDecimals({{"xBgoodno", goods_.from.value()},
                                              {"xEgoodno", goods_.to.value()},
                                              {"xbeginno", period_.from.value()},
                                              {"xendno", period_.to.value()},
                                              {"lcSupno", supplier_.value()}})},
                  output);
    }

    // These initialisers run after the base class is constructed and before the constructor's
    // body, so the helpers can already be called and setBody finds every widget made.
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& period_ = dateRange("銷售期間 從", outp::tradedate);
    Input& supplier_ = input("fgetkey1", "主供應商", sup::supno.type).lookUp(lookups::supplier);
    // Must stay below supplier_: members are initialised in the order of declaration, and this
    // function reads supplier_ for the code whose name it shows.
    Label& supplierName_ =
        label("supname", {}).showing([this] { return lookUp(sup::supno, supplier_.value())[sup::supname]; });
};

// Profit by customer, in the ranking chosen. The query returns both rows and totals, which
// printRanked turns into the report or the message for no data.
class CustomerProfit : public SalesReportWindow {
public:
    explicit CustomerProfit(const Opening& opening) : SalesReportWindow(opening, "客戶毛利總計分析表")
    {
        setBody(Form{{customers_}, {period_}, {ranking_}});
    }

private:
    void run(const Output& output) override
    {
        // Read once, so that the order of the rows and the ranking named in the report come from
        // the same choice.
        const int ranking = ranking_.integer();
        printRanked("rpctmtotc", customerProfit({boundsOf(customers_), boundsOf(period_), ProfitRanking{ranking}}),
                    ranking,
                    {{"xBctmno", customers_.from.value()},
                     {"xEctmno", customers_.to.value()},
                     {"xbeginno", period_.from.value()},
                     {"xendno", period_.to.value()}},
                    output);
    }

    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& period_ = dateRange("鎖售期間 從", outp::tradedate);
    Input& ranking_ = options("opkey1", "資料排名", profitRankings);
};

// Profit by sales representative, ranked like the customers' one, with two further choices: which
// layout to print and whether returns count.
class RepresentativeProfit : public SalesReportWindow {
public:
    explicit RepresentativeProfit(const Opening& opening) : SalesReportWindow(opening, "業務銷售利潤統計表", true)
    {
        setBody(Form{{representatives_}, {period_}, {ranking_}, {form_}, {withReturns_}});
    }

private:
    void run(const Output& output) override
    {
        const int ranking = ranking_.integer();
        const bool withReturns = withReturns_.isChecked();
        // The form changes only the layout's name and lnrptype, not the rows asked for: choice 1
        // prints rpsaltot1 and the other rpsaltot2. Returns do change the query, and nOBmark tells
        // the layout so.
        printRanked(
            form_.integer() == 1 ? "rpsaltot1" : "rpsaltot2",
            representativeProfit({boundsOf(representatives_), boundsOf(period_), ProfitRanking{ranking}, withReturns}),
            ranking,
            {{"xBsalesno", representatives_.from.value()},
             {"xEsalesno", representatives_.to.value()},
             {"xbeginno", period_.from.value()},
             {"xendno", period_.to.value()},
             {"lnrptype", form_.integer()},
             {"nOBmark", withReturns ? 1 : 0}},
            output);
    }

    Range& representatives_ = codeRange("業務代號 從", lookups::representative);
    Range& period_ = dateRange("銷售期間 從", outp::tradedate);
    Input& ranking_ = options("opkey1", "資料排名", profitRankings);
    // Showing the cost must remain the first text, as run takes choice 1 for the layout rpsaltot1.
    Input& form_ = options("opkey2", "報表格式", {"顯示成本", "不顯示成本"});
    Input& withReturns_ = checkBox("chkbox1", "含退貨");
};

/// From blank, as a warehouse may be left blank on a slip.
Range& fromBlank(Range& range)
{
    // Only the start changes; the end is handed back as it was. Returning the range lets a field
    // be initialised straight through this call.
    return range.startingWith(QString(), range.to.value());
}

// Sales by goods, in one of two forms. Without cost, one report covers all the warehouses asked
// for; with cost, each warehouse gets a report of its own, from a different query.
class GoodsSalesTotals : public SalesReportWindow {
public:
    explicit GoodsSalesTotals(const Opening& opening) : SalesReportWindow(opening, "貨品銷貨總計報表", true)
    {
        setBody(
            Form{{period_}, {customers_}, {goods_}, {warehouses_}, {Row{withReturns_, atCost_, ranked_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        // Filled by position: the ranges all have the same type, so a swapped pair would compile
        // and quietly filter the wrong field.
        const GoodsTotalsAsked asked{boundsOf(period_),     boundsOf(customers_),     boundsOf(goods_),
                                     boundsOf(warehouses_), withReturns_.isChecked(), ranked_.isChecked()};
        const bool atCost = atCost_.isChecked();
        // Ranking adds "r" and cost adds "2", in that order: rpdcgpro with neither, rpdcgpror
        // ranked, rpdcgpro2 at cost and rpdcgpror2 with both.
        const QString layout = QString("rpdcgpro%1%2").arg(asked.rankedByQuantity ? "r" : "", atCost ? "2" : "");
        ReportVariables variables = withDecimals({{"dBdate", period_.from.value()},
                                                  {"dEdate", period_.to.value()},
                                                  {"cBgoodno", goods_.from.value()},
                                                  {"cEgoodno", goods_.to.value()},
                                                  {"cBctmno", customers_.from.value()},
                                                  {"cEctmno", customers_.to.value()},
                                                  {"cBstno", warehouses_.from.value()},
                                                  {"cEstno", warehouses_.to.value()},
                                                  {"nOBmark", asked.withReturns ? 1 : 0},
                                                  {"nStno", atCost ? 1 : 0},
                                                  {"nQrank", asked.rankedByQuantity ? 1 : 0}});
        if (!atCost) {
            const Records rows = goodsTotals(asked);
            if (rows.empty()) {
                msgbox("S 查無資料");
                return;
            }
            runReport({.layout = layout, .rows = rows, .variables = variables}, output);
            return;
        }
        // A goods sold from two warehouses has a row in each one's part, and the quantity ranking
        // starts afresh in every part.
        const std::vector<WarehouseTotals> parts = goodsCostsByWarehouse(asked);
        if (parts.empty()) {
            msgbox("S 查無資料");
            return;
        }
        for (const WarehouseTotals& part : parts) {
            // The same variables serve every report, so the warehouse's code and name are
            // overwritten before each one.
            variables["lcStno"] = part.warehouse;
            variables["lcStname"] = part.name;
            // A false result ends the run, and the remaining warehouses are not reported.
            if (!runReport({.layout = layout, .rows = part.rows, .variables = variables}, output))
                return;
        }
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& warehouses_ = fromBlank(codeRange("庫別代號 從", lookups::warehouse));
    Input& withReturns_ = checkBox("chkbox1", "含退貨");
    Input& atCost_ = checkBox("chkbox2", "印成本");
    Input& ranked_ = checkBox("chkbox3", "數量排名");
};

// Picking lists printed sheet by sheet. A sheet's customers are columns, so their codes and names
// travel as numbered variables beside the rows.
class PickingList : public SalesReportWindow {
public:
    explicit PickingList(const Opening& opening) : SalesReportWindow(opening, "每日銷貨檢貨報表列印")
    {
        // Each note is a widget of its own.
        const QString allWhenBlank = "(空白表示全部)";
        setBody(Form{{period_},
                     {customers_},
                     {warehouses_},
                     {Row{representative_, allWhenBlank, Stretch{}}},
                     {Row{sender_, allWhenBlank, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        const PickingAsked asked{boundsOf(period_), boundsOf(customers_), boundsOf(warehouses_), representative_.text(),
                                 sender_.text()};
        ReportVariables variables = withDecimals({{"lcBdayno", period_.from.value()},
                                                  {"lcEdayno", period_.to.value()},
                                                  {"lcBctmno", customers_.from.value()},
                                                  {"lcEctmno", customers_.to.value()},
                                                  {"lcBstno", warehouses_.from.value()},
                                                  {"lcEstno", warehouses_.to.value()},
                                                  {"lcSalesno", representative_.value()},
                                                  {"lcSender", asked.sender.trimmed()}});
        // Each sheet is a separate report; when there is no sheet, none is run.
        for (const PickingSheet& sheet : pickingSheets(asked)) {
            // Every column is set on every sheet, since the variables are reused and a customer of
            // the previous sheet would otherwise remain.
            for (int column = 0; column < customersOnASheet; ++column) {
                // Two digits, counted from 1: column 0 gives "01", so lcCn01 and lcN01, and column
                // 9 gives "10".
                const QString number = QString("%1").arg(column + 1, 2, 10, QChar(u'0'));
                variables["lcCn" + number] = sheet.customerCodes[column];
                variables["lcN" + number] = sheet.customerNames[column];
            }
            if (!runReport({.layout = "rpdayoc2", .rows = sheet.rows, .variables = variables}, output))
                return;
        }
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& warehouses_ = fromBlank(codeRange("庫別代號 從", lookups::warehouse));
    Input& representative_ = combo("combo1", "業務代號", sales::salesno.type, choices::representatives());
    Input& sender_ = input("getkey1", "送貨人員", outp::sender.type);
};

// Sales and returns by customer, over either a range of dates or a range of account months. The
// choice in by_ decides which fields are visible and which range the query uses.
class CustomerTotals : public SalesReportWindow {
public:
    explicit CustomerTotals(const Opening& opening) : SalesReportWindow(opening, "期間銷貨總計報表", true)
    {
        // The conditions below copy this function, because the local is gone once the constructor
        // returns. It captures the window, so each call reads the present choice.
        const auto byDates = [this] { return by_.integer() == 1; };
        dates_.startingWith(clock::today(), clock::today()).visibleWhen([byDates] { return byDates(); });
        // Both ends start at the same month, so an untouched range covers just that one.
        for (Input* month : {&firstMonth_, &lastMonth_})
            month->setValue(accountMonth(31, clock::today()));
        firstMonth_.visibleWhen([byDates] { return !byDates(); });
        lastMonth_.visibleWhen([byDates] { return !byDates(); });
        setBody(Form{{by_}, {dates_}, {Row{firstMonth_, lastMonth_, Stretch{}}}, {customers_}});
    }

private:
    void run(const Output& output) override
    {
        const TotalsPeriod by{by_.integer()};
        // Both ranges are passed whatever the choice; customerTotals reads only the one that `by`
        // names, so values left in the hidden fields do no harm.
        const Records rows =
            customerTotals({by, boundsOf(dates_), {firstMonth_.value(), lastMonth_.value()}, boundsOf(customers_)});
        if (rows.empty()) {
            msgbox("S 查無資料");
            return;
        }
        runReport({.layout = "rpoutptot",
                   .rows = rows,
                   .variables = withDecimals({{"lnOpkey1", by_.integer()},
                                              {"lcBmonth", dates_.from.value()},
                                              {"lcEmonth", dates_.to.value()},
                                              {"lcBmonthsec", firstMonth_.value()},
                                              {"lcEmonthsec", lastMonth_.value()},
                                              {"xbeginno", customers_.from.value()},
                                              {"xendno", customers_.to.value()}})},
                  output);
    }

    // The order must match TotalsPeriod, as the number is cast to it: 1 is Dates and 2 is
    // AccountMonths.
    Input& by_ = options("opkey1", "查詢方式", {"查詢期間", "帳款月份"});
    Range& dates_ = dateRange("查詢期間 從", outp::tradedate);
    Input& firstMonth_ = input("getkey1", "對帳月份 從", outp::monthsec.type);
    Input& lastMonth_ = input("getkey2", "至", outp::monthsec.type);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
};

} // namespace

// The window classes are local to this source file, so this function is the only way the rest of
// the program reaches them.
void selling::registerSalesAnalyses()
{
    registerWindow<GoodsProfit>("pprofit");
    registerWindow<CustomerProfit>("pctmtotc");
    registerWindow<RepresentativeProfit>("psaltot1");
    registerWindow<GoodsSalesTotals>("pdcgpro");
    registerWindow<PickingList>("pdayoc2");
    registerWindow<CustomerTotals>("poutptot");
}

} // namespace zf
