/*
 * Orders goods by clicking the buttons of a three-level menu and checks all that a touch changes:
 * the slip's lines and key counters, the total boxes, the dialogs asked for, the serial customer
 * displays and the second screen's database. The fixture writes one small menu to the host's
 * tables and to the server's, opens it and chooses it, so each test starts with the rice kind on
 * the goods buttons. Tests steer the code through numbered parameters, a clock held by the window
 * and dialog answers set before the click. The slip and its counters live on between clicks, so
 * later expectations build on earlier touches. Further fixtures add promotions, pole layouts and
 * failing server reads.
 */
#include "both_sources.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "core/big5.h"
#include "services/settings/settings.h"
#include "support/ticks_during_wait.h"
#include "touch/orders/goods_buttons.h"
#include "touch/orders/menu_buttons.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/pick_record.h"

#include <QKeyEvent>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

using testing::ElementsAre;
using touch::Level;
using touch::OrderBox;

/// Menu "M1": a rice kind with a plain goods, one with sizes and seasonings, a set meal, a stopped goods, one that
/// asks for its quantity and a set meal without groups; a noodle kind whose seasonings are its own. On the host's
/// tables and on the server's.
class GoodsButtonsTest : public BothSources {
protected:
    // The screen database's path goes to the window here, and the body creates its tables before
    // any touch can write to them. The 8 is the number of goods buttons, two more than the rice
    // kind fills, which leaves buttons 7 and 8 cleared.
    GoodsButtonsTest() : BothSources(), window(data, 2, 3, 8, path("scr2.db")), menu(window), goods(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        touch::SecondScreen(path("scr2.db")).create();
        // The server's goods master and customer table are made by hand with just the columns read
        // from them. They have no name columns, so rows with a goodname or ctmname can go to the
        // host's tables only.
        server->execute("CREATE TABLE st_goods (_id INTEGER PRIMARY KEY, goodno TEXT(20) NOT NULL DEFAULT '', "
                        "listprice SCALED_INT(14,4) NOT NULL DEFAULT 0, cost SCALED_INT(14,4) NOT NULL DEFAULT 0, "
                        "scost SCALED_INT(14,4) NOT NULL DEFAULT 0)");
        server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                        "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
        addBoth("tsmenu", {{"tsmno", "M1"}, {"tsmname", "午餐"}});
        addBoth("tsmmk", {{"tsmno", "M1"}, {"pkno", 1}, {"mkdname", "飯類"}, {"line_no", Decimal(1)}});
        // The seasoning count sits on the kind here and not on its goods. G7 below has none of its
        // own, so a touch on it asks with the kind's seasonings.
        addBoth("tsmmk", {{"tsmno", "M1"}, {"pkno", 2}, {"mkdname", "麵類"}, {"line_no", Decimal(2)}, {"tstqty", 2}});
        // The cost of 30 differs from the 40 that the goods master gets for G1, so a test can tell
        // which of the two a line took.
        addMenuGoods(11, "G1", "雞腿飯", {{"cost", Decimal(30)}});
        addMenuGoods(12, "G2", "排骨飯", {{"sizeqty", 2}, {"tstqty", 1}});
        addMenuGoods(13, "G3", "商業套餐", {{"pakmark", 1}, {"pakqty", 1}});
        addMenuGoods(14, "G4", "停售飯", {{"stopmark", 1}});
        // G5 asks for its quantity through kbmark and is barred from the customer's discount
        // through notdis. The bar holds only while parameter 381 of group 3 is "1"; other tests do
        // discount this goods.
        addMenuGoods(15, "G5", "鍋貼", {{"kbmark", 1}, {"notdis", 1}});
        addMenuGoods(16, "G6", "空套餐", {{"pakmark", 1}});
        addBoth("tsmmg", {{"tsmno", "M1"},
                          {"kpkno", 2},
                          {"pkno", 21},
                          {"goodno", "G7"},
                          {"goodname2", "牛肉麵"},
                          {"listprice", Decimal(90)},
                          {"line_no", Decimal(1)}});
        addBoth("tsmmgp", {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 13}, {"gtstno", "DRINK"}, {"pkname", "飲料"}});
        // The items are written out of order, and line_no gives the order in which they reach the
        // slip: green tea, black tea, milk tea. The blanks around the green tea's name are there
        // to be trimmed.
        addBoth("tststgi",
                {{"gtstno", "DRINK"}, {"pkno", 2}, {"pkgoodname", "紅茶"}, {"goodno", "T2"}, {"line_no", Decimal(2)}});
        addBoth(
            "tststgi",
            {{"gtstno", "DRINK"}, {"pkno", 1}, {"pkgoodname", " 綠茶 "}, {"goodno", "T1"}, {"line_no", Decimal(1)}});
        addBoth("tststgi",
                {{"gtstno", "DRINK"}, {"pkno", 3}, {"pkgoodname", "奶茶"}, {"goodno", "T3"}, {"line_no", Decimal(3)}});
        addGoods("G1", 120, 40);
        addGoods("G2", 80, 20);
        addGoods("G3", 200, 90);
        addGoods("G5", 50, 10);
        addGoods("G7", 90, 30);
        insertRow(db(), "ctm", {{"ctmno", "C1"}, {"ctmname", "王"}, {"discrate", Decimal(85)}});
        insertRow(*server, "st_ctm", {{"ctmno", "C1"}, {"discrate", Decimal(85)}});
        // A Wednesday at noon. The weekday and the hour both matter to the promotion tests, which
        // start from this clock unless they set their own.
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(12, 0));
        // Prices are drawn through this hook. It is set before the menu is chosen, so that the
        // buttons already carry their prices when a test begins.
        window.onRefresh = [this] { goods.showPrices(); };
        EXPECT_TRUE(menu.openMenus());
        menu.chooseMenu(window.panel(Level::Menu).button(1));
    }

    // The server's tables go by other names, such as ts_promotion1 for promotion1, so the name is
    // mapped while the fields stay the same. Both sources then hold equal rows, and a test can
    // expect the same result from either.
    void addBoth(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    // Each goods gets a list price of 1 in the menu, which the goods master's price overrides: G1
    // shows 120. G4 has no master row and so keeps the 1. The position follows pkno, which puts
    // the goods on the buttons in the order of their keys.
    void addMenuGoods(int pkno, const QString& goodno, const QString& name, Fields more)
    {
        Fields fields = {{"tsmno", "M1"},          {"kpkno", 1},        {"pkno", pkno},
                         {"goodno", goodno},       {"goodname2", name}, {"line_no", Decimal(pkno)},
                         {"listprice", Decimal(1)}};
        fields.insert(fields.end(), more.begin(), more.end());
        addBoth("tsmmg", fields);
    }
    // Writes the master row that prices a goods. The name, here just the code again, goes to the
    // host's table alone, since st_goods has no column for it.
    void addGoods(const QString& goodno, int price, int cost)
    {
        const Fields fields = {{"goodno", goodno}, {"listprice", Decimal(price)}, {"cost", Decimal(cost)}};
        insertRow(db(), "goods",
                  {{"goodno", goodno}, {"goodname", goodno}, {"listprice", Decimal(price)}, {"cost", Decimal(cost)}});
        insertRow(*server, "st_goods", fields);
    }
    /// A line that the slip holds before the touch.
    void addLine(int lineNo, const QString& name, Decimal quantity, Decimal price, const QString& kind, int pkno)
    {
        touch::SlipLine line;
        line.line_no = lineNo;
        line.goodname2 = name;
        line.tradeqty = quantity;
        line.saleprice = price;
        line.okind = kind;
        line.pkno = pkno;
        window.slipData.lines.push_back(line);
    }
    void click(int number)
    {
        QTest::mouseClick(&window.panel(Level::Goods).button(number), Qt::LeftButton);
        settle(window);
    }
    // One text per line: line number, name, quantity, price, price before surcharges and
    // customer's discount, the line's key, its group's key and its kind. A sized goods at 150 with
    // a seasoning of 10 reads "1|排骨飯|1|160|150|1|1|".
    QStringList lines()
    {
        return slipRows(window.slipData, [](const touch::SlipLine& line) {
            return QStringList{line.line_no.toString(),     line.goodname2,
                               line.tradeqty.toString(),    line.saleprice.toString(),
                               line.saleprice2.toString(),  QString::number(line.pkno),
                               QString::number(line.bpkno), line.okind};
        });
    }
    // One text in a fixed order: amount, total with tax, discounts, quantity, number of lines,
    // last goods and its quantity. The expected strings below depend on this order.
    QString boxes()
    {
        QStringList shown;
        for (const OrderBox box : {OrderBox::Amount, OrderBox::Total, OrderBox::DiscountTotal, OrderBox::TotalQuantity,
                                   OrderBox::LineCount, OrderBox::LastGoods, OrderBox::LastQuantity})
            shown << window.box(box);
        return shown.join(u'|');
    }
    /// The digit display on port 4, whose writes of a price hang until released.
    void hangTheDigitDisplay()
    {
        setParameter('3', 91, "1");
        setParameter('8', 390, "1");
        setParameter('8', 396, "2");
        // The start of the bytes that show a price on the digit display. A price of 120 is sent as
        // these followed by 120, so the write of each touch is caught.
        ports.hangsOn = "\x1bQA";
    }

    // The order of these members counts: menu and goods are built on window and must come after
    // it. They are destroyed in reverse, so window outlives them and ports outlives all three.
    RecordingSerialPorts ports;
    OrderHostWindow window;
    touch::ThreeLevelMenu menu;
    touch::GoodsButtons goods;
};

