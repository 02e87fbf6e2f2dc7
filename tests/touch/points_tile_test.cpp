/*
 * Touches points tiles and checks the slip lines, totals, warnings and customer displays that
 * follow. An accepted touch adds a line of its own at the list price, and the goods' pointtype
 * decides whether its points are added, taken off or left out. The touch helper builds a new tile
 * every time, so what carries over between touches lives in the host: its slip, boxes and working
 * day. Totals therefore cover the earlier touches of the same test too.
 */
#include "tile_fixture.h"

#include "touch/tiles/points_tile.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zf::test {
namespace {

using touch::Box;

class PointsTileTest : public TileTest {
protected:
    PointsTileTest()
    {
        addGoods({{"goodno", "P1"},
                  {"goodname", "咖啡豆"},
                  {"listprice", 100_d},
                  {"cost", 60_d},
                  {"scost", 50_d},
                  {"pgoodno", "PP"},
                  {"pointtype", 2},
                  {"pointqty", 10_d}});
        addGoods({{"goodno", "P3"}, {"listprice", 30_d}, {"pointtype", 3}, {"pointqty", 5_d}});
        addGoods({{"goodno", "P0"}, {"listprice", 20_d}, {"pointtype", 1}, {"pointqty", 7_d}});
        addGoods({{"goodno", "S"}, {"listprice", 10_d}, {"stopmark", 1}});
        addGoods({{"goodno", "R"}, {"listprice", 40_d}, {"repeat", 1}});
    }

    // The click goes to the child Shape1 and not to the tile itself; the tile is sized and its
    // window shown first, so that the face has a centre to hit.
    static void click(touch::PointsTile& tile)
    {
        tile.resize(120, 100);
        tile.window()->show();
        auto* face = tile.findChild<QWidget*>("Shape1");
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    }

    void touch(const QString& code, TileHostWindow& window)
    {
        // The tile is a child of the window but lives on the stack. It is destroyed at the end of
        // the call and leaves the window's children then, so the window does not delete it again.
        touch::PointsTile tile(window, &window);
        tile.pgoodno = code;
        tile.refresh();
        click(tile);
    }
    void touch(const QString& code) { touch(code, host); }
};

TEST_F(PointsTileTest, EachTouchIsANewLineAtTheListPriceWithThePointsOfItsKind)
{
    host.slipData.header.taxrate = 5;
    host.setBox(Box::InvoiceKind, "三聯");
    for (const char* code : {"P1", "P1", "P3", "P0"})
        touch(code);
    // Refers to the vector and not to one line, so it stays good when the later touch adds
    // lines[4].
    const std::vector<touch::SlipLine>& lines = host.slipData.lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].saleprice, 100);
    EXPECT_EQ(lines[0].saleprice2, 100);
    EXPECT_EQ(lines[0].cost, 60);
    EXPECT_EQ(lines[0].goodno2, "PP");
    EXPECT_EQ(lines[0].tradeqty, 1);
    EXPECT_EQ(lines[1].pkno, 2);
    EXPECT_EQ(lines[1].line_no, 2);
    EXPECT_EQ(lines[1].pointqty, 10);
    EXPECT_EQ(lines[2].pointqty, -5);
    EXPECT_EQ(lines[3].pointqty, 0);
    EXPECT_EQ(host.box(Box::LineCount), "4");
    // 10 + 10 - 5 + 0 points; 250 at 5 % is 12.5 of tax.
    EXPECT_EQ(host.box(Box::TotalQuantity), "15");
    EXPECT_EQ(host.box(Box::Amount), "250");
    EXPECT_EQ(host.box(Box::Tax), "13");
    EXPECT_EQ(host.box(Box::Total), "263");
    EXPECT_EQ(host.slipData.current, 3);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "4");
    EXPECT_TRUE(messages().isEmpty());

    set('2', 267, "1");
    host.setBox(Box::InvoiceKind, "二聯");
    // A tax the touch must leave alone: on this invoice kind the 7 is still there afterwards,
    // though another 100 was sold.
    host.setBox(Box::Tax, "7");
    touch("P1");
    // With the setting on, the cost comes from scost, 50, in place of cost, 60.
    EXPECT_EQ(lines[4].cost, 50);
    EXPECT_EQ(host.box(Box::Tax), "7");
    EXPECT_EQ(host.box(Box::CurrentName), "咖啡豆");
}

TEST_F(PointsTileTest, RefusesStoppedGoodsAndSaysWhenAGoodsIsNotOnFile)
{
    touch("S");
    EXPECT_THAT(messages(), ElementsAre("此品項目前停用狀態,請選擇其它品項"));
    EXPECT_TRUE(host.slipData.lines.empty());
    EXPECT_EQ(host.box(Box::LineCount), "");

    touch("P1");
    touch("NONE");
    // Only the newer message is listed, so messages() hands over what has gathered and starts
    // afresh; later checks rely on that.
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.slipData.lines.size(), 1u);
    EXPECT_EQ(host.box(Box::LineCount), "1");
    EXPECT_EQ(host.box(Box::TotalQuantity), "10");
    EXPECT_EQ(host.slipData.current, 0);

    touch("  ");
    EXPECT_EQ(host.slipData.lines.size(), 1u);
}

