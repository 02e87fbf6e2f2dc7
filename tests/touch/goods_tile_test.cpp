/*
 * Touches goods tiles and checks what each touch leaves on the slip, in the host's boxes and among
 * the messages. A test stores goods and customers, turns switches with set(), points a tile at a
 * code, clicks it and compares the slip rows. The slip and the boxes carry over from one touch to
 * the next, so tests that loop over cases empty slipData themselves. Reading messages() also takes
 * them away, so each check sees just what was told since the one before. The host and serverHost
 * windows run the same tiles against different tables and switches.
 */
#include "tile_fixture.h"

#include "core/big5.h"

#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using touch::Box;

/// "line_no|goodno|tradeqty|saleprice|pkno|rem|gamount", a line each.
QStringList lines(const touch::Slip& slip)
{
    // The field order here is the contract for the expected strings in this file. An unset rem
    // gives nothing between the bars, while a touched line without a weight has three blanks
    // there, so "1||0" and "1|   |50" are different results.
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),    line.goodno, line.tradeqty.toString(), line.saleprice.toString(),
                           QString::number(line.pkno), line.rem,    line.gamount.toString()};
    });
}

class GoodsTileTest : public TileTest {
protected:
    // The member tiles are placed before this body runs, so they exist before their goods do. That
    // works because placing a tile takes the code, name and price as arguments and the goods row
    // is needed at the touch. Goods A has cost 20 and scost 22 so that a test can tell which of
    // the two reached the line.
    GoodsTileTest()
    {
        addGoods({{"goodno", "A"},
                  {"goodname", "紅茶"},
                  {"gbarcode", "4710001"},
                  {"listprice", 50_d},
                  {"cost", 20_d},
                  {"scost", 22_d},
                  {"stax", 1_d}});
        addGoods({{"goodno", "B"}, {"goodname", "綠茶"}, {"listprice", 30_d}});
    }

    touch::GoodsTile& tileA = host.place(touch::basicProfile, "A", "紅茶", 50_d);
    touch::GoodsTile& tileB = host.place(touch::basicProfile, "B", "綠茶", 30_d);
};

TEST_F(GoodsTileTest, ShowsPictureNameAndPriceAsTheHostSays)
{
    const QString picture = path("tea.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    struct Case {
        bool pictures;
        bool prices;
        Decimal price;
        QString path;
        QString goodno;
        QString shown;
    };
    // The cases change one tile in turn, so each also shows that refresh() undoes the state before
    // it. A zero price, a picture file that does not exist and a code of blanks each hide their
    // part; the blank code hides all six members.
    const Case cases[] = {
        {false, true, 30_d, picture, "A", "Slabel1 Shape1 Stextbox1"},
        {true, true, 0_d, picture, "A", "Image1 Shape1 Shape2 Stextbox2"},
        {true, false, 30_d, "missing.png", "A", "Shape2 Stextbox2"},
        {true, true, 30_d, picture, "  ", ""},
    };
    for (const Case& c : cases) {
        host.pictures = c.pictures;
        host.prices = c.prices;
        tileA.pprice = c.price;
        tileA.ppath = c.path;
        tileA.pgoodno = c.goodno;
        tileA.refresh();
        QStringList shown;
        for (const char* member : {"Image1", "Slabel1", "Shape1", "Stextbox1", "Shape2", "Stextbox2"}) {
            // isHidden() asks whether the widget itself was hidden. isVisible() would also be
            // false whenever a parent window is not on screen, whatever refresh() decided.
            if (!tileA.findChild<QWidget*>(member)->isHidden())
                shown << member;
        }
        EXPECT_EQ(shown.join(u' '), c.shown)
            << c.pictures << c.prices << c.price.toString().toStdString() << c.goodno.toStdString();
        EXPECT_EQ(tileA.showsName(), c.pictures);
    }
    // The last case left the tile blank and this field hidden, yet it still holds the name: hiding
    // does not clear the text.
    EXPECT_EQ(tileA.findChild<QLineEdit*>("Stextbox2")->text(), "紅茶");
}

TEST_F(GoodsTileTest, AnEmptyTileChangesNothing)
{
    tileA.pgoodno = " ";
    host.click(tileA);
    EXPECT_THAT(lines(host.slipData), IsEmpty());
    EXPECT_EQ(host.slipData.header.imaxno, 0);
    // An empty box, not "0", shows that the touch ended before the totals were written.
    EXPECT_EQ(host.box(Box::LineCount), "");
}

