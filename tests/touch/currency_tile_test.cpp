/*
 * Checks a goods tile placed with touch::currencyProfile: prices kept in the slip's currency, the
 * tax and the amount it is taken on, and the customer displays. The tests click one tile whose
 * goods number touch() changes first, so the lines pile up on one slip and the expected totals
 * build on the touches before. Some tests change marks between touches, so the order of the steps
 * matters. Calculated amounts are read from the slip header and the boxes.
 */
#include "tile_fixture.h"

#include "touch/tiles/goods_pick.h"

#include "core/big5.h"

namespace zf::test {
namespace {

using touch::Box;

class CurrencyTileTest : public TileTest {
protected:
    // A can also be found by its barcode 999 and carries a levy without staxmk, while N is marked
    // untaxed. These marks begin to matter for the tax once the tests switch them on.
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

    // Members are initialised before the constructor body runs, so this tile is placed before the
    // goods are on file.
    touch::GoodsTile& tile = host.place(touch::currencyProfile, "A");
};

TEST_F(CurrencyTileTest, KeepsEveryLinesPriceInTheSlipsCurrencyToo)
{
    set('2', 340, "1");
    set('2', 344, "1");
    host.slipData.header.curtype = "USD";
    host.slipData.header.exrate = 30_d;
    // The barcode finds A, and the line keeps the goods number and not the code that was touched.
    touch("999");
    touch("A");
    ASSERT_EQ(host.slipData.lines.size(), 2u);
    // Points into the vector, so it must not be used once the slip is replaced further down.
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
    // The box adds up converted lines of 33.333 and shows 66.66. Converting the sum instead, 2000
    // / 30, would give 66.67.
    EXPECT_EQ(host.box(Box::SlipCurrency), "66.66");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "USD$ 66.66");

    host.slipData = {};
    // This line has no oamount, so the total must come from quantity times oprice: 2 x 600 + 1000
    // = 2200.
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
    // The notaxmk of N has no effect yet: 5 % of 1000 + 500 is 75.
    EXPECT_EQ(host.box(Box::Tax), "75");
    EXPECT_EQ(host.box(Box::Total), "1575");
    set('2', 339, "!");
    // With the mark set the 500 of N drops out, which leaves the two lines of A, 2000. The levy of
    // A stays in, since A has no staxmk.
    touch("A");
    EXPECT_EQ(host.slipData.header.taxamount, 2000);
    EXPECT_EQ(host.box(Box::Tax), "100");

    host.slipData.header.recptype = 2;
    touch("A");
    // Another receipt kind sets the tax to 0, whereas the invoice kind below leaves the box as it
    // was.
    EXPECT_EQ(host.box(Box::Tax), "0");

    host.setBox(Box::InvoiceKind, "三聯");
    host.setBox(Box::Tax, "9");
    touch("A");
    EXPECT_EQ(host.box(Box::Tax), "9");
}

TEST_F(CurrencyTileTest, TheGoodsMarksLeaveZeroRateAndLeviesOutOfTheTaxedAmountButNotOnTheServer)
{
    addGoods({{"goodno", "Z"}, {"listprice", 400_d}, {"zmark", 1}});
    addGoods({{"goodno", "L"}, {"listprice", 300_d}, {"stax", 20_d}, {"staxmk", 1}});
    set('2', 339, "!");
    // Both windows get the same slip and the same touches, so the differing totals come from where
    // the goods are read.
    for (TileHostWindow* window : {&host, &serverHost}) {
        window->setBox(Box::InvoiceKind, "應稅");
        window->slipData.header.recptype = 1;
        window->slipData.header.taxrate = 5_d;
        touch::GoodsTile& tax = window->place(touch::currencyProfile, "A");
        for (const char* code : {"A", "Z", "L"}) {
            tax.pgoodno = code;
            window->click(tax);
        }
    }
    // 1000 + 400 + 300 less the levy of 20 is taxable, 400 of it at the zero rate: 5 % of 1280.
    EXPECT_EQ(host.slipData.header.taxamount, 1680);
    EXPECT_EQ(host.slipData.header.taxamount0, 400);
    EXPECT_EQ(host.box(Box::Amount), "1700");
    EXPECT_EQ(host.box(Box::Tax), "64");
    EXPECT_EQ(host.box(Box::Total), "1764");
    // The server's lines are all taxed in full.
    EXPECT_EQ(serverHost.slipData.header.taxamount, 1700);
    EXPECT_EQ(serverHost.slipData.header.taxamount0, 0);
    EXPECT_EQ(serverHost.box(Box::Tax), "85");
    EXPECT_EQ(serverHost.box(Box::Total), "1785");
}

TEST_F(CurrencyTileTest, AnExchangeRateOfZeroConvertsByOne)
{
    set('2', 340, "1");
    set('2', 344, "1");
    host.slipData.header.curtype = "  ";
    host.slipData.header.exrate = 0_d;
    touch("A");
    touch("A");
    // Dividing by the rate of 0 is avoided by taking 1 instead, so the price stays 1000. The blank
    // currency shows as NTD.
    EXPECT_EQ(host.slipData.lines[1].oprice, 1000);
    EXPECT_EQ(host.slipData.lines[1].oamount, 1000);
    EXPECT_EQ(host.box(Box::SlipCurrency), "2000.00");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "NTD$ 2,000.00");
}

TEST_F(CurrencyTileTest, UnknownGoodsAddNothingAndAFailedServerEndsTheTouch)
{
    set('0', 97, "!");
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_THAT(host.slipData.lines, IsEmpty());
    // The box is written even though no line was added, so it shows 0 and not a blank.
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
    // Each half is 20 characters, a label of 6 and the amount set to the right in 14. The first
    // amount is that of the line, the second the total of both touches.
    EXPECT_EQ(ports.take(host.polePort), QByteArray("\fPRICE:          1000TOTAL:          2000"));
    set('1', 345, "1");
    set('1', 344, "2");
    touch("A");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA3000\r\x1bs2"));
    set('1', 344, "0");
    touch("A");
    const QString blank(1, QChar(0x3000));
    // The fourth touch of A brings the total to 4000. The amount fills the last 4 of its 9 places,
    // and the total the last 4 of its 12.
    EXPECT_EQ(ports.take(host.polePort),
              '\f' + big5::encode("手錶" + blank.repeated(13) + "Ｘ" + blank.repeated(4) + "１" + blank.repeated(2) +
                                  blank.repeated(3) + "１０００" + "小計：" + blank.repeated(8) + "４０００"));
    set('1', 344, "3");
    // With place 344 at 3 nothing is sent to the pole port, although the line is added.
    touch("A");
    EXPECT_TRUE(ports.take(host.polePort).isEmpty());
}

} // namespace
} // namespace zf::test
