/*
 * Touches a sales tile on the fixture's host and checks how a touch finds the goods, prices it,
 * adds or extends a slip line and refreshes the boxes, the pole display and the second screen.
 * Database rows and numbered settings select the rule under test; lines() then turns the slip into
 * one string a line, so price, key, promotion mark and note are compared together. Several tests
 * go on with the slip and the key counter left by earlier touches, so the order of their steps
 * matters. Weekday promotions and dated prices rely on the fixture's working day, a Friday in May
 * 2024.
 */
#include "tile_fixture.h"

#include "core/big5.h"

namespace zf::test {
namespace {

using touch::Box;

/// "line_no|goodno|tradeqty|saleprice|pkno|okind|gnote15", a line each.
QStringList lines(const touch::Slip& slip)
{
    // Fields left out here, such as rem, cost and gamount, can change without a mismatch, so tests
    // that depend on them check them separately.
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),    line.goodno, line.tradeqty.toString(), line.saleprice.toString(),
                           QString::number(line.pkno), line.okind,  line.gnote15.trimmed()};
    });
}

/// A row of a promotion table for the goods, open all day and every day of May 2024.
Fields promotion(const QString& goodno, Fields more)
{
    Fields fields{{"goodno", goodno},
                  {"begdate", QDate(2024, 5, 1)},
                  {"enddate", QDate(2024, 5, 31)},
                  {"beghour", 0},
                  {"begmin", 0},
                  {"endhour", 23},
                  {"endmin", 59}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

class SalesTileTest : public TileTest {
protected:
    SalesTileTest()
    {
        // Stock 5 against a safety stock of 4 lets one sale pass and makes the second one warn.
        addGoods({{"goodno", "A"},
                  {"goodname", "紅茶"},
                  {"gbarcode", "4710001"},
                  {"listprice", 50_d},
                  {"cost", 20_d},
                  {"quantity", 5_d},
                  {"safeqty", 4_d}});
        addGoods({{"goodno", "B"}, {"goodname", "綠茶"}, {"listprice", 30_d}});
        set('1', 274, "1");
    }

    void touch(const QString& code)
    {
        tile.pgoodno = code;
        host.click(tile);
    }

    // Replaces the header too, so the key counter and the tax rate start again; the host's boxes,
    // with the customer in them, stay as they were.
    void clearSlip() { host.slipData = {}; }

    touch::GoodsTile& tile = host.place(touch::salesTouch, "A");
};

// The line's own gamount stays 0; the Amount box works from price and quantity, 50 + 30 = 80.
TEST_F(SalesTileTest, PutsTheGoodsOnTheSlipWithoutALineAmount)
{
    touch("4710001");
    touch("B");
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1||", "2|B|1|30|2||"));
    EXPECT_EQ(host.slipData.lines[0].gamount, 0);
    EXPECT_EQ(host.slipData.lines[0].rem, "    ");
    EXPECT_EQ(host.slipData.lines[0].cost, 20_d);
    EXPECT_EQ(host.box(Box::Amount), "80");
    EXPECT_EQ(host.box(Box::Total), "80");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
    EXPECT_THAT(host.shownPictures, ElementsAre("emplogo.bmp", "emplogo.bmp"));
}

// The stop is stored under A alone, so the barcode has to be resolved to A before the check. A
// refusal ends before the boxes are refreshed, which is why the line count is still empty rather
// than 0.
TEST_F(SalesTileTest, StoppedGoodsAreRefusedWhicheverCodeTheTileCarries)
{
    add(db(), "endsales", {{"goodno", "A"}, {"besdate", today().addDays(-1)}, {"eesdate", today().addDays(1)}});
    touch("A");
    touch("4710001");
    EXPECT_THAT(messages(), ElementsAre(HasText("停賣狀態,請選擇其它商品"), HasText("停賣狀態,請選擇其它商品")));
    EXPECT_THAT(host.slipData.lines, IsEmpty());
    EXPECT_EQ(host.box(Box::LineCount), "");

    host.working = today().addDays(2);
    touch("A");
    EXPECT_EQ(host.slipData.lines.size(), 1u);

    // A row with an empty end date stops nothing, even though its start date has passed.
    db().execute("UPDATE endsales SET eesdate = ''");
    host.working = today();
    touch("A");
    EXPECT_EQ(host.slipData.lines.size(), 2u);
}

// Rule 2 cuts the level price of 80 by the goods' 90 percent to 72, and rule 3 by the customer's
// 85 percent to 68. Rule 4 reads the customer's row in cgitem, and rule 5 the opitem row of 10
// May, 91, rather than that of 1 May. Both fall back to the list price of 100 when no row serves.
TEST_F(SalesTileTest, PricesBySixRules)
{
    addGoods({{"goodno", "D"}, {"listprice", 100_d}, {"listprice3", 80_d}, {"listprice7", 60_d}, {"discrate", 90_d}});
    addGoods({{"goodno", "M"}, {"kindno", "折扣品"}, {"listprice", -10_d}});
    addCustomer({{"ctmno", "C3"}, {"outside", 3}});
    addCustomer({{"ctmno", "C7"}, {"outside", 7}});
    addCustomer({{"ctmno", "C3D"}, {"outside", 3}, {"discrate", 85_d}});
    add(db(), "cgitem", {{"goodno", "D"}, {"ctmno", "C3"}, {"saleprice", 77_d}});
    // C7's expired row comes first and hides the open one behind it: the expected price is 100,
    // neither 66 nor 65.
    add(db(), "cgitem", {{"goodno", "D"}, {"ctmno", "C7"}, {"saleprice", 66_d}, {"edate", today().addDays(-1)}});
    add(db(), "cgitem", {{"goodno", "D"}, {"ctmno", "C7"}, {"saleprice", 65_d}});
    add(db(), "opitem", {{"goodno", "D"}, {"ctmno", "C3"}, {"tradedate", QDate(2024, 5, 1)}, {"saleprice", 88_d}});
    add(db(), "opitem", {{"goodno", "D"}, {"ctmno", "C3"}, {"tradedate", QDate(2024, 5, 10)}, {"saleprice", 91_d}});
    struct Case {
        QString rule;
        QString customer;
        QString goods;
        Decimal price;
    };
    const Case cases[] = {
        {"0", "C3", "D", 100_d}, {"1", "C7", "D", 60_d},  {"1", "C3", "D", 80_d},  {"2", "C3", "D", 72_d},
        {"3", "C3D", "D", 68_d}, {"4", "C3", "D", 77_d},  {"4", "C7", "D", 100_d}, {"5", "C3", "D", 91_d},
        {"5", "C7", "D", 100_d}, {"1", "C3", "M", -10_d},
    };
    for (const Case& c : cases) {
        set('3', 133, c.rule);
        host.setBox(Box::Customer, c.customer);
        clearSlip();
        touch(c.goods);
        ASSERT_EQ(host.slipData.lines.size(), 1u);
        EXPECT_EQ(host.slipData.lines[0].saleprice, c.price)
            << c.rule.toStdString() << c.customer.toStdString() << c.goods.toStdString();
    }

    set('1', 274, "0");
    set('3', 133, "1");
    clearSlip();
    // The customer box still holds C3 from the last case, whose level price is 80; with the switch
    // off the list price applies.
    touch("D");
    EXPECT_EQ(host.slipData.lines[0].saleprice, 100_d);
}

TEST_F(SalesTileTest, ACombinedBarcodeCarriesGoodsPriceAndRemark)
{
    set('5', 206, "1");
    set('5', 207, "010102050702");
    // The code splits into goods A, price 00123 and remark R1. In the next one a price of 00000
    // counts as none, so the list price of 50 stands.
    touch("A00123R1");
    touch("A00000R2");
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|123|1||", "2|A|1|50|2||"));
    EXPECT_EQ(host.slipData.lines[0].rem, "R1    ");
}

// The first touch leaves 5 - 1 = 4, which is not under the safety stock of 4; the second leaves 3
// and warns.
TEST_F(SalesTileTest, AccumulatesAndWarnsOfTheSafetyStock)
{
    set('9', 393, "1");
    set('9', 397, "1");
    touch("A");
    touch("A");
    EXPECT_THAT(messages(), ElementsAre("注意!銷售後庫存量: 3 將小於安全庫存"));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|2|50|1||"));
}

// Each reading loses the 0.2 of wgw, not the 0.5 of gw: 1.2 - 0.2 and 0.7 - 0.2 add up to 1.5. The
// remark comes from the text after the comma of the first reading, and the second reading leaves
// it alone.
TEST_F(SalesTileTest, WeighsByTheScalesTextLessTheWeighingTareAndAddsNothingForAZeroReading)
{
    addGoods(
        {{"goodno", "W"}, {"goodname", "牛肉"}, {"listprice", 100_d}, {"weightmk", 1}, {"wgw", 0.2_d}, {"gw", 0.5_d}});
    addGoods({{"goodno", "V"}, {"listprice", 10_d}, {"weightmk", 1}});
    set('1', 250, "1");
    set('9', 393, "1");
    set('0', 172, "1");
    // The scale mode that stops the other tiles plays no part here.
    set('0', 183, "1");
    set('0', 184, "1");
    host.weights = {"1.2,1.3.2", "0.7,0.11.2"};
    touch("W");
    touch("B");
    touch("W");
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|W|1.5|100|1||", "2|B|1|30|2||"));
    EXPECT_EQ(host.slipData.lines[0].rem, " 1斤3兩2");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "1");

    // The queued readings are used up, so both touches weigh 0. W has a line to add to and V has
    // none; neither touch changes the slip or uses a key.
    touch("W");
    touch("V");
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!", "讀取重量為0,請重試!"));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|W|1.5|100|1||", "2|B|1|30|2||"));
    EXPECT_EQ(host.slipData.header.imaxno, 2);
    EXPECT_EQ(host.box(Box::TotalQuantity), "2.5");
    EXPECT_EQ(host.box(Box::Amount), "180");
    // No line to add to: the line of the last key given out is shown.
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
}

