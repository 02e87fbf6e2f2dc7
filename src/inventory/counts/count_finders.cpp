/*
 * Supplies the windows that find, browse and print stored stock counts. registerCountFinders
 * enters them under fixed names, and the count window opens them by those names, so a name changed
 * here has to change there too. The finders hand back a count number; the print window takes a
 * number and a warehouse, reads the count's lines in the chosen order and passes them to a report
 * layout.
 */
#include "framework/finders/finders.h"
#include "framework/report_window.h"
#include "inventory/windows.h"
#include "master/lookups.h"
#include "schema/views.h"

namespace zf {
namespace {

constexpr Lookup countNumber{sgoods::tradeno, "seekchkst"};

/// A number typed or chosen; blank goes to the first count. Quitting chooses nothing.
class CountQuery : public Window {
public:
    explicit CountQuery(const Opening& opening) : Window(opening, {.caption = "貨品盤點查詢"})
    {
        setBody(
            Column{Group{Form{{number_}}}, okAndQuit([this] { finish(Outcome::chosen(number_.text().trimmed())); })});
    }

private:
    Input& number_ = input("getkey1", "盤點單號", sgoods::tradeno.type).lookUp(countNumber);
};

class CountPrint : public ReportWindow {
public:
    explicit CountPrint(const Opening& opening) : ReportWindow(opening, "貨品盤點列印")
    {
        // The opener hands over the count number as key and the warehouse as a QString argument;
        // both can still be changed here.
        number_.setValue(opening.key);
        warehouse_.setValue(opening.argumentAs<QString>());
        sheet_.setValue(2);
        setBody(Form{{Row{number_, Stretch{}}}, {Row{warehouse_, Stretch{}}}, {sheet_}, {order_}});
    }

private:
    void run(const Output& output) override
    {
        const QString number = number_.text();
        const Record header = db().find(sgoods::tradeno, number);
        // Same sequence as the options of order_, whose first choice is 1: choice 3 takes
        // orders.at(2), goods and then warehouse.
        const std::array orders{
            listOf({sgitem::pkno}),
            listOf({sgitem::stno, sgitem::goodno}),
            listOf({sgitem::goodno, sgitem::stno}),
            listOf({goods::model, sgitem::stno, sgitem::goodno}),
            listOf({goods::model, sgitem::goodno, sgitem::stno}),
        };
        // A value outside the five choices moves to the nearest one, so at() below stays in range.
        const int order = std::clamp(order_.integer(), 1, 5);
        // The left join keeps lines whose goods record is gone. Both tables have a cost, hence the
        // two aliases, and the row id at the end gives lines with equal sort fields a fixed order.
        const Records rows = db().query(
            "SELECT sgitem.goodno, sgitem.stno, baseqty, factqty, tradeqty, unreqty, sgitem.cost AS [cost_a:decimal],"
            "lotno, pkno, tradeno, goods.goodname, goods.cost AS [cost_b:decimal], goods.model "
            "FROM sgitem LEFT JOIN goods ON goods.goodno = sgitem.goodno" +
            where(sgitem::tradeno == number && sgitem::stno == warehouse_.text()) + "ORDER BY" + orders.at(order - 1) +
            "," + rowIdOf(sgitem::table));
        if (rows.empty()) {
            msgbox("S無資料");
            return;
        }
        // Choices 4 and 5 sort by goods::model first and take the layouts ending in m: sheet 1
        // with order 4 prints rpchkstm, sheet 2 with order 2 prints rpchkst1.
        const bool byBrand = order >= 4;
        const QString layout = QString(sheet_.integer() == 1 ? "rpchkst" : "rpchkst1") + (byBrand ? "m" : "");
        runReport({.layout = layout,
                   .rows = rows,
                   .variables = {{"lddatadate", header[sgoods::datadate]},
                                 {"lcRem", header[sgoods::remark]},
                                 {"cqtydec", quantityDecimals()},
                                 {"cpridec", priceDecimals()},
                                 {"camodec", amountDecimals()}}},
                  output);
    }

    Input& number_ = input("getkey1", "盤點單號", sgoods::tradeno.type).lookUp(countNumber);
    Input& warehouse_ = input("getkey2", "庫       別", stock::stno.type).lookUp(lookups::warehouse);
    Input& sheet_ = options("opkey1", "報表格式", {"預盤表", "實盤表"});
    Input& order_ =
        options("opkey2", "排序方式", {"依建立順序", "庫別+貨號", "貨號+庫別", "廠牌+庫別+貨號", "廠牌+貨號+庫別"});
};

} // namespace

void inventory::registerCountFinders()
{
    registerWindow(
        PickList{.name = "seekchkst",
                 .caption = "貨品盤點查詢視窗",
                 .view = views::sgoods_sv,
                 .columns = {{"盤點單號", sgoods::tradeno}, {"盤點日期", sgoods::datadate}, {"庫 別", sgoods::stno}}});
    registerWindow<CountQuery>("chkstsfmt");
    // The left join also lists counts whose warehouse is blank or unknown; their name column has
    // nothing to show.
    registerWindow(Browse{.name = "lookchsbrs",
                          .caption = "盤點資料瀏覽",
                          .selection = "SELECT sgoods.*, stock.stname FROM sgoods LEFT JOIN stock ON stock.stno = "
                                       "sgoods.stno",
                          .columns = {{"盤點單號", sgoods::tradeno},
                                      {"盤點日期", sgoods::datadate},
                                      {"庫別代號", sgoods::stno},
                                      {"庫別名稱", stock::stname}},
                          .sorts = {{"盤點單號", sgoods::tradeno}, {"庫別代號", sgoods::stno}},
                          .result = sgoods::tradeno,
                          .searchCaption = "速        查",
                          .maximisable = false});
    // Same shape as the opening that the count window's print command builds.
    const auto sampleCount = [] {
        const Record count = db().first(sgoods::table);
        return Opening{.key = count[sgoods::tradeno], .argument = count[sgoods::stno]};
    };
    registerWindow<CountPrint>("pchkstock", {.sample = sampleCount});
}

} // namespace zf