// Runs each test twice, with false for the host's own tables and true for the server's. What
// differs between the two is decided in the tests by GetParam().
INSTANTIATE_TEST_SUITE_P(BothSources, GoodsButtonsTest, testing::Bool(), sourceName);

TEST_P(GoodsButtonsTest, EachTouchOrdersANewLineWithKeysOfItsOwnAndTheTotalsFollow)
{
    EXPECT_THAT(window.captions(Level::Goods),
                ElementsAre("雞腿飯", "排骨飯", "商業套餐", "停售飯", "鍋貼", "空套餐", "-", "-"));
    EXPECT_EQ(window.panel(Level::Goods).button(1).priceText(), "NT$120");

    window.activeRow = 4;
    click(1);
    click(1);
    // Line number, line key and group key all count up by one. The header's counters hold the last
    // keys given, not the next ones, so both stand at 2 after two touches.
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|120|120|1|1|", "2|雞腿飯|1|120|120|2|2|"));
    const touch::SlipLine& line = window.slipData.lines[0];
    EXPECT_EQ(line.goodno, "G1");
    // The menu's cost wins over the goods master's.
    EXPECT_EQ(line.cost, Decimal(30));
    EXPECT_EQ(line.tsmno.trimmed(), "M1");
    EXPECT_EQ(line.tskno, 1);
    EXPECT_EQ(line.tsgno, 11);
    EXPECT_EQ(window.slipData.header.imaxno, 2);
    EXPECT_EQ(window.slipData.header.bmaxno, 2);
    // Two lines of 120 make 240. No invoice kind is set, so the total carries no tax, and the last
    // two figures belong to the latest touch.
    EXPECT_EQ(boxes(), "240|240|0|2|2|雞腿飯|1");
    // The current line is an index from zero, unlike the line numbers and keys, which start at 1.
    EXPECT_EQ(window.slipData.current, 1);
    EXPECT_EQ(window.gridRows(), 2);
    // Each touch ends in the grid's second column.
    EXPECT_THAT(window.focusedColumns, ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(window.activeRow, 6);

    // A stopped goods and a cleared button order nothing.
    click(4);
    EXPECT_THAT(messages(), ElementsAre("此商品已停售"));
    click(7);
    EXPECT_EQ(window.slipData.lines.size(), 2u);
    EXPECT_EQ(window.slipData.header.imaxno, 2);
}

TEST_P(GoodsButtonsTest, SizesAndSeasoningsPriceTheLineAndACancelOrdersNothing)
{
    // No dialog answer is set yet, so this touch counts as cancelled. Unlike a touch that a
    // promotion refuses, it takes no key, and the focus never moves on to the second column.
    click(2);
    ASSERT_EQ(window.optionRequests.size(), 1u);
    const touch::OptionRequest& asked = window.optionRequests[0];
    EXPECT_EQ(asked.at, QPoint(113, 447));
    EXPECT_EQ(asked.menu, "M1        ");
    EXPECT_EQ(asked.kindKey, 1);
    EXPECT_EQ(asked.goodsKey, 12);
    // '0' asks with the goods' own seasonings, '1' with those of its kind. G2 has a seasoning
    // count of its own.
    EXPECT_EQ(asked.seasoningSource, '0');
    EXPECT_TRUE(window.slipData.lines.empty());
    EXPECT_EQ(window.slipData.header.imaxno, 0);
    EXPECT_THAT(window.focusedColumns, ElementsAre(1));

    window.optionDialog = [](touch::OptionChoices& choices) {
        choices.lRet = true;
        // The size's price of 150 replaces the goods' 80 and becomes the price before surcharges;
        // the seasoning's 10 is added on top, which makes 160. The names of size and seasoning are
        // joined by a slash in the remark.
        choices.lnSizeprice = Decimal(150);
        choices.lcSmemo = "         2";
        choices.lcSmemon = "大";
        choices.lcOmemo = ",SPICE                        1";
        choices.lcOmemon = "加蛋(+10)";
        choices.lnOaddprice = Decimal(10);
    };
    click(2);
    EXPECT_THAT(lines(), ElementsAre("1|排骨飯|1|160|150|1|1|"));
    EXPECT_EQ(window.slipData.lines[0].rem, "大/加蛋(+10)");
    EXPECT_EQ(window.slipData.lines[0].omemo, ",SPICE                        1");
    EXPECT_EQ(window.slipData.lines[0].oaddpri, Decimal(10));

    // A size without a price keeps the goods' own; a goods without seasoning groups asks with its kind's.
    window.optionDialog = [](touch::OptionChoices& choices) {
        choices.lRet = true;
        choices.lcSmemo = "         1";
        choices.lcSmemon = "小";
    };
    click(2);
    EXPECT_EQ(window.slipData.lines[1].saleprice2, Decimal(80));
    EXPECT_EQ(window.slipData.lines[1].rem, "小");
    // On a mobile station the dialog opens at the origin and not at the place used on the counter.
    // The dialog answer from above is still in force, so the noodle touch adds a third line.
    window.mobile = true;
    menu.chooseKind(window.panel(Level::Kind).button(2));
    click(1);
    EXPECT_EQ(window.optionRequests.back().seasoningSource, '1');
    EXPECT_EQ(window.optionRequests.back().at, QPoint(0, 0));
    EXPECT_EQ(window.slipData.lines.size(), 3u);
}

TEST_P(GoodsButtonsTest, ASetMealBringsItsPickedItemsAsAttachedLinesOfItsGroup)
{
    addLine(5, "舊單", {}, {}, {}, 7);
    window.slipData.header.imaxno = 7;
    window.slipData.header.bmaxno = 3;
    window.setMealDialog = [](touch::OptionChoices& choices) {
        // Picked in the dialog's order: black tea three times, then green tea with no quantity written.
        choices.lcPmemo = "," + touch::itemCode("DRINK", 2) + "    3," + touch::itemCode("DRINK", 1) + "    0";
        choices.lcPmemon = "紅茶,綠茶";
        choices.lnPaddprice = Decimal(20);
    };
    click(3);
    ASSERT_EQ(window.setMealRequests.size(), 1u);
    // The meal's surcharge of 20 goes onto its own line, 200 + 20. The items cost nothing, share
    // the meal's group key 4 and follow the items' own order, not the order of picking.
    EXPECT_THAT(lines(), ElementsAre("5|舊單|0|0|0|7|0|", "6|商業套餐|1|220|200|8|4|", "7|-綠茶|1|0|0|9|4|附",
                                     "8|-紅茶|3|0|0|10|4|附"));
    // The item's line keeps just its code; the quantity that followed it in the picks goes into
    // the quantity fields.
    EXPECT_EQ(window.slipData.lines[2].pmemo, touch::itemCode("DRINK", 1));
    EXPECT_EQ(window.slipData.lines[3].tradeqty2, Decimal(3));
    EXPECT_EQ(window.slipData.lines[3].tsgno, 13);
    // Attached lines are no quantity of their own.
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "1");
    EXPECT_EQ(window.box(OrderBox::LineCount), "4");

    // A set meal without groups asks nothing and orders nothing.
    click(6);
    EXPECT_EQ(window.setMealRequests.size(), 1u);
    EXPECT_EQ(window.slipData.lines.size(), 4u);
}

