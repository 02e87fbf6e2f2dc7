/*
 * Clicks pack-unit tiles on two hosts, one local and one server, and compares the slip lines,
 * boxes and messages that follow. The goods on file are a base with two packs, a base whose pack
 * states no quantity, and one goods without packs. A test sets chosenUnit to answer the unit
 * question before it clicks, and offeredUnits keeps what was offered. The slip and the clock
 * belong to the host, so later clicks in a test build on earlier ones.
 */
#include "tile_fixture.h"

namespace zf::test {
namespace {

using touch::Box;

class PackUnitTileTest : public TileTest {
protected:
    PackUnitTileTest()
    {
        addGoods({{"goodno", "P"}, {"goodname", "可樂"}, {"unit", "瓶"}, {"listprice", 20_d}});
        addGoods({{"goodno", "P6"},
                  {"goodname", "可樂半打"},
                  {"unit", "盒"},
                  {"pgoodno", "P"},
                  {"pqty", 6_d},
                  {"listprice", 110_d}});
        addGoods({{"goodno", "P12"},
                  {"goodname", "可樂一打"},
                  {"unit", "箱"},
                  {"pgoodno", "P"},
                  {"pqty", 12_d},
                  {"listprice", 200.5_d}});
        addGoods({{"goodno", "S"}, {"goodname", "汽水"}, {"listprice", 15_d}});
        addGoods({{"goodno", "S1"}, {"goodname", "汽水組"}, {"pgoodno", "S"}, {"listprice", 40_d}});
        addGoods({{"goodno", "Q"}, {"goodname", "餅乾"}, {"listprice", 35_d}});
        set('7', 66, "1");
        set('6', 348, "1");
    }

