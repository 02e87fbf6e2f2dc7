/*
 * Checks a two-level menu, where a button of the first panel opens a menu and the second panel
 * lists its items, against a local database and a server that hold the same rows. Each test loads
 * the menus with openMenus(), clicks menu buttons or pagers, and reads the outcome from the
 * buttons and the window's menuState. Settings and table changes come before the openMenus() or
 * click that should show them.
 */
#include "both_sources.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "services/look.h"
#include "services/settings/settings.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/two_level_menu.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using touch::Level;

/// Three menus on show, listed by display index (lunch, dinner, breakfast) and one hidden; lunch has four items on
/// sale and one stopped. Panels of 3 menus and 4 items show two and three a page.
class TwoLevelMenuTest : public BothSources {
protected:
    TwoLevelMenuTest() : BothSources(), window(data, 2, 3, 4), menu(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        // M0 has the lowest number of the shown menus but the last index, so a list by number
        // differs from one by index.
        addBoth("tsmenu", {{"tsmno", "M0"}, {"tsmname", "早餐"}, {"showmk", 1}, {"tindex", 3}});
        addBoth("tsmenu", {{"tsmno", "M1"},
                           {"tsmname", "午餐"},
                           {"showmk", 1},
                           {"tindex", 1},
                           {"tsmcolor", 255},
                           {"tsmfont", "標楷體,16,"},
                           {"tsmbcolor", 65280}});
        // Without `showmk` it must be left out; its index 0 would otherwise put it first.
        addBoth("tsmenu", {{"tsmno", "MX"}, {"tsmname", "隱藏"}, {"tindex", 0}});
        addBoth("tsmenu", {{"tsmno", "M2"}, {"tsmname", "晚餐"}, {"showmk", 1}, {"tindex", 2}});
        // Number, name, `tiindex` and `stopmk`. By index the items on sale run 12, 14, 11, 15; the
        // stopped 13 has index 0 and would lead if it were not left out.
        const std::tuple<int, const char*, int, int> items[] = {{11, "雞腿飯", 3, 0},
                                                                {12, "排骨飯", 1, 0},
                                                                {13, "停售飯", 0, 1},
                                                                {14, "魚排飯", 2, 0},
                                                                {15, "控肉飯", 4, 0}};
        for (const auto& [pkno, name, index, stopped] : items)
            addBoth("tsmenui", {{"tsmno", "M1"},
                                {"pkno", pkno},
                                {"goodname", name},
                                {"tiindex", index},
                                {"stopmk", stopped},
                                {"saleprice", Decimal(pkno * 10)}});
    }

    void addBoth(const std::string& table, const Fields& fields)
    {
        // The local table goes by its plain name, the server's by the one that serverData gives,
        // such as `ts_tsmenui` for `tsmenui`.
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    touch::OrderButton& button(Level level, int number) { return window.panel(level).button(number); }

    // Declared before `menu`, which is built on it: members are built in the order of their
    // declaration and destroyed in reverse.
    OrderHostWindow window;
    touch::TwoLevelMenu menu;
};

// Runs each test twice; GetParam() is true when the menus come from the server.
INSTANTIATE_TEST_SUITE_P(BothSources, TwoLevelMenuTest, testing::Bool(), sourceName);

TEST_P(TwoLevelMenuTest, AMenuShowsItsItemsOnSaleInTheirOrderAndThePagersGiveTheGridBack)
{
    ASSERT_TRUE(menu.openMenus());
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("午餐", "晚餐", "-"));
    EXPECT_EQ(window.menuState.kinds.pages, 2);
    EXPECT_TRUE(window.panel(Level::Kind).pager().isVisibleTo(&window));

    QTest::mouseClick(&button(Level::Kind, 1), Qt::LeftButton);
    EXPECT_EQ(window.menuState.ptsmenuno, "M1");
    // Opening a menu also picks its first item: 12, of index 1.
    EXPECT_EQ(window.menuState.ptsgno, 12);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("排骨飯", "魚排飯", "雞腿飯", "-"));
    EXPECT_EQ(button(Level::Goods, 1).pprice, Decimal(120));
    EXPECT_EQ(button(Level::Goods, 1).ptsgno, 12);
    EXPECT_EQ(button(Level::Goods, 1).ptsmenuno, "M1");
    EXPECT_EQ(window.menuState.goods.pages, 2);
    EXPECT_EQ(window.panel(Level::Goods).pager().ppmode, 2);

    // Each press of the items' pager moves the active row on by one, so 3 becomes 4 here and 5
    // after the next press.
    window.activeRow = 3;
    QTest::mouseClick(&window.panel(Level::Goods).pager().nextButton(), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("控肉飯", "-", "-", "-"));
    EXPECT_EQ(window.gridRefreshes, 1);
    EXPECT_THAT(window.focusedColumns, ElementsAre(1, 2));
    EXPECT_EQ(window.activeRow, 4);
    // Staying on the last page gives the grid back all the same.
    QTest::mouseClick(&window.panel(Level::Goods).pager().nextButton(), Qt::LeftButton);
    EXPECT_EQ(window.activeRow, 5);

    QTest::mouseClick(&window.panel(Level::Kind).pager().nextButton(), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Kind), ElementsAre("早餐", "-", "-"));
    QTest::mouseClick(&button(Level::Kind, 1), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("-", "-", "-", "-"));
    EXPECT_EQ(window.menuState.goods.pages, 0);
    // Neither the page turn to item 15 nor the opening of an empty menu replaces the item picked
    // before.
    EXPECT_EQ(window.menuState.ptsgno, 12);
}

