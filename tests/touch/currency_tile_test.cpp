#include "tile_fixture.h"

#include "touch/tiles/goods_pick.h"

namespace zf::test {
namespace {

using touch::Box;

class CurrencyTileTest : public TileTest {
protected:
    CurrencyTileTest()
    {
        addGoods({{"goodno", "A"}, {"goodname", "手錶"}, {"gbarcode", "999"}, {"listprice", 1000_d}, {"stax", 2_d}});
        addGoods({{"goodno", "N"}, {"listprice", 500_d}, {"notaxmk", 1}});
        host.slipData.header.taxrate = 5_d;
    }

    void touch(const QString& code)
    {
        tile.pgoodno = code;
        host.click(tile);
    }

    touch::GoodsTile& tile = host.place(touch::currencyProfile, "A");
};

TEST_F(CurrencyTileTest, KeepsEveryLinesPriceInTheSlipsCurrencyToo)
{
    set('2', 340, "1");
    set('2', 344, "1");
    host.slipData.header.curtype = "USD";
    host.slipData.header.exrate = 30_d;
    touch("999");
    touch("A");
    ASSERT_EQ(host.slipData.lines.size(), 2u);
    const touch::SlipLine& line = host.slipData.lines[0];
    EXPECT_EQ(line.goodno, "A");
    EXPECT_EQ(line.saleprice, 1000);
    EXPECT_EQ(line.amount, 1000);
    EXPECT_EQ(line.oprice, 33.333_d);
    EXPECT_EQ(line.oamount, 33.333_d);
    EXPECT_EQ(line.stax, 2);
    EXPECT_EQ(line.saleprice2, 0);
    EXPECT_EQ(host.slipData.lines[1].pkno, 2);
    EXPECT_EQ(host.box(Box::Amount), "2000");
    EXPECT_EQ(host.box(Box::SlipCurrency), "66.66");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "USD$ 66.66");

    host.slipData = {};
    host.slipData.lines.push_back({.line_no = 1, .goodno = "X", .tradeqty = 2, .oprice = 600_d});
    set('2', 344, "0");
    touch("A");
    EXPECT_EQ(host.slipData.lines[1].oprice, 1000);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "NTD$ 2,200.00");
}

TEST_F(CurrencyTileTest, TaxesOnlyTaxableSlipsOfReceiptKindOne)
{
    host.setBox(Box::InvoiceKind, "應稅");
    host.slipData.header.recptype = 1;
    touch("A");
    touch("N");
    EXPECT_EQ(host.box(Box::Tax), "75");
    EXPECT_EQ(host.box(Box::Total), "1575");
    set('2', 339, "!");
    touch("A");
    EXPECT_EQ(host.slipData.header.taxamount, 2000);
    EXPECT_EQ(host.box(Box::Tax), "100");

    host.slipData.header.recptype = 2;
    touch("A");
    EXPECT_EQ(host.box(Box::Tax), "0");

    host.setBox(Box::InvoiceKind, "三聯");
    host.setBox(Box::Tax, "9");
    touch("A");
    EXPECT_EQ(host.box(Box::Tax), "9");
}

TEST_F(CurrencyTileTest, UnknownGoodsAddNothingAndAFailedServerEndsTheTouch)
{
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_THAT(host.slipData.lines, IsEmpty());
    EXPECT_EQ(host.box(Box::Amount), "0");

    FailingData failing(serverData, 0);
    TileHostWindow window(failing, screenFile);
    EXPECT_FALSE(window.place(touch::currencyProfile, "A").touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_EQ(window.slipData.header.imaxno, 0);
}

TEST_F(CurrencyTileTest, ShowsTheLineOnThePoleDisplayOfItsOwnType)
{
    set('1', 341, "1");
    set('1', 344, "2");
    set('1', 345, "0");
    touch("A");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA1000.00\r\x1bs1"));
    set('1', 344, "1");
    touch("A");
    EXPECT_EQ(ports.take(host.polePort), QByteArray("\fPRICE:          1000TOTAL:          2000"));
}

} // namespace
} // namespace zf::test
