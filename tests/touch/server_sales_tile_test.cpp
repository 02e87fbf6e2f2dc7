/*
 * Drives the server sales tile through a host window and checks the slip lines, boxes, pole bytes
 * and messages that a touch leaves. The fixture stores goods A and B, dates the slip and places
 * one tile, which touch() points at a goods code and clicks. Parameters and table rows are set
 * before the touch that reads them, and lines() flattens the slip for comparison. The slip stays
 * on serverHost from touch to touch, so line numbers and totals count the earlier touches unless a
 * test resets it.
 */
#include "tile_fixture.h"

#include "core/big5.h"

namespace zf::test {
namespace {

using touch::Box;

/// "line_no|goodno|tradeqty|saleprice|gamount|okind|prodno", a line each.
QStringList lines(const touch::Slip& slip)
{
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),
                           line.goodno,
                           line.tradeqty.toString(),
                           line.saleprice.toString(),
                           line.gamount.toString(),
                           line.okind,
                           line.prodno};
    });
}

class ServerSalesTileTest : public TileTest {
protected:
    ServerSalesTileTest()
    {
        addGoods(
            {{"goodno", "A"}, {"goodname", "紅茶"}, {"listprice", 50_d}, {"listprice7", 35_d}, {"limitprice", 45_d}});
        addGoods({{"goodno", "B"}, {"goodname", "綠茶"}, {"listprice", 30_d}});
        set('1', 274, "1");
        // Promotions go by this date. today() lies within the May 2024 promotions used below and
        // before the June 2024 one, so the June price needs a later date on the slip.
        serverHost.slipData.header.tradedate = today();
    }

    void touch(const QString& code)
    {
        // One tile serves every goods code, so the code must be in place before the click.
        tile.pgoodno = code;
        serverHost.click(tile);
    }

    // Default member initialisers run before the constructor's body, so the tile is placed on A
    // before A is in the goods table. That works because the goods are read at the touch.
    touch::GoodsTile& tile = serverHost.place(touch::serverSalesTouch, "A");
};

TEST_F(ServerSalesTileTest, EveryTouchIsANewLineThatCarriesItsAmount)
{
    addCustomer({{"ctmno", "C7"}, {"outside", 7}});
    serverHost.setBox(Box::Customer, "C7");
    set('4', 79, "1");
    set('9', 393, "1");
    touch("A");
    touch("A");
    // Customer C7 has level 7 and goods A has a listprice7 of 35, yet the line is priced at the
    // list price 50. The second touch adds a line instead of raising the quantity of the first.
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|A|1|50|50||", "2|A|1|50|50||"));
    EXPECT_EQ(serverHost.slipData.lines[0].rem, "");
    EXPECT_EQ(serverHost.box(Box::Amount), "100");
    EXPECT_EQ(serverHost.box(Box::CurrentName), "紅茶");
    // The fixture's other window must stay untouched: the tile writes to the slip of the host that
    // it was placed on.
    EXPECT_THAT(host.slipData.lines, IsEmpty());
}

TEST_F(ServerSalesTileTest, ALevelAboveFiveFindsNoDealerPriceSoEveryRuleEndsAtTheListPrice)
{
    addGoods({{"goodno", "D"}, {"listprice", 100_d}, {"listprice3", 80_d}, {"discrate", 90_d}});
    addCustomer({{"ctmno", "C3"}, {"outside", 3}});
    addCustomer({{"ctmno", "C7"}, {"outside", 7}});
    set('4', 79, "2");
    // At level 3 the price is listprice3 less the goods' discount, 80 x 90 % = 72. At level 7
    // there is no dealer price to start from, and the list price 100 comes out without the 90 %.
    for (const auto& [customer, price] : {std::pair{"C3", 72_d}, {"C7", 100_d}}) {
        // A new slip for each customer, so that lines[0] is the line just touched.
        serverHost.slipData = {};
        serverHost.setBox(Box::Customer, customer);
        touch("D");
        EXPECT_EQ(serverHost.slipData.lines[0].saleprice, price) << customer;
    }

    // At the list price the line is not the customer's own, so the quantity promotion still runs.
    set('4', 79, "1");
    set('a', 112, "1");
    set('a', 113, "1");
    add(*server, "st_promotion2",
        {{"goodno", "A"},
         {"goodno2", "B"},
         {"tradeqty", 1_d},
         {"tradeqty2", 1_d},
         {"begdate", QDate(2024, 5, 1)},
         {"enddate", QDate(2024, 5, 31)},
         {"endhour", 23},
         {"endmin", 59},
         {"promprice", 10_d}});
    serverHost.addOn = touch::AddOnChoice{"B", 1};
    // The loop left a slip without a date, and the promotion is chosen by the date. The customer
    // box still shows C7, which is what the promotion has to run for.
    serverHost.slipData = {.header = {.tradedate = today()}};
    touch("A");
    // One A meets the promotion's tradeqty of 1, so the chosen B comes in at promprice 10 instead
    // of its list price 30.
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|A|1|50|50||", "2|B|1|10|10|促|"));
}