TEST_P(TwoLevelMenuTest, ThreeSwitchesLetTheRowsColoursAndFontsShow)
{
    // The first digit lets the rows' looks count at all, the second lets their background show and
    // the third their caption colour and font. So 101 gives the row's caption on the standard
    // background, and 011 gives neither.
    struct Case {
        const char* switches;
        bool rowCaption;
        bool rowBack;
    };
    for (const Case& each :
         {Case{"111", true, true}, Case{"011", false, false}, Case{"101", true, false}, Case{"110", false, true}}) {
        setParameter('8', 136, each.switches);
        ASSERT_TRUE(menu.openMenus());
        const touch::OrderButton& lunch = button(Level::Kind, 1);
        SCOPED_TRACE(each.switches);
        EXPECT_EQ(lunch.captionColour(), each.rowCaption ? colourFromSetting(255) : QColor(Qt::black));
        EXPECT_EQ(lunch.captionFont().family(), each.rowCaption ? "標楷體" : "新細明體");
        EXPECT_EQ(lunch.back(), each.rowBack ? colourFromSetting(65280) : window.orderLooks.kindBack);
    }

    // An item's own caption colour is its price's too.
    db().execute(Sql("UPDATE tsmenui SET tsgcolor = 255 WHERE pkno = 12"));
    server->execute(Sql("UPDATE ts_tsmenui SET tsgcolor = 255 WHERE pkno = 12"));
    // The loop ended with 110, which hides the rows' caption colours, so they are switched on
    // again before the click lists the items.
    setParameter('8', 136, "111");
    QTest::mouseClick(&button(Level::Kind, 1), Qt::LeftButton);
    EXPECT_EQ(button(Level::Goods, 1).figuresColour(), colourFromSetting(255));
    EXPECT_EQ(button(Level::Goods, 2).figuresColour(), QColor(Qt::black));

    // A menu table without the font column has no look of its own, whatever its colours say.
    db().execute(Sql("ALTER TABLE tsmenu DROP COLUMN tsmfont"));
    server->execute(Sql("ALTER TABLE ts_tsmenu DROP COLUMN tsmfont"));
    // The switches still stand at 111, so the standard look that follows comes from the missing
    // column.
    ASSERT_TRUE(menu.openMenus());
    EXPECT_EQ(button(Level::Kind, 1).captionColour(), QColor(Qt::black));
    EXPECT_EQ(button(Level::Kind, 1).captionFont().family(), "新細明體");
    EXPECT_EQ(button(Level::Kind, 1).back(), window.orderLooks.kindBack);
}

TEST_P(TwoLevelMenuTest, OneEditionListsByNumberOnTheServerAndTheEnglishSetNamesThePagers)
{
    window.edition = "PEROVANA";
    setParameter('0', 97, "!");
    button(Level::Kind, 2).pimgmk = true;
    ASSERT_TRUE(menu.openMenus());
    // The window's picture shows on the buttons that want it, and a page turn does not hide it.
    EXPECT_FALSE(button(Level::Kind, 1).showsPicture());
    EXPECT_TRUE(button(Level::Kind, 2).showsPicture());
    // The second page holds one menu, so button 2 has none there and must keep its picture all the
    // same.
    QTest::mouseClick(&window.panel(Level::Kind).pager().nextButton(), Qt::LeftButton);
    EXPECT_TRUE(button(Level::Kind, 2).showsPicture());
    QTest::mouseClick(&window.panel(Level::Kind).pager().backButton(), Qt::LeftButton);
    // By number, the server's first page is M0 and M1; by index, the local one is M1 and M2.
    if (GetParam()) {
        EXPECT_THAT(window.captions(Level::Kind), ElementsAre("早餐", "午餐", "-"));
    } else {
        EXPECT_THAT(window.captions(Level::Kind), ElementsAre("午餐", "晚餐", "-"));
    }
    EXPECT_EQ(window.panel(Level::Kind).pager().backButton().text(), "PgUp");
    EXPECT_EQ(window.panel(Level::Goods).pager().nextButton().text(), "PgDn");
    EXPECT_EQ(button(Level::Kind, 1).captionFont().family(), "Arial");
}

} // namespace
} // namespace zf::test
