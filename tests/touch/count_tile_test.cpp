/*
 * Clicks tiles of touch::CountTile in a host window and checks the slip lines, the boxes, the
 * messages and the bytes sent to the displays. CountTileTest counts points and TimedTileTest
 * counts time units. Each puts its goods on file first, and its touch() builds a tile for one
 * code, clicks it and settles the window. That tile is gone afterwards, so the results are looked
 * up in the window's slip and boxes and in the recorded messages and bytes. Taking messages or
 * bytes also empties their record, so a check sees what has arrived since the one before.
 */
#include "tile_fixture.h"

#include "touch/tiles/count_tile.h"

#include "core/big5.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using touch::Box;

class CountTileTest : public TileTest {
protected:
    // P1, P3 and P0 differ in pointtype, which decides the sign of their points. S is stopped, and
    // R carries the repeat mark that the warning about an earlier purchase depends on.
    CountTileTest()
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

    // The click goes to the centre of the child Shape1, which is measured after the resize. The
    // window is settled while the tile is still alive, as the callers may destroy it right after.
    static void click(touch::CountTile& tile, TileHostWindow& host)
    {
        tile.resize(120, 100);
        host.show();
        auto* face = tile.findChild<QWidget*>("Shape1");
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        settle(host);
    }

    // The tile lives on the stack with the window as its parent. It must be destroyed before the
    // window, or Qt would delete it as a child as well; being local to this method ensures that.
    void touch(const QString& code, TileHostWindow& window)
    {
        touch::CountTile tile(window, touch::Counted::Points, &window);
        tile.pgoodno = code;
        tile.refresh();
        click(tile, window);
    }
    void touch(const QString& code) { touch(code, host); }
};

TEST_F(CountTileTest, EachTouchIsANewLineAtTheListPriceWithThePointsOfItsKind)
{
    host.slipData.header.taxrate = 5;
    host.setBox(Box::InvoiceKind, "三聯");
    for (const char* code : {"P1", "P1", "P3", "P0"})
        touch(code);
    // Refers to the vector and not to a line in it, so it stays good while later touches add
    // lines.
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
    // pointtype 3 turns the 5 points of P3 negative, and pointtype 1 leaves the 7 points of P0
    // out.
    EXPECT_EQ(lines[2].pointqty, -5);
    EXPECT_EQ(lines[3].pointqty, 0);
    EXPECT_EQ(host.box(Box::LineCount), "4");
    // 10 + 10 - 5 + 0 points; 250 at 5 % is 12.5 of tax.
    EXPECT_EQ(host.box(Box::TotalQuantity), "15");
    EXPECT_EQ(host.box(Box::Amount), "250");
    // The 12.5 is rounded up to 13, and the total is 250 + 13.
    EXPECT_EQ(host.box(Box::Tax), "13");
    EXPECT_EQ(host.box(Box::Total), "263");
    // The current line is kept as an index from 0, while its box shows the number from 1.
    EXPECT_EQ(host.slipData.current, 3);
    EXPECT_EQ(host.box(Box::CurrentLineNo), "4");
    EXPECT_TRUE(messages().isEmpty());

    set('2', 267, "1");
    // For this invoice kind the tile leaves the tax box alone, so the 7 put there survives the
    // touch. The mark set just above makes the line take its cost from scost, 50, instead of 60.
    host.setBox(Box::InvoiceKind, "二聯");
    host.setBox(Box::Tax, "7");
    touch("P1");
    EXPECT_EQ(lines[4].cost, 50);
    EXPECT_EQ(host.box(Box::Tax), "7");
    EXPECT_EQ(host.box(Box::CurrentName), "咖啡豆");
}

TEST_F(CountTileTest, RefusesStoppedGoodsAndSaysWhenAGoodsIsNotOnFile)
{
    // A refused goods leaves the boxes unwritten: the line count is still blank and not 0.
    touch("S");
    EXPECT_THAT(messages(), ElementsAre("此品項目前停用狀態,請選擇其它品項"));
    EXPECT_TRUE(host.slipData.lines.empty());
    EXPECT_EQ(host.box(Box::LineCount), "");

    touch("P1");
    // An unknown code adds nothing, and the line of P1 stays current with its count and its 10
    // points.
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(host.slipData.lines.size(), 1u);
    EXPECT_EQ(host.box(Box::LineCount), "1");
    EXPECT_EQ(host.box(Box::TotalQuantity), "10");
    EXPECT_EQ(host.slipData.current, 0);

    touch("  ");
    EXPECT_EQ(host.slipData.lines.size(), 1u);
}