// The quantity after the touch picks the tier, and a tier's limit is inclusive: 9 + 1 = 10 costs
// 9, 14 + 1 = 15 costs 8, and 24 + 1 = 25, past the last limit, keeps the last tier's 8. A single
// piece already costs 9, so the list price of 10 is not used.
TEST_F(SalesTileTest, PricesByQuantityTiers)
{
    addGoods({{"goodno", "T"},
              {"listprice", 10_d},
              {"maxqty1", 10_d},
              {"mprice1", 9_d},
              {"maxqty2", 20_d},
              {"mprice2", 8_d}});
    addGoods({{"goodno", "U"}, {"listprice", 12_d}});
    set('9', 393, "1");
    set('9', 392, "1");
    set('3', 133, "1");
    for (const auto& [before, price] : {std::pair{9, 9_d}, {14, 8_d}, {24, 8_d}, {0, 9_d}}) {
        clearSlip();
        if (before > 0)
            host.slipData.lines.push_back({.line_no = 1, .goodno = "T", .tradeqty = before, .saleprice = 10_d});
        touch("T");
        EXPECT_EQ(host.slipData.lines[0].saleprice, price) << before;
        EXPECT_EQ(host.slipData.lines[0].saleprice2, price);
        EXPECT_EQ(host.slipData.lines[0].discrate, 100);
    }
    touch("U");
    EXPECT_EQ(host.slipData.lines.back().saleprice, 12_d);
}

