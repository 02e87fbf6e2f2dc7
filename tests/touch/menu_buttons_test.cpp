/*
 * Drives the three-level order menu of menus, kinds and goods. Opening the menus fills the first
 * panel; choosing a menu fills its kinds and the goods of the first kind, and choosing a kind
 * fills its goods. The window's menuState holds the chosen keys and the page numbers that pagers
 * and touches share. The menu tests run on local and on server tables filled alike, so they expect
 * the same screen from both; the later ones check table names, columns, font texts and page counts
 * on their own.
 */
#include "both_sources.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "services/look.h"
#include "touch/orders/menu_buttons.h"
#include "touch/orders/menu_tables.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using touch::Level;

/// One menu "M1" of three kinds, the first of which holds five goods, on the host's tables and on the server's.
/// Panels: 4 menus, 3 kinds (two a page), 4 goods (three a page).
class MenuButtonsTest : public BothSources {
protected:
    MenuButtonsTest() : BothSources(), window(data, 4, 3, 4), menu(window)
    {
        // Both sets of tables are made whichever source the parameter picks, so that addBoth() can
        // fill them alike.
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        server->execute("CREATE TABLE st_goods (_id INTEGER PRIMARY KEY, goodno TEXT(20) NOT NULL DEFAULT '', "
                        "listprice SCALED_INT(14,4) NOT NULL DEFAULT 0)");
        // M1 is stored before M0, yet the panel orders by tsmno, which puts lunch on button 2,
        // where openLunch() presses.
        addBoth("tsmenu", {{"tsmno", "M1"}, {"tsmname", "午餐"}});
        addBoth("tsmenu", {{"tsmno", "M0"}, {"tsmname", "早餐"}});
        addBoth("tsmenu", {{"tsmno", "M2"}, {"tsmname", "晚餐"}});
        addBoth("tsmenu", {{"tsmno", "M3"}, {"tsmname", "宵夜"}});
        // Stored out of their places, so that the order shows.
        addBoth("tsmmk", {{"tsmno", "M1"}, {"pkno", 2}, {"mkdname", "麵類"}, {"line_no", Decimal(2)}});
        addBoth("tsmmk", {{"tsmno", "M1"},
                          {"pkno", 1},
                          {"mkdname", "飯類"},
                          {"line_no", Decimal(1)},
                          {"tskcolor", 255},
                          {"tskfont", "標楷體,16,"},
                          {"tskbcolor", 65280}});
        addBoth("tsmmk", {{"tsmno", "M1"}, {"pkno", 3}, {"mkdname", "湯品"}, {"line_no", Decimal(3)}});
        addBoth("tsmmk", {{"tsmno", "M2"}, {"pkno", 1}, {"mkdname", "晚飯"}, {"line_no", Decimal(1)}});
        const char* names[] = {"雞腿飯", "排骨飯", "魚排飯", "控肉飯", "素食飯"};
        // Keys 11 to 15 and prices 10 to 50; these prices show where the goods master has none.
        for (int item = 1; item <= 5; ++item)
            addBoth("tsmmg", {{"tsmno", "M1"},
                              {"kpkno", 1},
                              {"pkno", 10 + item},
                              {"goodno", QString("G%1").arg(item)},
                              {"goodname2", names[item - 1]},
                              {"listprice", Decimal(10 * item)},
                              {"line_no", Decimal(item)}});
        addBoth("tsmmg",
                {{"tsmno", "M1"}, {"kpkno", 2}, {"pkno", 21}, {"goodname2", "牛肉麵"}, {"line_no", Decimal(1)}});
        // G1 is dearer in the goods master, G2 has no price there and G3 is not there at all.
        addGoods("G1", 12);
        addGoods("G2", 0);
        addGoods("G4", 45);
        addGoods("G5", 55);
    }