// The touch is made while a job is held up, so the slip stays empty until letGo(). The goods
// number then decides: pcount becomes 12 in both cases, yet the touch on P1 is still carried out,
// while a tile that now stands on P3 adds nothing and gives one sound.
TEST_F(CountTileTest, ATouchHeldWhileAJobPointsTheTileAtOtherGoodsIsRefusedAndOneOnTheSameGoodsIsReplayed)
{
    const std::vector<std::tuple<const char*, QString, QStringList, int>> cases{
        // What the job's result points the tile at; the goods on the slip then, and the sounds.
        {"a refresh leaves it on 咖啡豆 with other points", "P1", {"P1"}, 0},
        {"a page turn points it at other goods", "P3", {}, 1},
    };
    touch::CountTile tile(host, touch::Counted::Points, &host);
    for (const auto& [how, pointedAt, goods, heard] : cases) {
        SCOPED_TRACE(how);
        // The cases share one tile and one window, so slip and goods are put back first. Otherwise
        // the second case would start with the line that the first one added.
        host.slipData = {};
        tile.pgoodno = "P1";
        tile.pgoodname = "咖啡豆";
        tile.refresh();
        HeldTouches held(host, [&tile, pointedAt = pointedAt] {
            tile.pgoodno = pointedAt;
            tile.pcount = 12_d;
            tile.refresh();
        });
        click(tile, host);
        EXPECT_THAT(host.slipData.lines, IsEmpty());
        EXPECT_EQ(held.letGo(), heard);
        EXPECT_EQ(
            slipRows(host.slipData, [](const touch::SlipLine& line) { return QStringList{line.goodno.trimmed()}; }),
            goods);
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(CountTileTest, WarnsWhenTheCustomerBoughtTheGoodsThatDayOnASavedSlip)
{
    // Both goods were bought by C1 on that day, so the repeat mark alone makes R warn and leaves
    // P1 silent.
    add(db(), "opitem", {{"goodno", "R"}, {"ctmno", "C1"}, {"tradedate", today()}});
    add(db(), "opitem", {{"goodno", "P1"}, {"ctmno", "C1"}, {"tradedate", today()}});
    add(*server, "st_opitem", {{"goodno", "R"}, {"ctmno", "C1"}, {"tradedate", today()}});
    host.setBox(Box::Customer, "C1");
    // The day is the slip's, whatever the working date.
    host.slipData.header.tradedate = today();
    host.working = today().addDays(1);
    touch("R");
    EXPECT_THAT(messages(), ElementsAre("此商品今日已購入過!"));
    // The message is a warning and no refusal: the line is added all the same.
    EXPECT_EQ(host.slipData.lines.size(), 1u);

    // Goods without the mark, another customer, another day and the server's tables raise no warning.
    touch("P1");
    host.slipData.header.tradedate = today().addDays(-1);
    host.working = today();
    touch("R");
    host.slipData.header.tradedate = today();
    host.setBox(Box::Customer, "C2");
    touch("R");
    serverHost.setBox(Box::Customer, "C1");
    touch("R", serverHost);
    EXPECT_TRUE(messages().isEmpty());
    // The first R, then P1 and two more touches of R.
    EXPECT_EQ(host.slipData.lines.size(), 4u);
    EXPECT_EQ(serverHost.slipData.lines.size(), 1u);
}

TEST_F(CountTileTest, AFailedServerEndsTheTouchWithNothingAdded)
{
    // The stop mark is a single look-up: told in passing and tried three times; the goods row ends the touch.
    const QString stopMarkTried = "遠端存取中.#3stopmark#st_goods#goodno#P1#stopmark";
    // The number of queries that succeed before the server fails. With 0 the stop mark cannot be
    // read; with 1 it is read and the goods row fails.
    for (const int goodQueries : {0, 1}) {
        FailingData failing(serverData, goodQueries);
        TileHostWindow window(failing, screenFile);
        touch::CountTile tile(window, touch::Counted::Points, &window);
        tile.pgoodno = "P1";
        EXPECT_FALSE(tile.touch());
        EXPECT_EQ(notices(), goodQueries == 0 ? QStringList(3, stopMarkTried) : QStringList());
        EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
        EXPECT_TRUE(window.slipData.lines.empty());
        EXPECT_EQ(window.slipData.header.imaxno, 0);
    }
}

TEST_F(CountTileTest, TheEightDigitDisplayShowsTheLineAmountOrTheTotal)
{
    set('4', 67, "1");
    set('4', 70, "2");
    set('4', 322, "0");
    touch("P1");
    // Place 70 at 2 picks the digit display. Place 322 at 0 sends the line amount, closed by s1;
    // at 1 it sends the total, closed by s2, which is 100 + 30 after the next touch. The letters
    // behind \x1b are no hex digits, so the escape ends after two.
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA100\r\x1bs1"));

    set('4', 322, "1");
    touch("P3");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA130\r\x1bs2"));

    set('4', 70, "0");
    ports.dead.insert(host.polePort);
    touch("P0");
    // A dead pole port costs a message but not the line: P0 still brings the total to 150.
    EXPECT_THAT(messages(), ElementsAre(HasText("客戶顯示器")));
    EXPECT_EQ(host.slipData.lines.size(), 3u);
    EXPECT_EQ(host.box(Box::Total), "150");

    set('4', 70, "9");
    ports.dead.clear();
    // With place 70 at 9 neither port gets anything, although the line is added as before.
    touch("P0");
    EXPECT_TRUE(ports.take(host.digitPort).isEmpty());
    EXPECT_THAT(ports.sessionsOn(host.polePort), IsEmpty());
}

TEST_F(CountTileTest, AfterTheHostEmptiedItsSlipNoLineIsCurrentAndTheDisplayShowsTheTotal)
{
    set('4', 67, "1");
    set('4', 70, "2");
    set('4', 322, "1");
    touch("P1");
    // Drops the bytes of the first touch, so that the last check sees the second one alone.
    ports.take(host.digitPort);
    // The host starts its next sale with the lines gone and the last one still named current.
    host.slipData.lines.clear();
    touch("NONE");
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    // Index 0 no longer exists after the clear. Even a touch that adds nothing sets the current
    // line to -1, and the display then gets the total, 0.
    EXPECT_EQ(host.slipData.current, -1);
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA0\r\x1bs2"));
}

TEST_F(CountTileTest, ShowsItsPointsAndPriceAndNothingWithoutGoods)
{
    set('1', 250, "1");
    set('3', 91, "18");
    touch::CountTile tile(host, touch::Counted::Points, &host);
    tile.pgoodno = "P1";
    tile.pgoodname = "咖啡豆";
    tile.pprice = 100;
    tile.pcount = 2.5_d;
    tile.refresh();
    auto* name = tile.findChild<QLabel*>("Slabel1");
    EXPECT_EQ(name->text(), "咖啡豆");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox1")->text(), "2.5");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox2")->text(), "100.00");
    EXPECT_EQ(name->font().pointSize(), 18);

    set('3', 91, "  ");
    // Zero points and a zero price are shown as blank fields, and a blank size mark falls back to
    // a font of 12 points.
    tile.pprice = 0;
    tile.pcount = 0;
    tile.refresh();
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox1")->text(), "");
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox2")->text(), "");
    EXPECT_EQ(name->font().pointSize(), 12);

    tile.pgoodno = " ";
    tile.refresh();
    // isHidden() is true for a child that was hidden itself. isVisible() would be false in a
    // window not yet shown as well, and so would prove nothing about the tile.
    for (const char* member : {"Slabel1", "Stextbox1", "Stextbox2", "Shape1"})
        EXPECT_TRUE(tile.findChild<QWidget*>(member)->isHidden()) << member;
}

