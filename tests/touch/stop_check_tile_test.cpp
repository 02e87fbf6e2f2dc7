/*
 * Exercises the stop-check tile on a local goods table: stopped goods, pack units, weighing, goods
 * groups, combination promotions, the customer displays and the tile's own face. The fixture
 * stores goods A, S and W and places one tile, which touch() points at a code and clicks. The host
 * answers a touch's questions from fields such as chosenUnit, weights, pickedMembers and
 * chosenCombination, so a test sets them before the click. It then reads the slip, the boxes and
 * messages(), which gives the messages since it was last asked.
 */
#include "tile_fixture.h"

#include "core/big5.h"

#include <QLineEdit>

namespace zf::test {
namespace {

using touch::Box;

class StopCheckTileTest : public TileTest {
protected:
    StopCheckTileTest()
    {
        add(db(), "goods", {{"goodno", "A"}, {"goodname", "白菜"}, {"listprice", 40_d}, {"discrate", 50_d}});
        add(db(), "goods", {{"goodno", "S"}, {"listprice", 10_d}, {"stopmark", 1}});
        // Sold by weight, with a carrier of 0.5 to be taken off each reading. A stock of 5 against
        // a safeqty of 4 means that selling 2 already leaves too little, which the stock warning
        // test relies on.
        add(db(), "goods",
            {{"goodno", "W"},
             {"goodname", "牛肉"},
             {"unit", "斤"},
             {"listprice", 100_d},
             {"weightmk", 1},
             {"gw", 0.5_d},
             {"taremk", 1},
             {"quantity", 5_d},
             {"safeqty", 4_d}});
    }

    void touch(const QString& code)
    {
        tile.pgoodno = code;
        host.click(tile);
    }

    // Readings then count in taels, 16 to a catty: a reading of 40 is 2.5 catties, or 2 after W's
    // carrier of 0.5.
    void weighInTaels()
    {
        set('0', 172, "1");
        set('0', 184, "1");
    }

