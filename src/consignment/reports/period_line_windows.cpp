/*
 * Offers three period reports, for consignment placements, returns and sales, through one window
 * class. A PeriodReport describes what differs: the captions, the tables to read and the two
 * layouts. The window builds its date range from that description, and a run passes the ranges to
 * periodLines and prints the rows found.
 */
#include "consignment/reports/period_lines.h"
#include "consignment/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"

namespace zf {
namespace {

// The lines are held by reference and copying the description copies only that reference, so they
// must outlive the window. The three registered below are constants at namespace scope.
struct PeriodReport {
    QString caption;
    QString dateCaption;
    const PeriodLines& lines;
    QString layout;
    QString groupedLayout;
};

class PeriodLinesWindow : public ReportWindow {
public:
    // The period cannot be initialised beside its declaration like the other ranges, because its
    // caption and field depend on the report. The field is the header's column with the same name
    // as the line's date.
    PeriodLinesWindow(const Opening& opening, const PeriodReport& report)
        : ReportWindow(opening, {.caption = report.caption, .modal = false}), report_(report),
          period_(dateRange(report.dateCaption, report.lines.headers[report.lines.date]))
    {
        customers_.withQuery("ctmsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢客戶資料");
        goods_.withQuery("goodsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢貨品資料");
        // A goods code bounds the lines whether or not it is on file; lines of goods no longer on file stay listed.
        goods_.from.anyCode();
        goods_.to.anyCode();
        representatives_.from.setValue({});
        setBody(Form{{period_}, {customers_}, {goods_}, {representatives_}, {groups_}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = periodLines(report_.lines, {.from = period_.from.date(),
                                                         .to = period_.to.date(),
                                                         .customersFrom = customers_.from.text(),
                                                         .customersTo = customers_.to.text(),
                                                         .goodsFrom = goods_.from.text(),
                                                         .goodsTo = goods_.to.text(),
                                                         .representativesFrom = representatives_.from.text(),
                                                         .representativesTo = representatives_.to.text()});
        if (rows.empty()) {
            msgbox("S無資料");
            return;
        }
        // A flag of '0' means the general amount decimals; any other value switches to the
        // reports' own setting. Quantities and prices use the general settings either way.
        const int amounts = settings().flag(param::useOwnReportAmountDecimals) == '0'
                                ? amountDecimals()
                                : settings().digit(param::ownReportAmountDecimals);
        runReport({.layout = groups_.isChecked() ? report_.groupedLayout : report_.layout,
                   .rows = rows,
                   .variables = {{"cqtydec", quantityDecimals()}, {"cpridec", priceDecimals()}, {"camodec", amounts}}},
                  output);
    }

    // Kept as a copy because run needs the description after the constructor has returned.
    PeriodReport report_;
    Range& period_;
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& representatives_ = codeRange("業務代號 從", lookups::representative);
    Input& groups_ = checkBox("chkbox1", "顯示貨組");
};

} // namespace

void consignment::registerPeriodReports()
{
    // The last two texts are the plain layout and the one with goods groups, in that order.
    registerDescribed<PeriodLinesWindow>(
        "pdaycb", PeriodReport{"寄售上櫃明細表", "上櫃日期 從", placementLines, "rpdaycb", "rpdaycbs"});
    registerDescribed<PeriodLinesWindow>(
        "pdayub", PeriodReport{"寄售退貨明細表", "退貨日期 從", returnLines, "rpdayub", "rpdayubs"});
    registerDescribed<PeriodLinesWindow>(
        "pdayupoi", PeriodReport{"寄售銷貨明細表", "寄銷日期 從", saleLines, "rpdayupoi", "rpdayupois"});
}

} // namespace zf