TEST_P(GoodsButtonsTest, TheCustomersDiscountAndTheTriplicateInvoicesTax)
{
    // Parameter 317 turns the customer's discount on, and 381 lets a goods refuse it. The blanks
    // around C1 must not keep the customer from being found: 85 % of 120 is 102.
    setParameter('8', 317, "1");
    setParameter('3', 381, "1");
    window.setBox(OrderBox::Customer, " C1 ");
    window.setBox(OrderBox::InvoiceKind, "三聯");
    // Neither this 7 nor the header's 10 enters the first total, which uses 5 %. The two odd
    // values make a mix-up visible.
    window.setBox(OrderBox::Tax, "7");
    window.slipData.header.taxrate = Decimal(10);
    click(1);
    EXPECT_EQ(window.slipData.lines[0].saleprice, Decimal(102));
    EXPECT_EQ(window.slipData.lines[0].saleprice2, Decimal(120));
    // The goods that takes no discount asks for its quantity on the counter station.
    click(5);
    EXPECT_EQ(window.slipData.lines[1].saleprice, Decimal(50));
    EXPECT_EQ(window.keypads, 1);
    EXPECT_EQ(window.slipData.current, 1);
    // The keypad takes the line without the first column's focus.
    EXPECT_THAT(window.focusedColumns, ElementsAre(1, 2, 2));

    // A tax of 5 % of the amount, whatever the slip's rate, unless the slip's rate is asked for.
    addLine(3, "服務費", 1, 848, {}, 9);
    addLine(4, "折扣", 1, -100, "折", 10);
    addLine(5, "湯", *Decimal::parse(u"2.4"), {}, {}, 11);
    // From here the station is mobile, so G5 is ordered without the keypad and the count of
    // keypads stays at 1.
    window.mobile = true;
    click(5);
    EXPECT_EQ(window.keypads, 1);
    // 102 + 50 + 848 - 100 + 0 + 50 = 950, and 47.5 of tax.
    EXPECT_EQ(boxes(), "950|998|-100|5|6|鍋貼|1");
    // With this switch the slip's own 10 % applies. The amount is now 950 + 102 = 1052, and with
    // 105.2 of tax the total of 1157.2 is shown as 1157.
    setParameter('4', 235, "!");
    click(1);
    EXPECT_EQ(window.box(OrderBox::Total), "1157");
}

TEST_P(GoodsButtonsTest, WithAPriceDecimalEachLinesAmountIsRoundedBeforeTheyAreAdded)
{
    // The three decimals are those of quantity, price and amount in that order. Only the price
    // gets one here, so a unit price can hold a half that the amount cannot.
    window.shownDecimals = {0, 1, 0};
    window.refresh();
    EXPECT_EQ(window.panel(Level::Goods).button(5).priceText(), "NT$50.0");
    setParameter('8', 317, "1");
    // With 381 at "0" the notdis mark of G5 no longer holds, and the customer's 85 % applies to
    // it.
    setParameter('3', 381, "0");
    window.setBox(OrderBox::Customer, "C1");
    window.setBox(OrderBox::InvoiceKind, "三聯");
    click(5);
    click(5);
    // 85 % of 50 is 42.5, whose amount is 43: two of them make 86, not 85, and 4.3 of tax.
    EXPECT_THAT(lines(), ElementsAre("1|鍋貼|1|42.5|50|1|1|", "2|鍋貼|1|42.5|50|2|2|"));
    EXPECT_EQ(window.box(OrderBox::Amount), "86");
    // 86 and 4.3 of tax make 90.3, shown without decimals as 90.
    EXPECT_EQ(window.box(OrderBox::Total), "90");
}

TEST_P(GoodsButtonsTest, PricesShowInTheCurrencyThatTheFirmNames)
{
    setParameter('0', 92, "US !");
    window.refresh();
    EXPECT_EQ(window.panel(Level::Goods).button(1).priceText(), "US$120");
    // A goods without a price shows none.
    EXPECT_EQ(window.panel(Level::Goods).button(4).priceText(), "US$1");
    window.panel(Level::Goods).button(4).pprice = {};
    window.refresh();
    EXPECT_EQ(window.panel(Level::Goods).button(4).priceText(), "");
    // A blank in parameter 95 brings back NT$ even though 92 still names the other currency.
    setParameter('0', 95, " ");
    window.refresh();
    EXPECT_EQ(window.panel(Level::Goods).button(1).priceText(), "NT$120");
}