using touch::Box;

class TimedTileTest : public TileTest {
protected:
    // The prices checked below come from these rows: T1 has a list price of 100, a listprice1 of
    // 80 and a rate of 50, and C1 is marked outside with a rate of 90. T2 lacks a listprice1 and
    // C0 lacks the outside mark, which brings both back to the list price.
    TimedTileTest()
    {
        // The member fields that the second screen shows, where the customer table lacks them.
        for (const auto& [name, declaration] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"vipno", "TEXT(20) NOT NULL DEFAULT ''"},
                 {"mobtel", "TEXT(20) NOT NULL DEFAULT ''"},
                 {"enddate", "DATE_TEXT NOT NULL DEFAULT ''"},
                 {"ctmname", "TEXT(40) NOT NULL DEFAULT ''"},
                 {"attention", "TEXT(20) NOT NULL DEFAULT ''"},
                 {"prepay", "SCALED_INT(14,4) NOT NULL DEFAULT 0"},
                 {"photo01", "TEXT(100) NOT NULL DEFAULT ''"},
                 {"outside", "INT NOT NULL DEFAULT 0"},
                 {"discrate", "SCALED_INT(10,4) NOT NULL DEFAULT 0"}}) {
            // SQLite refuses a second column of the same name, so a column is added only where it
            // is missing. It also wants a default that is not null for a NOT NULL column added
            // later. Names and declarations cannot be bound as parameters, so the statement is put
            // together from the list above.
            if (db().integer(Sql("SELECT count(*) FROM pragma_table_info('ctm') WHERE name = ?", QString(name))) == 0)
                db().execute(Sql::trusted(QString("ALTER TABLE ctm ADD COLUMN %1 %2").arg(name, declaration)));
        }
        addGoods({{"goodno", "T1"},
                  {"goodname", "包廂"},
                  {"listprice", 100_d},
                  {"listprice1", 80_d},
                  {"discrate", 50_d},
                  {"tunitqty", 60_d}});
        addGoods({{"goodno", "T2"}, {"goodname", "延時"}, {"listprice", 50_d}, {"tunitqty", 30_d}});
        addGoods({{"goodno", "S"}, {"listprice", 10_d}, {"stopmark", 1}});
        addCustomer({{"ctmno", "C1"}, {"outside", 1}, {"discrate", 90_d}});
        addCustomer({{"ctmno", "C0"}});
    }

    void touch(const QString& code)
    {
        touch::CountTile tile(host, touch::Counted::TimeUnits, &host);
        tile.pgoodno = code;
        tile.resize(120, 100);
        host.show();
        auto* face = tile.findChild<QWidget*>("Shape1");
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        settle(host);
    }
};