    touch::GoodsTile& tile = host.place(touch::stopCheckProfile, "A");
};

TEST_F(StopCheckTileTest, GoodsNoLongerSoldAreRefusedAndTheClerkIsBackAtTheEntry)
{
    // The box is filled first, so that finding it empty afterwards proves that the refusal cleared
    // it.
    host.setBox(Box::Entry, "S");
    tile.pgoodno = "S";
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(messages(), ElementsAre("此貨號已停售"));
    EXPECT_THAT(host.slipData.lines, IsEmpty());
    EXPECT_EQ(host.box(Box::Entry), "");
    EXPECT_EQ(host.box(Box::EntryStatus), "新增項目");
    // The refusal comes before any line is made, so the boxes of the slip were not filled.
    EXPECT_EQ(host.box(Box::LineCount), "");

    // S6 and S9 are both pack units of A, but S6 carries the stopmark and must not be offered.
    add(db(), "goods", {{"goodno", "S6"}, {"pgoodno", "A"}, {"pqty", 6_d}, {"stopmark", 1}});
    add(db(), "goods",
        {{"goodno", "S9"}, {"pgoodno", "A"}, {"pqty", 9_d}, {"gbarcode", "4710009"}, {"listprice", 350_d}});
    set('7', 66, "1");
    host.chosenUnit = "S9";
    touch("A");
    QStringList offered;
    for (const touch::PackUnit& unit : host.offeredUnits)
        offered << unit.goodno + "|" + unit.gbarcode + "|" + unit.listprice.toString();
    // A itself heads the choice with its own price; the stopped S6 is left out.
    EXPECT_EQ(offered, (QStringList{"A||40", "S9|4710009|350"}));
    // One S9 counts as its pqty of 9 base units.
    EXPECT_EQ(host.slipData.lines[0].wtradeqty, 9);
    EXPECT_EQ(host.box(Box::EntryStatus), "新增項目");
}

TEST_F(StopCheckTileTest, AddingToAPackUnitsLineCountsItsBaseUnits)
{
    add(db(), "goods",
        {{"goodno", "A12"}, {"goodname", "白菜箱"}, {"pgoodno", "A"}, {"pqty", 12_d}, {"listprice", 400_d}});
    set('7', 66, "1");
    set('6', 34, "1");
    host.chosenUnit = "A12";
    touch("A");
    touch("A");
    // The second touch adds to the existing line: 2 packs of 12 are 24 base units, and the amount
    // is 2 x 400 = 800. The line keeps the pack's code in goodno and the base goods in goodno2.
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    const touch::SlipLine& line = host.slipData.lines[0];
    EXPECT_EQ(line.goodno, "A12");
    EXPECT_EQ(line.goodno2, "A");
    EXPECT_EQ(line.tradeqty, 2);
    EXPECT_EQ(line.wtradeqty, 24);
    EXPECT_EQ(line.saleprice, 400);
    EXPECT_EQ(host.box(Box::Amount), "800");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "2");
}

TEST_F(StopCheckTileTest, WeighsInCattiesOffTheCarrierAndReadsTheScaleOnce)
{
    weighInTaels();
    set('6', 34, "1");
    set('7', 310, "1");
    // One reading for each touch: 2.5 catties less 0.5 give 2, then 1.5 less 0.5 give 1. The stock
    // of 5 falls to 3 and then 2, both under 4, hence two warnings.
    host.weights = {"40,x", "24,y"};
    touch("W");
    touch("W");
    EXPECT_THAT(messages(), ElementsAre("注意!銷售後庫存量: 3 將小於安全庫存", "注意!銷售後庫存量: 2 將小於安全庫存"));
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    const touch::SlipLine& line = host.slipData.lines[0];
    EXPECT_EQ(line.tradeqty, 3);
    // The weight text stays that of the first weighing although the quantity has grown to 3.
    EXPECT_EQ(line.rem, "2斤0兩0");
    EXPECT_EQ(line.gnote1, "0.5000");
    EXPECT_EQ(line.wtradeqty, 3);
    // This tile leaves the line's own amount at zero, unlike the server sales tile, whose lines
    // carry it.
    EXPECT_EQ(line.gamount, 0);
    EXPECT_EQ(host.weighedPorts.size(), 2u);
}

TEST_F(StopCheckTileTest, AGroupGetsNoLineButItsPickedMembers)
{
    add(db(), "goods", {{"goodno", "G"}, {"listprice", 99_d}, {"gpmark", 1}});
    add(db(), "goods", {{"goodno", "M1"}, {"gitemno", "G"}, {"listprice", 10_d}});
    add(db(), "goods", {{"goodno", "M2"}, {"gitemno", "G"}, {"listprice", 20_d}});
    host.pickedMembers = QStringList{"M2"};
    touch("G");
    ASSERT_EQ(host.slipData.lines.size(), 1u);
    EXPECT_EQ(host.slipData.lines[0].goodno, "M2");
    // The member gets key 1 and the counter stands at 1, so the group itself used up no key.
    EXPECT_EQ(host.slipData.lines[0].pkno, 1);
    EXPECT_EQ(host.slipData.header.imaxno, 1);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "1");
}

TEST_F(StopCheckTileTest, GoodsWithoutDiscountSellAtTheListPriceUnderTheFactorRules)
{
    add(db(), "goods", {{"goodno", "X"}, {"listprice", 40_d}, {"discrate", 50_d}, {"nodismk", 1}});
    set('6', 32, "2");
    touch("A");
    touch("X");
    // A takes its discount, 40 x 50 % = 20, while X has the same discrate but also nodismk and
    // stays at 40.
    EXPECT_EQ(host.slipData.lines[0].saleprice, 20);
    EXPECT_EQ(host.slipData.lines[1].saleprice, 40);
}

