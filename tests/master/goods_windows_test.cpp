/*
 * Tests the goods window and those around it: browse, query, copy, specification, picture and
 * printed lists. A test usually opens a window, works it by keys and captions, and then compares
 * the stored row, the messages or the rows handed to a report. Several tests let another
 * workstation write between the start of an edit and its save, to fix which changes may be merged,
 * which must stop the save and what a copy does when its source is gone.
 */
#include "master/master_test.h"
#include "support/printed_reports.h"

#include <QRadioButton>
#include <QTableView>

namespace zf::test {
namespace {

using GoodsWindows = MasterTest;

// A copy takes the name of AC001 but not its stock: the source is given 40 so that the 0 of N1
// means something. The group is not typed and becomes the goods' own number.
TEST_F(GoodsWindows, GoodsAreAddedByCopyAndCompletedOnTheirPages)
{
    db().update(goods::table, {{goods::quantity, 40}}, goods::goodno == "AC001");
    open("goods");
    alt('A');
    enter("N1");
    alt('Q');
    enter("AC001");
    alt('O');
    // The unknown supplier brings a message but does not block the entry; V999 is stored.
    fill("主供應商", "V999");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("廠商資料未建檔"));
    click("punit2_convert");
    doubleClickCell(1, "銷貨單位");

    click("MORE");
    click("建檔日期");
    click("詳細規格");
    EXPECT_EQ(front().caption(), "N1 貨品規格說明");
    type("Cotton");
    // The first closes the specification window, the second the page opened by MORE; the save must
    // come from the goods window.
    alt('O');
    alt('O');
    save();
    using namespace goods;
    EXPECT_THAT(stored(table, goodno == "N1", {goodname, gitemno, quantity, supno, punit2, pquan2, datadate, desc11}),
                ElementsAre("純棉短襪|N1|0|V999|箱|120|2024-05-24|Cotton"));
}

// Stock may move while a goods is being edited. The save must write the price without putting back
// the quantity read at the start, and the changed quantity must not count as a conflict.
TEST_F(GoodsWindows, ASaveKeepsTheStockThatMovedMeanwhile)
{
    open("goods");
    alt('E');
    fill("標準售價", "85");
    otherWorkstation()->update(goods::table, {{goods::quantity, -3}}, goods::goodno == "AC001");
    save();
    EXPECT_THAT(stored(goods::table, goods::goodno == "AC001", {goods::listprice, goods::quantity}),
                ElementsAre("85|-3"));
}

TEST_F(GoodsWindows, ThePictureIsChangedInItsZoomWindow)
{
    open("goods");
    alt('E');
    doubleClick("getimage1.image1");
    ASSERT_EQ(frontName(), "goodspg");
    type("jpg\\socks.jpg");
    alt('O');
    save();
    EXPECT_EQ(db().find(goods::goodno, "AC001")[goods::photopath], "jpg\\socks.jpg");
}

TEST_F(GoodsWindows, AQueryListsOnlyWhenSeveralMatch)
{
    // One match is shown at once, several are listed for a choice, and none brings a message.
    const auto query = [this](const QString& name) {
        alt('R');
        fill("貨品名稱", name);
        alt('O');
    };
    open("goods");
    query("圍巾");
    EXPECT_EQ(text("goodno"), "AC004");
    query("襪");
    EXPECT_THAT(rows({"貨品代號"}), ElementsAre("AC002", "AC001"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("goodno"), "AC002");
    query("鞋");
    EXPECT_THAT(messages(), ElementsAre("查無此資料"));
    // After the failed query the window stands on AC001, no longer on the AC002 chosen before.
    EXPECT_EQ(text("goodno"), "AC001");
}

TEST_F(GoodsWindows, TheBrowseShowsEachGoodsOnceWithItsFirstSuppliersName)
{
    db().update(goods::table, {{goods::supno, "V001"}}, goods::goodno == "AC001");
    db().update(goods::table, {{goods::supno, "V999"}}, goods::goodno == "AC002");
    const QString firstName = db().find(sup::supno, "V001")[sup::supname];
    // A second supplier of the same number would double AC001 in a plain join. V999 has no
    // supplier at all, and AC002 must still be listed, with an empty name.
    db().insert(sup::table, {{sup::supno, "V001"}, {sup::supname, "同號廠商"}});
    open("goods");
    alt('M');
    const QStringList shown = rows({"貨品代號", "廠商名稱"}).filter(QRegularExpression("^AC00[12]"));
    EXPECT_THAT(shown, ElementsAre("AC001|" + firstName, "AC002|"));
}

TEST_F(GoodsWindows, TheBrowseShowsTheCodesAndHeadingsWholeOnTheSmallestScreen)
{
    open("goods");
    alt('M');
    // What a screen of 1366 by 768 leaves to a window.
    run([] { frontWidget().resize(1358, 700); });
    const auto& view = *frontWidget().findChild<QTableView*>();
    // The 8 pixels leave room for the cell's margins, so that a code is not cut short.
    for (const QString& code : rows({"貨品代號"}))
        EXPECT_GE(view.columnWidth(0), view.fontMetrics().horizontalAdvance(code) + 8) << code.toStdString();
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        const QString caption = view.model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(view.columnWidth(column), view.fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
    }
}

TEST_F(GoodsWindows, EachListPrintsTheGoodsOfTheKind)
{
    db().update(goods::table, {{goods::quantity, 3}}, goods::goodno == "AC002");
    const PrintedReports printed;
    open("pgoods");
    fill("貨品類別", "配件");
    for (const QString type : {"一般表格", "規格表", "包裝表", "圖片表", "圖片表(含成本)", "單價表", "成本表"}) {
        click("opkey1/" + type);
        alt('V');
        EXPECT_EQ(printed.last().rows.size(), 6);
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    }
    // The layouts come in the order of the clicks above, and the picture list with costs, clicked
    // fifth, uses rpgood6.
    EXPECT_THAT(printed.layouts(),
                ElementsAre("rpgoods", "rpgood1", "rpgood2", "rpgood3", "rpgood6", "rpgood4", "rpgood5"));
    // The last column is the stock value rounded to a whole amount: 3 times 48.50 is 145.50, shown
    // as 146.
    EXPECT_THAT(printed.last().text(), HasText("AC002|毛巾底運動襪|雙|3|120.00|48.00|48.50|146"));

    fill("貨品類別", "鞋");
    alt('V');
    EXPECT_THAT(messages(), ElementsAre("無此資料"));
}

TEST_F(GoodsWindows, AUserWithoutTheCostRightFindsNoCost)
{
    logInWithoutCostRight();
    const PrintedReports printed;
    // The exported rows are checked too, since a cost hidden on screen could still leave in a
    // file. The sum of the list prices shows that there were rows with figures, without which a
    // cost of 0 would prove nothing.
    const auto expectNoCostExported = [&] {
        alt('P');
        click("exportbtn");
        EXPECT_EQ(printed.last().rows.sum(goods::cost) + printed.last().rows.sum(goods::scost), 0);
        EXPECT_GT(printed.last().rows.sum(goods::listprice), 0);
    };
    const auto withoutCosts = testing::Not(testing::Contains(HasText("成本")));

    open("gitem");
    EXPECT_THAT(headings(), withoutCosts);
    expectNoCostExported();
    alt('H');

    click("貨品檔");
    EXPECT_FALSE(isShown("cost") || isShown("scost"));
    click("MORE");
    EXPECT_FALSE(isShown("cost"));
    alt('O');
    alt('M');
    EXPECT_THAT(headings(), withoutCosts);
    alt('C');
    expectNoCostExported();
    // Two of the seven lists printed in the test above carry 成本 in their names; a user without the
    // right is offered five.
    EXPECT_EQ(front().findChildren<QRadioButton*>().size(), 5);

    open("newgoods");
    EXPECT_FALSE(isShown("cost") || isShown("scost"));
}

TEST_F(GoodsWindows, UnitsDealerPricesAndTheGroupCodeOfANewGoods)
{
    settings().set(param::dealerPrices, true);
    settings().set(param::dealerPriceCaption1, QString("批發"));
    open("goods");
    // Two positions of the settings hold one Chinese character.
    EXPECT_EQ(text("cname1"), "批");
    EXPECT_EQ(text("cname2"), "B");
    alt('A');
    enter("N3", "亞麻長褲");
    // The conversion is asked for three times: with no unit, with 條, which has no conversion, and
    // with 件, whose first conversion is taken as 打 of 12. The first two leave their messages for
    // the check below.
    click("punit1_convert");
    fill("計量單位", "條");
    click("punit1_convert");
    fill("計量單位", "件");
    click("punit1_convert");
    press(Qt::Key_Return);
    fill("listprice1", "480");
    fill("listprice3", "455.5");
    click("stockbtn");
    EXPECT_THAT(messages(), ElementsAre("未輸入計量單位", "單位換算資料中,無庫存單位為條  的資料", "無分倉庫存"));
    save();

    alt('A');
    enter("N4", "亞麻短褲");
    // A group typed by hand is kept, where N3 above got its own number.
    fill("貨組代號", "N3");
    save();
    using namespace goods;
    const std::vector<Field> shown{goodno, gitemno, unit, punit1, pquan1, listprice1, listprice2, listprice3};
    EXPECT_THAT(stored(table, goodno == "N3", shown), ElementsAre("N3|N3|件|打|12|480|0|455.5"));
    EXPECT_THAT(stored(table, goodno == "N4", shown), ElementsAre("N4|N3|||0|0|0|0"));
}

// Unlike the stock, a name changed elsewhere stops the save. The other workstation's 棉襪 stays, and
// the price typed here is dropped, leaving 80.
TEST_F(GoodsWindows, AGoodsChangedMeanwhileIsNotSavedOverTheOtherChange)
{
    open("goods");
    alt('E');
    fill("標準售價", "85");
    otherWorkstation()->update(goods::table, {{goods::goodname, "棉襪"}}, goods::goodno == "AC001");
    save();
    EXPECT_THAT(messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_THAT(stored(goods::table, goods::goodno == "AC001", {goods::goodname, goods::listprice}),
                ElementsAre("棉襪|80"));
}

TEST_F(GoodsWindows, ACopyLeavesTheDealerPricesGroupAndStandardCost)
{
    open("goods");
    alt('A');
    // There is no number yet to copy to, so the copy is refused until N5 is entered.
    alt('Q');
    EXPECT_THAT(messages(), ElementsAre("請先輸入貨品代號"));
    enter("N5");
    alt('Q');
    enter("TS101-WH-S");
    alt('O');
    save();
    using namespace goods;
    const std::vector<Field> shown{goodname, listprice, cost,  scost, listprice1,
                                   safeqty,  gitemno,   color, size,  gbarcode};
    const Record source = db().find(goodno, "TS101-WH-S");
    // Name, list price, cost, safety stock and barcode come over. Standard cost and dealer price
    // stay 0, colour and size empty, and the group is N5 itself.
    EXPECT_THAT(stored(table, goodno == "N5", shown),
                ElementsAre("圓領純棉T恤|490|180|0|0|5|N5|||" + source[gbarcode]));
    // With an empty barcode in the source, the comparison above would pass even if it were not
    // copied.
    EXPECT_FALSE(source[gbarcode].isEmpty());
}

TEST_F(GoodsWindows, ACopyFromGoodsDeletedMeanwhileLeavesTheEntry)
{
    open("goods");
    alt('A');
    enter("N6", "亞麻背心");
    alt('Q');
    enter("AC002");
    // The source goes after it was chosen and before the choice is confirmed; the copy then finds
    // nothing and must not blank the name already typed.
    otherWorkstation()->remove(goods::table, goods::goodno == "AC002");
    alt('O');
    EXPECT_EQ(text("貨品名稱"), "亞麻背心");
}

TEST_F(GoodsWindows, ADeletedGoodsLeavesItsWarehouseStock)
{
    db().insert(dgoods::table, {{dgoods::goodno, "AC001"}, {dgoods::stno, "03"}, {dgoods::quantity, 4}});
    open("goods");
    click("stockbtn");
    EXPECT_EQ(rows({"庫別代號", "分倉庫存"}).size(), 1);
    alt('C');
    // The answer is set beforehand because the question comes up while the delete key is being
    // handled.
    willAnswer(Answer::Yes);
    alt('D');
    EXPECT_THAT(messages(), ElementsAre("是否確定刪除?"));
    EXPECT_FALSE(db().exists(goods::goodno, "AC001"));
    EXPECT_NE(text("goodno"), "AC001");
    // Deleting the goods removes its own row and leaves the warehouse row, so the stock of 4 in 03
    // remains on record.
    EXPECT_EQ(db().count(dgoods::table, dgoods::goodno == "AC001"), 1);
}

// The save must not write fields the user cannot see as empty or 0: the list price becomes 520
// while the dealer price stays 441.
TEST_F(GoodsWindows, HiddenDealerPricesStayAsStored)
{
    settings().set(param::dealerPrices, false);
    open("goods");
    EXPECT_FALSE(isShown("dealerprices"));
    alt('R');
    fill("貨品代號", "TS101-WH-S");
    alt('O');
    alt('E');
    fill("標準售價", "520");
    save();
    EXPECT_THAT(stored(goods::table, goods::goodno == "TS101-WH-S", {goods::listprice, goods::listprice1}),
                ElementsAre("520|441"));
}

} // namespace
} // namespace zf::test
