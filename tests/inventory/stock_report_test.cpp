/*
 * Drives the stock report windows by clicks and typed fields and checks what they print: rows,
 * layout names and layout variables. The fixture adds goods to the counted firm and collects the
 * prints in `printed`; `preview` starts a print and returns the newest. Where a window should
 * refuse, the test clicks the button itself and reads `messages()`, which holds what came since it
 * was last read. Some settings are set before a window opens and some while it is open, and that
 * order is part of what is tested.
 */
#include "count_test.h"
#include "inventory/stock/recount.h"
#include "purchasing/purchase_documents.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class StockReport : public CountTest {
protected:
    // B gets a safety quantity and the stop mark, C gets no warehouse stock, so the list options
    // have one of each to leave out.
    StockReport()
    {
        db().update(goods::table, {{goods::safeqty, 10}, {goods::stopmark, 1}}, goods::goodno == "B");
        sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::cost, goods::listprice, goods::supno},
                        {{"C", "手套", 30, 45, "V1"}});
    }

    // A layout variable left unset fails the test under the layout's name, but the run goes on.
    // Callers finish with the returned reference before they print again.
    const Printed& preview()
    {
        click("prvbtn");
        const Printed& run = printed.last();
        EXPECT_THAT(run.document.unsetNames, IsEmpty()) << run.layout.toStdString();
        return run;
    }

    PrintedReports printed;
};

TEST_F(StockReport, TheGoodsListsRunUnderEachOfTheirOptions)
{
    open("pgqty");
    // Printing twice must give the same lines: a run may leave nothing behind that changes the
    // next.
    EXPECT_EQ(preview().lines(), preview().lines());
    EXPECT_THAT(printed.last().text().toStdString(), testing::HasSubstr("手套"));
    click("opkey2/否");
    click("opkey3/否");
    const Printed& kept = preview();
    EXPECT_THAT(kept.text().toStdString(), testing::Not(testing::HasSubstr("手套")));
    EXPECT_THAT(kept.text().toStdString(), testing::Not(testing::HasSubstr("圍巾")));
    EXPECT_EQ(kept.variable("nTotcost").toDecimal(), 290);
    click("opkey1/大單位");
    click("opkey2/是");
    EXPECT_EQ(preview().variable("cUnit").toText(), "大單位");

    open("pdgtot");
    EXPECT_THAT(preview().lines(), testing::Contains("A|棉襪|雙|100|60.00|6,000"));
    // Changed while the window is open. Together with the two clicks it takes A from 60.00 to
    // 50.00 apiece, so 100 come to 5,000.
    settings().set(param::costRule, false);
    click("opkey2/貨品名稱+規格");
    click("opkey1/否");
    const Printed& standard = preview();
    EXPECT_EQ(standard.layout, "rpdgtot1");
    EXPECT_THAT(standard.lines(), testing::Contains("A|棉襪|雙|100|50.00|5,000"));
    EXPECT_EQ(standard.rows.size(), 2);

    open("pgsaftqty");
    EXPECT_THAT(textsOf(preview().rows, {goods::goodno}), ElementsAre("B", "C", "DISC"));
    fill("getkey1", "-5");
    EXPECT_THAT(textsOf(preview().rows, {goods::goodno}), ElementsAre("B", "C", "DISC"));
    fill("getkey1", "1");
    // This window answers an empty list with a message instead of a print, so the button is
    // clicked directly; `preview` would return the earlier run.
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));
}

TEST_F(StockReport, TheSafetyListGivesItsLayoutTheQuantityMaskOfTheDecimalsItOpenedWith)
{
    settings().set(param::quantityDecimals, '2');
    open("pgsaftqty");
    // Changed after opening, so the mask must still show two decimals.
    settings().set(param::quantityDecimals, '0');
    const Printed& run = preview();
    EXPECT_EQ(run.variable("cQtypic").toText(), "9999999999.99");
}