// The weight of 3 becomes the quantity of K, and each component gets 3 times its bomqty: 6 of C1,
// and 1.5 rounded to 2 of C2. The note keeps the quantity per set, where 0.5 shows as 1. The rows
// are stored in reverse, so the order on the slip must come from line_no.
TEST_F(SalesTileTest, ACombinationGoodsBringsItsComponentsForItsWholeQuantity)
{
    addGoods({{"goodno", "K"}, {"goodname", "禮盒"}, {"listprice", 300_d}, {"cobmk", 1}, {"weightmk", 1}});
    addGoods({{"goodno", "C1"}, {"cost", 5_d}, {"scost", 4_d}});
    add(db(), "bom", {{"prodno", "K"}});
    add(db(), "bitem", {{"prodno", "K"}, {"goodno", "C2"}, {"bomqty", 0.5_d}, {"line_no", 2_d}});
    add(db(), "bitem", {{"prodno", "K"}, {"goodno", "C1"}, {"bomqty", 2_d}, {"line_no", 1_d}});
    set('7', 84, "1");
    set('0', 172, "1");
    host.weights = {"3"};
    touch("B");
    touch("K");
    EXPECT_THAT(lines(host.slipData),
                ElementsAre("1|B|1|30|1||", "2|K|3|300|2||", "3|C1|6|0|3|附|2", "4|C2|2|0|4|附|1"));
    EXPECT_EQ(host.slipData.lines[2].cost, 5_d);
    // C2 has no goods row; its line is still added, at cost 0.
    EXPECT_EQ(host.slipData.lines[3].cost, 0);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
}

