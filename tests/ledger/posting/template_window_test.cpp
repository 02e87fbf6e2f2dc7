/*
 * Works the window that keeps the voucher templates: adding, querying, browsing and deleting. A
 * template is one row in the model table and a set of lines in modeli that share its number, and
 * the tests compare what the window shows with what is stored in both. They start from the six
 * installed templates.
 */
#include "sample/subjects.h"
#include "support/clerk.h"

namespace zf::test {
namespace {

class TemplateWindow : public WindowTest {
protected:
    // Gives the stored lines of one template. The bar after the number makes the whole first part
    // match and not merely its beginning.
    static QStringList templateLines(const QString& number)
    {
        QStringList lines;
        for (const QString& line : stored(modeli::table, {modeli::modelno, modeli::line_no, modeli::itemno,
                                                          modeli::dbno1, modeli::dbno2, modeli::smark})) {
            if (line.startsWith(number + "|"))
                lines << line;
        }
        return lines;
    }
};

// The number shown while a template is being entered is provisional; the save draws the real one.
// Lines without an account are dropped, and those that remain keep the line numbers they had on
// screen.
TEST_F(TemplateWindow, ANewTemplateTakesTheNumberAfterTheInstalledOnesAndDropsLinesWithoutAnAccount)
{
    open("model");
    EXPECT_EQ(text("modelno"), "01");
    // The sources say which value of a slip a line takes. In this sales template 3 is the total, 1
    // the amount and 2 the tax, which is how sales posting fills the same accounts.
    EXPECT_THAT(rows({"項次", "科目代號", "借方來源", "貸方來源", "參照"}),
                ElementsAre("1|1131-000|3|0|1", "2|4101-000|0|1|0", "3|2144-000|0|2|0"));
    alt('A');
    EXPECT_EQ(text("modelno"), "07");
    EXPECT_FALSE(isEnabled("modelno"));
    enter("現銷");
    EXPECT_EQ(focused(), "line_no");
    // The empty first entry leaves the line number to the window, and the account may be typed
    // without its hyphen: 1101000 becomes 1101-000.
    enter("", "1101000", "3", "0", "", "");
    enter("", "", "0", "0", "", "");
    enter("", "5121000", "0", "1", "", "");
    EXPECT_THAT(rows({"項次", "科目代號", "科 目 名 稱", "借方來源", "貸方來源"}),
                ElementsAre("1|1101-000|現金|3|0", "2|||0|0", "3|5121-000|進貨|0|1", "4|||0|0"));
    // Another workstation's template meanwhile: the save takes the next number.
    db().insert(model::table, {{model::modelno, "07"}, {model::mname, "別處"}});
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    // 07 has been taken in the meantime, so the window shows the number that was really stored.
    EXPECT_EQ(text("modelno"), "08");
    EXPECT_THAT(templateLines("08"), ElementsAre("08|1|1101-000|3|0|F", "08|3|5121-000|0|1|F"));
}

// An unknown number gives a message and an empty name. Confirming it anyway leads to the first
// template, not back to 04, which was shown before.
TEST_F(TemplateWindow, TheQueryShowsTheTemplateNamedOrTheFirstForANumberNotOnFile)
{
    open("model");
    click("seabtn");
    enter("04");
    EXPECT_EQ(text("getkey2"), "銷貨退回");
    click("okbtn");
    EXPECT_EQ(text("modelno"), "04");

    click("seabtn");
    enter("42");
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    EXPECT_EQ(text("getkey2"), "");
    click("okbtn");
    EXPECT_EQ(text("modelno"), "01");
}

TEST_F(TemplateWindow, AQueryWithoutANumberListsEveryTemplateAndTheBrowseSortsNamesByStrokes)
{
    open("model");
    click("seabtn");
    click("okbtn");
    EXPECT_EQ(frontName(), "lookmodel");
    EXPECT_EQ(rows({"分錄代號"}).size(), 6);
    // Rows count from 0, so this picks the third template, 03, and its lines are shown along with
    // it.
    doubleClickCell(2, "分錄代號");
    EXPECT_EQ(text("modelno"), "03");
    EXPECT_EQ(cell(0, "科目代號"), "2131-000");

    // Cancelled, the list leaves the window where it was.
    click("seabtn");
    click("okbtn");
    press(Qt::Key_Escape);
    EXPECT_EQ(frontName(), "model");
    EXPECT_EQ(text("modelno"), "03");

    // 乙 has one stroke and 丁 two; a search between 丁 and 付 stops at 付款.
    sample::addRows(model::table, {model::modelno, model::mname}, {{"07", "丁種"}, {"08", "乙種"}});
    // Stroke order puts the two new names before the installed ones, although their numbers, 07
    // and 08, are the highest.
    click("browbtn");
    choose("排序欄位", "用途名稱");
    EXPECT_THAT(rows({"用途名稱"}),
                ElementsAre("乙種", "丁種", "付款", "收款", "進貨", "進貨退出", "銷貨", "銷貨退回"));
    fill("速        查", "丙");
    alt('O');
    // 付款 is template 06, and accepting the browse moves the window to it.
    EXPECT_EQ(text("modelno"), "06");
}

// The window then shows the template before the deleted one, here 05. Lines left behind in modeli
// would turn up again under a later template with the number 06.
TEST_F(TemplateWindow, ADeleteTakesTheTemplatesLinesWithIt)
{
    open("model");
    click("endbtn");
    EXPECT_EQ(text("modelno"), "06");
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_EQ(text("modelno"), "05");
    EXPECT_THAT(templateLines("06"), IsEmpty());
    EXPECT_THAT(stored(model::table, {model::modelno}), ElementsAre("01", "02", "03", "04", "05"));
}

} // namespace
} // namespace zf::test
