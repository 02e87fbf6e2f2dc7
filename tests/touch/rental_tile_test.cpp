/*
 * Touches a rental goods tile on the fixture's host and checks the slip lines, the total boxes and
 * the customer displays that follow. The fixture stores one goods row and customers at three price
 * levels; each test then sets switches and boxes, touches the tile and reads back what changed.
 * Switches hold for the later touches of a test and lines pile up on one slip, so expected totals
 * build on the touches before them.
 */
#include "tile_fixture.h"

#include "touch/tiles/goods_pick.h"

#include "core/big5.h"

namespace zf::test {
namespace {

using touch::Box;

class RentalTileTest : public TileTest {
protected:
    RentalTileTest()
    {
        add(db(), "goods",
            {{"goodno", "R"},
             {"goodname", "禮服"},
             {"gbarcode", "777"},
             {"listprice", 1200_d},
             {"listprice2", 1000_d},
             {"unitp", "日"}});
        add(db(), "ctm", {{"ctmno", "C2"}, {"outside", 2}});
        add(db(), "ctm", {{"ctmno", "C3"}, {"outside", 3}});
        add(db(), "ctm", {{"ctmno", "C7"}, {"outside", 7}});
        set('1', 336, "1");
    }

    // Without a customer argument the box is emptied, so a customer from an earlier touch cannot
    // carry over into this price.
    void touch(const QString& code, const QString& customer = {})
    {
        host.setBox(Box::Customer, customer);
        tile.pgoodno = code;
        host.click(tile);
    }

    touch::GoodsTile& tile = host.place(touch::rentalProfile, "R");
};

// Level 2 takes listprice2, while level 7 and an empty customer box both pay the list price, so
// the amount is 1000 + 0 + 1200 + 1200 = 3400.
TEST_F(RentalTileTest, EveryTouchRentsOneAtTheCustomersDealerPrice)
{
    touch("777", "C2");
    touch("R", "C3");
    touch("R", "C7");
    touch("R");
    ASSERT_EQ(host.slipData.lines.size(), 4u);
    EXPECT_EQ(host.slipData.lines[0].saleprice, 1000);
    EXPECT_EQ(host.slipData.lines[0].rentqty, 1);
    EXPECT_EQ(host.slipData.lines[0].tradeqty, 1);
    EXPECT_EQ(host.slipData.lines[0].unitp, "日");
    EXPECT_EQ(host.slipData.lines[0].goodno, "R");
    // Level 3 has no dealer price: a free rental.
    EXPECT_EQ(host.slipData.lines[1].saleprice, 0);
    EXPECT_EQ(host.slipData.lines[2].saleprice, 1200);
    EXPECT_EQ(host.slipData.lines[3].saleprice, 1200);
    EXPECT_EQ(host.slipData.lines[3].pkno, 4);
    EXPECT_EQ(host.box(Box::LineCount), "4");
    EXPECT_EQ(host.box(Box::TotalQuantity), "4");
    EXPECT_EQ(host.box(Box::Amount), "3400");
    EXPECT_EQ(host.box(Box::CurrentName), "禮服        ");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "4");

    set('1', 336, "0");
    // With the switch off the level 2 customer pays 1200, not the 1000 of the first touch.
    touch("R", "C2");
    EXPECT_EQ(host.slipData.lines.back().saleprice, 1200);
}

TEST_F(RentalTileTest, TaxesTheTriplicateInvoiceAtFivePercent)
{
    host.setBox(Box::InvoiceKind, "三聯");
    touch("R");
    EXPECT_EQ(host.box(Box::Tax), "60");
    EXPECT_EQ(host.box(Box::Total), "1260");
    EXPECT_EQ(host.slipData.header.taxamount, 1200);
    // For the first kind 5 percent of 1200 gave 60; with this kind a tax already in the box must
    // be left alone.
    host.setBox(Box::InvoiceKind, "二聯");
    host.setBox(Box::Tax, "3");
    touch("R");
    EXPECT_EQ(host.box(Box::Tax), "3");
}

TEST_F(RentalTileTest, UnknownGoodsStillTotalsShowsAndFollowsUp)
{
    set('6', 264, "1");
    set('6', 80, "1");
    set('6', 83, "1");
    host.setBox(Box::InvoiceKind, "三聯");
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.box(Box::LineCount), "0");
    EXPECT_EQ(host.box(Box::Tax), "0");
    EXPECT_EQ(host.box(Box::CurrentName), "");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "0");
    EXPECT_EQ(host.followUps, 1);
    // Each half fills twenty columns, with its figure against the right edge.
    EXPECT_EQ(ports.take(host.polePort), QByteArray("\fPRICE:             0TOTAL:             0"));
}

TEST_F(RentalTileTest, TheEnglishSetKeepsTheChineseWords)
{
    set('0', 97, "!");
    host.setBox(Box::InvoiceKind, "Plus_tax");
    host.setBox(Box::Tax, "7");
    touch("R");
    EXPECT_EQ(host.box(Box::Tax), "7");
    host.setBox(Box::InvoiceKind, "三聯");
    // The unknown goods adds no line, yet the touch still works out the tax on the 1200 already
    // there: 60, total 1260.
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.box(Box::Tax), "60");
    EXPECT_EQ(host.box(Box::Total), "1260");
}

TEST_F(RentalTileTest, TheDisplaysCountTheRentalQuantity)
{
    // A line the host let out for three days: the rental quantity counts, not the sales quantity.
    host.slipData.header.imaxno = 1;
    host.slipData.lines.push_back(
        {.line_no = 1, .goodno = "R", .tradeqty = 1, .saleprice = 500_d, .pkno = 1, .rentqty = 3});
    set('6', 80, "1");
    set('6', 83, "0");
    touch("NONE");
    EXPECT_EQ(host.box(Box::LineCount), "1");
    EXPECT_EQ(host.box(Box::TotalQuantity), "3");
    EXPECT_EQ(host.box(Box::Amount), "1500");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "3");
    const QString blank(1, QChar(0x3000));
    // Three rows of fifteen full-width cells: the name, then the quantity with 3 x 500 = 1500,
    // then the subtotal.
    EXPECT_EQ(ports.take(host.polePort),
              '\f' + big5::encode("禮服" + blank.repeated(13) + "Ｘ" + blank.repeated(4) + "３" + blank.repeated(2) +
                                  blank.repeated(3) + "１５００" + "小計：" + blank.repeated(8) + "１５００"));

    set('6', 83, "2");
    set('0', 171, "0");
    touch("NONE");
    // With the setting at 0 the line's price goes out, 500.00; at 1 it is the slip's total, 1500 +
    // 1200 = 2700.
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA500.00\r\x1bs1"));
    set('0', 171, "1");
    touch("R");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA2700\r\x1bs2"));
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入", "無此貨品,請重新輸入"));
}

} // namespace
} // namespace zf::test
