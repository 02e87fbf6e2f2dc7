/*
 * Checks goods tiles that sell at the list price, where a touch adds a new slip line instead of
 * raising the quantity of an earlier one. A test stores goods and settings, touches a code, then
 * reads the slip, the host's boxes and the bytes sent to the digit display. Weighed goods take
 * their quantity from scripted scale readings in grams, turned into catties of 16 taels, less a
 * tare from the goods row or from the host.
 */
#include "tile_fixture.h"

#include "touch/customer_display.h"

namespace zf::test {
namespace {

using touch::Box;

class ListPriceTileTest : public TileTest {
protected:
    ListPriceTileTest()
    {
        // pqty 6 and pgoodno P end up in the line's wtradeqty and goodno2; B leaves them out and
        // gets a wtradeqty of 1.
        addGoods({{"goodno", "A"},
                  {"goodname", "豬肉"},
                  {"listprice", 100_d},
                  {"cost", 60_d},
                  {"pqty", 6_d},
                  {"pgoodno", "P"}});
        addGoods({{"goodno", "B"}, {"goodname", "雞肉"}, {"listprice", 80_d}});
    }

    void touch(const QString& code)
    {
        tile.pgoodno = code;
        host.click(tile);
    }

    // Initialised before the constructor's body runs, so the tile is placed before the goods rows
    // are added.
    touch::GoodsTile& tile = host.place(touch::listPriceTouch, "A", touch::GoodsTile::Face::SharedPicture);
};

TEST_F(ListPriceTileTest, EveryTouchIsANewLineAtTheListPrice)
{
    set('6', 34, "1");
    touch("A");
    touch("A");
    touch("B");
    ASSERT_EQ(host.slipData.lines.size(), 3u);
    const touch::SlipLine& first = host.slipData.lines[0];
    EXPECT_EQ(first.saleprice, 100_d);
    EXPECT_EQ(first.cost, 60_d);
    EXPECT_EQ(first.wtradeqty, 6);
    EXPECT_EQ(first.goodno2, "P");
    EXPECT_EQ(first.gamount, 0);
    EXPECT_EQ(first.rem, "   ");
    EXPECT_EQ(host.slipData.lines[1].pkno, 2);
    EXPECT_EQ(host.slipData.lines[1].line_no, 2);
    EXPECT_EQ(host.slipData.lines[2].wtradeqty, 1);
    // Counted from 0, while pkno and line_no count from 1.
    EXPECT_EQ(host.slipData.current, 2);
    EXPECT_EQ(host.box(Box::CurrentName), "280");
    EXPECT_EQ(host.box(Box::Total), "280");
}

TEST_F(ListPriceTileTest, TheGoodsOwnPromotionPriceHoldsOnItsDays)
{
    addGoods({{"goodno", "M"},
              {"listprice", 100_d},
              {"proprice", 90_d},
              {"probdate", today().addDays(-1)},
              {"proedate", today()}});
    // Without an end date the promotion does not hold, so N sells at 100; M's ends today, and the
    // last day still counts.
    addGoods({{"goodno", "N"}, {"listprice", 100_d}, {"proprice", 90_d}, {"probdate", today()}});
    touch("M");
    touch("N");
    EXPECT_EQ(host.slipData.lines[0].saleprice, 90_d);
    EXPECT_EQ(host.slipData.lines[0].saleprice2, 90_d);
    EXPECT_EQ(host.slipData.lines[1].saleprice, 100_d);
}

TEST_F(ListPriceTileTest, TaxesAtFivePercentWhenTheSlipsTaxMarkSaysSo)
{
    addGoods({{"goodno", "T"}, {"listprice", 1000_d}});
    host.slipData.header.taxmark = 1;
    touch("T");
    // This tile writes the tax in the CurrentLineNo box: 5 % of 1000 is 50. taxamount is the
    // amount taxed, not the tax.
    EXPECT_EQ(host.box(Box::CurrentLineNo), "50");
    EXPECT_EQ(host.box(Box::Total), "1050");
    EXPECT_EQ(host.slipData.header.taxamount, 1000);

    // The new slip has lost the tax mark, so the entered 7 is left alone and added: 1000 + 7.
    host.slipData = {};
    host.setBox(Box::CurrentLineNo, "7");
    touch("T");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "7");
    EXPECT_EQ(host.box(Box::Total), "1007");
}

TEST_F(ListPriceTileTest, WeighsInGramsIntoCattiesAndShowsTheWeightOnTheDigits)
{
    addGoods({{"goodno", "W"}, {"listprice", 200_d}, {"weightmk", 1}});
    set('0', 172, "1");
    set('0', 184, "1");
    set('0', 189, "2");
    set('5', 1, "1");
    set('5', 60, "1");
    set('0', 171, "2");
    host.weights = {"1000"};
    touch("W");
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    // 1.66667 catties, as the line's quantity holds them.
    EXPECT_EQ(host.slipData.lines[0].tradeqty, 1.667_d);
    // 1.66667 catties are 26.6667 taels: 1 catty, 10 taels, and 6 mace with the rest cut off, not
    // rounded to 7.
    EXPECT_EQ(host.slipData.lines[0].rem, "1斤10兩6");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA2\r\x1bs2"));

    set('0', 176, "1");
    // A reading serves one weighing, so it is given again. With none left the weight is 0, and the
    // last touch adds no line.
    host.weights = {"1000"};
    touch("W");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA   1  10\r\x1bs2"));

    touch("W");
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(host.slipData.lines.size(), 2u);
}

TEST_F(ListPriceTileTest, TakesTheCarriersTareOffInTaelsAndNotesIt)
{
    addGoods(
        {{"goodno", "W"}, {"goodname", "牛肉"}, {"listprice", 200_d}, {"weightmk", 1}, {"gw", 0.25_d}, {"taremk", 1}});
    set('1', 250, "3");
    set('0', 172, "1");
    set('0', 184, "1");
    set('0', 189, "2");
    set('0', 193, "1");
    set('5', 1, "1");
    set('5', 60, "1");
    set('0', 171, "2");
    set('0', 176, "1");
    set('5', 2, "1");
    set('5', 3, "0");
    // 1000 grams are 26.6667 taels; the carrier's 4 taels off leave 22.6667, 1 catty 6 taels 6 mace.
    host.weights = {"1000"};
    touch("W");
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    // 22.6667 / 16 = 1.41667, held to three places; at 200 it comes to 283.
    EXPECT_EQ(host.slipData.lines[0].tradeqty, 1.417_d);
    EXPECT_EQ(host.slipData.lines[0].rem, "1斤6兩6載具重:4兩");
    EXPECT_EQ(host.box(Box::CurrentName), "283");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA   1   6\r\x1bs2"));
    EXPECT_EQ(screenSummary().section(u'|', 0, 1), "牛肉|1.417 X 200.00=283");

    // An entered tare takes the goods' place; none entered takes nothing off and notes nothing.
    set('0', 192, "1");
    // Half a catty is 8 taels: 26.6667 - 8 = 18.6667, so 1 catty, 2 taels, 6 mace.
    host.tare = 0.5_d;
    host.weights = {"1000"};
    touch("W");
    EXPECT_EQ(host.slipData.lines[1].rem, "1斤2兩6載具重:8兩");
    host.tare = 0_d;
    host.weights = {"1000"};
    touch("W");
    EXPECT_EQ(host.slipData.lines[2].rem, "1斤10兩6");
    // 283.33 + 233.33 + 333.33, each line rounded.
    EXPECT_EQ(host.box(Box::CurrentName), "849");
    // Adding first and rounding once, 849.99 would have come to 850.
    EXPECT_EQ(host.box(Box::Total), "849");
}

TEST_F(ListPriceTileTest, FindsNoGoodsInServerMode)
{
    touch::GoodsTile& remote = serverHost.place(touch::listPriceTouch, "A", touch::GoodsTile::Face::SharedPicture);
    set('5', 1, "1");
    set('5', 60, "1");
    set('0', 171, "1");
    serverHost.click(remote);
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_THAT(serverHost.slipData.lines, IsEmpty());
    EXPECT_EQ(serverHost.box(Box::Total), "0");
    // The total is the slip's, which needs no line.
    EXPECT_EQ(ports.take(serverHost.digitPort), QByteArray("\x1bQA0\r\x1bs2"));
}

TEST_F(ListPriceTileTest, ShowsItsPictureAlwaysAndThePriceWhenThereIsOne)
{
    tile.pgoodno = "";
    tile.pprice = 25_d;
    tile.refresh();
    EXPECT_FALSE(tile.findChild<QWidget*>("Image1")->isHidden());
    EXPECT_FALSE(tile.findChild<QWidget*>("Stextbox1")->isHidden());
    EXPECT_TRUE(tile.findChild<QWidget*>("Slabel1")->isHidden());
    // The price stays 25 in the tile; the host's switch alone hides its box.
    host.prices = false;
    tile.refresh();
    EXPECT_TRUE(tile.findChild<QWidget*>("Stextbox1")->isHidden());
}

TEST(WeightDigits, CattiesAndTaelsInGroupsOfFour)
{
    // Catties and taels stand right-aligned in four places each; the last figure, the mace, is
    // dropped.
    EXPECT_EQ(touch::weightDigits("2斤5兩5"), "   2   5");
    EXPECT_EQ(touch::weightDigits("15兩0"), "      15");
    // A zero leaves its four places blank, as a missing catty does.
    EXPECT_EQ(touch::weightDigits("10斤0兩0"), "  10    ");
    EXPECT_EQ(touch::weightDigits("   "), "        ");
}

} // namespace
} // namespace zf::test