    void addBoth(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    void addGoods(const QString& goodno, int price)
    {
        insertRow(db(), "goods", {{"goodno", goodno}, {"goodname", goodno}, {"listprice", Decimal(price)}});
        insertRow(*server, "st_goods", {{"goodno", goodno}, {"listprice", Decimal(price)}});
    }
    touch::OrderButton& button(Level level, int number) { return window.panel(level).button(number); }
    QList<Decimal> prices()
    {
        QList<Decimal> shown;
        for (int number = 1; number <= 3; ++number)
            shown << button(Level::Goods, number).pprice;
        return shown;
    }
    void openLunch()
    {
        // An ASSERT here leaves this helper alone, not the test that called it.
        ASSERT_TRUE(menu.openMenus());
        QTest::mouseClick(&button(Level::Menu, 2), Qt::LeftButton);
    }

    // menu is built on window, so window must be declared first.
    OrderHostWindow window;
    touch::ThreeLevelMenu menu;
};

INSTANTIATE_TEST_SUITE_P(BothSources, MenuButtonsTest, testing::Bool(), sourceName);

TEST_P(MenuButtonsTest, AMenuShowsItsKindsAndTheGoodsOfTheFirstPricedByTheGoodsMaster)
{
    openLunch();
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("早餐", "午餐", "晚餐", "-"));
    EXPECT_TRUE(window.panel(Level::Menu).pager().isVisibleTo(&window));
    // Four menus on four buttons already need the pager, which takes one place: three a page, two
    // pages.
    EXPECT_EQ(window.menuState.menus.pages, 2);

    EXPECT_EQ(window.menuState.ptsmenuno, "M1");
    EXPECT_EQ(window.menuState.ptskno, 1);
    EXPECT_EQ(window.menuState.ptsgno, 11);
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("飯類", "麵類", "-"));
    EXPECT_EQ(window.menuState.kinds.pages, 2);
    EXPECT_EQ(window.panel(Level::Kind).pager().ppmode, 2);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "排骨飯", "魚排飯", "-"));
    EXPECT_EQ(window.menuState.goods.pages, 2);
    EXPECT_EQ(window.panel(Level::Goods).pager().ppmode, 3);
    // 12 comes from the goods master. 20 and 30 are the menu's own prices, kept because G2's
    // master price is 0 and G3 has no master row.
    EXPECT_THAT(prices(), ElementsAre(Decimal(12), Decimal(20), Decimal(30)));
    EXPECT_EQ(button(Level::Goods, 1).pgoodno, "G1");
    EXPECT_EQ(button(Level::Goods, 1).ptsgno, 11);
    // One from opening the menus and one from choosing the menu; filling the kinds and goods adds
    // no refresh of its own.
    EXPECT_EQ(window.refreshes, 2);
}

TEST_P(MenuButtonsTest, PagersTurnTheirOwnPanelAndPriceAsTheTouchesDo)
{
    openLunch();
    touch::Pager& goods = window.panel(Level::Goods).pager();
    QTest::mouseClick(&goods.nextButton(), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("控肉飯", "素食飯", "-", "-"));
    EXPECT_THAT(prices(), ElementsAre(Decimal(45), Decimal(55), Decimal()));
    EXPECT_EQ(window.menuState.goods.current, 2);
    // On the last page the next button shows it again.
    ASSERT_TRUE(menu.pageNext(goods));
    EXPECT_EQ(window.menuState.goods.current, 2);
    ASSERT_TRUE(menu.pageBack(goods));
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "排骨飯", "魚排飯", "-"));
    EXPECT_THAT(prices(), ElementsAre(Decimal(12), Decimal(20), Decimal(30)));

    // Paging the kinds leaves the current kind and its goods.
    ASSERT_TRUE(menu.pageNext(window.panel(Level::Kind).pager()));
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("湯品", "-", "-"));
    EXPECT_EQ(window.menuState.ptskno, 1);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "排骨飯", "魚排飯", "-"));

    ASSERT_TRUE(menu.pageNext(window.panel(Level::Menu).pager()));
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("宵夜", "-", "-", "-"));
    ASSERT_TRUE(menu.pageBack(window.panel(Level::Menu).pager()));
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("早餐", "午餐", "晚餐", "-"));
}

