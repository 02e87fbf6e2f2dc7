/*
 * Lays out small JSON layouts over fixed rows and checks the text, page breaks, sizes and messages
 * that come out. Most tests hand a layout to print(), which writes it to disk, lays it out and
 * returns a Printed whose lines() joins the texts of one line with bars and skips blank cells. The
 * tests of faults and of names that nobody gives go through runReport instead, because they check
 * what is told when a report runs.
 */
#include "report/layout/layout_file.h"
#include "report_test.h"
#include "support/files.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest-spi.h>

namespace zf::test {
namespace {

using LayoutTest = ReportTest;

// For customer A the rows bring 50 * 1.15 = 57.5, rounded to 58, then 2,000 and 10: a subtotal of
// 2,068. Each row repeats the total of its slip, so sumonce takes S1's 2,058 a single time and
// adds 10, which gives 2,068 again. The running quantity goes 50, 52, 53 and starts afresh at 3
// for customer B.
TEST_F(LayoutTest, ListHasHeadingGroupsAndExactTotals)
{
    settings().set(setting::companyName, "大同行");
    Record pen(goods::table);
    db().insert(goods::table, pen.set(goods::goodno, "G1").set(goods::goodname, "原子筆"));
    // The value given as XFROM is read as xFrom, so the case of a name does not matter. A name
    // without a value prints as nothing and is listed in unsetNames.
    const Printed list = print(R"j({"extends": "list", "title": "銷貨表", "subtitle": "{xFrom}起{unset}",
        "columns": [
            {"title": "單號", "field": "tradeno", "once": "tradeno"},
            {"title": "{cHeading}", "field": "goods.goodname"},
            {"title": "金額", "field": "round(tradeqty * saleprice)", "mask": "amount", "total": true},
            {"title": "單計", "field": "tamount", "when": "last(tradeno)", "total": "sumonce(tamount, tradeno)"},
            {"title": "累計", "field": "running(tradeqty, ctmno)"},
            {"title": "成本", "field": "cost", "include": "false"}],
        "groups": [{"by": "ctmno", "header": "客戶{ctmno} {countonce(tradeno)}張"}, {"by": "tradeno", "total": false}]})j",
                               sales(), {{"XFROM", today()}, {"cHeading", "品名"}});

    EXPECT_THAT(list.lines(),
                ElementsAre("大同行", "銷貨表", "2024.05.24起|列印日期:2024.05.24|頁次:1/1", "單號|品名|金額|單計|累計",
                            "客戶A 2張", "S1|原子筆|58|50", "2,000|2,058|52", "S2|原子筆|10|10|53", "小計|2,068|2,068",
                            "客戶B 1張", "S3|300|300|3", "小計|300|300", "總計|2,368|2,368"));
    EXPECT_THAT(list.document.unsetNames, ElementsAre("unset"));
}

// Customer B has one row, so count() > 1 fails and its subtotal is left out; the grand total still
// includes it: 2,068 + 300 = 2,368.
TEST_F(LayoutTest, AGroupCanLeaveOutTheSubtotalsOfASingleRow)
{
    const Printed list = print(R"j({"columns": [
            {"title": "單號", "field": "tradeno"},
            {"title": "金額", "field": "round(tradeqty * saleprice)", "total": true}],
        "groups": [{"by": "ctmno", "header": "客戶{ctmno}", "totalWhen": "count() > 1"}]})j",
                               sales());

    EXPECT_THAT(list.lines(), ElementsAre("單號|金額", "客戶A", "S1|58", "S1|2,000", "S2|10", "小計|2,068", "客戶B",
                                          "S3|300", "總計|2,368"));
}

TEST_F(LayoutTest, Expressions)
{
    // Division by zero gives 0, and an unset name counts as 0 in a sum but prints blank under a
    // mask. A bar or brace inside quotes is plain text. What follows the bar may be a mask, a
    // number of decimals or a variable holding either, so nDec = 3 gives 1,234.500. left() counts
    // a Chinese character as two, so a width of 3 has room for one only. A date plus 8 moves on by
    // days: 2024-05-24 becomes 2024-06-01, year 113 in roc().
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"{1 + 2 * 3 - -1}", "8"},
        {"{1 / 0}|{2 / 3|9.99}", "0|0.67"},
        {"{1234.5|price} {1234.5|9999.9} {1234.5|nDec} {1234.5|cPic}", "1,234.50 1234.5 1,234.500 1,235"},
        {"{unset + 5}{unset|amount}", "5"},
        {"{'a|}' + 1}", "a|}1"},
        {"{if(not tradeqty > 60 and ctmno = 'A', 'y', 'n')}{choose(2, 'a', 'b')}{choose(7, 'a')}", "yb"},
        {"{left('中文字', 3)}{join('-', 'a', unset, 'b')}", "中a-b"},
        {"{roc(tradedate + 8)} {tradedate - (tradedate - 3)} {year(tradedate)}", "113/06/01 3 2024"},
        {"{count(saleprice >= 100)}/{count()} {sum(tradeqty)}", "2/4 56"},
    };
    for (const auto& [text, expected] : cases) {
        const ReportVariables variables{{"nDec", "3"}, {"cPic", "9,999"}};
        EXPECT_EQ(print(R"({"header": ")" + text + "\"}", sales(), variables).text(), expected);
    }
}