TEST_F(GoodsTileTest, ATouchPutsTheGoodsOnTheSlipUnderItsOwnCodeAndTotalsIt)
{
    // The barcode of goods A stands in the tile, but the line must carry the goodno "A" that the
    // lookup finds.
    tileA.pgoodno = "4710001";
    host.click(tileA);
    host.click(tileB);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1|   |50", "2|B|1|30|2|   |30"));
    const touch::SlipLine& line = host.slipData.lines[0];
    EXPECT_EQ(line.saleprice2, 50_d);
    EXPECT_EQ(line.cost, 20_d);
    EXPECT_EQ(line.stax, 1_d);
    EXPECT_EQ(host.slipData.header.imaxno, 2);
    EXPECT_EQ(host.box(Box::LineCount), "2");
    EXPECT_EQ(host.box(Box::TotalQuantity), "2");
    EXPECT_EQ(host.box(Box::Amount), "80");
    EXPECT_EQ(host.box(Box::Tax), "0");
    EXPECT_EQ(host.box(Box::Total), "80");
    // The name is padded with eight blanks here; the server mode writes it without padding, as a
    // later test expects.
    EXPECT_EQ(host.box(Box::CurrentName), "綠茶        ");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "1");
    // current is an index from 0, so the second line is 1 here while the box shows its line_no, 2.
    EXPECT_EQ(host.slipData.current, 1);
    EXPECT_EQ(host.gridRows(), 2);
    EXPECT_EQ(host.followUps, 0);

    set('6', 40, "1");
    host.click(tileA);
    // With the switch just set, the new line takes scost 22 where the first touch took cost 20.
    EXPECT_EQ(host.slipData.lines.back().cost, 22_d);
}

TEST_F(GoodsTileTest, ATouchHeldWhileAJobPointsItsTileAtOtherGoodsIsRefusedAndOneOnATileThatStaysIsReplayed)
{
    const std::vector<std::tuple<const char*, QString, QStringList, int>> cases{
        // What the job's result points tile A at; tile B stays on 綠茶. The goods on the slip then, and the sounds.
        {"a refresh leaves tile A on 紅茶 at another price", "A", {"A", "B"}, 0},
        {"a page turn points tile A at 綠茶", "B", {"B"}, 1},
    };
    for (const auto& [how, pointedAt, goods, heard] : cases) {
        SCOPED_TRACE(how);
        host.slipData = {};
        // The callback stands for the job's result: it changes tile A after the clicks were held
        // and before they are replayed. pointedAt is copied into the lambda under its own name.
        HeldTouches held(host, [this, pointedAt = pointedAt] {
            tileA.pgoodno = pointedAt;
            tileA.pgoodname = pointedAt == "A" ? "紅茶" : "綠茶";
            tileA.pprice = 55_d;
            tileA.refresh();
        });
        host.click(tileA);
        host.click(tileB);
        EXPECT_THAT(lines(host.slipData), IsEmpty());
        // letGo() gives the number of sounds heard. A refused touch is told by one sound and no
        // message; a price change alone, 50 to 55, does not refuse it.
        EXPECT_EQ(held.letGo(), heard);
        EXPECT_EQ(slipRows(host.slipData, [](const touch::SlipLine& line) { return QStringList{line.goodno}; }), goods);
        EXPECT_EQ(host.slipData.header.imaxno, int(goods.size()));
        EXPECT_THAT(messages(), IsEmpty());
        // The next case needs tile A back on its own goods before the clicks, since a touch is
        // judged against the goods the tile had when it was touched.
        tileA.pgoodno = "A";
        tileA.refresh();
    }
}