TEST_P(GoodsButtonsTest, TheGuestsScreenWritesEachFigureWithItsOwnDecimals)
{
    // Three decimals for the quantity, two for the price and none for the amount, which gives
    // "1.000 X 42.50=43". Parameter 91 at "2" selects the second screen.
    window.shownDecimals = {3, 2, 0};
    setParameter('3', 91, "2");
    setParameter('8', 317, "1");
    window.setBox(OrderBox::Customer, "C1");
    click(5);
    // 85 % of 50 is 42.50 a piece, 43 the line.
    Database screen(path("scr2.db"), "scr2");
    const Record summary = screen.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(summary.value("scr_line2").toText(), "1.000 X 42.50=43");
    EXPECT_EQ(summary.value("tamount").toDecimal(), Decimal(43));
    EXPECT_EQ(summary.value("itemcount").toInteger(), 1);
}

/// Promotions of the plain goods G1 (120), running all December and January from 11:00 to 14:00.
class PromotionsTest : public GoodsButtonsTest {
protected:
    void addPromotion(const std::string& table, int gpkno, Fields more)
    {
        Fields fields = {{"tsmno", "M1"},
                         {"gpkno", gpkno},
                         {"begdate", QDate(2026, 12, 1)},
                         {"enddate", QDate(2027, 1, 31)},
                         {"beghour", 11},
                         {"begmin", 0},
                         {"endhour", 14},
                         {"endmin", 0}};
        fields.insert(fields.end(), more.begin(), more.end());
        addBoth(table, fields);
    }
    void at(int day, int month, int year, int hour, int minute)
    {
        window.clock = QDateTime(QDate(year, month, day), QTime(hour, minute));
    }
    Decimal lastPrice() { return window.slipData.lines.back().saleprice; }
};

INSTANTIATE_TEST_SUITE_P(BothSources, PromotionsTest, testing::Bool(), sourceName);

TEST_P(PromotionsTest, ATimeLimitedSaleSellsInsideItsHoursOnlyAndThenTriesNoOtherKind)
{
    setParameter('8', 362, "1");
    setParameter('8', 363, "1");
    addPromotion("promotion3", 11, {{"promprice", Decimal(99)}});
    // Refuses on Wednesdays, had it been tried.
    addPromotion("promotion1", 11, {{"day6", 1}, {"day10", 1}, {"endhour", 23}});
    addPromotion("promotion3", 15, {{"beghour", 22}, {"endhour", 2}});
    // The end of the window is inclusive: 14:00 still sells at 99, and 14:01 below is refused.
    at(30, 12, 2026, 14, 0);
    setParameter('8', 363, "0");
    click(1);
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|99|99|1|1|促"));

    // Promotion1 is switched on for the refused touch. Its row would refuse a Wednesday in words
    // of its own, so the single message below shows that the sale's refusal ended the search.
    setParameter('8', 363, "1");
    at(30, 12, 2026, 14, 1);
    click(1);
    EXPECT_THAT(messages(), ElementsAre("此商品為限時銷售"));
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|99|99|1|1|促"));
    // The keys taken are not given again; the totals leave the refused line out.
    EXPECT_EQ(window.slipData.header.imaxno, 2);
    EXPECT_EQ(window.box(OrderBox::Amount), "99");
    EXPECT_EQ(window.slipData.current, 0);

    // A window across midnight never holds.
    at(30, 12, 2026, 23, 0);
    click(5);
    EXPECT_THAT(messages(), ElementsAre("此商品為限時銷售"));
}

TEST_P(PromotionsTest, ATimeLimitedPromotionHoldsOnItsDaysAndHolidaysAsItsFlagsSay)
{
    setParameter('8', 363, "1");
    addBoth("holitem", {{"holdate", QDate(2027, 1, 2)}});
    // The price is the text of the line's price, or empty where the touch is refused and leaves no
    // line.
    struct Case {
        Fields flags;
        QDate day;
        const char* price;
        bool refused;
    };
    const QDate wednesday(2026, 12, 30);
    const QDate holidaySaturday(2027, 1, 2);
    // day3 is Wednesday and day6 Saturday; with no flag set the promotion holds on every day. day8
    // shuts out a holiday even on a flagged weekday, and day9 lets a holiday in. day10 turns a day
    // that does not match into a refusal, where otherwise the goods sells at its full 120. Inside
    // its days it costs 90 % of that, 108.
    const std::vector<Case> cases = {
        {{}, wednesday, "108", false},
        {{{"day6", 1}, {"day7", 1}}, wednesday, "120", false},
        {{{"day6", 1}, {"day7", 1}, {"day10", 1}}, wednesday, "", true},
        {{{"day3", 1}}, wednesday, "108", false},
        {{{"day8", 1}}, wednesday, "120", false},
        {{{"day6", 1}, {"day8", 1}}, holidaySaturday, "120", false},
        {{{"day9", 1}}, holidaySaturday, "108", false},
        {{{"day6", 1}}, QDate(2027, 1, 9), "108", false},
    };
    for (const Case& each : cases) {
        // Each case starts from nothing: the row of the case before must not match as well, and a
        // fresh slip makes the last price belong to this touch alone.
        db().execute("DELETE FROM promotion1");
        server->execute("DELETE FROM ts_promotion1");
        Fields fields = each.flags;
        fields.emplace_back("promdis", Decimal(90));
        addPromotion("promotion1", 11, fields);
        window.clock = QDateTime(each.day, QTime(12, 0));
        window.slipData = {};
        click(1);
        SCOPED_TRACE((each.day.toString() + " " + QString::number(each.flags.size())).toStdString());
        // The messages are read in every case, also when none is expected, so that one left over
        // cannot fall to the next case.
        EXPECT_EQ(messages(), each.refused ? QStringList{"此商品為限時促銷"} : QStringList{});
        EXPECT_EQ(window.slipData.lines.empty() ? QString() : lastPrice().toString(), each.price);
    }
}