TEST_F(StockReport, StockByWarehouseAndTheMovementsRunUnderEachOfTheirOptions)
{
    count({{"A", "W2", 0, 7}});
    open("pdgqty");
    for (const auto& [control, layout] :
         {std::pair{"", "rpdgqty"}, {"不印小計", "rpdgqty2"}, {"列印重量", "rpdgqtyw"}}) {
        // The empty name stands for the window as it opens, printed without a click.
        if (*control)
            click(control);
        EXPECT_EQ(preview().layout, layout);
    }
    EXPECT_THAT(textsOf(printed.last().rows, {dgoods::stno, dgoods::goodno, goods::quantity}),
                ElementsAre("W1|A|100", "W2|A|7"));
    click("opkey2/庫存為零不印");
    // This recount reads slips and purchases but no stock counts, so the counted 7 and the
    // undocumented 100 both vanish.
    click("重新計算庫存量");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));

    open("pgio");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("貨品代號未輸入!"));
    enter("A");
    EXPECT_EQ(text("getkey2"), "棉襪");
    // The last two columns are the movement and the running balance, which starts from nothing
    // because the 100 in W1 has no document.
    EXPECT_THAT(preview().lines(), testing::Contains("2024.05.24|盤點|K00001|W2|7|7"));
    choose("combo1", "W1");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));

    open("pmonthg");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "2024.05.01");
    for (const char* option : {"opkey1/顯示", "opkey1/全部為零不顯示", "opkey1/本期結存為零不顯示"}) {
        click(option);
        // A count is the one document here and the summary leaves counts out; this window still
        // prints its empty list.
        EXPECT_THAT(preview().rows, IsEmpty());
    }
}

TEST_F(StockReport, AScannedBarcodeBecomesTheGoodsCodeOfTheMovementListOnlyWhenBarcodesAreMatched)
{
    open("pgio");
    enter("4710002");
    EXPECT_THAT(messages(), ElementsAre("資料不存在,請重新輸入"));
    settings().set(param::barcodeInGoodsCell, true);
    enter("4710002");
    EXPECT_EQ(text("getkey1"), "B");
    EXPECT_EQ(text("getkey2"), "圍巾");
}

TEST_F(StockReport, ApparelStockPrintsAsASizeMatrixPerItemColourAndWarehouse)
{
    settings().set(param::printWarehouseStockByColour, true);
    sample::addRows(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity},
                    {{"W1", "T-WH-S", 2},
                     {"W1", "T-WH-M", 3},
                     {"W2", "T-WH-M", 4},
                     {"W1", "T-BK-M", 5},
                     {"W1", "TSHIRT00001-BLU-S", 6},
                     {"W1", "TSHIRT00001-BLUE2-S", 7}});
    sample::addRows(goods::table, {goods::goodno},
                    {{"T-BK-M"}, {"T-WH-M"}, {"T-WH-S"}, {"TSHIRT00001-BLU-S"}, {"TSHIRT00001-BLUE2-S"}});
    sample::addRows(scolor::table, {scolor::colorno, scolor::cspec}, {{"WH", "白色"}});
    open("pdgqty");
    EXPECT_FALSE(isEnabled("列印重量") || isEnabled("不印小計"));
    fill("pchoice_w1.xbeginno", "T-BK-M");
    const Printed& matrix = preview();
    EXPECT_EQ(matrix.layout, "rpdgqtycolor");
    // The sizes found become the columns, M first, so T-WH reads 3 and 2 in W1, 4 and 0 in W2.
    EXPECT_EQ(matrix.variable("lcFs1").toText() + matrix.variable("lcFs2").toText(), "MS");
    EXPECT_THAT(
        textsOf(matrix.rows,
                {TextField{"citemno", type::text(31)}, dgoods::stno, DecimalField{"sizeq1", type::decimal(13, 3)},
                 DecimalField{"sizeq2", type::decimal(13, 3)}}),
        // Items and colours that agree in their first fifteen characters stay apart.
        ElementsAre("T-BK|W1|5|0", "T-WH|W1|3|2", "T-WH|W2|4|0", "TSHIRT00001-BLU|W1|0|6", "TSHIRT00001-BLUE2|W1|0|7"));
    EXPECT_THAT(matrix.lines(), testing::Contains(HasText("WH 白色|W1|3|2|5")));
    EXPECT_THAT(textsOf(matrix.rows, {opitem::saleprice}), testing::Each("0"));
}