TEST_F(GoodsTileTest, PricesByTheRuleForTheCustomer)
{
    addGoods({{"goodno", "D"}, {"listprice", 100_d}, {"listprice3", 80.25_d}, {"discrate", 90_d}});
    addGoods({{"goodno", "E"}, {"listprice", 100_d}});
    addCustomer({{"ctmno", "C3"}, {"outside", 3}});
    addCustomer({{"ctmno", "C3D"}, {"outside", 3}, {"discrate", 85_d}});
    addCustomer({{"ctmno", "C0"}});
    struct Case {
        QString rule;
        QString customer;
        QString goods;
        Decimal price;
    };
    // Customer C3 has outside 3 and so gets listprice3, 80.25; goods E has none and falls back to
    // 100. Rule 2 also takes the goods' discrate: 80.25 x 90% = 72.225, rounded to 72.23. Rule 3
    // takes the customer's instead: 80.25 x 85% = 68.2125, so 68.21, and C3 without a rate stays
    // at 80.25. Rule 9 gives the list price, as rule 0 does.
    const Case cases[] = {
        {"0", "C3", "D", 100_d},   {"1", "C3", "D", 80.25_d},  {"1", "C3", "E", 100_d},
        {"1", "C0", "D", 100_d},   {"1", "", "D", 100_d},      {"2", "C3", "D", 72.23_d},
        {"3", "C3", "D", 80.25_d}, {"3", "C3D", "D", 68.21_d}, {"9", "C3", "D", 100_d},
    };
    for (const Case& c : cases) {
        set('6', 32, c.rule);
        // The blanks around the number check that the box is trimmed. An empty customer becomes
        // two blanks and must count as none.
        host.setBox(Box::Customer, " " + c.customer + " ");
        host.slipData = {};
        tileA.pgoodno = c.goods;
        host.click(tileA);
        ASSERT_EQ(host.slipData.lines.size(), 1u);
        EXPECT_EQ(host.slipData.lines[0].saleprice, c.price)
            << c.rule.toStdString() << c.customer.toStdString() << c.goods.toStdString();
    }
}

TEST_F(GoodsTileTest, AccumulatesOnTheGoodsOwnLineAndRescalesItsAttachedLines)
{
    set('6', 34, "1");
    host.slipData.header.imaxno = 2;
    host.slipData.lines = {
        {.line_no = 1, .goodno = "A", .tradeqty = 3, .okind = "附", .prodno = "P", .gnote15 = "3", .pkno = 1},
        {.line_no = 2, .goodno = "S", .tradeqty = 7, .okind = "附", .prodno = "A", .gnote15 = "0.5", .pkno = 2},
    };
    host.click(tileA);
    host.click(tileA);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|3|0|1||0", "2|S|1|0|2||0", "3|A|2|50|3|   |100"));
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "3");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "2");
}

TEST_F(GoodsTileTest, TheEnglishSetHasItsOwnWordsForAttachedLinesAndTheAddedTax)
{
    set('0', 97, "!");
    set('6', 34, "1");
    host.slipData.header.imaxno = 2;
    host.slipData.lines = {
        {.line_no = 1, .goodno = "A", .tradeqty = 3, .okind = "Attach", .prodno = "P", .gnote15 = "3", .pkno = 1},
        {.line_no = 2, .goodno = "S", .tradeqty = 7, .okind = "Attach", .prodno = "A", .gnote15 = "0.5", .pkno = 2},
    };
    host.setBox(Box::InvoiceKind, "Plus_tax");
    host.click(tileA);
    host.click(tileA);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|3|0|1||0", "2|S|1|0|2||0", "3|A|2|50|3|   |100"));
    // The tax is 5% of the amount, 100, and is added on top for a total of 105.
    EXPECT_EQ(host.box(Box::Tax), "5");
    EXPECT_EQ(host.box(Box::Total), "105");

    // The Chinese word adds no tax under the English set.
    host.setBox(Box::InvoiceKind, "三聯");
    // 9 is neither the 5 left by the earlier touches nor 5% of 130, so finding it afterwards
    // proves that the box was left alone and still entered the total.
    host.setBox(Box::Tax, "9");
    host.click(tileB);
    EXPECT_EQ(host.box(Box::Amount), "130");
    EXPECT_EQ(host.box(Box::Tax), "9");
    EXPECT_EQ(host.box(Box::Total), "139");
}

TEST_F(GoodsTileTest, WithoutAccumulationEachTouchIsANewLineAboveTheHighest)
{
    host.click(tileA);
    host.click(tileB);
    host.click(tileA);
    host.slipData.lines.erase(host.slipData.lines.begin() + 1);
    host.click(tileB);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|A|1|50|1|   |50", "3|A|1|50|3|   |50", "4|B|1|30|4|   |30"));
}

