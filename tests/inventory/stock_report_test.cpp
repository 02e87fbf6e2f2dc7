#include "count_test.h"
#include "support/printed_reports.h"

namespace zf::test {
namespace {

class StockReport : public CountTest {
protected:
    StockReport()
    {
        db().update(goods::table, {{goods::safeqty, 10}, {goods::stopmark, 1}}, goods::goodno == "B");
        sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::cost, goods::listprice, goods::supno},
                        {{"C", "手套", 30, 45, "V1"}});
    }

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
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));
}

TEST_F(StockReport, StockByWarehouseAndTheMovementsRunUnderEachOfTheirOptions)
{
    count({{"A", "W2", 0, 7}});
    open("pdgqty");
    for (const auto& [control, layout] :
         {std::pair{"", "rpdgqty"}, {"不印小計", "rpdgqty2"}, {"列印重量", "rpdgqtyw"}}) {
        if (*control)
            click(control);
        EXPECT_EQ(preview().layout, layout);
    }
    EXPECT_THAT(textsOf(printed.last().rows, {dgoods::stno, dgoods::goodno, goods::quantity}),
                ElementsAre("W1|A|100", "W2|A|7"));
    click("opkey2/庫存為零不印");
    click("重新計算庫存量");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));

    open("pgio");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("貨品代號未輸入!"));
    enter("A");
    EXPECT_EQ(text("getkey2"), "棉襪");
    EXPECT_THAT(preview().lines(), testing::Contains("2024.05.24|盤點|K00001|W2|7|7"));
    choose("combo1", "W1");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("無此資料"));

    open("pmonthg");
    EXPECT_EQ(text("pchoice_x1.xbeginno"), "2024.05.01");
    for (const char* option : {"opkey1/顯示", "opkey1/全部為零不顯示", "opkey1/本期結存為零不顯示"}) {
        click(option);
        EXPECT_THAT(preview().rows, IsEmpty());
    }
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

} // namespace
} // namespace zf::test