TEST_F(TimedTileTest, CountsTheTimeUnitsAndShowsThemInSixtieths)
{
    set('4', 385, "1");
    host.setBox(Box::Customer, "C1");
    touch("T1");
    touch("T2");
    const std::vector<touch::SlipLine>& lines = host.slipData.lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].tunitqty, 60);
    EXPECT_EQ(lines[0].saleprice, 80);
    EXPECT_EQ(lines[0].saleprice2, 80);
    // No dealer price: the list price.
    EXPECT_EQ(lines[1].saleprice, 50);
    EXPECT_EQ(lines[1].pkno, 2);
    // The units are 60 + 30; the box for the hours divides them by 60 and shows 1.50.
    EXPECT_EQ(host.box(Box::TotalQuantity), "90");
    EXPECT_EQ(host.box(Box::TimeInHours), "(1.50)");
    // 80 for T1 by the customer's terms and 50 for T2.
    EXPECT_EQ(host.box(Box::Amount), "130");
    EXPECT_EQ(host.box(Box::LineCount), "2");

    touch("S");
    EXPECT_THAT(messages(), ElementsAre("此品項目前停用狀態,請選擇其它品項"));
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(TimedTileTest, PricesByTheCustomersTerms)
{
    // Rule 1 takes listprice1. Rule 2 takes the goods' own 50 % of it, 80 to 40, and rule 3 the
    // customer's 90 %, 80 to 72. Rules 0 and 9 give the list price, and so does rule 1 for a
    // customer without the outside mark or with no customer at all.
    const std::vector<std::tuple<const char*, const char*, Decimal>> cases{
        {"0", "C1", 100_d}, {"1", "C1", 80_d},  {"2", "C1", 40_d}, {"3", "C1", 72_d},
        {"9", "C1", 100_d}, {"1", "C0", 100_d}, {"1", "", 100_d},
    };
    for (const auto& [rule, customer, price] : cases) {
        set('4', 385, rule);
        host.setBox(Box::Customer, customer);
        touch("T1");
        // The slip keeps growing from case to case, so the newest line is the one to check.
        EXPECT_EQ(host.slipData.lines.back().saleprice, price) << rule << " " << customer;
    }
}