TEST_F(GoodsTileTest, WeighsGoodsSoldByWeightLessTheirTare)
{
    addGoods({{"goodno", "W"}, {"goodname", "牛肉"}, {"listprice", 100_d}, {"weightmk", 1}, {"gw", 0.2_d}});
    touch::GoodsTile& tileW = host.place(touch::basicProfile, "W");
    set('0', 172, "1");
    set('0', 174, "05");
    set('0', 177, "03");
    set('1', 250, "1");

    // A reading holds the weight, a comma, and the same weight in 斤, 兩 and a last digit. The tare
    // gw 0.2 comes off the first part only: 1.2 gives quantity 1 and 0.4 gives 0.2, while rem
    // keeps the gross weight. A leading zero 斤 is dropped, so "0.6.4" becomes 6兩4.
    host.weights = {"1.2,1.3.2", "0.4,0.6.4"};
    host.click(tileW);
    host.click(tileW);
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|W|1|100|1|1斤3兩2|100", "2|W|0.2|100|2|6兩4|20"));
    // The setting "05" is read as port number 5, and one good reading is enough for a touch.
    EXPECT_EQ(host.weighedPorts, (std::vector<int>{5, 5}));

    host.click(tileA);
    // A zero reading is tried again, three times in all, before the message. The ports asked
    // therefore go from 2 to 5.
    host.weights = {"0,0.0.0", "0,0.0.0", "0,0.0.0"};
    host.click(tileW);
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(host.weighedPorts.size(), 5u);
    EXPECT_EQ(host.slipData.lines.size(), 3u);
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    // Without accumulation the failed touch leaves the current line as it was, on the tea.
    EXPECT_EQ(host.box(Box::CurrentName), "紅茶        ");

    // Goods sold by weight now go on as one piece with blank rem, and no port is asked.
    host.withoutWeighing = true;
    host.click(tileW);
    EXPECT_EQ(lines(host.slipData).back(), "4|W|1|100|4|   |100");
    EXPECT_EQ(host.weighedPorts.size(), 5u);
}

TEST_F(GoodsTileTest, AccumulatesWeightsAndAddsNothingForAZeroReading)
{
    addGoods({{"goodno", "W"}, {"goodname", "牛肉"}, {"listprice", 100_d}, {"weightmk", 1}, {"gw", 0.2_d}});
    touch::GoodsTile& tileW = host.place(touch::basicProfile, "W");
    set('0', 172, "1");
    set('6', 34, "1");
    // The quantities after tare are 1 and 0.5, which add up to 1.5. Only two readings are given,
    // so the third touch of W finds zero.
    host.weights = {"1.2,1.3.2", "0.7,0.11.2"};
    host.click(tileW);
    host.click(tileW);
    host.click(tileA);
    host.click(tileW);
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    // rem still has the text of the first reading; adding to a line does not rewrite it.
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|W|1.5|100|1|1斤3兩2|150", "2|A|1|50|2|   |50"));
    // Unlike the touch without accumulation, a zero reading here still makes the goods' existing
    // line the current one, though its quantity stays 1.5.
    EXPECT_EQ(host.box(Box::CurrentName), "牛肉        ");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "1.5");
}

TEST_F(GoodsTileTest, TaxesTheInvoiceByTheGoodsTaxMarks)
{
    addGoods({{"goodno", "N"}, {"listprice", 100_d}, {"notaxmk", 1}});
    addGoods({{"goodno", "L"}, {"listprice", 50_d}, {"staxmk", 1}, {"stax", 3_d}});
    addGoods({{"goodno", "Z"}, {"listprice", 40_d}, {"zmark", 1}});
    addGoods({{"goodno", "P"}, {"listprice", 200_d}});
    const auto touchAll = [&] {
        // Only the slip is emptied. The boxes keep their contents between rounds, which the last
        // round relies on for its tax.
        host.slipData = {};
        for (const char* goods : {"N", "L", "Z", "P"}) {
            tileA.pgoodno = goods;
            host.click(tileA);
        }
    };
    host.setBox(Box::InvoiceKind, "三聯");
    set('6', 41, "1");
    touchAll();
    // Of the 390 on the slip, N's 100 is left out and L's own tax of 3 is taken off: 50 - 3 + 40 +
    // 200 = 287. Z counts in that sum and again by itself in taxamount0, so the tax is 5% of 287 -
    // 40 = 247, that is 12.35, rounded to 12. The total is the full 390 plus 12.
    EXPECT_EQ(host.slipData.header.taxamount, 287_d);
    EXPECT_EQ(host.slipData.header.taxamount0, 40_d);
    EXPECT_EQ(host.box(Box::Tax), "12");
    EXPECT_EQ(host.box(Box::Total), "402");

    set('6', 41, "0");
    touchAll();
    // With the switch off the goods' marks are ignored and all 390 is taxed: 19.5, rounded up to
    // 20.
    EXPECT_EQ(host.slipData.header.taxamount, 390_d);
    EXPECT_EQ(host.slipData.header.taxamount0, 0_d);
    EXPECT_EQ(host.box(Box::Tax), "20");

    host.setBox(Box::InvoiceKind, "二聯");
    host.setBox(Box::Tax, "7");
    touchAll();
    // For this kind of invoice the tax is not worked out; what the box holds is kept and added,
    // 390 + 7 = 397.
    EXPECT_EQ(host.box(Box::Tax), "7");
    EXPECT_EQ(host.box(Box::Total), "397");
}