TEST_F(StopCheckTileTest, TheDisplaysShowTheWeight)
{
    weighInTaels();
    set('6', 84, "1");
    set('6', 85, "0");
    set('1', 300, "1");
    set('1', 387, "0");
    set('0', 200, "!");
    host.weights = {"40,x"};
    touch("W");
    const QString blank(1, QChar(0x3000));
    EXPECT_EQ(ports.take(host.polePort),
              '\f' + big5::encode("牛肉" + blank.repeated(13) + "２斤０兩０" + blank.repeated(3) + blank.repeated(4) +
                                  "２００" + "小計：" + blank.repeated(9) + "２００"));
    Database file(screenFile, "scr2");
    const Record row = file.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(row.value("scr_line2").toText(), "2(2斤0兩0) X 100.00=200");
    // The three weights are the reading, the carrier and what is sold: 2.5 - 0.5 = 2 catties, at
    // 100 each the 200 on both displays.
    EXPECT_EQ(row.value("wqty1").toDecimal(), 2.5_d);
    EXPECT_EQ(row.value("wqty2").toDecimal(), 0.5_d);
    EXPECT_EQ(row.value("wqty3").toDecimal(), 2);
    EXPECT_EQ(row.value("wunit").toText(), "斤");
}

TEST_F(StopCheckTileTest, ItsFaceTakesTheHostsColourAndFont)
{
    auto tile = touch::stopCheckTile(host, &host);
    const auto shown = [&] {
        QStringList members;
        for (const char* member : {"Image1", "Slabel1", "Stextbox1", "Stextbox2"}) {
            // isHidden() tells whether the member itself was hidden, whereas isVisible() would be
            // false for every member as long as the window is not on screen.
            if (!tile->findChild<QWidget*>(member)->isHidden())
                members << member;
        }
        return members.join(u' ');
    };
    tile->pgoodno = "A";
    tile->pgoodname = "白菜";
    tile->pshowsize = "14";
    tile->pshowcolor = QColor(10, 20, 30);
    host.pictures = true;
    tile->refresh();
    EXPECT_EQ(shown(), "Slabel1 Stextbox2");
    EXPECT_EQ(tile->findChild<QWidget*>("Slabel1")->font().pointSize(), 14);
    EXPECT_EQ(tile->palette().color(QPalette::Window), QColor(10, 20, 30));

    // The same tile is refreshed again, so the members shown for goods A have to be hidden as well
    // as Stextbox1 shown.
    tile->pgoodno = "";
    tile->pprice = 5_d;
    host.pictures = false;
    tile->refresh();
    EXPECT_EQ(shown(), "Stextbox1");
}

/// "line_no|goodno|tradeqty|saleprice|pkno|okind|rem", a line each.
QStringList promotionLines(const touch::Slip& slip)
{
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),
                           line.goodno,
                           line.tradeqty.toString(),
                           line.saleprice.toString(),
                           QString::number(line.pkno),
                           line.okind,
                           line.rem};
    });
}

TEST_F(StopCheckTileTest, EveryTouchOffersTheCombinationForTheQuantityItWeighed)
{
    add(db(), "goods", {{"goodno", "B"}, {"goodname", "杯子"}, {"listprice", 30_d}, {"cost", 12_d}});
    add(db(), "promo",
        {{"promono", "C1"},
         {"goodno", "W"},
         {"promtype", 2},
         {"pbdate", today()},
         {"pedate", today()},
         {"pbtime", "09:00"},
         {"petime", "12:00"},
         {"goodno2", "B"},
         {"mdis", 10_d}});
    set('9', 130, "1");
    set('6', 12, QString("DISC").leftJustified(20));
    // The combination holds for a date from pbdate to pedate and a time from pbtime to petime;
    // 10:30 lies between 09:00 and 12:00.
    host.slipData.header.tradedate = today();
    host.slipData.header.tradetime = "10:30";
    host.chosenCombination = "C1";
    weighInTaels();
    set('6', 34, "1");
    // 40 taels less the carrier's 8 are 2 catties; then 24 less 8 add 1; then the scale reads nothing.
    host.weights = {"40,x", "24,y"};
    touch("W");
    touch("W");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "1");
    EXPECT_EQ(host.box(Box::CurrentQuantity), "3");
    // W has one line, and each of the two touches added a B and its discount. The discount lines
    // count in the quantity too: 3 + 2 + 2 + 1 + 1 = 9.
    EXPECT_EQ(host.box(Box::LineCount), "5");
    EXPECT_EQ(host.box(Box::TotalQuantity), "9");
    // 3 x 100 + 2 x 30 - 2 x 10 + 30 - 10.
    EXPECT_EQ(host.box(Box::Amount), "360");
    // The script of weights is used up, so this reading is zero. The combination is still offered
    // and leaves a B and a discount of quantity 0, while W keeps its 3.
    touch("W");
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_THAT(promotionLines(host.slipData),
                ElementsAre("1|W|3|100|1||2斤0兩0", "2|B|2|30|2||", "2.1|DISC|2|-10|3|折|搭配促銷單品折讓(10.00元)",
                            "3.1|B|1|30|4||", "3.2|DISC|1|-10|5|折|搭配促銷單品折讓(10.00元)", "4.2|B|0|30|6||",
                            "4.3|DISC|0|-10|7|折|搭配促銷單品折讓(10.00元)"));
    EXPECT_EQ(host.slipData.lines[1].cost, 12);
    // The counter matches the last pkno given, so the two zero lines took keys as well.
    EXPECT_EQ(host.slipData.header.imaxno, 7);
    EXPECT_EQ(host.focusMoves, 3);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "1");
}