TEST_F(SalesTileTest, ProcessingGoodsRunTheHostsProcessingStep)
{
    addGoods({{"goodno", "R"}, {"listprice", 10_d}, {"pgmark", 1}});
    touch("R");
    EXPECT_EQ(host.processed, 1);
    touch("A");
    EXPECT_EQ(host.processed, 1);
}

TEST_F(SalesTileTest, TheTimeLimitedPromotionPricesTheLine)
{
    set('9', 299, "1");
    add(db(), "promotion1", promotion("A", {{"promprice", 40_d}}));
    // Marked for day 6 alone, so on this Friday the list price holds until day5 is set; 90 percent
    // of 30 then gives 27.
    add(db(), "promotion1", promotion("B", {{"promdis", 90_d}, {"day6", 1}}));
    touch("A");
    touch("B");
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|40|1|促|", "2|B|1|30|2||"));

    db().execute("UPDATE promotion1 SET day5 = 1 WHERE goodno = 'B'");
    touch("B");
    EXPECT_EQ(lines(host.slipData).back(), "3|B|1|27|3|促|");
}

// The percentage has to be taken from the list price each time, 50 x 0.9 = 45. Taken from the
// line's current price, the second touch would give 40.5.
TEST_F(SalesTileTest, APercentagePromotionIsTakenOffOnceHoweverOftenTheLineIsAddedTo)
{
    set('9', 299, "1");
    set('9', 393, "1");
    add(db(), "promotion1", promotion("A", {{"promdis", 90_d}}));
    touch("A");
    touch("A");
    touch("A");
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|3|45|1|促|"));
    EXPECT_EQ(host.slipData.lines[0].saleprice2, 45);
    EXPECT_EQ(host.box(Box::Amount), "135");
}

TEST_F(SalesTileTest, ACustomerPriceCompetesWithThePromotionAndItsFloor)
{
    addGoods({{"goodno", "F"}, {"listprice", 120_d}, {"listprice3", 100_d}, {"limitprice", 90_d}});
    addCustomer({{"ctmno", "C3"}, {"outside", 3}});
    host.setBox(Box::Customer, "C3");
    set('3', 133, "1");
    set('9', 299, "1");
    set('a', 241, "1");
    add(db(), "promotion1", promotion("F", {{"promprice", 80_d}}));
    touch("F");
    db().execute("UPDATE goods SET limitprice = 700000 WHERE goodno = 'F'");
    touch("F");
    db().execute("UPDATE promotion1 SET promprice = 12000000");
    touch("F");
    set('a', 241, "0");
    touch("F");
    EXPECT_THAT(lines(host.slipData),
                ElementsAre("1|F|1|90|1||", "2|F|1|80|2|促|", "3|F|1|100|3||", "4|F|1|120|4|促|"));
}

// With day10 set, a promotion that does not hold today refuses the sale rather than falling back
// to the list price.
TEST_F(SalesTileTest, GoodsOnlyForItsPromotionDaysAreRefusedAndTheTouchTakenBack)
{
    set('9', 299, "1");
    set('9', 393, "1");
    host.slipData.header.imaxno = 2;
    // The price of 45 differs from the list price of 50, so the check also shows that a refused
    // touch puts back the old price along with the quantities 2 and 6.
    host.slipData.lines.push_back(
        {.line_no = 1, .goodno = "A", .tradeqty = 2, .saleprice = 45_d, .saleprice2 = 45_d, .okind = "", .pkno = 1});
    host.slipData.lines.push_back(
        {.line_no = 2, .goodno = "S", .tradeqty = 6, .okind = "附", .prodno = "A", .gnote15 = "3", .pkno = 2});
    add(db(), "promotion1", promotion("A", {{"promprice", 40_d}, {"day6", 1}, {"day10", 1}}));
    touch("A");
    EXPECT_THAT(messages(), ElementsAre("此商品為限時促銷"));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|2|45|1||", "2|S|6|0|2|附|3"));

    set('9', 393, "0");
    touch("A");
    EXPECT_THAT(messages(), ElementsAre("此商品為限時促銷"));
    EXPECT_EQ(host.slipData.lines.size(), 2u);
    // The new line is taken off again but its key stays spent: the counter does not go back to 2.
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
}