TEST_F(GoodsTileTest, ACombinationGoodsTakesAKeyAndOpensTheCombinationForm)
{
    addGoods({{"goodno", "K"}, {"listprice", 10_d}, {"bommark", 1}});
    tileA.pgoodno = "K";
    host.click(tileA);
    EXPECT_EQ(host.combinations, 0);
    set('1', 399, "!");
    host.click(tileA);
    EXPECT_EQ(host.combinations, 1);
    // Numbers and lines part here: two touches raised imaxno to 2, but the slip has a single line.
    EXPECT_EQ(host.slipData.header.imaxno, 2);
    EXPECT_EQ(host.slipData.lines.size(), 1u);
}

TEST_F(GoodsTileTest, UnknownGoodsIsToldAndTheSlipIsStillTotalled)
{
    host.click(tileA);
    tileB.pgoodno = "NONE";
    host.click(tileB);
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.slipData.lines.size(), 1u);
    // The amount is still that of tile A's line; the unknown goods adds nothing to it.
    EXPECT_EQ(host.box(Box::Amount), "50");

    set('0', 97, "!");
    host.click(tileB);
    EXPECT_THAT(messages(), ElementsAre("The absence of such goods, please re-enter"));
}

TEST_F(GoodsTileTest, FollowsUpWhenEitherSwitchAsks)
{
    touch::GoodsTile& packTile = host.place(touch::packUnitProfile, "A");
    set('0', 181, "1");
    host.click(tileA);
    EXPECT_EQ(host.followUps, 1);
    host.click(packTile);
    // The pack unit tile does not answer to the switch that made the basic tile follow up. It
    // waits for its own, set next.
    EXPECT_EQ(host.followUps, 1);
    set('6', 33, "1");
    host.click(packTile);
    EXPECT_EQ(host.followUps, 2);
}

TEST_F(GoodsTileTest, SplitsCommissionByTheSwitchesOfEachMode)
{
    addGoods({{"goodno", "R"}, {"listprice", 10_d}, {"gdrate1", 60_d}, {"gdrate2", 40_d}});
    tileA.pgoodno = "R";
    touch::GoodsTile& remote = serverHost.place(touch::basicProfile, "R");
    set('5', 293, "1");
    set('5', 400, "1");
    host.click(tileA);
    serverHost.click(remote);
    EXPECT_EQ(host.slipData.lines[0].rates[0], 60_d);
    EXPECT_EQ(host.slipData.lines[0].rates[1], 40_d);
    // The two switches above give the local line its rates from gdrate1 and gdrate2 but do nothing
    // for the server mode, which needs the one set below.
    EXPECT_EQ(serverHost.slipData.lines[0].rates[0], 0_d);

    set('5', 324, "11");
    serverHost.click(remote);
    // Each touch makes a new line here, so index 1 is the line written after the switch was turned
    // on.
    EXPECT_EQ(serverHost.slipData.lines[1].rates[1], 40_d);
}