TEST_P(MenuButtonsTest, ATouchHeldWhileAJobTurnsThePageOfItsButtonIsRefusedAndOneOnAPageThatStaysIsReplayed)
{
    const std::vector<std::tuple<const char*, bool, int, QStringList, int>> cases{
        // Whether the job's result turns the kinds' page; the kind button touched, the goods then, the sounds.
        {"the page stays", false, 2, {"牛肉麵", "-", "-", "-"}, 0},
        {"the page turns, so that 湯品 stands where 飯類 stood", true, 1, {"雞腿飯", "排骨飯", "魚排飯", "-"}, 1},
    };
    for (const auto& [how, turns, touched, goods, heard] : cases) {
        SCOPED_TRACE(how);
        // Opens lunch anew, which brings the goods of 飯類 back after the case before had gone to
        // 麵類.
        openLunch();
        // turns = turns makes a copy under the same name, since a structured binding cannot be
        // captured plainly before C++20.
        HeldTouches held(window, [this, turns = turns] {
            if (turns)
                menu.pageNext(window.panel(Level::Kind).pager());
        });
        QTest::mouseClick(&button(Level::Kind, touched), Qt::LeftButton);
        EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "排骨飯", "魚排飯", "-"));
        // After the page has turned, the touched place stands for another kind, so that touch must
        // be dropped with one sound instead of choosing 湯品.
        EXPECT_EQ(held.letGo(), heard);
        EXPECT_EQ(window.captions(Level::Goods), goods);
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_P(MenuButtonsTest, AKindTouchShowsThePageOneOfItsGoodsWithoutAPagerWhenOneIsEnough)
{
    openLunch();
    // Moves to page two first, so that the kind's touch has a page to set back to 1.
    ASSERT_TRUE(menu.pageNext(window.panel(Level::Goods).pager()));
    button(Level::Kind, 2).touch();
    EXPECT_EQ(window.menuState.ptskno, 2);
    EXPECT_EQ(window.menuState.ptsgno, 21);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("牛肉麵", "-", "-", "-"));
    EXPECT_EQ(window.menuState.goods.pages, 1);
    EXPECT_EQ(window.menuState.goods.current, 1);
    EXPECT_FALSE(window.panel(Level::Goods).pager().isVisibleTo(&window));

    // A menu without kinds keeps the current kind, whose number its goods do not carry.
    button(Level::Menu, 1).touch();
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("-", "-", "-"));
    EXPECT_EQ(window.menuState.kinds.pages, 0);
    EXPECT_EQ(window.menuState.ptskno, 2);
    EXPECT_EQ(window.menuState.goods.pages, 0);
}

TEST_P(MenuButtonsTest, APageWhoseRowsWereTakenAwayStaysEmptyWithoutItsPager)
{
    openLunch();
    // Takes away goods 14 and 15, and 21 of the second kind, after the pages were counted, so page
    // two is in the count but has no rows.
    for (Database* database : {&db(), server.get()})
        database->execute(Sql::trusted(database == server.get() ? "DELETE FROM ts_tsmmg" : "DELETE FROM tsmmg") +
                          Sql("WHERE pkno > 13"));
    touch::Pager& goods = window.panel(Level::Goods).pager();
    ASSERT_TRUE(menu.pageNext(goods));
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("-", "-", "-", "-"));
    // The old count of 2 still allows the step; the page found empty then hides its pager, and
    // current stays 2 until the kind's touch counts the rows anew.
    EXPECT_FALSE(goods.isVisibleTo(&window));
    EXPECT_EQ(window.menuState.goods.current, 2);
    // Only the kind's touch reaches its goods again.
    button(Level::Kind, 1).touch();
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "排骨飯", "魚排飯", "-"));
    EXPECT_EQ(window.menuState.goods.pages, 1);
    EXPECT_FALSE(goods.isVisibleTo(&window));
}