TEST_F(SalesTileTest, ARefusedTouchOnALineOnTheSecondScreenPutsItsRowBackToo)
{
    set('9', 299, "1");
    set('9', 393, "1");
    set('6', 208, "1");
    set('6', 308, "1");
    touch("A");
    add(db(), "promotion1", promotion("A", {{"promprice", 40_d}, {"day6", 1}, {"day10", 1}}));
    touch("A");
    EXPECT_THAT(messages(), ElementsAre("此商品為限時促銷"));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1||"));
    EXPECT_THAT(screenLines(), ElementsAre("1|紅茶|1|50|0"));
    EXPECT_EQ(screenSummary(), "紅茶|1 X 50.00=50|1|50");
}

// Unlike a touch on an existing line, a refused new one leaves its rows, K and its component, on
// the second screen; the slip and the summary go back to B alone.
TEST_F(SalesTileTest, ARefusedNewLineLeavesTheSecondScreenWithItsComponents)
{
    addGoods({{"goodno", "K"}, {"goodname", "禮盒"}, {"listprice", 300_d}, {"cobmk", 1}});
    addGoods({{"goodno", "C1"}, {"goodname", "茶葉"}});
    add(db(), "bom", {{"prodno", "K"}});
    add(db(), "bitem", {{"prodno", "K"}, {"goodno", "C1"}, {"bomqty", 2_d}, {"line_no", 1_d}});
    set('7', 84, "1");
    set('9', 299, "1");
    set('6', 208, "1");
    set('6', 308, "1");
    add(db(), "promotion1", promotion("K", {{"promprice", 250_d}, {"day6", 1}, {"day10", 1}}));
    touch("B");
    touch("K");
    EXPECT_THAT(messages(), ElementsAre("此商品為限時促銷"));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|B|1|30|1||"));
    EXPECT_THAT(screenLines(), ElementsAre("1|綠茶|1|30|0", "2|禮盒|1|300|1", "3|茶葉|2|0|1"));
    EXPECT_EQ(screenSummary(), "綠茶|1 X 30.00=30|1|30");
}

// Two of A earn one G at half of 30, which is 15. The lines that earned it are marked Y and no
// longer count, so the third A starts from one and brings no offer. On the fresh slip 3 + 1 = 4
// makes two sets.
TEST_F(SalesTileTest, TheQuantityPromotionOffersAnAddOnForEachWholeSet)
{
    addGoods({{"goodno", "G"}, {"goodname", "杯墊"}, {"listprice", 30_d}, {"cost", 10_d}});
    set('9', 300, "1");
    add(db(), "promotion2",
        promotion("A", {{"goodno2", "G"}, {"tradeqty", 2_d}, {"tradeqty2", 1_d}, {"promdis", 50_d}}));
    host.addOn = touch::AddOnChoice{"G", 1};
    touch("A");
    EXPECT_THAT(host.offers, IsEmpty());
    touch("A");
    ASSERT_EQ(host.offers.size(), 1u);
    EXPECT_EQ(host.offers[0].boughtName, "紅茶");
    EXPECT_EQ(host.offers[0].maxQuantity, 1);
    EXPECT_EQ(host.offers[0].listprice, 30_d);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1||Y", "2|A|1|50|2||Y", "3|G|1|15|3|促|Y"));
    EXPECT_EQ(host.slipData.lines[2].cost, 10_d);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");

    touch("A");
    EXPECT_EQ(host.offers.size(), 1u);

    clearSlip();
    host.slipData.lines.push_back({.line_no = 1, .goodno = "A", .tradeqty = 3, .saleprice = 50_d});
    touch("A");
    EXPECT_EQ(host.offers.back().maxQuantity, 2);
}

