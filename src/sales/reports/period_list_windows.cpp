/*
 * Lets the user enter bounds for a quotation, sales or return list and prints it. Each window
 * creates its fields as members, lays them out with setBody in its constructor and reads them back
 * in run(), which fetches rows through the functions of period_lists.h and hands them to runReport
 * with a layout name and variables. The variables repeat the bounds used for the query, so both
 * must be taken from the same fields. registerPeriodLists ties each class to the name it is
 * registered under.
 */
#include "master/lookups.h"
#include "sales/reports/period_lists.h"
#include "sales/reports/report_windows.h"
#include "sales/windows.h"
#include "services/look_up.h"

namespace zf {

namespace {

// The layout receives the rows in the order quotationLines sorts them: by customer, then date,
// then row id.
class QuotationHistory : public SalesReportWindow {
public:
    explicit QuotationHistory(const Opening& opening) : SalesReportWindow(opening, "客戶歷史報價明細列印")
    {
        // The members are references bound after the base class is built and before this body
        // runs, so every field already exists here.
        setBody(Form{{period_}, {customers_}, {goods_}});
    }

private:
    void run(const Output& output) override
    {
        // The bounds are matched by position. Customers and goods have the same type, so swapping
        // them would still compile and would filter the wrong columns.
        const Records rows = quotationLines({boundsOf(period_), boundsOf(customers_), boundsOf(goods_)});
        runReport({.layout = "rpdayqc",
                   .rows = rows,
                   .variables = withDecimals({{"lcBctmno", customers_.from.value()},
                                              {"lcEctmno", customers_.to.value()},
                                              {"lcBgoodno", goods_.from.value()},
                                              {"lcEgoodno", goods_.to.value()},
                                              {"lcBdayno", period_.from.value()},
                                              {"lcEdayno", period_.to.value()}})},
                  output);
    }

    Range& period_ = dateRange("報價期間 從", quot::datadate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
};

// Both sort orders share one layout, which learns the user's choice from lnOpkey1.
class CustomerSales : public SalesReportWindow {
public:
    explicit CustomerSales(const Opening& opening) : SalesReportWindow(opening, "客戶銷貨明細列印")
    {
        setBody(Form{{period_}, {customers_}, {order_}});
    }

private:
    void run(const Output& output) override
    {
        // The option's number becomes the SalesOrder directly, so the enumerators' values must
        // agree with the numbers the option field yields.
        const Records rows =
            customerSalesLines({boundsOf(period_), boundsOf(customers_), SalesOrder{order_.integer()}});
        runReport({.layout = "rpdayoc",
                   .rows = rows,
                   .variables = withDecimals({{"lcBctmno", customers_.from.value()},
                                              {"lcEctmno", customers_.to.value()},
                                              {"lcBdayno", period_.from.value()},
                                              {"lcEdayno", period_.to.value()},
                                              {"lnOpkey1", order_.integer()}})},
                  output);
    }