    // Member initialisers run before the constructor body, so both tiles are placed before the
    // goods above are filed; the goods are there by the time a test clicks.
    touch::GoodsTile& tileP = host.place(touch::packUnitProfile, "P");
    touch::GoodsTile& tileQ = host.place(touch::packUnitProfile, "Q");
};

TEST_F(PackUnitTileTest, OffersThePackUnitsAndSellsTheChosenOne)
{
    host.chosenUnit = "P12";
    host.click(tileP);
    QStringList offered;
    for (const touch::PackUnit& unit : host.offeredUnits)
        offered << unit.goodno + "|" + unit.unit + "|" + unit.pqty.toString() + "|" + unit.ounit;
    // The base goods comes first with quantity 1, then the packs by code as text, which puts P12
    // ahead of P6. The last field is the base's unit in every row.
    EXPECT_THAT(offered, ElementsAre("P|瓶|1|瓶", "P12|箱|12|瓶", "P6|盒|6|瓶"));
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    const touch::SlipLine& line = host.slipData.lines[0];
    EXPECT_EQ(line.goodno, "P12");
    EXPECT_EQ(line.tradeqty, 1);
    // Counted in base units: 1 pack of 12.
    EXPECT_EQ(line.wtradeqty, 12);
    EXPECT_EQ(line.goodno2, "P");
    EXPECT_EQ(line.saleprice, 200.5_d);
    // Local lines leave their amount to the host.
    EXPECT_EQ(line.gamount, 0);

    host.offeredUnits.clear();
    host.click(tileQ);
    EXPECT_THAT(host.offeredUnits, IsEmpty());
    EXPECT_EQ(host.slipData.lines.back().goodno, "Q");
    EXPECT_EQ(host.slipData.lines.back().wtradeqty, 1);

    // S1 names S as its base but gives no pqty, so it counts as one: both units are offered and
    // wtradeqty stays 1.
    tileQ.pgoodno = "S";
    host.chosenUnit = "S1";
    host.click(tileQ);
    EXPECT_EQ(host.offeredUnits.size(), 2u);
    EXPECT_EQ(host.slipData.lines.back().wtradeqty, 1);
    EXPECT_EQ(host.slipData.lines.back().goodno2, "S");
}

TEST_F(PackUnitTileTest, TheGoodsPromotionPriceHoldsOnItsDaysOnly)
{
    addGoods({{"goodno", "M"},
              {"listprice", 100_d},
              {"promprice", 80_d},
              {"bpdate", today().addDays(-1)},
              {"epdate", today()}});
    addGoods({{"goodno", "N"}, {"listprice", 100_d}, {"bpdate", today()}, {"epdate", today()}});
    tileQ.pgoodno = "M";
    host.click(tileQ);
    host.clock = host.clock.addDays(1);
    host.click(tileQ);
    tileQ.pgoodno = "N";
    // Back inside N's dates, so that the list price of 100 comes from the absent promprice and not
    // from an expired period.
    host.clock = host.clock.addDays(-1);
    host.click(tileQ);
    EXPECT_EQ(host.slipData.lines[0].saleprice, 80_d);
    EXPECT_EQ(host.slipData.lines[1].saleprice, 100_d);
    EXPECT_EQ(host.slipData.lines[2].saleprice, 100_d);
}

TEST_F(PackUnitTileTest, AddingToALineKeepsThePackQuantityAndShowsTheLastLine)
{
    set('6', 34, "1");
    host.chosenUnit = "P6";
    host.click(tileP);
    host.click(tileQ);
    // The second P6 joins the first line, giving 2 packs and 2 × 6 = 12 base units, yet the boxes
    // and current point at Q's line, number 2 and index 1.
    host.click(tileP);
    EXPECT_EQ(host.slipData.lines[0].tradeqty, 2);
    EXPECT_EQ(host.slipData.lines[0].wtradeqty, 12);
    EXPECT_EQ(host.slipData.lines[0].gamount, 0);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "1");
    EXPECT_EQ(host.slipData.current, 1);
}

TEST_F(PackUnitTileTest, TheServerModeKeepsTheAmountsAndRoundsThemWhenAddedTo)
{
    set('6', 34, "1");
    serverHost.chosenUnit = "P12";
    touch::GoodsTile& remote = serverHost.place(touch::packUnitProfile, "P");
    serverHost.click(remote);
    EXPECT_EQ(serverHost.offeredUnits.size(), 3u);
    EXPECT_EQ(serverHost.slipData.lines[0].gamount, 200.5_d);
    EXPECT_EQ(serverHost.slipData.lines[0].goodno2, "P");
    serverHost.click(remote);
    EXPECT_EQ(serverHost.slipData.lines[0].tradeqty, 2);
    EXPECT_EQ(serverHost.slipData.lines[0].wtradeqty, 24);
    // 2 × 200.5 = 401; the server line has carried its amount since the first touch, where a local
    // line leaves 0.
    EXPECT_EQ(serverHost.slipData.lines[0].gamount, 401);
}

TEST_F(PackUnitTileTest, AFailedUnitQueryIsToldWithItsNumber)
{
    // The customer and the code are read; the units are not.
    FailingData failing(serverData, 2);
    TileHostWindow window(failing, screenFile);
    touch::GoodsTile& tile = window.place(touch::packUnitProfile, "P");
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統002"));
    EXPECT_THAT(window.slipData.lines, IsEmpty());
}

TEST_F(PackUnitTileTest, WeighsInThePlainReplyLocallyAndInTextOnTheServer)
{
    addGoods({{"goodno", "W"}, {"listprice", 100_d}, {"weightmk", 1}, {"gw", 0.2_d}});
    set('0', 172, "1");
    set('0', 184, "0");
    host.withoutWeighing = true;
    tileQ.pgoodno = "W";
    host.weights = {"1.2"};
    host.click(tileQ);
    EXPECT_EQ(host.slipData.lines[0].tradeqty, 1);
    EXPECT_EQ(host.slipData.lines[0].rem, "   ");

    touch::GoodsTile& remote = serverHost.place(touch::packUnitProfile, "W");
    // The part after the comma makes the text: 1.3.2 is split at its dots into 1斤, 3兩 and 2.
    serverHost.weights = {"1.2,1.3.2"};
    serverHost.click(remote);
    EXPECT_EQ(serverHost.slipData.lines[0].rem, "1斤3兩2");
}

} // namespace
} // namespace zf::test