TEST_F(LayoutTest, RelatedRowsAreFoundByTheirNumber)
{
    db().insert(ctm::table, {{ctm::ctmno, "A"}, {ctm::ctmname, "永豐行"}});
    db().insert(ctm::table, {{ctm::ctmno, "Z"}, {ctm::ctmname, "大安"}});
    db().insert(outp::table, {{outp::tradeno, "S1"}, {outp::remark, "急件"}});
    // The report is built with reportOf and not with print(), because the master record must be
    // set before the layout runs. ctm and outp are looked up by the number in the row, ctm('Z') by
    // the number given, and stno comes from the master.
    Report report =
        reportOf(R"({"header": "{ctm.ctmname} {ctm('Z').ctmname} {outp.remark} {stno} {master.ctmno}"})", sales());
    report.master = Record(outp::table).set(outp::stno, "01").set(outp::ctmno, "M");
    EXPECT_EQ((Printed{report, {}, layOut(report)}.text()), "永豐行 大安 急件 01 M");
}

TEST_F(LayoutTest, PagesCarryTheirSumsAndRepeatGroupHeaders)
{
    // The group header shows the sum of the whole group, 1 + 2 + 3 = 6, on both of its pages,
    // while the sum in the footer covers its own page: 1 + 2 = 3, then 3. The second group starts
    // again at page 1 of 1.
    const Printed list = print(R"j({"rowsPerPage": 2, "detail": "{tradeqty}",
        "groups": [{"by": "tradeqty > 3", "header": "共{sum(tradeqty)}", "restartPages": true}],
        "pageFooter": ["{_page}/{_pages} {sum(tradeqty)}", {"text": "完", "when": "_page = _pages"}]})j",
                               numbered(4));
    EXPECT_THAT(list.lines(),
                ElementsAre("共6", "1", "2", "1/2 3", "共6", "3", "2/2 3", "完", "共4", "4", "1/1 4", "完"));
}

TEST_F(LayoutTest, MemoLongerThanAPageLosesNothing)
{
    // At 1,200 characters the memo cannot fit on one small page, so it has to break inside a
    // single row. Joining the lines without a separator shows any character lost or doubled at a
    // break.
    const QString memo = QString("甲乙丙丁戊己庚辛壬癸").repeated(120);
    const Printed list =
        print(R"({"paper": "80x60", "detail": [{"field": "memo", "wrap": true}]})", numbered(2), {{"memo", memo}});
    EXPECT_EQ(list.lines().join(""), memo + memo);
    for (const report::Page& page : list.document.pages)
        EXPECT_LE(page.marks.back().box.bottom(), 48);
}

TEST_F(LayoutTest, ANarrowColumnThatWrapsShowsItsWholeHeadingOnLines)
{
    const QString name = "南風百貨股份有限公司";
    const Printed list = print(R"({"extends": "list", "columns": [{"title": "品名", "field": "memo"},
        {"title": "{cName}", "field": "tradeqty", "width": 12, "wrap": true}]})",
                               numbered(1), {{"cName", name}});
    const report::Page& page = list.document.pages.front();
    const auto heading = std::ranges::find(page.marks, name, &report::Mark::text);
    ASSERT_NE(heading, page.marks.end());
    EXPECT_GT(heading->box.height(), 2 * 5.1) << "a row of several lines";

    // Ink at the top and at the foot of the heading: the lines stand together in the middle, none is cut off.
    const QImage image = list.image();
    const double scale = image.width() / page.size.width();
    // Looks for a dark pixel in a band of the heading, given as fractions of its height. The box
    // is in layout units, so scale turns it into pixels; one unit is left out at either side so
    // that a ruled edge does not count as ink.
    const auto inkBetween = [&](double from, double to) {
        const QRectF box = heading->box;
        for (int y = int((box.top() + from * box.height()) * scale); y < int((box.top() + to * box.height()) * scale);
             ++y)
            for (int x = int((box.left() + 1) * scale); x < int((box.right() - 1) * scale); ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkBetween(0.05, 0.3));
    EXPECT_TRUE(inkBetween(0.7, 0.95));
}

