#include "cashier/desk/desk.h"

#include "cashier/desk/desk_reports.h"
#include "core/big5.h"
#include "core/clock.h"
#include "master/lookups.h"
#include "sales/reports/report_windows.h"
#include "services/look_up.h"

namespace zf::cashier {
namespace {

/// The front desk's reports may print amounts with decimals of their own.
int reportAmountDecimals()
{
    return settings().flag(param::useOwnReportAmountDecimals) == '0' ? amountDecimals()
                                                                     : settings().digit(param::ownReportAmountDecimals);
}

QString highestStaff()
{
    return db().first(sales::table, {}, Sql("salesno DESC,") + rowIdOf(sales::table))[sales::salesno];
}

/// `precp`: the slips that carry an invoice number, in invoice order.
class InvoiceList : public SalesReportWindow {
public:
    explicit InvoiceList(const Opening& opening) : SalesReportWindow(opening, "發票期間明細報表")
    {
        customers_.withQuery("ctmsfmt").tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢客戶資料");
        invoices_.startingWithAllOf(outp::recpno);
        staff_.startingWith(QString(), highestStaff());
        containedTax_.setVisible(settings().on(param::invoiceAmountsByGoods));
        setBody(Form{{period_}, {customers_}, {slips_}, {invoices_}, {staff_}, {Row{withoutVoided_, containedTax_}}});
    }

private:
    void run(const Output& output) override
    {
        const int places = reportAmountDecimals();
        const bool backComputed = containedTax_.isVisible() && containedTax_.isChecked();
        const Records rows =
            invoiceListRows({.dates = boundsOf(period_),
                             .customers = boundsOf(customers_),
                             .slips = boundsOf(slips_),
                             .invoices = boundsOf(invoices_),
                             .staff = boundsOf(staff_),
                             .withoutVoided = withoutVoided_.isChecked(),
                             .containedTaxPlaces = backComputed ? std::optional(places) : std::nullopt});
        if (rows.empty())
            return void(msgbox("S無資料"));
        ReportVariables variables = withDecimals({{"ldBdate", period_.from.value()},
                                                  {"ldEdate", period_.to.value()},
                                                  {"lcBctmno", customers_.from.value()},
                                                  {"lcEctmno", customers_.to.value()},
                                                  {"lcBrecpno", invoices_.from.value()},
                                                  {"lcErecpno", invoices_.to.value()}});
        variables.insert_or_assign("cAmodec", QString::number(places));
        runReport({.layout = "rprecp", .rows = rows, .variables = variables}, output);
    }

    Range& period_ = dateRange("查詢期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& slips_ = codeRange("銷貨單號 從", {outp::tradeno, "seekoutp"});
    Range& invoices_ = valueRange("發票號碼 從", outp::recpno.type);
    Range& staff_ = codeRange("業務代號 從", lookups::representative);
    Input& withoutVoided_ = checkBox("chkbox1", "排除發票作廢");
    Input& containedTax_ = checkBox("chkbox2", "二聯反算稅金");
};

/// `pdatesales`: the sales slips and returns of some days, of all staff or one.
class DailySales : public SalesReportWindow {
public:
    explicit DailySales(const Opening& opening) : SalesReportWindow(opening, "每日銷售日報表")
    {
        period_.startingWith(clock::today(), clock::today());
        setBody(Form{{period_},
                     {staff_, input("salesname", "員工名稱",
                                    [this] { return lookUp(sales::salesno, staff_.text())[sales::salesname]; })},
                     {withoutVoided_}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = dailySalesRows(boundsOf(period_), staff_.text(), withoutVoided_.isChecked());
        if (rows.empty())
            return void(msgbox("S此期間內沒有資料"));
        runReport(
            {.layout = "rpdatesales",
             .rows = rows,
             .variables = withDecimals(
                 {{"ldBdate", period_.from.value()}, {"ldEdate", period_.to.value()}, {"lcSalesno", staff_.text()}})},
            output);
    }

    Range& period_ = valueRange("銷售期間 從", type::date);
    Input& staff_ = input("fgetkey1", "員工編號", {sales::salesno.type}).lookUp(lookups::representative);
    Input& withoutVoided_ = checkBox("chkbox1", "排除作廢");
};

} // namespace

void registerDeskReports()
{
    registerWindow<InvoiceList>("precp");
    registerWindow<DailySales>("pdatesales");
}

} // namespace zf::cashier