TEST_P(PromotionsTest, APromotionsRefusalStillLetsTheLaterKindsRunAndCompoundsWithThem)
{
    setParameter('8', 363, "1");
    setParameter('8', 364, "1");
    setParameter('8', 365, "1");
    // Weekends only, refused otherwise; on this Wednesday the quantity promotion is still offered.
    addPromotion("promotion1", 11, {{"day6", 1}, {"day7", 1}, {"day10", 1}, {"promdis", Decimal(90)}});
    addPromotion("promotion2", 11,
                 {{"tsmno2", "M1"}, {"gpkno2", 21}, {"tradeqty", Decimal(1)}, {"tradeqty2", Decimal(1)}});
    click(1);
    EXPECT_THAT(messages(), ElementsAre("此商品為限時促銷"));
    ASSERT_EQ(window.itemOffers.size(), 1u);
    // The refused line still counts when the offer is made: its quantity of 1 is what qualifies.
    // It is gone from the slip once the touch ends.
    EXPECT_EQ(window.itemOffers[0].qualifying, Decimal(1));
    EXPECT_TRUE(window.slipData.lines.empty());

    // On a Saturday the promotion prices the goods at 90 %, and the full amount halves what it left: 54. The refused
    // touch kept the group key it took.
    db().execute(Sql("DELETE FROM promotion2"));
    server->execute(Sql("DELETE FROM ts_promotion2"));
    // The starter's 100 just reaches the amount asked for, so an amount equal to the limit is
    // enough.
    addPromotion("promotion4", 11, {{"dstype", 2}, {"setamo", Decimal(100)}, {"promdis", Decimal(50)}});
    addLine(1, "前菜", 1, 100, {}, 1);
    window.slipData.header.imaxno = 1;
    at(2, 1, 2027, 12, 0);
    click(1);
    EXPECT_THAT(lines(), ElementsAre("1|前菜|1|100|0|1|0|", "2|雞腿飯|1|54|54|2|2|促"));
}

TEST_P(PromotionsTest, APromotionPricesTheSizeAndKeepsTheSurchargesButNotTheCustomersDiscount)
{
    setParameter('8', 363, "1");
    setParameter('8', 317, "1");
    window.setBox(OrderBox::Customer, "C1");
    addPromotion("promotion1", 12, {{"gsize", "小"}, {"promprice", Decimal(70)}});
    // The row's size is written with blanks and still matches the dialog's 中. It takes 10 % off
    // the size's 100 and leaves the surcharge whole: 90 + 10 = 100. The row for 小 and the
    // customer's 85 % play no part.
    addPromotion("promotion1", 12, {{"gsize", " 中 "}, {"promdis", Decimal(90)}});
    window.optionDialog = [](touch::OptionChoices& choices) {
        choices.lRet = true;
        choices.lnSizeprice = Decimal(100);
        choices.lcSmemo = "         2";
        choices.lcSmemon = "中";
        choices.lnOaddprice = Decimal(10);
    };
    click(2);
    EXPECT_THAT(lines(), ElementsAre("1|排骨飯|1|100|90|1|1|促"));

    // A size that no row names changes nothing, and the customer's discount stays.
    window.optionDialog = [](touch::OptionChoices& choices) {
        choices.lRet = true;
        choices.lcSmemo = "         3";
        choices.lcSmemon = "大";
    };
    click(2);
    // No size price was given, so the goods' 80 counts, and the customer's 85 % makes it 68.
    EXPECT_EQ(lastPrice(), Decimal(68));
    EXPECT_EQ(window.slipData.lines.back().okind, "");
}

TEST_P(PromotionsTest, AFullAmountPromotionCountsTheRestOfTheSlipOnly)
{
    setParameter('8', 365, "1");
    // Only rows with dstype 2 and an amount above zero take part. The other two rows carry prices
    // of 2 and 1, which would show at once in a line if they were used.
    addPromotion("promotion4", 11, {{"dstype", 2}, {"setamo", Decimal(500)}, {"promprice", Decimal(60)}});
    addPromotion("promotion4", 15, {{"dstype", 2}, {"setamo", Decimal(0)}, {"promprice", Decimal(1)}});
    addPromotion("promotion4", 11, {{"dstype", 1}, {"setamo", Decimal(1)}, {"promprice", Decimal(2)}});
    addLine(1, "前菜", 4, 120, {}, 1);
    // A deleted line does not count toward the amount. Without it the slip stands at 4 x 120 =
    // 480, short of 500; its 500 would have been enough at the first touch.
    addLine(2, "刪單", 1, 500, "刪", 2);
    window.slipData.header.imaxno = 2;
    // Its own line would make 600.
    click(1);
    EXPECT_EQ(lastPrice(), Decimal(120));
    // The line of the first touch counts for the second.
    click(1);
    // 480 and the first touch's 120 make 600, which passes 500.
    EXPECT_EQ(lastPrice(), Decimal(60));
    click(5);
    EXPECT_EQ(lastPrice(), Decimal(50));
}

TEST_P(PromotionsTest, TheAddOnThatAQuantityPromotionGivesCountsTowardTheFullAmount)
{
    setParameter('8', 364, "1");
    setParameter('8', 365, "1");
    addPromotion("promotion2", 11,
                 {{"tsmno2", "M1"},
                  {"gpkno2", 21},
                  {"tradeqty", Decimal(1)},
                  {"tradeqty2", Decimal(1)},
                  {"promprice", Decimal(45)}});
    addPromotion("promotion4", 11, {{"dstype", 2}, {"setamo", Decimal(150)}, {"promprice", Decimal(60)}});
    addLine(1, "前菜", 1, 110, {}, 1);
    window.slipData.header.imaxno = 1;
    // Accepts the add-on with a quantity of 1. It is on the slip before the full amount is worked
    // out, and so can help the goods that earned it to its lower price.
    window.itemAnswer = {true, 1};
    click(1);
    // 110 before and the add-on's 45 make 155, enough for 150.
    EXPECT_THAT(lines(), ElementsAre("1|前菜|1|110|0|1|0|", "2|雞腿飯|1|60|60|2|1|促", "3|牛肉麵|1|45|45|3|2|促"));
    // 110 + 60 + 45. The goods' price was lowered after the add-on was counted, and the boxes show
    // the final prices.
    EXPECT_EQ(window.box(OrderBox::Amount), "215");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "3");

    // Declined, the add-on is not there to count: 110 alone is short of it.
    window.slipData = {};
    addLine(1, "前菜", 1, 110, {}, 1);
    window.slipData.header.imaxno = 1;
    window.itemAnswer = {};
    click(1);
    EXPECT_THAT(lines(), ElementsAre("1|前菜|1|110|0|1|0|", "2|雞腿飯|1|120|120|2|1|"));
}