TEST_F(StopCheckTileTest, AGroupsCurrentLineIsTheFirstLineAddedForIt)
{
    add(db(), "goods", {{"goodno", "B"}, {"goodname", "杯子"}, {"listprice", 30_d}});
    add(db(), "goods", {{"goodno", "G"}, {"listprice", 99_d}, {"gpmark", 1}});
    add(db(), "goods", {{"goodno", "M1"}, {"gitemno", "G"}, {"listprice", 10_d}});
    add(db(), "goods", {{"goodno", "M2"}, {"gitemno", "G"}, {"listprice", 20_d}, {"listprice1", 16_d}});
    add(db(), "ctm", {{"ctmno", "D1"}, {"outside", 1}});
    add(db(), "promo",
        {{"promono", "C2"},
         {"goodno", "G"},
         {"promtype", 2},
         {"pbdate", today()},
         {"pedate", today()},
         {"pbtime", "00:00"},
         {"petime", "23:59"},
         {"goodno2", "B"},
         {"promt2", 1},
         {"mprice", 25_d}});
    set('9', 130, "1");
    set('6', 32, "1");
    host.slipData.header.tradedate = today();
    host.slipData.header.tradetime = "10:30";
    host.chosenCombination = "C2";
    // Both members are picked and the customer has level 1. M2 has a listprice1 of 16; M1 has none
    // and falls back on its list price 10.
    host.pickedMembers = QStringList{"M1", "M2"};
    host.setBox(Box::Customer, "D1");
    touch("G");
    EXPECT_THAT(promotionLines(host.slipData), ElementsAre("1|B|1|25|1||", "2|M1|1|10|2||", "3|M2|1|16|3||"));
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    EXPECT_EQ(host.box(Box::CurrentName), "杯子        ");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "1");
    EXPECT_EQ(host.box(Box::Amount), "51");

    // A cancelled member window leaves the counter where the combination left it.
    host.chosenCombination.clear();
    // No value means that the window was cancelled, which differs from a list of members that were
    // picked.
    host.pickedMembers = std::nullopt;
    touch("G");
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    EXPECT_EQ(host.slipData.lines.size(), 3u);
    EXPECT_EQ(host.box(Box::EntryStatus), "新增項目");

    // A group to which no goods point through gitemno: the touch is refused with a message and
    // neither the slip nor the counter moves.
    add(db(), "goods", {{"goodno", "G0"}, {"listprice", 5_d}, {"gpmark", 1}});
    host.setBox(Box::Entry, "G0");
    touch("G0");
    EXPECT_THAT(messages(), ElementsAre("此貨組尚未建立明細"));
    EXPECT_EQ(host.slipData.header.imaxno, 3);
    EXPECT_EQ(host.slipData.lines.size(), 3u);
    EXPECT_EQ(host.box(Box::Amount), "51");
    EXPECT_EQ(host.box(Box::Entry), "");
}

} // namespace
} // namespace zf::test