TEST_P(MenuButtonsTest, AGoodsCodeHeldToItsFullWidthIsStillFoundInTheGoodsMaster)
{
    // As a fixed-width field gives it back: the code and its padding blanks.
    for (Database* database : {&db(), server.get()})
        database->execute(Sql::trusted(QString("UPDATE %1 SET goodno = 'G1                  ' WHERE pkno = 11")
                                           .arg(database == server.get() ? "ts_tsmmg" : "tsmmg")));
    openLunch();
    // Had the blanks spoiled the match, button 1 would show the menu's own 10 instead of 12.
    EXPECT_THAT(prices(), ElementsAre(Decimal(12), Decimal(20), Decimal(30)));
    // The pagers price their page too, so the padded code is tried on that way as well.
    ASSERT_TRUE(menu.pageNext(window.panel(Level::Goods).pager()));
    ASSERT_TRUE(menu.pageBack(window.panel(Level::Goods).pager()));
    EXPECT_EQ(button(Level::Goods, 1).pprice, Decimal(12));
}

TEST_P(MenuButtonsTest, RowsStyleTheButtonsOnlyWhenTheWindowSaysSo)
{
    window.orderLooks.rowStyling = true;
    openLunch();
    const touch::OrderButton& kind = button(Level::Kind, 1);
    EXPECT_EQ(kind.captionColour(), colourFromSetting(255));
    EXPECT_EQ(kind.back(), colourFromSetting(65280));
    EXPECT_EQ(kind.captionFont().family(), "標楷體");
    EXPECT_EQ(kind.captionFont().pointSize(), 16);
    // A kind without a look of its own takes the window's font text.
    EXPECT_EQ(button(Level::Kind, 2).captionFont().family(), "新細明體");
    EXPECT_EQ(button(Level::Kind, 2).back(), window.orderLooks.kindBack);
    // Goods take their kind's caption but never its back.
    const touch::OrderButton& goods = button(Level::Goods, 1);
    EXPECT_EQ(goods.captionColour(), colourFromSetting(255));
    EXPECT_EQ(goods.figuresColour(), colourFromSetting(255));
    EXPECT_EQ(goods.captionFont().family(), "標楷體");
    EXPECT_EQ(goods.back(), window.orderLooks.goodsBack);

    // The look is given when buttons are filled, so both panels must be filled again: the kind's
    // touch does it for the goods, paging there and back for the kinds.
    window.orderLooks.rowStyling = false;
    button(Level::Kind, 1).touch();
    ASSERT_TRUE(menu.pageNext(window.panel(Level::Kind).pager()));
    ASSERT_TRUE(menu.pageBack(window.panel(Level::Kind).pager()));
    EXPECT_EQ(kind.captionColour(), QColor(Qt::black));
    EXPECT_EQ(kind.captionFont().family(), "Sans");
    EXPECT_EQ(kind.back(), window.orderLooks.kindBack);
    EXPECT_EQ(goods.captionColour(), QColor(Qt::black));
    EXPECT_EQ(goods.figuresColour(), QColor(Qt::black));
}

// A suite of its own, so that it can be instantiated for the server source alone and does not
// repeat the tests above.
class MenuFailureTest : public MenuButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Server, MenuFailureTest, testing::Values(true));

TEST_P(MenuFailureTest, AServerThatCannotBeReadEndsTheTouchOnceSaid)
{
    ASSERT_TRUE(menu.openMenus());
    // Dropped after the menus were read. Kinds and goods can still be read, and the first price
    // look-up fails.
    server->execute("DROP TABLE st_goods");
    EXPECT_FALSE(menu.chooseMenu(button(Level::Menu, 2)));
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // What was done stays: the menu taken, the kinds filled, the goods not yet priced and nothing refreshed.
    EXPECT_EQ(window.menuState.ptsmenuno, "M1");
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("飯類", "麵類", "-"));
    // Names and prices are done button by button, so the first caption stands and the others were
    // not reached.
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("雞腿飯", "-", "-", "-"));
    EXPECT_EQ(window.refreshes, 1);
}