TEST_P(PromotionsTest, AQuantityPromotionOffersItsGoodsForEachWholeMultipleBought)
{
    setParameter('8', 364, "1");
    setParameter('3', 91, "2");
    setParameter('8', 390, "1");
    addPromotion("promotion2", 11,
                 {{"tsmno2", "M1"},
                  {"gpkno2", 21},
                  {"tradeqty", Decimal(2)},
                  {"tradeqty2", Decimal(1)},
                  {"promdis", Decimal(50)}});
    // Accepts one add-on whenever it is offered. The first touch offers nothing, since one bought
    // is short of the two required.
    window.itemAnswer = {true, 1};
    click(1);
    EXPECT_TRUE(window.itemOffers.empty());
    click(1);
    ASSERT_EQ(window.itemOffers.size(), 1u);
    const touch::ItemOffer& offer = window.itemOffers[0];
    EXPECT_EQ(offer.boughtName, "雞腿飯");
    EXPECT_EQ(offer.goodno, "G7");
    EXPECT_EQ(offer.goodname, "牛肉麵");
    EXPECT_EQ(offer.cost, Decimal(30));
    EXPECT_EQ(offer.listprice, Decimal(90));
    EXPECT_EQ(offer.kindKey, 2);
    EXPECT_EQ(offer.qualifying, Decimal(2));
    // Two bought of two required is one whole multiple, and each multiple gives one add-on. Its
    // price is half of 90.
    EXPECT_EQ(offer.lnMaxqty, Decimal(1));
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|120|120|1|1|", "2|雞腿飯|1|120|120|2|2|", "3|牛肉麵|1|45|45|3|3|促"));
    for (const touch::SlipLine& line : window.slipData.lines)
        EXPECT_EQ(line.gnote15, "Y");
    EXPECT_EQ(window.slipData.lines[2].cost, Decimal(30));

    // The lines used count no more; five bought of two required earn two.
    window.itemAnswer = {};
    for (int touch = 1; touch <= 5; ++touch)
        click(1);
    ASSERT_EQ(window.itemOffers.size(), 5u);
    EXPECT_EQ(window.itemOffers[1].qualifying, Decimal(2));
    EXPECT_EQ(window.itemOffers[4].qualifying, Decimal(5));
    EXPECT_EQ(window.itemOffers[4].lnMaxqty, Decimal(2));

    // The add-on goes to the guest's list without its kind.
    Database screen(path("scr2.db"), "scr2");
    // On the slip this same line carries the kind 促.
    EXPECT_EQ(screen.queryOne("SELECT okind, bpkno FROM scr2_datai WHERE pkno = 3").at(0).toText(), "");
}

TEST_P(PromotionsTest, ASetMealsAddOnComesBeforeItsItemsAndTheGuestsListGetsAllWithTheirKeys)
{
    setParameter('8', 364, "1");
    setParameter('3', 91, "2");
    setParameter('8', 390, "1");
    addPromotion("promotion2", 13,
                 {{"tsmno2", "M1"},
                  {"gpkno2", 21},
                  {"tradeqty", Decimal(1)},
                  {"tradeqty2", Decimal(1)},
                  {"promprice", Decimal(50)}});
    window.itemAnswer = {true, 1};
    window.setMealDialog = [](touch::OptionChoices& choices) {
        // Black tea once, then green tea twice. The picks are still pending while the promotion is
        // handled, so the add-on takes key 2 and the items get 3 and 4 afterwards.
        choices.lcPmemo = "," + touch::itemCode("DRINK", 2) + "    1," + touch::itemCode("DRINK", 1) + "    2";
    };
    click(3);
    // The items carry the meal's group key 1 although the add-on with group 2 stands between them
    // and the meal.
    EXPECT_THAT(lines(), ElementsAre("1|商業套餐|1|200|200|1|1|", "2|牛肉麵|1|50|50|2|2|促", "3|-綠茶|2|0|0|3|1|附",
                                     "4|-紅茶|1|0|0|4|1|附"));
    // The add-on counts as ordered; the items do not.
    EXPECT_EQ(boxes(), "250|250|0|2|4|商業套餐|1");
    Database screen(path("scr2.db"), "scr2");
    QStringList rows;
    for (const Record& row : screen.query("SELECT * FROM scr2_datai ORDER BY _id"))
        rows << QStringList{row.value("pkno").toText(), row.value("bpkno").toText(), row.value("goodname2").toText(),
                            row.value("okind").toText(), row.value("tradeqty").toDecimal().toString()}
                    .join(u'|');
    EXPECT_THAT(rows, ElementsAre("1|1|商業套餐||1", "2|2|牛肉麵||1", "3|1|-綠茶|附|2", "4|1|-紅茶|附|1"));
    const Record summary = screen.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(summary.value("scr_line1").toText(), "-紅茶");
    EXPECT_EQ(summary.value("itemcount").toInteger(), 4);
    EXPECT_EQ(summary.value("tamount").toDecimal(), Decimal(250));
}

TEST_P(PromotionsTest, ACombinationPromotionAddsTheGoodsPickedFromItsList)
{
    setParameter('8', 366, "1");
    // Written with line_no 2 before line_no 1, so that the offer has to sort its rows. After
    // sorting, the beef noodles are row 0 and the dumplings row 1.
    addPromotion("promotion5", 11,
                 {{"promno", "P1"},
                  {"line_no", Decimal(2)},
                  {"tsmno2", "M1"},
                  {"gpkno2", 15},
                  {"tradeqty", Decimal(1)},
                  {"tradeqty2", Decimal(1)},
                  {"promprice", Decimal(30)}});
    addPromotion("promotion5", 11,
                 {{"promno", "P1"},
                  {"line_no", Decimal(1)},
                  {"tsmno2", "M1"},
                  {"gpkno2", 21},
                  {"tradeqty", Decimal(1)},
                  {"tradeqty2", Decimal(2)},
                  {"promdis", Decimal(80)}});
    // Picks the row with index 1, the dumplings, with a quantity of 3. The line takes the quantity
    // picked and not the 1 suggested by tradeqty2.
    window.combinationPicks = {{1, Decimal(3)}};
    click(1);
    ASSERT_EQ(window.combinationOffers.size(), 1u);
    const touch::CombinationOffer& offer = window.combinationOffers[0];
    EXPECT_EQ(offer.mainName, "雞腿飯");
    EXPECT_EQ(offer.qualifying, Decimal(1));
    ASSERT_EQ(offer.rows.size(), 2u);
    EXPECT_EQ(offer.rows[0].goodname2, "牛肉麵");
    EXPECT_EQ(offer.rows[0].saleprice, Decimal(90));
    // 80 % of 90. The dumplings' row names a fixed price of 30 instead, and both ways end in
    // promprice.
    EXPECT_EQ(offer.rows[0].promprice, Decimal(72));
    EXPECT_EQ(offer.rows[0].selqty, Decimal(2));
    EXPECT_EQ(offer.rows[1].goodname2, "鍋貼");
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|120|120|1|1|", "2|鍋貼|3|30|30|2|2|促"));
    // Only the goods that earned the combination is marked as used; the goods picked from the list
    // is not, unlike the add-on of a quantity promotion.
    EXPECT_EQ(window.slipData.lines[0].gnote15, "Y");
    EXPECT_EQ(window.slipData.lines[1].gnote15, "");
    EXPECT_EQ(window.slipData.lines[1].cost, Decimal(10));
}

