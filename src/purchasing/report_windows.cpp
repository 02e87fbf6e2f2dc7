/*
 * Windows that ask for ranges of goods, suppliers and dates and print the matching purchasing
 * data. Each run() turns its ranges into SQL conditions, fetches the rows through a function of
 * purchase_reports.h, and gives them to runReport with the range ends as layout variables. Four
 * classes serve six window names, because DocumentLinesReport is registered three times with
 * different descriptions.
 */
#include "framework/report_window.h"
#include "master/lookups.h"
#include "purchasing/purchase_documents.h"
#include "purchasing/purchase_reports.h"
#include "purchasing/purchasing_windows.h"

namespace zf {
namespace {

/// The ranges in the form and in the layout's variables, as the report names them.
Report withRanges(QString layout, Records rows, std::initializer_list<std::pair<const char*, const Range*>> ranges)
{
    // Each range yields two variables, its name followed by 1 and by 2: "xDate" becomes xDate1 for
    // the start and xDate2 for the end. The layouts refer to these names, so renaming one here
    // means changing the layout too.
    Report report{.layout = std::move(layout), .rows = std::move(rows)};
    for (const auto& [name, range] : ranges) {
        report.variables[QString(name) + "1"] = range->from.value();
        report.variables[QString(name) + "2"] = range->to.value();
    }
    return report;
}

class RequisitionLinesReport : public ReportWindow {
public:
    explicit RequisitionLinesReport(const Opening& opening) : ReportWindow(opening, "期間廠商採購明細列印")
    {
        setBody(Form{{goods_}, {suppliers_}, {period_}});
    }

private:
    void run(const Output& output) override
    {
        // The && joins Sql conditions and not truth values, so every covers() is called and the
        // result is one condition for the query.
        const Records rows = requisitionLines(goods_.covers(poitem::goodno) && suppliers_.covers(poitem::supno) &&
                                              period_.covers(poitem::datadate));
        runReport(withRanges("rpdayprepo", rows, {{"xGoods", &goods_}, {"xSup", &suppliers_}, {"xDate", &period_}}),
                  output);
    }

    // These initializers run after the ReportWindow base is built and before the constructor's
    // body, which is why setBody can already place the ranges in the form.
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& suppliers_ = codeRange("廠商代號 從", lookups::supplier).withQuery("supssfmt");
    Range& period_ = dateRange("查詢日期 從", prepo::datadate);
};

/// The lines of purchases or of returns in a period.
struct LinesReport {
    /// Which ranges the form shows, in this order.
    enum class Ranges { PeriodAndSuppliers, PeriodSuppliersAndGoods, SuppliersGoodsAndPeriod };

    QString caption;
    // Only a pointer is kept, so the kind must outlive the registration and each window opened
    // from it.
    const DocumentKind* kind;
    QString layout;
    QString periodCaption;
    // Besides the order in the form, this decides whether the goods range takes part in the query
    // at all.
    Ranges ranges;
    // Passed on to documentLines, where it settles how the document's tax is spread over the lines
    // as well as the sorting.
    LineOrder order;
    /// Said when nothing is found, and then nothing is printed; empty prints an empty list.
    QString nothingFound;
};

class DocumentLinesReport : public ReportWindow {
public:
    DocumentLinesReport(const Opening& opening, const LinesReport& report)
        : ReportWindow(opening, report.caption), report_(report)
    {
        using enum LinesReport::Ranges;
        // The cases differ in the order of the rows, and the first leaves out the goods.
        switch (report.ranges) {
        case PeriodAndSuppliers: setBody(Form{{period_}, {suppliers_}}); break;
        case PeriodSuppliersAndGoods: setBody(Form{{period_}, {suppliers_}, {goods_}}); break;
        case SuppliersGoodsAndPeriod: setBody(Form{{suppliers_}, {goods_}, {period_}}); break;
        }
        // The goods range is created by its member initializer whatever the report shows, so it
        // has to be hidden where the form has no row for it.
        goods_.setVisible(report.ranges != PeriodAndSuppliers);
    }

private:
    void run(const Output& output) override
    {
        const DocumentKind& kind = *report_.kind;
        // Must agree with the visibility set in the constructor; otherwise a range the user cannot
        // see would narrow the list.
        const bool withGoods = report_.ranges != LinesReport::Ranges::PeriodAndSuppliers;
        // The condition is a function of the table because the kind decides whether purchase or
        // return lines are read. It holds the locals of run() by reference, so it may be used only
        // during this call and must not be stored.
        const auto chosen = [&](const Table& lines) {
            return period_.covers(lines[kind.is.date]) && suppliers_.covers(lines[kind.is.party.code]) &&
                   (withGoods ? goods_.covers(lines[line::goodno]) : Sql());
        };
        Records rows = documentLines(kind, chosen, report_.order);
        // Of the three registrations only "pdayib" gives a text, so it alone stops here with a
        // message; "pdayia" and "pdayig" go on and print a list without rows.
        if (rows.empty() && !report_.nothingFound.isEmpty()) {
            msgbox(report_.nothingFound);
            return;
        }
        // The goods variables are set even for the report that hides that range, so all three
        // layouts receive the same set of names.
        runReport(withRanges(report_.layout, std::move(rows),
                             {{"xDate", &period_}, {"xSup", &suppliers_}, {"xGoods", &goods_}}),
                  output);
    }