TEST(OrderDataTest, NamesEachTableAsItsSideKeepsIt)
{
    Database database(":memory:", "main", Database::Open::Create);
    const touch::OrderData local(database);
    const touch::OrderData tiles(database, touch::TableLayout::PerTable);
    const touch::OrderData areas(database, touch::TableLayout::PerArea);
    // Local name, then the server's name under PerTable and under PerArea. Among these the two
    // layouts differ for tstable alone, and psusermark loses its ps.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"tsmmg", "ts_tsmmg", "ts_tsmmg"},
        {"promotion3", "ts_promotion3", "ts_promotion3"},
        {"psusermark", "ts_usermark", "ts_usermark"},
        {"goods", "st_goods", "st_goods"},
        {"toutp", "st_toutp", "st_toutp"},
        {"tstable", "st_tstable", "ts_tstable"},
        {"holitem", "sa_holitem", "sa_holitem"},
        {"flavor", "flavor", "flavor"},
        {"scr2_data", "scr2_data", "scr2_data"},
    };
    for (const auto& [table, remote, perArea] : cases) {
        EXPECT_EQ(local.nameOf(table), table);
        EXPECT_EQ(tiles.nameOf(table), remote);
        EXPECT_EQ(areas.nameOf(table), perArea);
    }
    // A name becomes part of the SQL text and cannot be bound like a value, so one with blanks and
    // a semicolon in it throws.
    EXPECT_THROW(local.nameOf("goods; DROP TABLE goods"), std::invalid_argument);

    EXPECT_EQ(touch::slotColumn("tabno", 1), "tabno1");
    // Slots run from 1 to 25; 0 and 26 lie just outside.
    EXPECT_EQ(touch::slotColumn("opuser", 25), "opuser25");
    EXPECT_THROW(touch::slotColumn("tabno", 0), std::out_of_range);
    EXPECT_THROW(touch::slotColumn("tabno", 26), std::out_of_range);
}

TEST(OrderDataTest, RestaurantTablesTakeTheColumnsOfTheirSide)
{
    Database database(":memory:", "main", Database::Open::Create);
    touch::createRestaurantTables(database, touch::OrderData(database, touch::TableLayout::PerArea));
    database.execute("INSERT INTO ts_tstable (areano, tabno25, ttime25, opuser25) VALUES ('A', 'A25', '12:00', 'S1')");
    // at(1) is the second column asked for, opuser25; naming tmqty25 proves that it exists too.
    EXPECT_EQ(database.queryOne("SELECT tabno25, opuser25, tmqty25 FROM ts_tstable").at(1).toText(), "S1");

    // The lock columns of the per-area slots and the pay lock are the server's alone.
    touch::createRestaurantTables(database, touch::OrderData(database));
    database.execute("INSERT INTO tstable (tableno, opmark, opuser) VALUES ('A1', 1, 'S1')");
    EXPECT_THROW(database.execute("UPDATE tstable SET paylock = 1"), DatabaseError);
    touch::createRestaurantTables(database, touch::OrderData(database, touch::TableLayout::PerTable));
    // No rows, so 0 changed; that the statement runs at all shows the paylock column.
    EXPECT_EQ(database.execute("UPDATE st_tstable SET paylock = 1"), 0);
}

TEST(OrderButtonTest, AFontTextSetsNameAndSizeTogetherOrNothing)
{
    touch::OrderButton button;
    button.setCaptionFont("Sans", 11);
    // The cases run in order on one button: a refused text must leave the Serif 14 of the first
    // case.
    const std::vector<std::tuple<QString, QString, int>> cases = {
        {"  Serif,14,  ", "Serif", 14},
        {"Mono", "Serif", 14},   // no comma
        {" ,9,", "Serif", 14},   // no name
        {"Mono,20", "Mono", 20}, // no second comma
    };
    for (const auto& [text, family, size] : cases) {
        button.applyFontText(text);
        EXPECT_EQ(button.captionFont().family(), family) << text.toStdString();
        EXPECT_EQ(button.captionFont().pointSize(), size) << text.toStdString();
    }
    EXPECT_EQ(touch::pageCount(0, 4), 0);
    EXPECT_EQ(touch::pageCount(3, 4), 1);
    // With four buttons, three rows fit on one page; a fourth makes two, though it would fill the
    // last button, because that place is the pager's.
    EXPECT_EQ(touch::pageCount(4, 4), 2);
}

} // namespace
} // namespace zf::test