TEST_F(SalesTileTest, TheQuantityPromotionCountsOnlyPlainLinesAndHoldsOnItsWeekdays)
{
    addGoods({{"goodno", "G"}, {"goodname", "杯墊"}, {"listprice", 30_d}});
    set('9', 300, "1");
    set('6', 208, "1");
    set('6', 308, "1");
    add(db(), "promotion2",
        promotion("A", {{"goodno2", "G"}, {"tradeqty", 2_d}, {"tradeqty2", 1_d}, {"promprice", 12_d}, {"day5", 1}}));
    // Lines of the goods that a promotion priced, that are attached, or that already earned an add-on do not count.
    host.slipData.header.imaxno = 3;
    host.slipData.lines = {
        {.line_no = 1, .goodno = "A", .tradeqty = 1, .saleprice = 40_d, .okind = "促", .pkno = 1},
        {.line_no = 2, .goodno = "A", .tradeqty = 5, .okind = "附", .prodno = "X", .pkno = 2},
        {.line_no = 3, .goodno = "A", .tradeqty = 1, .saleprice = 50_d, .gnote15 = "Y", .pkno = 3},
    };
    touch("A");
    EXPECT_THAT(host.offers, IsEmpty());
    // Declined: no add-on, no marks, no key.
    touch("A");
    ASSERT_EQ(host.offers.size(), 1u);
    EXPECT_EQ(host.offers[0].maxQuantity, 1);
    EXPECT_EQ(host.slipData.header.imaxno, 5);
    host.addOn = touch::AddOnChoice{"G", 1};
    touch("A");
    ASSERT_EQ(host.offers.size(), 2u);
    EXPECT_EQ(host.offers[1].maxQuantity, 1);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|40|1|促|Y", "2|A|5|0|2|附|", "3|A|1|50|3||Y", "4|A|1|50|4||Y",
                                                  "5|A|1|50|5||Y", "6|A|1|50|6||Y", "7|G|1|12|7|促|Y"));
    EXPECT_EQ(screenLines().back(), "7|杯墊|1|12|0");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "6");

    // A row for Saturdays only does not hold on this Friday.
    db().execute("UPDATE promotion2 SET day5 = 0, day6 = 1");
    touch("A");
    touch("A");
    EXPECT_EQ(host.offers.size(), 2u);
}

// A component line keeps its quantity per set in gnote15, the field where plain lines get the Y.
// Were the 2 overwritten, the second touch of K could not work out 2 x 2 = 4.
TEST_F(SalesTileTest, AnAddOnLeavesTheGoodsComponentLinesTheirQuantityPerSet)
{
    addGoods({{"goodno", "K"}, {"goodname", "禮盒"}, {"listprice", 300_d}, {"cobmk", 1}});
    addGoods({{"goodno", "G"}, {"goodname", "杯墊"}, {"listprice", 30_d}});
    add(db(), "bom", {{"prodno", "K"}});
    add(db(), "bitem", {{"prodno", "K"}, {"goodno", "A"}, {"bomqty", 2_d}, {"line_no", 1_d}});
    set('7', 84, "1");
    set('9', 300, "1");
    set('9', 393, "1");
    add(db(), "promotion2",
        promotion("A", {{"goodno2", "G"}, {"tradeqty", 2_d}, {"tradeqty2", 1_d}, {"promprice", 12_d}}));
    host.addOn = touch::AddOnChoice{"G", 1};
    // The box holds two of the tea that earns the add-on when bought on its own.
    touch("K");
    touch("A");
    touch("A");
    touch("K");
    EXPECT_THAT(lines(host.slipData),
                ElementsAre("1|K|2|300|1||", "2|A|4|0|2|附|2", "3|A|2|50|3||Y", "4|G|1|12|4|促|Y"));
}

// Without the '!' setting all 130 is taxed at 5 percent: 6.5, rounded to 7. With it the header's
// 10 percent applies and N's mark counts, so only the two B, 60 together, are taxed: 6, and 160 +
// 6 = 166.
TEST_F(SalesTileTest, TaxesAtTheSlipsRateByTheGoodsMarks)
{
    addGoods({{"goodno", "N"}, {"listprice", 100_d}, {"notaxmk", 1}});
    host.setBox(Box::InvoiceKind, "三聯");
    host.slipData.header.taxrate = 10_d;
    touch("N");
    touch("B");
    EXPECT_EQ(host.box(Box::Tax), "7");
    set('5', 394, "!");
    touch("B");
    EXPECT_EQ(host.slipData.header.taxamount, 60_d);
    EXPECT_EQ(host.box(Box::Tax), "6");
    EXPECT_EQ(host.box(Box::Total), "166");
}

TEST_F(SalesTileTest, UnknownGoodsOnAnEmptySlipShowsEmptyBoxes)
{
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.box(Box::LineCount), "0");
    EXPECT_EQ(host.box(Box::Amount), "0");
    EXPECT_EQ(host.box(Box::CurrentName), "");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "");
}