    // Must stay declared before the ranges. Members are initialized in the order of declaration,
    // and period_ reads its caption and date field from report_.
    LinesReport report_;
    Range& period_ = dateRange(report_.periodCaption, report_.kind->is.date);
    Range& suppliers_ = codeRange("廠商代號 從", lookups::supplier).withQuery("supssfmt");
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
};

class GoodsTotalsReport : public ReportWindow {
public:
    explicit GoodsTotalsReport(const Opening& opening) : ReportWindow(opening, "期間進貨總計報表")
    {
        setBody(Form{{suppliers_}, {goods_}, {period_}, {returnsToo_}});
    }

private:
    void run(const Output& output) override
    {
        // Written against whichever table it is given, so the same ranges can choose return lines
        // as well as purchase lines when returns are included.
        const auto chosen = [this](const Table& lines) {
            return suppliers_.covers(lines[ipitem::supno]) && goods_.covers(lines[ipitem::goodno]) &&
                   period_.covers(lines[ipitem::tradedate]);
        };
        Records rows = totalsByGoods(chosen, returnsToo_.isChecked());
        if (rows.empty()) {
            msgbox("S 無資料");
            return;
        }
        Report report =
            withRanges("rptdayi", std::move(rows), {{"xSup", &suppliers_}, {"xGoods", &goods_}, {"xDate", &period_}});
        // Tells the layout whether returns were counted, which the rows themselves do not show.
        report.variables["lReturns"] = returnsToo_.isChecked();
        runReport(report, output);
    }

    Range& suppliers_ = codeRange("廠商代號 從", lookups::supplier).withQuery("supssfmt");
    Range& goods_ = codeRange("貨品代號 從", lookups::goods);
    Range& period_ = dateRange("查詢期間 從", inp::tradedate);
    Input& returnsToo_ = checkBox("check1", "含退貨");
};

class SupplierTotalsReport : public ReportWindow {
public:
    explicit SupplierTotalsReport(const Opening& opening)
        : ReportWindow(opening, {.caption = "期間進貨總計報表", .modal = false})
    {
        // The period starts with a null date at its beginning and the working date at its end,
        // while the month range starts with the same month at both ends.
        period_.startingWith(QDate(), workingDate());
        const QString month = accountMonth(31, workingDate());
        months_.startingWith(month, month);
        // The two conditions are opposites, so exactly one of the two ranges is on show for either
        // way of asking.
        period_.visibleWhen([this] { return byPeriod(); });
        months_.visibleWhen([this] { return !byPeriod(); });
        setBody(Form{{way_}, {period_}, {months_}, {suppliers_}});
    }

private:
    // The choices count from 1, so 2 is the second, the account month. Anything else, an unset
    // value included, means the period.
    bool byPeriod() const { return way_.integer() != 2; }

    void run(const Output& output) override
    {
        // Headers are chosen here, not lines, so the fields come from inp. Only the visible range
        // enters the condition; whatever is left in the hidden one has no effect.
        const auto chosen = [this](const Table& headers) {
            return suppliers_.covers(headers[inp::supno]) &&
                   (byPeriod() ? period_.covers(headers[inp::tradedate]) : months_.covers(headers[inp::monthsec]));
        };
        Records rows = totalsBySupplier(chosen);
        if (rows.empty()) {
            msgbox("S 查無資料");
            return;
        }
        Report report =
            withRanges("rpinptot", std::move(rows), {{"xSup", &suppliers_}, {"xDate", &period_}, {"xMonth", &months_}});
        // Both ranges go to the layout whichever was used, and this flag lets it tell which one
        // applies.
        report.variables["lByMonth"] = !byPeriod();
        runReport(report, output);
    }

    Input& way_ = options("opkey1", "查詢方式", {"查詢期間", "帳款月份"});
    Range& period_ = dateRange("查詢期間 從", inp::tradedate);
    Range& months_ = valueRange("對帳月份 從", inp::monthsec.type);
    Range& suppliers_ = codeRange("廠商代號 從", lookups::supplier).withQuery("supssfmt");
};

} // namespace

void purchasing::registerPurchaseReports()
{
    registerWindow<RequisitionLinesReport>("pdayprepo");
    using enum LinesReport::Ranges;
    // The last member is not given, so nothingFound is an empty string and the report prints even
    // without rows.
    registerDescribed<DocumentLinesReport>("pdayia", LinesReport{"期間進貨資料列印", &purchases(), "rpdayia",
                                                                 "進貨期間 從", PeriodAndSuppliers, LineOrder::ByDate});
    registerDescribed<DocumentLinesReport>("pdayig",
                                           LinesReport{"貨品進貨明細列印", &purchases(), "rpdayig", "進貨期間 從",
                                                       PeriodSuppliersAndGoods, LineOrder::ByGoods});
    registerDescribed<DocumentLinesReport>("pdayib", LinesReport{"期間進貨退出資料列印", &purchaseReturns(), "rpdayib",
                                                                 "進退期間 從", SuppliersGoodsAndPeriod,
                                                                 LineOrder::ByDate, "S 查無資料"});
    registerWindow<GoodsTotalsReport>("ptdayi");
    registerWindow<SupplierTotalsReport>("pinptot");
}

} // namespace zf