TEST_F(ServerSalesTileTest, PromotionsFollowTheSlipsDateAndPassBelowTheFloor)
{
    set('a', 111, "1");
    add(*server, "st_promotion1",
        {{"goodno", "A"},
         {"begdate", QDate(2024, 6, 1)},
         {"enddate", QDate(2024, 6, 30)},
         {"endhour", 23},
         {"endmin", 59},
         {"promprice", 40_d}});
    // Touched under today's date, before begdate, this line keeps the list price 50; the same
    // touch two lines on costs 40.
    touch("A");
    serverHost.slipData.header.tradedate = QDate(2024, 6, 3);
    touch("A");
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|A|1|50|50||", "2|A|1|40|40|促|"));

    // A customer's own price yields to a lower promotion price, even below the lowest deal price.
    add(*server, "st_cgitem", {{"goodno", "A"}, {"ctmno", "C1"}, {"saleprice", 48_d}});
    set('4', 79, "4");
    set('a', 113, "1");
    serverHost.setBox(Box::Customer, "C1");
    touch("A");
    // Three prices compete here: the customer's 48, the limitprice 45 and the promotion's 40. The
    // lowest wins although it is under the limit.
    EXPECT_EQ(lines(serverHost.slipData).back(), "3|A|1|40|40|促|");
}

TEST_F(ServerSalesTileTest, TiersComeFromTheirOwnTableAndCombinationsExpandInAnyEdition)
{
    add(*server, "st_goods2", {{"goodno", "A"}, {"maxqty1", 10_d}, {"mprice1", 44_d}});
    set('9', 338, "1");
    // One A lies within the first tier, which reaches to maxqty1 10, so it costs mprice1 44
    // instead of 50. B has no row in st_goods2 and keeps its 30.
    touch("A");
    touch("B");
    addGoods({{"goodno", "K"}, {"listprice", 300_d}, {"cobmk", 1}});
    add(*server, "st_bom", {{"prodno", "K"}});
    add(*server, "st_bitem", {{"prodno", "K"}, {"goodno", "B"}, {"bomqty", 2_d}, {"line_no", 1_d}});
    set('1', 253, "1");
    touch("K");
    // The component follows K as a line of its own with bomqty 2 as its quantity and a price of 0,
    // so K's 300 is the whole price of the set.
    EXPECT_THAT(lines(serverHost.slipData),
                ElementsAre("1|A|1|44|44||", "2|B|1|30|30||", "3|K|1|300|300||", "4|B|2|0|0|附|"));
}

TEST_F(ServerSalesTileTest, TheAddOnCarriesItsAmountAndThePoleAndFollowUpHaveTheirOwnSwitches)
{
    addGoods({{"goodno", "G"}, {"goodname", "杯墊"}, {"listprice", 30_d}, {"cost", 10_d}});
    add(*server, "st_promotion2",
        {{"goodno", "A"},
         {"goodno2", "G"},
         {"tradeqty", 2_d},
         {"tradeqty2", 1_d},
         {"promdis", 50_d},
         {"begdate", QDate(2024, 5, 1)},
         {"enddate", QDate(2024, 5, 31)},
         {"endhour", 23},
         {"endmin", 59}});
    set('a', 112, "1");
    set('4', 80, "1");
    set('4', 81, "1");
    set('6', 376, "0");
    set('6', 377, "1");
    set('6', 378, "20");
    serverHost.addOn = touch::AddOnChoice{"G", 1};
    touch("A");
    touch("A");
    // The promotion asks for two A: the first touch offers nothing and the second makes the one
    // offer. The check must stop the test on failure, because the next line indexes the list.
    ASSERT_EQ(serverHost.offers.size(), 1u);
    EXPECT_EQ(serverHost.offers[0].boughtName, "紅茶");
    // G costs half its list price through promdis 50: 30 x 50 % = 15.
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|A|1|50|50||", "2|A|1|50|50||", "3|G|1|15|15|促|"));
    EXPECT_EQ(serverHost.slipData.lines[2].cost, 10);
    EXPECT_EQ(serverHost.slipData.lines[2].gnote15, "Y");
    EXPECT_EQ(serverHost.slipData.lines[1].gnote15, "Y");
    EXPECT_EQ(serverHost.box(Box::Amount), "115");
    EXPECT_EQ(serverHost.box(Box::CurrentLineNo), "2");
    // Each touch sends one display. The price is that of the touched line, 50 both times, while
    // the second total already holds the add-on: 50 + 50 + 15 = 115.
    EXPECT_EQ(ports.take(serverHost.polePort), QByteArray("\fPRICE:            50TOTAL:            50"
                                                          "\fPRICE:            50TOTAL:           115"));
    EXPECT_EQ(serverHost.followUps, 2);
    // The twin writes no second-screen rows.
    set('6', 208, "1");
    set('6', 308, "1");
    touch("B");
    EXPECT_THAT(screenLines(), IsEmpty());
}