TEST_P(GoodsButtonsTest, TheGuestSeesTheLineOnThePoleAndTheScreen)
{
    setParameter('3', 91, "1");
    setParameter('8', 390, "1");
    setParameter('8', 396, "0");
    setParameter('7', 367, "0");
    click(1);
    // Discards the bytes of the first touch, so that the text compared below is that of the second
    // alone, with 120 for the line and 240 for the slip.
    ports.take(3);
    {
        // The pole and the second screen exclude each other: the screen's tables are left alone.
        Database screen(path("scr2.db"), "scr2");
        EXPECT_EQ(screen.integer(Sql("SELECT count(*) FROM scr2_datai")), 0);
        EXPECT_EQ(screen.queryOne("SELECT scr_line1 FROM scr2_data").at(0).toText(), "");
    }
    const std::size_t before = ports.sessionsOn(3).size();
    click(1);
    const QString blanks10(10, u' ');
    // A form feed comes first, then two rows of 30 Big5 bytes each, where a Chinese character
    // takes two. The first row is 6 bytes of name, 10 blanks and 14 of quantity and price; the
    // second is 5 bytes of label, 22 blanks and 3 digits.
    EXPECT_EQ(ports.take(3),
              '\f' + big5::encode("雞腿飯" + blanks10 + "X    1     120" + "小計:" + QString(22, u' ') + "240"));
    // The port is tried, then opened for the text, and closed each time.
    const auto sessions = ports.sessionsOn(3);
    ASSERT_EQ(sessions.size(), before + 2);
    EXPECT_TRUE(sessions.back().closed);
    EXPECT_EQ(sessions.back().handshake, Handshake::None);

    // A display that is not there holds nothing up.
    ports.dead.insert(3);
    click(1);
    EXPECT_TRUE(ports.take(3).isEmpty());
    EXPECT_EQ(window.slipData.lines.size(), 3u);
    ports.dead.clear();

    // The second screen shows the current line and keeps a row for each line, attached ones with their own keys.
    setParameter('3', 91, "2");
    setParameter('8', 390, "1");
    setParameter('8', 363, "1");
    addBoth("promotion1", {{"tsmno", "M1"},
                           {"gpkno", 11},
                           {"begdate", QDate(2026, 12, 1)},
                           {"enddate", QDate(2026, 12, 31)},
                           {"endhour", 23},
                           {"promprice", Decimal(99)}});
    window.slipData = {};
    click(1);
    window.setMealDialog = [](touch::OptionChoices& choices) {
        choices.lcPmemo = "," + touch::itemCode("DRINK", 3) + "    2";
        choices.lnPaddprice = Decimal(5);
    };
    click(3);
    Database screen(path("scr2.db"), "scr2");
    QStringList rows;
    for (const Record& row : screen.query("SELECT * FROM scr2_datai ORDER BY _id"))
        rows << QStringList{row.value("pkno").toText(),
                            row.value("bpkno").toText(),
                            row.value("goodname2").toText(),
                            row.value("okind").toText(),
                            row.value("tradeqty").toDecimal().toString(),
                            row.value("saleprice").toDecimal().toString()}
                    .join(u'|');
    // The ordered goods keeps its kind 促 in the guest's list, unlike an add-on. The milk tea has
    // key 3 of its own and group 2 of its meal.
    EXPECT_THAT(rows, ElementsAre("1|1|雞腿飯|促|1|99", "2|2|商業套餐||1|205", "3|2|-奶茶|附|2|0"));
    const Record summary = screen.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(summary.value("scr_line1").toText(), "-奶茶");
    EXPECT_EQ(summary.value("scr_line2").toText(), "2 X 0=0");
    EXPECT_EQ(summary.value("itemcount").toInteger(), 3);
    // 99 for the rice and 200 + 5 for the meal.
    EXPECT_EQ(summary.value("tamount").toDecimal(), Decimal(304));
    EXPECT_TRUE(ports.take(3).isEmpty());
}

TEST_P(GoodsButtonsTest, AHangingDigitDisplayLeavesTheOrderGoingUntilTheDeadlineEndsItsJobCheckingTheTicks)
{
    besideDeadlineScale = TicksDuringWait::scaleFarBeyondThePatience(5s); // the display's five seconds
    // The scale is shared by all tests, and a failed ASSERT leaves the function at once. The guard
    // puts the scale back on every way out.
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    hangTheDigitDisplay();
    // Lets the hanging write still go through once it is released, so that both prices can be
    // counted at the end.
    ports.answersLate = true;
    TicksDuringWait ticks(ports.hang);
    ticks.watch(window);
    click(1);
    click(1);
    EXPECT_EQ(window.slipData.lines.size(), 2u) << "a touch does not wait for the display";
    // The hang is ended only after the window has ticked while waiting. Had the touch blocked the
    // event loop, there would be no ticks and the check would fail.
    ASSERT_TRUE(
        ticks.endTheHangOnceTicked([] { QCoreApplication::processEvents(); }, [this] { ports.hang.release(); }));
    settle(window);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(ports.take(4).count("\x1bQA"), 2) << "the display answers at last, and then shows the next";
}

TEST_P(GoodsButtonsTest, AHangingDigitDisplayLeavesTheOrderGoingUntilTheDeadlineEndsItsJobCheckingTheDeadline)
{
    besideDeadlineScale = 0.2; // the display's five seconds end after one
    const auto scale = qScopeGuard([] { besideDeadlineScale = 1; });
    hangTheDigitDisplay();
    click(1);
    click(1);
    QStringList told;
    // Reading the messages empties them, so the text is kept in told within the condition itself;
    // a second read afterwards would find nothing.
    ASSERT_TRUE(runUntil([&] { return !(told = messages()).isEmpty(); }));
    EXPECT_THAT(told, ElementsAre("客戶顯示器沒有回應"));
    // The release comes after the deadline's message. The job still held must finish before the
    // ports are read, or its thread would be running beside the last checks.
    ports.hang.release();
    waitForWorkBeside();
    settle(window);
    EXPECT_THAT(messages(), IsEmpty()) << "the touch behind the hanging one leaves the display alone";
    EXPECT_TRUE(ports.take(4).isEmpty());
}

// Runs once, with the host's own tables. It drives the display directly with a line made by hand,
// so the menu rows play no part.
class OrderDisplayTest : public GoodsButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Local, OrderDisplayTest, testing::Values(false));