TEST_F(StockReport, ApparelCountedInTwoWarehousesAndMovedBetweenThemPrintsAsCountedAndValuedAtCost)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::unit},
                    {{"T01-WH-S", "短T白S", "件"}, {"T01-WH-M", "短T白M", "件"}, {"T01-BK-M", "短T黑M", "件"}});
    purchases().save(
        documentOf(purchases(), "V1", {{"T01-WH-S", 10, 120}, {"T01-WH-M", 12, 130}, {"T01-BK-M", 8, 150}}));
    open("chkstock");
    alt('A');
    fill("代入庫別", "W1");
    press(Qt::Key_F6);
    enter("T01-WH-S", "W1", "", "9");
    enter("", "", "T01-WH-M", "W1", "", "12");
    enter("", "", "T01-BK-M", "W1", "", "10");
    enter("", "", "T01-WH-M", "W2", "", "3");
    // The answer has to be ready before F3, because the save asks whether to go on.
    willAnswer(Answer::Yes);
    press(Qt::Key_F3);
    // The next sheet moves five from the first warehouse to the second.
    press(Qt::Key_F6);
    enter("T01-WH-M", "W1", "", "7");
    enter("", "", "T01-WH-M", "W2", "", "8");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續", "存檔完成,是否繼續"));
    alt('J');
    alt('E');
    // Rows count from 0: this corrects the third line of the first sheet, T01-BK-M, from 10 to 11.
    fillCell(2, "實際盤點", "11");
    press(Qt::Key_F3);
    // Goods, warehouse, book, counted, difference and line number. The second sheet comes first,
    // and its book values 12 and 3 are what the first sheet left.
    EXPECT_THAT(countLines(), ElementsAre("T01-WH-M|W1|12|7|-5|1", "T01-WH-M|W2|3|8|5|2", "T01-WH-S|W1|10|9|-1|1",
                                          "T01-WH-M|W1|12|12|0|2", "T01-BK-M|W1|8|11|3|3", "T01-WH-M|W2|0|3|3|4"));
    alt('C');

    open("pdgqty");
    fill("pchoice_w1.xbeginno", "T01-BK-M");
    EXPECT_THAT(preview().lines(),
                testing::IsSupersetOf({"T01-BK-M|短T黑M|W1|一倉|件|11", "T01-WH-M|短T白M|W1|一倉|件|7", "W2|二倉|件|8",
                                       "小計|15", "T01-WH-S|短T白S|W1|一倉|件|9", "總計|35"}));
    click("exitbtn");
    settings().set(param::printWarehouseStockByColour, true);
    open("pdgqty");
    fill("pchoice_w1.xbeginno", "T01-BK-M");
    // Empty cells drop out of the text, so BK shows 11 for M and 11 in all. M totals 11 + 7 + 8 =
    // 26.
    EXPECT_THAT(preview().lines(), testing::IsSupersetOf({"款式|品名|顏色|庫別|M|S|合計", "T01|短T黑M|BK|W1|11|11",
                                                          "T01|短T白M|WH|W1|7|9|16", "WH|W2|8|8", "總計|26|9|35"}));
    click("exitbtn");
    open("pdgtot");
    fill("pchoice_w1.xbeginno", "T01-BK-M");
    // Counted quantities at purchase prices, both warehouses in one line: 7 + 8 = 15 at 130 is
    // 1,950.
    EXPECT_THAT(preview().lines(),
                testing::IsSupersetOf({"T01-BK-M|短T黑M|件|11|150.00|1,650", "T01-WH-M|短T白M|件|15|130.00|1,950",
                                       "T01-WH-S|短T白S|件|9|120.00|1,080", "總計|35|4,680"}));
    click("exitbtn");
    open("pgio");
    enter("T01-WH-M");
    const QStringList moved = preview().lines();
    EXPECT_THAT(moved, testing::Contains("2024.05.24|進貨|B00001|W1|南方紡織|12|12"));
    EXPECT_THAT(moved, testing::Contains(HasText("K00002|W1|-5|")));
    EXPECT_THAT(moved, testing::Contains("總計|15"));
    // The running balance ends at the total: 12 bought, 3 found in W2, then 5 out and 5 in.
    EXPECT_TRUE(moved[moved.indexOf("總計|15") - 1].endsWith("|15"));

    // Only the fixture's own goods A and B came without documents.
    db().transaction(recountStock);
    EXPECT_THAT(warehouseStock(), ElementsAre("W1|T01-BK-M|11", "W1|T01-WH-M|7", "W1|T01-WH-S|9", "W2|T01-WH-M|8"));
    EXPECT_THAT(totalStock(), testing::IsSupersetOf({"T01-WH-S|9", "T01-WH-M|15", "T01-BK-M|11"}));
}

} // namespace
} // namespace zf::test