TEST_F(PointsTileTest, WarnsWhenTheCustomerBoughtTheGoodsThatDayOnASavedSlip)
{
    add(db(), "opitem", {{"goodno", "R"}, {"ctmno", "C1"}, {"tradedate", today()}});
    add(db(), "opitem", {{"goodno", "P1"}, {"ctmno", "C1"}, {"tradedate", today()}});
    add(*server, "st_opitem", {{"goodno", "R"}, {"ctmno", "C1"}, {"tradedate", today()}});
    host.setBox(Box::Customer, "C1");
    touch("R");
    EXPECT_THAT(messages(), ElementsAre("此商品今日已購入過!"));
    // The warning does not refuse the goods; the line is added all the same.
    EXPECT_EQ(host.slipData.lines.size(), 1u);

    // Goods without the mark, another customer, another day and the server's tables raise no warning.
    touch("P1");
    host.working = today().addDays(1);
    touch("R");
    host.working = today();
    host.setBox(Box::Customer, "C2");
    touch("R");
    serverHost.setBox(Box::Customer, "C1");
    touch("R", serverHost);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(host.slipData.lines.size(), 4u);
    EXPECT_EQ(serverHost.slipData.lines.size(), 1u);
}

TEST_F(PointsTileTest, AFailedServerEndsTheTouchWithNothingAdded)
{
    // Fails the first query, then the second. Neither may leave anything behind, a raised imaxno
    // included.
    for (const int goodQueries : {0, 1}) {
        FailingData failing(serverData, goodQueries);
        TileHostWindow window(failing, screenFile);
        touch::PointsTile tile(window, &window);
        tile.pgoodno = "P1";
        EXPECT_FALSE(tile.touch());
        EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
        EXPECT_TRUE(window.slipData.lines.empty());
        EXPECT_EQ(window.slipData.header.imaxno, 0);
    }
}

TEST_F(PointsTileTest, TheEightDigitDisplayShowsTheLineAmountOrTheTotal)
{
    set('4', 67, "1");
    set('4', 70, "2");
    set('4', 322, "0");
    touch("P1");
    EXPECT_EQ(host.digits.written, QByteArray("\x1bQA100\r\x1bs1"));

    set('4', 322, "1");
    host.digits.written.clear();
    touch("P3");
    // The total, 100 + 30, with s2 behind it; the line amount above went out with s1.
    EXPECT_EQ(host.digits.written, QByteArray("\x1bQA130\r\x1bs2"));

    set('4', 70, "0");
    // A dead display costs a message and not the sale: the line is added and the total goes to
    // 150.
    host.pole.dead = true;
    touch("P0");
    EXPECT_THAT(messages(), ElementsAre(HasText("客戶顯示器")));
    EXPECT_EQ(host.slipData.lines.size(), 3u);
    EXPECT_EQ(host.box(Box::Total), "150");

    set('4', 70, "9");
    host.digits.written.clear();
    host.pole.dead = false;
    host.pole.steps.clear();
    touch("P0");
    EXPECT_TRUE(host.digits.written.isEmpty());
    EXPECT_TRUE(host.pole.steps.isEmpty());
}

TEST_F(PointsTileTest, ShowsItsPointsAndPriceAndNothingWithoutGoods)
{
    set('1', 250, "1");
    set('3', 91, "18");
    touch::PointsTile tile(host, &host);
    tile.pgoodno = "P1";
    tile.pgoodname = "咖啡豆";
    tile.pprice = 100;
    tile.ppoint = 2.5_d;
    tile.refresh();
    auto* name = tile.findChild<QLabel*>("Slabel1");
    EXPECT_EQ(name->text(), "咖啡豆");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox1")->text(), "2.5");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox2")->text(), "100.00");
    EXPECT_EQ(name->font().pointSize(), 18);

    set('3', 91, "  ");
    tile.pprice = 0;
    tile.ppoint = 0;
    tile.refresh();
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox1")->text(), "");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox2")->text(), "");
    EXPECT_EQ(name->font().pointSize(), 12);

    tile.pgoodno = " ";
    tile.refresh();
    // isHidden tells of a widget's own hiding, so the check does not depend on the window being on
    // screen, as isVisible would.
    for (const char* member : {"Slabel1", "Stextbox1", "Stextbox2", "Shape1"})
        EXPECT_TRUE(tile.findChild<QWidget*>(member)->isHidden()) << member;
}

} // namespace
} // namespace zf::test