TEST_F(SalesTileTest, DrivesThePoleDisplayInItsLayouts)
{
    addGoods({{"goodno", "L"}, {"goodname", "紅茶綠茶奶茶"}, {"listprice", 50_d}});
    set('3', 91, "1");
    set('6', 208, "0");
    const auto touched = [&](const QString& layout, const QString& mode, const QString& width) {
        set('6', 380, layout);
        set('6', 381, mode);
        set('6', 382, width);
        clearSlip();
        touch("L");
        return ports.take(host.polePort);
    };
    // Twenty columns a row, a Chinese character taking two: the name is cut to three characters,
    // and 6 + 6 + 8 = 20.
    EXPECT_EQ(touched("0", "0", "20"), '\f' + big5::encode(QString("紅茶綠X    1      50小計:             50")));
    EXPECT_EQ(touched("1", "1", "20"), QByteArray("\fPRICE:            50TOTAL:  50"));
    const QString blank(1, QChar(0x3000));
    EXPECT_EQ(touched("1", "0", "  "),
              '\f' + big5::encode("紅茶綠茶奶茶" + blank.repeated(9) + "Ｘ" + blank.repeated(4) + "１" +
                                  blank.repeated(7) + "５０" + "小計：" + blank.repeated(10) + "５０"));
    // The wide layout gives the name two widths and the figures the third.
    EXPECT_EQ(touched("2", "0", "30"),
              '\f' + big5::encode("紅茶綠茶奶茶" + blank.repeated(24) + "Ｘ" + blank.repeated(4) + "１" +
                                  blank.repeated(7) + "５０" + "小計：" + blank.repeated(10) + "５０"));
    EXPECT_EQ(touched("2", "1", "20"), "\fPRICE:            50" + QByteArray(40, ' ') + "TOTAL:            50");
    EXPECT_EQ(touched("0", "3", "20"), QByteArray("\fPRICE:            50TOTAL:            50"));
    set('0', 171, "0");
    EXPECT_EQ(touched("0", "2", "20"), QByteArray());
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA50.00\r\x1bs1"));
    set('0', 171, "1");
    touched("0", "2", "20");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA50\r\x1bs2"));
    // For this layout the port must not even be opened, so the sessions are counted as well as the
    // bytes.
    const size_t shown = ports.sessionsOn(host.polePort).size();
    EXPECT_EQ(touched("9", "0", "20"), QByteArray());
    EXPECT_EQ(ports.sessionsOn(host.polePort).size(), shown);
}

TEST_F(SalesTileTest, TheSecondScreenTakesTheDisplaysPlace)
{
    set('3', 91, "1");
    set('6', 208, "1");
    set('6', 308, "1");
    set('9', 393, "1");
    touch("A");
    touch("B");
    // The tile writes a row's name, kind, quantity and price; what the display program keeps there stays.
    Database file(screenFile, "scr2");
    file.execute("UPDATE scr2_datai SET rem = '已出', prtmark = 1 WHERE pkno = 1");
    // This touch has to update row 1 in place; deleting and rewriting it would lose the two fields
    // set above.
    touch("A");
    EXPECT_THAT(screenLines(), ElementsAre("1|紅茶|2|50|0", "2|綠茶|1|30|0"));
    const Record kept = file.queryOne("SELECT rem, prtmark FROM scr2_datai WHERE pkno = 1");
    EXPECT_EQ(kept.value("rem").toText(), "已出");
    EXPECT_EQ(kept.value("prtmark").toInteger(), 1);
    EXPECT_EQ(screenSummary(), "紅茶|2 X 50.00=100|3|130");
    EXPECT_THAT(ports.sessionsOn(host.polePort), IsEmpty());
}

TEST_F(SalesTileTest, AMissingScreenTableIsToldOnceAndTheTouchFinishes)
{
    set('6', 208, "1");
    set('6', 308, "1");
    set('9', 299, "1");
    Database(screenFile, "scr2").execute("DROP TABLE scr2_datai");
    touch("A");
    EXPECT_THAT(messages(), ElementsAre(HasText("scr2_datai")));
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1||"));
    EXPECT_EQ(host.box(Box::Amount), "50");
    EXPECT_EQ(host.box(Box::Total), "50");

    // Only that touch missed the screen: the next one writes it again.
    touch::SecondScreen(screenFile).create();
    touch("B");
    EXPECT_THAT(messages(), IsEmpty());
    // The row missed earlier is not made up for, but the summary covers the whole slip: 50 + 30 =
    // 80.
    EXPECT_THAT(screenLines(), ElementsAre("2|綠茶|1|30|0"));
    EXPECT_EQ(screenSummary(), "綠茶|1 X 30.00=30|2|80");
}

} // namespace
} // namespace zf::test