TEST_F(TimedTileTest, ThePoleShowsTheUnitPriceOrTheTotalAndTheLineInFullWidth)
{
    set('4', 67, "1");
    set('4', 70, "2");
    set('0', 171, "0");
    touch("T1");
    // With no customer set, T1 costs its list price of 100, and T2 brings the total to 150.
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA100.00\r\x1bs1"));
    set('0', 171, "1");
    touch("T2");
    EXPECT_EQ(ports.take(host.digitPort), QByteArray("\x1bQA150\r\x1bs2"));
    set('4', 70, "0");
    touch("T2");
    const QString blank(1, QChar(0x3000));
    // Three pieces of 15 full-width characters, 30 bytes each in Big5, follow the form feed. The
    // middle one holds Ｘ, 5 places for the quantity and 9 for the amount; the last one holds its
    // label and 12 places for the total.
    EXPECT_EQ(ports.take(host.polePort),
              '\f' + big5::encode("延時" + blank.repeated(13) + "Ｘ" + blank.repeated(4) + "１" + blank.repeated(2) +
                                  blank.repeated(5) + "５０" + "小計：" + blank.repeated(9) + "２００"));
}

TEST_F(TimedTileTest, AServerThatDropsAtTheCustomerAddsNothing)
{
    // The stop mark is read; the customer is not.
    FailingData failing(serverData, 1);
    TileHostWindow window(failing, screenFile, &localData);
    window.setBox(Box::Customer, "C1");
    touch::CountTile tile(window, touch::Counted::TimeUnits, &window);
    tile.pgoodno = "T1";
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_TRUE(window.slipData.lines.empty());
    EXPECT_EQ(window.slipData.header.imaxno, 0);
    EXPECT_EQ(window.box(Box::LineCount), "");
}

TEST_F(TimedTileTest, ShowsTheLinesAndTheMemberOnTheSecondScreen)
{
    set('5', 178, "1");
    set('5', 179, "0");
    add(db(), "ctm",
        {{"ctmno", "M1"},
         {"ctmname", "王小明"},
         {"vipno", "V001"},
         {"mobtel", "0912345678"},
         {"enddate", QDate(2027, 6, 30)},
         {"attention", "常客"},
         {"prepay", 150.5_d},
         {"photo01", "m1.jpg"}});
    // The member shown follows the header and not the customer box: further down only the header
    // changes, and the member's name goes blank.
    host.slipData.header.ctmno = "M1";
    host.setBox(Box::Customer, "M1");
    touch("T1");
    touch("T2");
    // The last goods, its quantity, price and amount, then the number of lines and the total.
    EXPECT_EQ(screenSummary(), "延時|1 X 50.00=50|2|150");
    EXPECT_EQ(screenLines(), (QStringList{"1|包廂|1|100|0", "2|延時|1|50|0"}));
    Database file(screenFile, "scr2");
    const Record member = file.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(member.value("ctmno").toText(), "M1");
    EXPECT_EQ(member.value("ctmname").toText(), "王小明");
    EXPECT_EQ(member.value("vipno").toText(), "V001");
    EXPECT_EQ(member.value("mobtel").toText(), "0912345678");
    EXPECT_EQ(member.value("enddate").toDate(), QDate(2027, 6, 30));
    EXPECT_EQ(member.value("attention").toText(), "常客");
    // Rounded to the amount's whole units.
    EXPECT_EQ(member.value("prepay").toDecimal(), 151);
    EXPECT_EQ(member.value("photopath").toText(), "m1.jpg");
    EXPECT_EQ(file.query("SELECT tunitqty FROM scr2_datai ORDER BY pkno")[1].value("tunitqty").toDecimal(), 30);
    // The tile writes no kind and no print mark: what a row holds there stays.
    file.execute("UPDATE scr2_datai SET okind = '促', prtmark = 1 WHERE pkno = 2");

    // The row of T1 stays on the screen with its last column at 1. The new line becomes row 3,
    // although the slip holds two lines, so the number of the removed line is not given out again.
    host.slipData.lines.erase(host.slipData.lines.begin());
    host.slipData.header.ctmno = "NOBODY";
    touch("T2");
    EXPECT_EQ(screenLines(), (QStringList{"1|包廂|1|100|1", "2|延時|1|50|0", "3|延時|1|50|0"}));
    const Record first = file.queryOne("SELECT okind, prtmark FROM scr2_datai WHERE pkno = 2");
    EXPECT_EQ(first.value("okind").toText(), "促");
    EXPECT_EQ(first.value("prtmark").toInteger(), 1);
    // A customer number that is not on file blanks the fields, so that nothing of M1 remains.
    const Record nobody = file.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(nobody.value("ctmname").toText(), "");
    EXPECT_EQ(nobody.value("prepay").toDecimal(), 0);
}

} // namespace
} // namespace zf::test
