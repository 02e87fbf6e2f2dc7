/*
 * Lists receivable slips and returns together as one set of rows, either by account month or by a
 * period of sales dates. Each window turns its inputs into one condition for slips and one or more
 * for returns, and documentList merges what they select into rows of the slip table's shape. The
 * rows are then sorted in memory by orderBy, because they come from two tables and no single query
 * orders them. Which layout prints them depends on the range or the options chosen.
 */
#include "accounts/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "services/numbering.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

const QString openReturn = "退貨未沖";
const QString offsetReturn = "退貨已沖";

/// Slips as stored without their invoice numbers, then returns with their amounts, tax and settlement negated and
/// their offset state in place of the invoice number. Their totals keep their sign.
Records documentList(const Sql& slips, const std::vector<Sql>& returns)
{
    // The slips go in first; orderBy relies on this to leave them ahead of returns with an equal
    // key.
    Records rows = db().select(outp::table, slips);
    rows.setAll(outp::recpno, QString());
    for (const Sql& which : returns) {
        for (const Record& document : db().select(outback::table, which)) {
            Record& row = rows.append().assign(document);
            // A return of 500 with tax 25 is listed as -500 and -25, so that sums over the column
            // deduct it.
            for (const DecimalField& field : {outp::amount, outp::tax, outp::moneypay, outp::discount})
                row.set(field, -document[field]);
            // Only `paymark` 1 counts as open here; a return with another value is shown as
            // offset.
            row.set(outp::recpno, document[outback::paymark] == 1 ? openReturn : offsetReturn);
        }
    }
    return rows;
}

// A slip of 1050 with 1000 paid and 50 discount gives 0 and is settled. An overpaid slip gives a
// negative figure and so still counts as open.
const Sql isOpen = Sql(outp::tamount) + "-" + outp::moneypay + "-" + outp::discount + "<> 0";

/// Stable, so that slips stay before the returns of the same key.
void orderBy(Records& rows, const std::vector<Field>& key)
{
    // The records are sorted in a copy, and the list is then rebuilt with its old shape.
    std::vector<Record> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, [&key](const Record& a, const Record& b) {
        // The first field that differs decides; later fields are looked at only on a tie.
        for (const Field& field : key) {
            if (a.value(field) != b.value(field))
                return a.value(field) < b.value(field);
        }
        // Equal keys must compare as not less, both for a valid ordering and for the stable sort
        // to keep their order.
        return false;
    });
    rows = Records(rows.shape(), std::move(sorted));
}

/// The documents of a range of account months, by month and customer, or for one customer by month and date.
class MonthsList : public ReportWindow {
public:
    explicit MonthsList(const Opening& opening) : ReportWindow(opening, "應收帳款統計表")
    {
        setBody(Form{{Row{first_, last_, Stretch{}}}, {customers_}});
    }

private:
    void run(const Output& output) override
    {
        // Slips and returns lie in different tables, so the same month and customer range is
        // written once for each.
        const Sql chosen = between(outp::monthsec, first_.text(), last_.text()) && customers_.covers(outp::ctmno);
        const Sql returnsChosen =
            between(outback::monthsec, first_.text(), last_.text()) && customers_.covers(outback::ctmno);
        const bool openOnly = !settings().on(param::statementsShowSettled);
        // Open returns are listed in either case. The written-off ones join them only when the
        // setting shows settled documents, the same switch that lifts the `isOpen` condition from
        // the slips.
        std::vector<Sql> returns{returnsChosen && outback::paymark == 1};
        if (!openOnly)
            returns.push_back(returnsChosen && outback::paymark == 2);
        Records rows = documentList(openOnly ? chosen && isOpen : chosen, returns);

        // Equal ends of the range mean a single customer. This choice steers the sort key, the
        // layout and the name variable, which have to agree.
        const bool one = customers_.from.text() == customers_.to.text();
        orderBy(rows, one ? std::vector<Field>{outp::monthsec, outp::tradedate}
                          : std::vector<Field>{outp::monthsec, outp::ctmno});
        ReportVariables variables{{"lcBmonth", first_.text()},
                                  {"lcEmonth", last_.text()},
                                  {"xBeginno", customers_.from.text()},
                                  {"xEndno", customers_.to.text()}};
        // Only the layout for one customer is given a name; with a range there is no single name
        // to look up.
        if (one)
            variables["lcCtmname"] = lookUp(ctm::ctmno, customers_.from.text())[ctm::ctmname].trimmed();
        runReport({.layout = one ? "rptctmde3" : "rptctmde2", .rows = rows, .variables = variables}, output);
    }