TEST_F(ServerSalesTileTest, TheServersShortNameStillFillsItsPieceOfTheDisplay)
{
    set('4', 80, "1");
    set('6', 376, "1");
    set('6', 377, "0");
    set('6', 378, "  ");
    touch("A");
    const QString blank(1, QChar(0x3000));
    // The fields are counted in full-width characters: 15 for the name (2 and 13 blanks), 5 for
    // the quantity, 9 for the price and 12 for the total after its label.
    EXPECT_EQ(ports.take(serverHost.polePort),
              '\f' + big5::encode("紅茶" + blank.repeated(13) + "Ｘ" + blank.repeated(4) + "１" + blank.repeated(7) +
                                  "５０" + "小計：" + blank.repeated(10) + "５０"));
}

TEST_F(ServerSalesTileTest, TaxesAtFivePercentWhateverTheSlipsRate)
{
    addGoods({{"goodno", "N"}, {"listprice", 100_d}, {"notaxmk", 1}});
    serverHost.setBox(Box::InvoiceKind, "三聯");
    serverHost.slipData.header.taxrate = 10_d;
    set('3', 386, "!");
    touch("N");
    touch("B");
    // N carries notaxmk, so of the 130 sold just B's 30 is taxable. Five percent of it is 1.5,
    // shown as 2; the slip's own rate of 10 would have given 3.
    EXPECT_EQ(serverHost.slipData.header.taxamount, 30_d);
    EXPECT_EQ(serverHost.box(Box::Tax), "2");
}

TEST_F(ServerSalesTileTest, AFailedQueryIsToldByTheStepItFailedIn)
{
    // The stop list, the customer, the code and the goods are read; then the promotion fails.
    set('a', 111, "1");
    // The number is how many reads succeed before the source fails, so it depends on the order in
    // which the tile reads its tables.
    FailingData failsAtThePromotion(serverData, 4);
    TileHostWindow first(failsAtThePromotion, screenFile);
    touch::GoodsTile& tile = first.place(touch::serverSalesTouch, "A");
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統prom1"));
    // The line enters the slip before the promotion is read, and the boxes are filled after it. A
    // failure in between leaves one line and an empty count.
    EXPECT_EQ(first.slipData.lines.size(), 1u);
    EXPECT_EQ(first.box(Box::LineCount), "");

    set('a', 111, "0");
    set('3', 386, "!");
    // With the promotion switched off the same four reads carry the touch further, and the fifth
    // is the one for the tax.
    FailingData failsAtTheTax(serverData, 4);
    TileHostWindow second(failsAtTheTax, screenFile);
    touch::GoodsTile& other = second.place(touch::serverSalesTouch, "A");
    EXPECT_FALSE(other.touch());
    EXPECT_THAT(messages(), ElementsAre("通道無法建立，請重新進入系統。"));
    // Count and amount are shown before the tax is worked out and the total after it, so the total
    // alone stays empty.
    EXPECT_EQ(second.box(Box::LineCount), "1");
    EXPECT_EQ(second.box(Box::Amount), "50");
    EXPECT_EQ(second.box(Box::Total), "");

    FailingData failsAtOnce(serverData, 0);
    TileHostWindow third(failsAtOnce, screenFile);
    EXPECT_FALSE(third.place(touch::serverSalesTouch, "A").touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
}

} // namespace
} // namespace zf::test
