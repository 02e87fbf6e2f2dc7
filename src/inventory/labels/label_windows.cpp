/*
 * Two windows print labels, one for goods and one for customers, and the registrations at the end
 * add the count editors they rely on. Each window selects its rows, sets a count of 1 in a field
 * borrowed for the purpose (goods::cost or ctm::credit), and passes them to correctCounts under
 * the name of a registered editor. What comes back loses its rows without a code, is repeated by
 * the count and goes to the report. The names given to correctCounts must therefore match those
 * registered, and the borrowed field must be the same in the window, its editor and the
 * repetition.
 */
#include "core/big5.h"
#include "framework/report_window.h"
#include "inventory/labels/count_editors.h"
#include "inventory/labels/label_output.h"
#include "inventory/windows.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "schema/views.h"
#include "services/reports/report_programs.h"

#include <QFile>

namespace zf {
namespace {

/// The labels go to a printer or to the screen, never to a file.
void withoutFileOutput(Bar& bar)
{
    bar["trsbtn"].visible(false);
    bar["exportbtn"].visible(false);
}

// Copies just the mode and the export program, so a first and last page asked for are dropped and
// Output's defaults apply.
Output wholeRun(const Output& output)
{
    return {.mode = output.mode, .exportProgram = output.exportProgram};
}

class GoodsLabelWindow : public ReportWindow {
public:
    explicit GoodsLabelWindow(const Opening& opening) : ReportWindow(opening, "貨品標籤列印")
    {
        withoutFileOutput(bar);
        setBody(Form{{Hint{"標籤格式：A4 3排(67 x 48 mm)"}}, {codes_}, {Row{kind_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        // An empty Sql adds no condition, so a blank kind leaves the goods code range as the sole
        // filter.
        const Sql ofKind = kind_.isEmpty() ? Sql() : goods::kindno == kind_.text();
        Records goods = db().select(goods::table, codes_.covers(goods::goodno) && ofKind, rowIdOf(goods::table));
        goods.setAll(goods::cost, 1); // The count of labels, while they are edited.
        const auto corrected = correctCounts(*this, "plabbrog", goods);
        if (!corrected)
            return;
        Records chosen = *corrected;
        chosen.removeIf([](const Record& row) { return isBlank(row[goods::goodno]); });
        // The borrowed cost is read as the count but is not among the fields listed for the
        // labels, so a layout cannot mistake it for a price.
        const Records labels =
            repeatedByCount(chosen, goods::cost,
                            {goods::goodno, goods::goodname, goods::nw, goods::udcname1, goods::udcname2,
                             goods::udcname3, goods::gwunit, goods::listprice, goods::gbarcode});
        runReport({.layout = "lplabelg", .rows = labels}, wholeRun(output));
    }

    Range& codes_ = codeRange("貨品代號 從", lookups::goods);
    Input& kind_ = combo("combo1", "類        別", goods::kindno.type, choices::goodsKinds());
};

class MailingLabelWindow : public ReportWindow {
public:
    explicit MailingLabelWindow(const Opening& opening) : ReportWindow(opening, "客戶郵寄標籤列印")
    {
        withoutFileOutput(bar);
        // The tick is taken back while outp has no rows, as customers() would then find nobody to
        // match.
        trading_.onChecked([this] {
            if (trading_.isChecked() && !db().exists(outp::table)) {
                msgbox("W無銷貨資料,無法選取此功能");
                trading_.setValue(false);
            }
        });
        period_.enabledWhen([this] { return trading_.isChecked(); });
        setBody(Form{{customers_},
                     {Row{trading_, period_}},
                     {addressPart_},
                     {Row{areaFrom_, Hint{"(空白表全部)"}, areaTo_, Hint{"(空白表全部)"}, Stretch{}}},
                     {addressKind_},
                     {sort_},
                     {paper_}});
    }

private:
    static const std::vector<TextField>& addressFields()
    {
        // In the order of the options of addressKind_: run() takes the entry at the option less
        // one, so option 2 gives addressr.
        static const std::vector<TextField> fields{ctm::addressc, ctm::addressr, ctm::addresss, ctm::addresss2,
                                                   ctm::addresss3};
        return fields;
    }

    Records customers() const
    {
        Sql chosen = customers_.covers(ctm::ctmno) && contains(ctm::addressc, addressPart_.text().trimmed());
        // Compared on as many characters as the bound has, so that 1000 lies between 100 and 200.
        const QString from = areaFrom_.text().trimmed();
        const QString to = areaTo_.text().trimmed();
        if (!from.isEmpty())
            chosen = chosen && Sql("substr(ctm.areano, 1, ?) >= ?", from.size(), from);
        // Both comparisons are of text, cut to the bound's length: with an upper bound of 200,
        // area 2005 counts as 200 and passes, while 99 fails because "99" sorts after "200".
        if (!to.isEmpty())
            chosen = chosen && Sql("substr(ctm.areano, 1, ?) <= ?", to.size(), to);
        // Keeps the customers that have at least one slip dated within the period; period_ has no
        // effect while the box is clear.
        if (trading_.isChecked())
            chosen = chosen && "ctm.ctmno IN (SELECT ctmno FROM outp" + where(period_.covers(outp::tradedate)) + ")";
        return db().select(ctm::table, chosen, listOf({ctm::ctmno, rowIdOf(ctm::table)}));
    }

    // Follows the order of the options of sort_, with the clamp keeping at() inside the four keys:
    // 0 is taken as 1 and gives ctmno, 4 gives areano. The third key, addressc, sorts by the
    // chosen address, because run() has put it there before sorting.
    const Field& sortKey() const
    {
        static const std::vector<Field> keys{ctm::ctmno, ctm::ctmname, ctm::addressc, ctm::areano};
        return keys.at(std::clamp(sort_.integer(), 1, 4) - 1);
    }

    ReportVariables sender() const
    {
        ReportVariables variables;
        // Only the first entry spells out std::pair, from which the element type is deduced; the
        // bare braces after it have no type of their own and take that one.
        for (const auto& [name, global] : {std::pair{"xTitle", setting::companyName},
                                           {"xEtitle", setting::companyEnglishName},
                                           {"xAddress", setting::companyAddress},
                                           {"xEaddress1", setting::companyEnglishAddress1},
                                           {"xEaddress2", setting::companyEnglishAddress2},
                                           {"xMail", setting::companyMail},
                                           {"xFax", setting::companyFax},
                                           {"xTel", setting::companyTelephone}})
            variables[name] = settings().text(global);
        return variables;
    }

    void run(const Output& output) override
    {
        Records found = customers();
        const TextField chosenAddress = addressFields().at(std::clamp(addressKind_.integer(), 1, 5) - 1);
        // Puts the chosen address into addressc, so that the editor, the sort and the label all
        // read one field whichever address was asked for.
        for (Record& row : found)
            row.set(ctm::credit, 1).set(ctm::addressc, row[chosenAddress]);
        found.sortBy({sortKey()});
        const auto corrected = correctCounts(*this, "plabbroc", found);
        if (!corrected)
            return;
        Records chosen = *corrected;
        chosen.removeIf([](const Record& row) { return isBlank(row[ctm::ctmno]); });
        // Sorted again, since the order set before the editor need not hold for the rows it
        // returns.
        chosen.sortBy({sortKey()});
        Report report{.rows = repeatedByCount(chosen, ctm::credit,
                                              {ctm::ctmno, ctm::ctmname, ctm::attention, ctm::addressc, ctm::areano}),
                      .variables = sender()};

        // Papers 5 and 6 have a course of their own. The default takes 1 to 4, and the clamp
        // brings any other value into that range, so 0 prints as lplabelt and 3 as lplabelm.
        switch (paper_.integer()) {
        case 5:
            report.layout = "rppost";
            report.variables["nTotpage"] = 0;
            runReport(report, output);
            break;
        case 6: {
            // This paper is printed by a program and not by runReport, so its file has to exist
            // first; if it does not, the run ends here and the counts just entered are not used.
            const QString program = programPath("plabelcset");
            if (!QFile::exists(program)) {
                msgbox("W程序檔:prg\\plabelcset 未建立!");
                return;
            }
            // runProgramOver is given no Output, so the mode, the page range and the export
            // program travel as variables.
            report.variables.insert({{"lnPrint", static_cast<int>(output.mode)},
                                     {"lnBpageno", output.firstPage},
                                     {"lnEpageno", output.lastPage},
                                     {"lcXr2exp_prg", output.exportProgram}});
            runProgramOver(program, report);
            break;
        }
        default:
            report.layout =
                std::array{"lplabelt", "lplabelc", "lplabelm", "lplabelm1"}.at(std::clamp(paper_.integer(), 1, 4) - 1);
            runReport(report, wholeRun(output));
        }
    }

    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Input& trading_ = checkBox("check1", "交易客戶");
    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Input& addressPart_ = input("getkey1", "地        址 從", ctm::addressc.type).width(30);
    Input& areaFrom_ = input("getkey2", "郵遞區號 從", ctm::areano.type).width(6);
    Input& areaTo_ = input("getkey3", "至", ctm::areano.type).width(6);
    Input& addressKind_ = options("opkey1", "地址選擇", {"公司地址", "發票地址", "送貨一", "送貨二", "送貨三"});
    Input& sort_ = options("opkey2", "排序方式", {"客戶代號", "客戶名稱", "地址", "郵遞區號"});
    // The position of an option, counted from 1, is the value that run() switches on, so the order
    // must stay in step with its cases and with the array of layouts.
    Input& paper_ = optionsWithNotes(
        "opkey3", "紙張格式", {"連續標籤紙", "A4 標籤紙", "自定標籤", "制式標籤", "大宗郵件", "標籤機(Brother-QL-570)"},
        {"1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm", "2排(10*3.8cm,前留1.8cm), 版面配置(A4)",
         "1排(11*7.7)cm, 版面配置(11*7.7)cm", "1排(11*7.4)cm, 版面配置(11*7.4)cm", "A4"});
};

} // namespace

void inventory::registerLabelPrints()
{
    // Declares its own fields for some columns: here nw is a whole number of up to four digits
    // holding the count, while in plabbrog goods::nw is shown as the net weight.
    registerWindow(LabelCountEditor{.name = "plabbrog2",
                                    .caption = "貨品標籤列印",
                                    .shape = labelShape,
                                    .columns = {{"列印數量", IntegerField{"nw", type::integer(4)}, "9999"},
                                                {"貨品代號", goods::goodno},
                                                {"貨品名稱", TextField{"goodname", type::text(40)}},
                                                {"條碼編號", TextField{"gbarcode", type::text(25)}},
                                                {"標準售價", goods::listprice, amountMask}},
                                    .okCaption = "確定",
                                    .quitCaption = "取消"});
    registerWindow(
        LabelCountEditor{.name = "plabbrog",
                         .caption = "貨品標籤列印",
                         .shape = [] { return Shape(goods::table); },
                         .columns = {{"貨品代號", goods::goodno},
                                     {"貨品名稱", goods::goodname},
                                     {"張數", goods::cost, "999"},
                                     {"淨重", goods::nw},
                                     {"單位", goods::gwunit},
                                     {"自定欄位一", goods::udcname1, {}, &param::goodsUserFieldCaption1},
                                     {"自定欄位二", goods::udcname2, {}, &param::goodsUserFieldCaption2},
                                     {"自定欄位三", goods::udcname3, {}, &param::goodsUserFieldCaption3}},
                         .note = "註：單位後的欄位，依序為貨品自定欄位（一）、自定欄位（二）、自定欄位（三）",
                         .looksUpGoods = true});
    registerWindow(LabelCountEditor{.name = "plabbroc",
                                    .caption = "客戶標籤列印",
                                    .shape = [] { return Shape(ctm::table); },
                                    .columns = {{"客 戶 代 號", ctm::ctmno},
                                                {"客       戶       名       稱", ctm::ctmname},
                                                {"列印次數", ctm::credit, "999"},
                                                {"地             址", ctm::addressc},
                                                {"連絡人", ctm::attention}}});
    registerWindow<GoodsLabelWindow>("plabelg");
    registerWindow<MailingLabelWindow>("plabelc");
}

} // namespace zf