    Input& first_ = input("getkey1", "對帳月份 從", {outp::monthsec.type, accountMonth(31, workingDate())});
    Input& last_ = input("getkey2", "至", {outp::monthsec.type, accountMonth(31, workingDate())});
    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
};

/// The settled, the open or all documents of a period of sales dates.
class PeriodDetail : public ReportWindow {
public:
    explicit PeriodDetail(const Opening& opening) : ReportWindow(opening, "期間應收帳款明細表")
    {
        // Sorting by date and number scatters a customer's rows, so subtotals by customer would
        // make no sense and the tick is taken away.
        order_.onChecked([this] {
            if (order_.integer() == 3)
                byCustomer_.setValue(false);
        });
        setBody(Form{{customers_},
                     {period_},
                     {Row{warehouse_, Hint{"(空白表示全部)"}, Stretch{}}},
                     {kind_},
                     {order_},
                     {byCustomer_}});
    }

private:
    void run(const Output& output) override
    {
        // 1 is settled, 2 is open, and anything else is both, in the order of the options of
        // `kind_`.
        const int kind = kind_.integer();
        const Sql slips = period_.covers(outp::tradedate) && customers_.covers(outp::ctmno);
        const Sql returns = period_.covers(outback::tradedate) && customers_.covers(outback::ctmno);
        Records rows;
        // Slips are judged by what is left of their total, returns by their `paymark`, so each
        // kind pairs two different tests.
        if (kind == 1)
            rows = documentList(slips && !isOpen, {returns && outback::paymark == 2});
        else if (kind == 2)
            rows = documentList(slips && isOpen, {returns && outback::paymark == 1});
        else
            rows = documentList(slips, {returns});
        // Filtering the merged list applies the warehouse to slips and returns alike. A blank
        // warehouse leaves the list whole.
        if (const QString warehouse = warehouse_.text(); !warehouse.trimmed().isEmpty())
            rows.removeIf([&warehouse](const Record& row) { return row[outp::stno] != warehouse; });

        const int order = order_.integer();
        orderBy(rows, order == 1   ? std::vector<Field>{outp::ctmno, outp::tradedate}
                      : order == 2 ? std::vector<Field>{outp::ctmno, outp::monthsec}
                                   : std::vector<Field>{outp::tradedate, outp::tradeno});
        // Tested again because the box can be ticked after the third order was chosen; the handler
        // in the constructor runs only when the order changes.
        const bool subtotals = byCustomer_.isChecked() && order != 3;
        // `kind` counts from 1 and the list from 0, so kind 2 picks the second word. An index
        // outside the list would give an empty string.
        runReport({.layout = subtotals ? "rptctmde4" : "rptctmde5",
                   .rows = rows,
                   .variables = {{"cBctmno", customers_.from.text()},
                                 {"cEctmno", customers_.to.text()},
                                 {"dBdate", period_.from.date()},
                                 {"dEdate", period_.to.date()},
                                 {"cStno", warehouse_.text()},
                                 {"cPtype", QStringList{"已沖", "未沖", "全部"}.value(kind - 1)}}},
                  output);
    }

    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& period_ = dateRange("銷貨日期 從", outp::tradedate);
    Input& warehouse_ = combo("combo1", "庫別代號", stock::stno.type, Choices::ofTable(stock::stno, stock::stname));
    Input& kind_ = options("opkey1", "資料型態", {"已沖", "未沖", "全部"});
    Input& order_ = options("opkey2", "排序方式", {"客戶+銷貨日期", "客戶+帳款月份", "銷貨日期+單號"});
    Input& byCustomer_ = checkBox("chkbox1", "依客戶小計");
};

} // namespace

void accounts::registerReceivableLists()
{
    registerWindow<MonthsList>("ptctmde1");
    registerWindow<PeriodDetail>("ptctmde2");
}

} // namespace zf