    // The range is built on the slip's date, while customerSalesLines filters on the date of the
    // line, opitem::tradedate.
    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    // The order of these captions decides which number each choice gives, and run() uses that
    // number both as the SalesOrder and as lnOpkey1.
    Input& order_ = options("opkey1", "排序方式", {"依日期", "依客戶"});
};

// Takes the same three ranges as QuotationHistory, but returnLines sorts by date and document
// instead of by customer.
class PeriodReturns : public SalesReportWindow {
public:
    explicit PeriodReturns(const Opening& opening) : SalesReportWindow(opening, "期間銷退資料列印")
    {
        setBody(Form{{period_}, {customers_}, {goods_}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = returnLines({boundsOf(period_), boundsOf(customers_), boundsOf(goods_)});
        // This layout takes its dates as ldBdayno and ldEdayno, where the other windows pass
        // lcBdayno and lcEdayno.
        runReport({.layout = "rpdayob",
                   .rows = rows,
                   .variables = withDecimals({{"ldBdayno", period_.from.value()},
                                              {"ldEdayno", period_.to.value()},
                                              {"lcBctmno", customers_.from.value()},
                                              {"lcEctmno", customers_.to.value()},
                                              {"lcBgoodno", goods_.from.value()},
                                              {"lcEgoodno", goods_.to.value()}})},
                  output);
    }

    Range& period_ = dateRange("銷退期間 從", outback::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
};

/// The slips' user fields that the firm has switched on.
struct UserFieldParameters {
    // Only references are kept here; the firm's values are read when a GoodsSales window is
    // constructed.
    const YesNo& shown;
    const Parameter& caption;
};
// The position matters: entry 0 belongs to the first user field, outp::udfkey1, and entry 4 to the
// fifth.
const UserFieldParameters userFieldParameters[] = {{param::slipUserFieldShown1, param::slipUserFieldCaption1},
                                                   {param::slipUserFieldShown2, param::slipUserFieldCaption2},
                                                   {param::slipUserFieldShown3, param::slipUserFieldCaption3},
                                                   {param::slipUserFieldShown4, param::slipUserFieldCaption4},
                                                   {param::slipUserFieldShown5, param::slipUserFieldCaption5}};

// Filters by goods remark and by up to five user fields of the slip. All five fields are created,
// but only those switched on are laid out and used. Index 0, for example, links the input getkey2,
// the caption 自定欄1, the column udfkey1 and the variable cUdfkey1.
class GoodsSales : public SalesReportWindow {
public:
    explicit GoodsSales(const Opening& opening) : SalesReportWindow(opening, "貨品銷貨明細列印")
    {
        // The module switch overrules the single ones: with it off, no user field is shown,
        // whatever its own parameter says.
        const bool module = settings().on(param::slipUserFieldsModule);
        Pieces shown;
        for (int number = 0; number < 5; ++number) {
            const UserFieldParameters& parameters = userFieldParameters[number];
            // The key is number + 2 because remark_ already uses getkey1, so the five fields run
            // from getkey2 to getkey6.
            Input& field =
                input(QString("getkey%1").arg(number + 2), QString("自定欄%1").arg(number + 1), outp::udfkey1.type)
                    .phrases();
            // Stored for hidden fields too, since run() dereferences all five pointers without a
            // check.
            userFields_[number] = &field;
            // Remembered from construction, so what run() filters by matches the fields the user
            // was shown, even if the setting changes while the window is open.
            switchedOn_[number] = module && settings().on(parameters.shown);
            if (switchedOn_[number]) {
                // The firm's own caption replaces the numbered one given above.
                field.setCaption(settings().text(parameters.caption));
                shown.push_back(field);
            } else {
                field.setVisible(false);
            }
        }
        // The fixed rows come first; each switched-on user field then gets a row of its own, so
        // the form has four to nine rows.
        std::vector<Pieces> rows{{period_}, {customers_}, {goods_}, {remark_.width(40)}};
        for (const Piece& field : shown)
            rows.push_back({field});
        setBody(Form(rows));
    }

private:
    void run(const Output& output) override
    {
        // The user fields start blank and are filled in the loop below.
        GoodsSalesAsked asked{boundsOf(period_), boundsOf(customers_), boundsOf(goods_), remark_.text(), {}};
        ReportVariables variables{{"lcBgoodno", goods_.from.value()},    {"lcEgoodno", goods_.to.value()},
                                  {"lcBctmno", customers_.from.value()}, {"lcEctmno", customers_.to.value()},
                                  {"lcBdayno", period_.from.value()},    {"lcEdayno", period_.to.value()},
                                  {"lcNote", remark_.text().trimmed()}};
        for (int number = 0; number < 5; ++number) {
            const Input& field = *userFields_[number];
            // A field the firm has not switched on filters nothing, whatever a program put into it.
            asked.userFields[number] = switchedOn_[number] ? field.text().trimmed() : QString();
            // The printed value is the very text used as the filter, so a field that is switched
            // off prints blank.
            variables.insert({QString("cUdfkey%1").arg(number + 1), asked.userFields[number]});
        }
        runReport({.layout = "rpdayog", .rows = goodsSalesLines(asked), .variables = withDecimals(variables)}, output);
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Input& remark_ = input("getkey1", "貨品備註", type::text(100));
    // Filled by the constructor body, which runs after this initialiser has set the pointers to
    // null.
    std::array<Input*, 5> userFields_{};
    std::array<bool, 5> switchedOn_{};
};

// Prints the sales lines of one representative, or of all when the code is left blank, with the
// totals of tax and amount passed as variables.
class RepresentativeSales : public SalesReportWindow {
public:
    explicit RepresentativeSales(const Opening& opening) : SalesReportWindow(opening, "業務銷貨明細列印")
    {
        setBody(Form{{period_}, {Row{representative_.width(10), name_.width(10), Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = representativeLines(boundsOf(period_), representative_.text());
        // With no lines there is nothing to total, so the user gets a message and no report is
        // started.
        if (rows.empty()) {
            msgbox("S無資料");
            return;
        }
        // Relies on representativeLines having already dealt with the tax repeated on a slip's
        // lines; totalsOf simply adds up what each line carries.
        const LineTotals totals = totalsOf(rows);
        runReport({.layout = "rpdayos",
                   .rows = rows,
                   .variables = withDecimals({{"lcBsalno", representative_.value()},
                                              {"lcBdayno", period_.from.value()},
                                              {"lcEdayno", period_.to.value()},
                                              {"nTaxamt", totals.tax},
                                              {"nAmtamt", totals.amount}})},
                  output);
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Input& representative_ = input("fgetkey1", "業務代號", sales::salesno.type).lookUp(lookups::representative);
    // Must stay declared after representative_, because its function reads that reference and so
    // needs it bound whenever it is called.
    Input& name_ = input("getkey1", "業務名稱", [this] {
                       return lookUp(sales::salesno, representative_.value())[sales::salesname];
                   }).readOnly();
};

// Prints a separate report for each delivery person found, either line by line or, with the box
// ticked, slip by slip.
class DeliveryPeople : public SalesReportWindow {
public:
    explicit DeliveryPeople(const Opening& opening) : SalesReportWindow(opening, "送貨人員送貨明細表列印")
    {
        // The hint beside the field tells the user that a blank name means everyone.
        setBody(Form{{period_}, {Row{sender_, Piece("(空白表示全部)"), Stretch{}}}, {customers_}, {slipsOnly_}});
    }

private:
    void run(const Output& output) override
    {
        // Read once, so that the query, the layout and llChkbox1 agree throughout the run.
        const bool slipsOnly = slipsOnly_.isChecked();
        const std::vector<Deliveries> reports =
            deliveriesBy({boundsOf(period_), boundsOf(customers_), sender_.text(), slipsOnly});
        // Without this message an empty result would end silently, as the loop below would have
        // nothing to print.
        if (reports.empty()) {
            msgbox("S無資料");
            return;
        }
        const QString layout = slipsOnly ? "rpdsendert" : "rpdsender";
        for (const Deliveries& report : reports) {
            // lcSender is the text the user asked for and cSender the person of this part; they
            // differ when the text is blank or only part of a name. The totals are worked out only
            // for the line-by-line list.
            const bool done = runReport({.layout = layout,
                                         .rows = report.rows,
                                         .variables = withDecimals({{"lcSender", sender_.text().trimmed()},
                                                                    {"lcBctmno", customers_.from.value()},
                                                                    {"lcEctmno", customers_.to.value()},
                                                                    {"lcBdayno", period_.from.value()},
                                                                    {"lcEdayno", period_.to.value()},
                                                                    {"llChkbox1", slipsOnly},
                                                                    {"cSender", report.sender},
                                                                    {"nTaxamt", report.totals.tax},
                                                                    {"nAmtamt", report.totals.amount},
                                                                    {"lcRptname", layout}})},
                                        output);
            // A report that was not completed ends the whole run, so with three people a stop at
            // the second leaves the third unprinted.
            if (!done)
                return;
        }
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Input& sender_ = input("getkey1", "送貨人員", outp::sender.type);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Input& slipsOnly_ = checkBox("chkbox1", "總計表");
};

// Shows one line for each customer and goods: the latest sale within the period, not the latest
// ever, because latestSales looks only inside the bounds.
class LatestPrices : public SalesReportWindow {
public:
    explicit LatestPrices(const Opening& opening) : SalesReportWindow(opening, "期間客戶最近銷貨單價明細表")
    {
        setBody(Form{{period_}, {customers_}});
    }

private:
    void run(const Output& output) override
    {
        runReport({.layout = "rpdayoc3",
                   .rows = latestSales(boundsOf(period_), boundsOf(customers_)),
                   .variables = withDecimals({{"lcBctmno", customers_.from.value()},
                                              {"lcEctmno", customers_.to.value()},
                                              {"lcBdayno", period_.from.value()},
                                              {"lcEdayno", period_.to.value()}})},
                  output);
    }

    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
};

} // namespace

// The window classes are local to this file, so the rest of the program can reach them only
// through these registrations. Each name is the layout's name without its leading r; pdsender also
// has the second layout rpdsendert.
void selling::registerPeriodLists()
{
    registerWindow<QuotationHistory>("pdayqc");
    registerWindow<CustomerSales>("pdayoc");
    registerWindow<GoodsSales>("pdayog");
    registerWindow<PeriodReturns>("pdayob");
    registerWindow<RepresentativeSales>("pdayos");
    registerWindow<DeliveryPeople>("pdsender");
    registerWindow<LatestPrices>("pdayoc3");
}

} // namespace zf