TEST_F(LayoutTest, LabelsFillTheSheetAcrossAndARollIsOnePage)
{
    // Each row is printed as often as its quantity: 1 + 2 + 3 + 4 + 5 + 6 = 21 labels. Three
    // across and six down (6 * 48 + 2 * 4.5 = 297) put 18 on the first page and 3 on the second.
    const Printed labels = print(R"({"margins": 4.5, "labels": {"across": 3, "width": 67, "height": 48},
        "copies": "tradeqty", "detail": "{tradeqty}"})",
                                 numbered(6));
    EXPECT_THAT(labels.lines(1), ElementsAre("1|2|2", "3|3|3", "4|4|4", "4|5|5", "5|5|5", "6|6|6"));
    EXPECT_THAT(labels.lines(2), ElementsAre("6|6|6"));

    // A roll grows with its content: 100 rows of 5 and two margins of 2 make 504.
    const Printed roll = print(R"({"paper": "roll 80", "margins": 2, "detail": {"height": 5}})", numbered(100));
    ASSERT_EQ(roll.pageCount(), 1);
    EXPECT_EQ(roll.document.pages[0].size, QSizeF(80, 504));
}

TEST_F(LayoutTest, SizeGridTakesItsHeadingsFromVariablesAndFillersStayBlank)
{
    // setAt counts from 0, so index 2 is q2 and q1 stays unset, which prints as 0 in a real row.
    // The filler row and the empty row must not print such zeros.
    Records rows({opitem::goodno, Field::named("q1", type::decimal()), Field::named("q2", type::decimal())});
    rows.append().set(opitem::goodno, "T1").setAt(2, 3);
    rows.append().set(opitem::goodno, "***以下空白***");
    rows.append();
    // The # stands for 1 to 14, and include drops the columns whose fs variable is missing, so two
    // are left.
    const Printed slip = print(R"({"extends": "document", "pageHeader": null, "columns": [
        {"title": "貨號", "field": "goodno"}, {"repeat": 14, "title": "{fs#}", "field": "q#", "include": "fs#"}]})",
                               rows, {{"fs1", "M"}, {"fs2", "S"}});
    EXPECT_THAT(slip.lines(), ElementsAre("貨號|M|S", "T1|0|3", "***以下空白***"));
}

TEST_F(LayoutTest, FaultsNameTheFileAndTheLine)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"{\n\"title\": \"x\"\n\"paper\": 1}", "rptest.json 第 3 行"},
        {"{\n\"colums\": []}", "rptest.json 第 2 行: 無法辨識的設定: colums"},
        {"{\n\n\"detail\": \"{1 +}\"}", "rptest.json 第 3 行: 運算式有誤"},
        {R"({"extends": "rptest"})", "互相繼承"},
        {R"({"extends": "gone"})", "gone.json"},
        {R"({"define": {"a": "a + 1"}, "detail": "{a}"})", "rptest.json: 定義用到了自己"},
        {R"({"header": {"height": 300}, "detail": "x"})", "放不下"},
    };
    for (const auto& [layout, expected] : cases) {
        EXPECT_FALSE(runReport(reportOf(layout, sales()), {OutputMode::Printer}));
        EXPECT_THAT(messages(), ElementsAre(HasText(expected)));
    }
}

TEST_F(LayoutTest, APrintFailsItsTestWhenTheLayoutReadsANameThatNobodyGives)
{
    writeFile(
        report::layoutPath("renamed"),
        R"j({"extends": "list", "title": "{cTitle}{cOld}", "columns": [{"title": "單號", "field": "tradeno"}]})j");
    testing::TestPartResultArray failures;
    {
        // The failure has to arise inside runReport: the reporter is declared last, so it is gone
        // before printed is destroyed. cNew is given but not read, and that alone is no failure.
        const PrintedReports printed;
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        runReport({"renamed", sales(), {{"cTitle", "銷貨表"}, {"cNew", "新"}}}, {});
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("renamed reads what nobody gives: cold"));
}

TEST_F(LayoutTest, EveryShippedLayoutAndEveryDocumentedExampleRuns)
{
    for (const QFileInfo& file : QDir(":/rpt").entryInfoList())
        EXPECT_EQ(errorOf([&] { layOut({file.baseName(), numbered(1)}); }), "");

    // The examples may read names that are not given here, so unset names are allowed.
    const PrintedReports printed(PrintedReports::Unset::Allowed);
    settings().set(setting::companyName, "大同服飾有限公司");
    const QString guide = QString::fromUtf8(readFile(fixturePath("../docs/layouts.md")));
    // The lazy match ends at the nearest closing fence; a greedy one would swallow everything
    // between the first example and the last.
    const QRegularExpression example("```json(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : example.globalMatch(guide)) {
        const QString name = "example" + QString::number(printed.size());
        writeFile(report::layoutPath(name), match.captured(1).toUtf8());
        runReport({name, sales(), {{"lcFs1", "M"}, {"nw", 2}, {"gbarcode", "A-1"}, {"goodname", "襯衫"}}}, {});
    }
    // Guards against a pattern that matches nothing, which would let the loop pass without running
    // an example. Adding an example to the guide means raising this number.
    EXPECT_EQ(printed.size(), 3);
}

} // namespace
} // namespace zf::test