TEST_P(OrderDisplayTest, EachPoleLayoutOfEitherSwitchSetSendsItsBytes)
{
    using touch::SwitchSet;
    // A pole text goes to port 3 and digits to port 4. An empty text or empty digits means that
    // nothing must arrive there.
    struct Case {
        SwitchSet set;
        const char* type;
        const char* width;
        const char* layout;
        const char* showsTotal;
        QString text;
        QByteArray digits;
    };
    const QString name = "雞腿飯" + QString(12, QChar(0x3000));
    // The full-width forms fill the same 30 bytes as the plain ones: fifteen characters of two
    // bytes each, for the name, the quantity and the total alike.
    const QString quantity = touch::fullWidth("X    1      120");
    const QString total = "小計：" + touch::fullWidth("         240");
    const QString priceTotal = "PRICE:" + QString(21, u' ') + "120" + "TOTAL:";
    const QByteArray price = "\x1bQA120\r\x1bs1";
    const QByteArray sum = "\x1bQA240\r\x1bs2";
    // Width "24" shortens the rows of the first set to 24 bytes: 6 of name, 4 blanks and 14 of
    // quantity and price. The second set ignores the width and sends full-width rows of 30.
    const std::vector<Case> cases = {
        {SwitchSet::First,
         "0",
         "24",
         "0",
         "0",
         "雞腿飯" + QString(4, u' ') + "X    1     120" + "小計:" + QString(16, u' ') + "240",
         {}},
        {SwitchSet::First, "0", "00", "1", "0", name + quantity + total, {}},
        {SwitchSet::First, "0", "00", "2", "0", name + QString(30, u' ') + quantity + total, {}},
        {SwitchSet::First, "0", "00", "3", "0", {}, {}},
        {SwitchSet::First, "1", "00", "0", "0", priceTotal + QString(21, u' ') + "240", {}},
        {SwitchSet::First, "1", "00", "1", "0", priceTotal + QString(6, u' ') + "240", {}},
        {SwitchSet::First, "1", "00", "2", "0", priceTotal + QString(21, u' ') + "240" + QString(60, u' '), {}},
        {SwitchSet::First, "1", "00", "3", "0", priceTotal + QString(21, u' ') + "240", {}},
        {SwitchSet::First, "2", "00", "0", "0", {}, price},
        {SwitchSet::First, "7", "00", "0", "1", {}, sum},
        {SwitchSet::Second, "0", "24", "0", "0", name + quantity + total, {}},
        {SwitchSet::Second,
         "1",
         "00",
         "1",
         "0",
         "PRICE:" + QString(11, u' ') + "120" + "TOTAL:" + QString(11, u' ') + "240",
         {}},
        {SwitchSet::Second, "2", "00", "0", "1", {}, sum},
        {SwitchSet::Second, "3", "00", "0", "0", {}, {}},
    };
    touch::SlipLine line;
    line.goodname2 = "雞腿飯";
    line.tradeqty = 1;
    line.saleprice = 120;
    for (const Case& each : cases) {
        const bool first = each.set == SwitchSet::First;
        // Turns on one switch set and turns the other off. Each set reads its type from a place of
        // its own, 396 in group 8 or 387 in group 1, while width, layout and the choice between
        // price and total are shared.
        setParameter('3', 91, first ? "1" : "0");
        setParameter('1', 300, first ? "0" : "1");
        setParameter(first ? '8' : '1', first ? 396 : 387, each.type);
        setParameter('8', 397, each.width);
        setParameter('7', 367, each.layout);
        setParameter('0', 171, each.showsTotal);
        const std::size_t before = ports.sessionsOn(3).size();
        touch::OrderDisplay(window, each.set).showOnPole(line, 240);
        settle(window);
        SCOPED_TRACE(std::string(first ? "first " : "second ") + each.type + each.layout);
        EXPECT_EQ(ports.take(3), each.text.isEmpty() ? QByteArray() : '\f' + big5::encode(each.text));
        EXPECT_EQ(ports.take(4), each.digits);
        // Every type but the eight digits tries the port first.
        EXPECT_EQ(ports.sessionsOn(3).size() > before, QString(each.type) != "2");
    }
    // With its switch off the second set does not even try the port, which the number of sessions
    // shows.
    setParameter('1', 300, "0");
    const std::size_t before = ports.sessionsOn(3).size();
    touch::OrderDisplay(window, SwitchSet::Second).showOnPole(line, 240);
    settle(window);
    EXPECT_EQ(ports.sessionsOn(3).size(), before);

    // Of a name of 20 bytes the first 16 reach the first layout's line.
    setParameter('3', 91, "1");
    setParameter('8', 396, "0");
    setParameter('8', 397, "00");
    setParameter('7', 367, "0");
    line.goodname2 = "招牌紅燒牛肉麵特大碗";
    touch::OrderDisplay(window, SwitchSet::First).showOnPole(line, 240);
    settle(window);
    // Ten characters make 20 bytes, so the name is cut after the eighth and no blank is left
    // before the quantity. The row stays at 16 + 14 = 30 bytes.
    EXPECT_EQ(ports.take(3), '\f' + big5::encode("招牌紅燒牛肉麵特" + QString("X    1     120") +
                                                 "小計:" + QString(22, u' ') + "240"));
}

class GoodsFailureTest : public GoodsButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Server, GoodsFailureTest, testing::Values(true));

TEST_P(GoodsFailureTest, AServerThatCannotBeReadEndsTheTouchInTheWordsOfTheQuery)
{
    server->execute("DROP TABLE st_goods");
    click(1);
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_TRUE(window.slipData.lines.empty());
    // Both tables are gone now and the message is the one of the menu's table, so that row is read
    // before the goods master. Neither failure takes a key.
    server->execute("DROP TABLE ts_tsmmg");
    click(1);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入系統"));
    EXPECT_EQ(window.slipData.header.imaxno, 0);
}

TEST_P(GoodsFailureTest, APromotionThatCannotBeReadLeavesTheLineWrittenAndTheTotalsAsTheyWere)
{
    setParameter('8', 363, "1");
    // Puts a known figure into the box, so that the check at the end can tell an untouched total
    // from one worked out anew.
    window.setBox(OrderBox::Amount, "0");
    server->execute("DROP TABLE ts_promotion1");
    window.setMealDialog = [](touch::OptionChoices& choices) {
        choices.lcPmemo = "," + touch::itemCode("DRINK", 1) + "    1";
    };
    click(3);
    // The meal has no promotion of its own; the failed read alone ends the touch. A refusal would
    // have taken the line off again, while this failure leaves it and skips the totals and the
    // grid.
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // The set meal is written and its keys taken; its item, not yet added, is lost.
    EXPECT_THAT(lines(), ElementsAre("1|商業套餐|1|200|200|1|1|"));
    EXPECT_EQ(window.slipData.header.imaxno, 1);
    EXPECT_EQ(window.slipData.header.bmaxno, 1);
    EXPECT_EQ(window.box(OrderBox::Amount), "0");
    EXPECT_EQ(window.gridRows(), 0);
}

TEST_P(GoodsFailureTest, ALookUpThatTheServerDoesNotAnswerWaitsAndThenFindsNothing)
{
    setParameter('8', 317, "1");
    // The number of reads before giving up. It is kept at two so that the touch comes to an end by
    // itself.
    setParameter('1', 101, "002");
    window.setBox(OrderBox::Customer, "C1");
    server->execute("DROP TABLE st_ctm");
    click(1);
    // Two reads, each noted, and then no discount; the touch goes on.
    const QString note = "遠端存取中.#3discrate#st_ctm#ctmno#C1#discrate";
    EXPECT_THAT(notices(), ElementsAre(note, note));
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(window.slipData.lines.size(), 1u);
    EXPECT_EQ(window.slipData.lines[0].saleprice, Decimal(120));

    // Without a number of reads it waits for Tab; a note of two keys names nothing else.
    setParameter('1', 101, "000");
    server->execute("DROP TABLE ts_tsmmg");
    // The key is posted before the look-up because the call does not return until Tab arrives. The
    // event queue owns the event from here on.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    const touch::FieldLookUp lookUp{"tsmmg", {{"tsmno", "M1", 10}, {"pkno", 11}}, "goodno"};
    EXPECT_EQ(serverData.lookUp(lookUp, window.parameters()), std::nullopt);
    EXPECT_THAT(notices(), ElementsAre("遠端存取中.........#3"));
}

} // namespace
} // namespace zf::test