TEST_F(GoodsTileTest, TheServerModeReadsTheServersTablesAndAsksTheHeadCountOfTicketGoods)
{
    addGoods({{"goodno", "T"}, {"goodname", "門票"}, {"gbarcode", "888"}, {"listprice", 250_d}, {"peoplemk", 1}});
    addCustomer({{"ctmno", "C1"}, {"outside", 1}});
    // Only the server's table gets a listprice1, so the two hosts must differ in price. The column
    // is stored as a whole number scaled by 100000: 2000000 is the 20 expected below.
    server->execute("UPDATE st_goods SET listprice1 = 2000000 WHERE goodno = 'T'");
    set('6', 32, "1");
    set('5', 123, "1");
    touch::GoodsTile& remote = serverHost.place(touch::basicProfile, "888");
    touch::GoodsTile& local = host.place(touch::basicProfile, "888");
    serverHost.setBox(Box::Customer, "C1");
    host.setBox(Box::Customer, "C1");
    serverHost.headCount = 3;
    host.headCount = 3;

    serverHost.click(remote);
    host.click(local);
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|T|1|20|1|   |20"));
    EXPECT_EQ(serverHost.slipData.lines[0].peopleqty, 3_d);
    EXPECT_EQ(serverHost.box(Box::CurrentName), "門票");
    // The local table has no listprice1 for T, so the price falls back to 250, and the head count
    // is not asked although the switch is on.
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|T|1|250|1|   |250"));
    EXPECT_EQ(host.headCountsAsked, 0);
}

TEST_F(GoodsTileTest, TheHeadCountGoesOnTheTouchedGoodsOwnLineOnly)
{
    addGoods({{"goodno", "T"}, {"goodname", "門票"}, {"listprice", 250_d}, {"peoplemk", 1}});
    addGoods({{"goodno", "TW"}, {"listprice", 99_d}, {"peoplemk", 1}, {"weightmk", 1}});
    set('6', 34, "1");
    set('5', 123, "1");
    touch::GoodsTile& ticket = serverHost.place(touch::basicProfile, "T");
    touch::GoodsTile& tea = serverHost.place(touch::basicProfile, "B");
    serverHost.headCount = 3;
    serverHost.click(ticket);
    serverHost.click(tea);
    serverHost.headCount = 5;
    serverHost.click(ticket);
    const auto heads = [&] {
        return slipRows(serverHost.slipData, [](const touch::SlipLine& line) {
            return QStringList{line.goodno, line.tradeqty.toString(), line.gamount.toString(),
                               line.peopleqty.toString()};
        });
    };
    // The second count replaces the first, 5 and not 3 + 5, while the quantity adds up to 2. The
    // tea touched in between keeps 0, so the count follows the goods and not the last line.
    EXPECT_THAT(heads(), ElementsAre("T|2|500|5", "B|1|30|0"));
    EXPECT_EQ(serverHost.box(Box::CurrentLineNo), "1");

    // A zero reading makes no line: the count asked for goes nowhere, not onto the line shown.
    set('0', 172, "1");
    touch::GoodsTile& weighed = serverHost.place(touch::basicProfile, "TW");
    serverHost.click(weighed);
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    // The three are two for the ticket and one for the weighed goods; the tea is not asked about.
    // The count is thus asked even when the weighing then yields no line.
    EXPECT_EQ(serverHost.headCountsAsked, 3);
    EXPECT_THAT(heads(), ElementsAre("T|2|500|5", "B|1|30|0"));
}

TEST_F(GoodsTileTest, AFailedServerQueryEndsTheTouchAndKeepsWhatWasWritten)
{
    // The number is how many queries succeed before the data fails; with 0 the very first one
    // does.
    FailingData deadAtOnce(serverData, 0);
    TileHostWindow first(deadAtOnce, screenFile);
    touch::GoodsTile& tile = first.place(touch::basicProfile, "A");
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_THAT(lines(first.slipData), IsEmpty());

    // The customer, the code and the goods are read; the tax marks are not.
    set('6', 41, "1");
    FailingData deadAtTheTax(serverData, 3);
    TileHostWindow second(deadAtTheTax, screenFile);
    touch::GoodsTile& other = second.place(touch::basicProfile, "A");
    second.setBox(Box::Tax, "5");
    EXPECT_FALSE(other.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // The steps before the failure stand: the line and the amount are written. Tax keeps the 5 put
    // in by hand, and the total and the current line's boxes, which come after the tax, stay
    // empty.
    EXPECT_THAT(lines(second.slipData), ElementsAre("1|A|1|50|1|   |50"));
    EXPECT_EQ(second.box(Box::Amount), "50");
    EXPECT_EQ(second.box(Box::Tax), "5");
    EXPECT_EQ(second.box(Box::Total), "");
    EXPECT_EQ(second.box(Box::CurrentName), "");
}

} // namespace
} // namespace zf::test
