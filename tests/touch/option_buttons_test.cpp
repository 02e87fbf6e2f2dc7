/*
 * Touches the buttons for sizes, seasonings and set-meal contents and checks the picks, names and
 * prices that the window holds afterwards. OptionButtons fills the window's panels for the goods
 * named in optionState; a group has to be opened and chosen before its items can be touched. Each
 * pick is written as coded text into optionChoices, and the marks, limits, names and prices have
 * to agree with that text even when the page or the group on show has changed. The main suite runs
 * with both data sources, the failure suite with the server alone, as it drops tables there.
 */
#include "both_sources.h"
#include "option_host_window.h"
#include "tile_fixture.h"

#include "core/big5.h"
#include "services/look.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/option_buttons.h"
#include "touch/orders/pick_record.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using touch::OptionBox;
using touch::OptionPanel;

/// The goods 12 of menu M1, kind 1: three sizes; its own seasoning groups 辣度 (four items, 特辣 alone), 加料 (four
/// items, two at most) and 配菜, its kind's group without a name; and the set meal 13 with the groups 飲料 (priced by
/// quantity) and 甜點 (a fixed surcharge). Panels of 3 groups and 3 items show two a page.
class OptionButtonsTest : public BothSources {
protected:
    OptionButtonsTest() : BothSources(), window(data, 4, 3, 3)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        const Fields goods = {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 12}};
        const char* sizes[] = {"小", "中", "大"};
        // The sizes cost 0, 100 and 150; the 0 shows that a size without a price gets no price
        // text.
        for (int size = 1; size <= 3; ++size)
            addBoth("tsmmgs", goods,
                    {{"pkno", size},
                     {"sizename", sizes[size - 1]},
                     {"listprice", Decimal(size == 1 ? 0 : 50 + 50 * (size - 1))},
                     {"line_no", Decimal(size)}});
        // Stored before SPICE but with the later line_no. The panel follows line_no and the list
        // of names the stored order, so a test can tell the two apart.
        addBoth("tsmmgt", goods, {{"gtstno", "ADD"}, {"line_no", Decimal(2)}});
        addBoth("tsmmgt", goods, {{"gtstno", "SPICE"}, {"line_no", Decimal(1)}});
        addBoth("tsmmgt", goods, {{"gtstno", "SIDE"}, {"line_no", Decimal(3)}});
        // No row in tstst names this group, so its button has an empty caption.
        addBoth("tsmmkt", {{"tsmno", "M1"}, {"kpkno", 1}}, {{"gtstno", "KIND"}, {"line_no", Decimal(1)}});
        addBoth("tstst", {}, {{"gtstno", "SPICE"}, {"gtstname", "辣度"}});
        addBoth("tstst", {}, {{"gtstno", "ADD"}, {"gtstname", "加料"}});
        addBoth("tstst", {}, {{"gtstno", "SIDE"}, {"gtstname", "配菜"}});
        const char* spices[] = {"不辣", "小辣", "大辣", "特辣"};
        const char* extras[] = {"加蛋", "加起司", "加肉", "加菜"};
        // oneflag lets 特辣 stand only by itself in its group. The extras cost 10, 15, 20 and 0, and
        // each of their rows carries the group's limit in maxflag.
        for (int item = 1; item <= 4; ++item) {
            addBoth("tststm", {},
                    {{"gtstno", "SPICE"},
                     {"pkno", item},
                     {"tstname", spices[item - 1]},
                     {"oneflag", item == 4 ? 1 : 0},
                     {"line_no", Decimal(item)}});
            addBoth("tststm", {},
                    {{"gtstno", "ADD"},
                     {"pkno", item},
                     {"tstname", extras[item - 1]},
                     {"addprice", Decimal(item == 4 ? 0 : 5 + 5 * item)},
                     {"maxflag", 2},
                     {"line_no", Decimal(item)}});
        }
        const Fields setMeal = {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 13}};
        addBoth("tsmmgp", setMeal, {{"gtstno", "DRINK"}, {"pkname", "飲料"}, {"line_no", Decimal(1)}});
        addBoth("tsmmgp", setMeal, {{"gtstno", "DESSERT"}, {"pkname", "甜點"}, {"line_no", Decimal(2)}});
        addBoth("tststgi", {}, {{"gtstno", "DRINK"}, {"pkno", 1}, {"pkgoodname", "紅茶"}, {"line_no", Decimal(1)}});
        // qtyflag makes this item ask for a quantity; the tea above is taken as one without a
        // question.
        addBoth("tststgi", {},
                {{"gtstno", "DRINK"},
                 {"pkno", 2},
                 {"pkgoodname", "奶茶"},
                 {"addprice", Decimal(10)},
                 {"qtyflag", 1},
                 {"line_no", Decimal(2)}});
        addBoth("tststgi", {},
                {{"gtstno", "DESSERT"},
                 {"pkno", 1},
                 {"pkgoodname", "布丁"},
                 {"addprice", Decimal(20)},
                 {"line_no", Decimal(1)}});
        addBoth("tststgi", {},
                {{"gtstno", "DESSERT"},
                 {"pkno", 2},
                 {"pkgoodname", "蛋糕"},
                 {"addprice", Decimal(30)},
                 {"line_no", Decimal(2)}});
        // These two rows only say how a group is priced. With addmark each pick costs its addprice
        // times its quantity; the desserts have no addmark and cost taddpri once, however many are
        // picked.
        addBoth("tststg", {}, {{"gtstno", "DRINK"}, {"addmark", 1}});
        addBoth("tststg", {}, {{"gtstno", "DESSERT"}, {"taddpri", Decimal(25)}});
        // The goods that the panels are opened for. podatatype is not set here, which leaves the
        // goods' own groups in use; a test that wants the kind's groups sets it to '1'.
        window.optionState.ptsmenuno = "M1";
        window.optionState.ptskno = 1;
        window.optionState.ptsgno = 12;
    }

    // fields is taken by value, so the keys shared by several rows can be passed again without
    // growing.
    void addBoth(const std::string& table, Fields fields, const Fields& more)
    {
        fields.insert(fields.end(), more.begin(), more.end());
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    touch::OrderButton& button(OptionPanel panel, int number) { return window.panel(panel).button(number); }
    void touch(OptionPanel panel, int number) { QTest::mouseClick(&button(panel, number), Qt::LeftButton); }
    void next(OptionPanel panel) { QTest::mouseClick(&window.panel(panel).pager().nextButton(), Qt::LeftButton); }
    void back(OptionPanel panel) { QTest::mouseClick(&window.panel(panel).pager().backButton(), Qt::LeftButton); }
    // One entry of the pick record without the comma that goes before it: the group's code and the
    // item's number, each padded to its width.
    static QString code(const char* group, int pkno) { return touch::itemCode(group, pkno); }

    OptionHostWindow window;
};

INSTANTIATE_TEST_SUITE_P(BothSources, OptionButtonsTest, testing::Bool(), sourceName);

TEST_P(OptionButtonsTest, OneSizeAtATimeGivesItsNameAndPrice)
{
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openSizes());
    // "-" stands for a button that is not in use, and a * behind a caption for a chosen one.
    EXPECT_THAT(window.captions(OptionPanel::Sizes), ElementsAre("小", "中", "大", "-"));
    EXPECT_EQ(button(OptionPanel::Sizes, 1).priceText(), "");
    EXPECT_EQ(button(OptionPanel::Sizes, 2).priceText(), "NT$100");

    // The second touch replaces the first pick, as only one size can hold.
    touch(OptionPanel::Sizes, 1);
    touch(OptionPanel::Sizes, 2);
    EXPECT_THAT(window.captions(OptionPanel::Sizes), ElementsAre("小", "中*", "大", "-"));
    EXPECT_TRUE(button(OptionPanel::Sizes, 2).showsChosen());
    // The item's number right-aligned in ten places, with no comma and no group before it, unlike
    // a seasoning's entry.
    EXPECT_EQ(window.optionChoices.lcSmemo, "         2");
    EXPECT_EQ(window.optionChoices.lcSmemon, "中");
    EXPECT_EQ(window.optionChoices.lnSizeprice, Decimal(100));
    EXPECT_EQ(window.box(OptionBox::Names), "中");
    EXPECT_EQ(window.box(OptionBox::Price), "100");

    // A touch on the chosen size takes it back, and the record, the name and the price go with it.
    touch(OptionPanel::Sizes, 2);
    EXPECT_THAT(window.captions(OptionPanel::Sizes), ElementsAre("小", "中", "大", "-"));
    EXPECT_EQ(window.optionChoices.lcSmemo, "");
    EXPECT_EQ(window.optionChoices.lcSmemon, "");
    EXPECT_EQ(window.box(OptionBox::Price), "0");
}

TEST_P(OptionButtonsTest, SeasoningsKeepTheirGroupsLimitsOnEveryPageAndListInTheGroupsOrder)
{
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    EXPECT_THAT(window.captions(OptionPanel::SeasoningGroups), ElementsAre("辣度", "加料", "-"));
    // Three groups at two a page.
    EXPECT_EQ(window.optionState.seasoningGroups.pages, 2);

    touch(OptionPanel::SeasoningGroups, 2);
    // Kept padded to twenty bytes, the width that the code has in the pick record. ptsgxno is the
    // number of the group's first item.
    EXPECT_EQ(window.optionState.ptsgsno, big5::padRight("ADD", 20));
    EXPECT_EQ(window.optionState.ptsgxno, 1);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("加蛋", "加起司", "-"));
    EXPECT_EQ(button(OptionPanel::SeasoningItems, 1).priceText(), "+10");
    // Picked in reverse, because the record keeps the order of the touches while the names follow
    // the order of the items.
    touch(OptionPanel::SeasoningItems, 2);
    touch(OptionPanel::SeasoningItems, 1);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("加蛋*", "加起司*", "-"));

    // Two are picked on the first page, so the second page's items are refused.
    next(OptionPanel::SeasoningItems);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("加肉", "加菜", "-"));
    // This would be the third extra. No item on this page is marked, so the limit has to count the
    // picks of the other page too, and the refused touch must leave the record unchanged.
    touch(OptionPanel::SeasoningItems, 1);
    EXPECT_THAT(messages(), ElementsAre("最多只能選2項"));
    EXPECT_EQ(window.optionChoices.lcOmemo, "," + code("ADD", 2) + "," + code("ADD", 1));
    back(OptionPanel::SeasoningItems);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("加蛋*", "加起司*", "-"));

    // Another group marks its own items only; the names follow the groups as stored, each in its items' order.
    touch(OptionPanel::SeasoningGroups, 1);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("不辣", "小辣", "-"));
    touch(OptionPanel::SeasoningItems, 2);
    touch(OptionPanel::SeasoningItems, 1);
    // The extras come first because their group was stored first, although its button is the
    // second. The spices carry no price, so the sum is 10 + 15.
    EXPECT_EQ(window.optionChoices.lcOmemon, "加蛋(+10),加起司(+15),不辣,小辣");
    EXPECT_EQ(window.optionChoices.lnOaddprice, Decimal(25));
    EXPECT_EQ(window.box(OptionBox::SeasoningNames), "加蛋(+10),加起司(+15),不辣,小辣");
    EXPECT_EQ(window.box(OptionBox::SeasoningPrice), "25");

    // The item that stands alone clears its group's picks from the page before too.
    next(OptionPanel::SeasoningItems);
    // 不辣 and 小辣 are on the page that is out of sight, so clearing the marks on show would not be
    // enough: their entries must leave the record. The other group's entries stay.
    touch(OptionPanel::SeasoningItems, 2);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("大辣", "特辣*", "-"));
    EXPECT_EQ(window.optionChoices.lcOmemo, "," + code("ADD", 2) + "," + code("ADD", 1) + "," + code("SPICE", 4));
    EXPECT_EQ(window.optionChoices.lcOmemon, "加蛋(+10),加起司(+15),特辣");

    // Unchoosing takes out its entry alone.
    touch(OptionPanel::SeasoningGroups, 2);
    // This entry is the first in the record; it has to go together with its own comma so that the
    // rest still begins with one.
    touch(OptionPanel::SeasoningItems, 2);
    EXPECT_EQ(window.optionChoices.lcOmemo, "," + code("ADD", 1) + "," + code("SPICE", 4));
}

TEST_P(OptionButtonsTest, TheGroupPagerTurnsOnInTheDefaultLookAndBackInTheLookItHad)
{
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    touch::OrderButton& first = button(OptionPanel::SeasoningGroups, 1);
    // A colour unlike the default, so that a repainted button can be told from one left alone.
    first.setBack(Qt::red);
    next(OptionPanel::SeasoningGroups);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningGroups), ElementsAre("配菜", "-", "-"));
    EXPECT_EQ(first.back(), window.optionLooks.groupBack);
    EXPECT_EQ(window.optionState.seasoningGroups.current, 2);
    // Painted once more because the turn forward has put the default back; the turn back is
    // expected to keep the red.
    first.setBack(Qt::red);
    back(OptionPanel::SeasoningGroups);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningGroups), ElementsAre("辣度", "加料", "-"));
    EXPECT_EQ(first.back(), QColor(Qt::red));
    EXPECT_EQ(window.refreshes, 2);

    // The kind's groups, one of which has no name.
    window.optionState.podatatype = '1';
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    EXPECT_THAT(window.captions(OptionPanel::SeasoningGroups), ElementsAre("", "-", "-"));
    EXPECT_EQ(first.ptsgsno, "KIND");
    // A group without items leaves its panel empty and the first item as it was.
    window.optionState.ptsgxno = 7;
    touch(OptionPanel::SeasoningGroups, 1);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("-", "-", "-"));
    EXPECT_EQ(window.optionState.seasoningItems.pages, 0);
    EXPECT_EQ(window.optionState.ptsgxno, 7);
}

TEST_P(OptionButtonsTest, AGroupCodeInChineseKeepsItsEntriesWholeByTheirBytes)
{
    // The group's code used below is six bytes in Big5 but only three characters in a QString, so
    // widths counted in characters go wrong with it.
    const Fields bento = {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 14}};
    addBoth("tsmmgp", bento, {{"gtstno", "飲料組"}, {"pkname", "飲料"}, {"line_no", Decimal(1)}});
    addBoth("tststgi", {},
            {{"gtstno", "飲料組"},
             {"pkno", 1},
             {"pkgoodname", "紅茶"},
             {"addprice", Decimal(10)},
             {"qtyflag", 1},
             {"maxflag", 1},
             {"line_no", Decimal(1)}});
    addBoth("tststgi", {},
            {{"gtstno", "飲料組"}, {"pkno", 2}, {"pkgoodname", "綠茶"}, {"maxflag", 1}, {"line_no", Decimal(2)}});
    addBoth("tststg", {}, {{"gtstno", "飲料組"}, {"addmark", 1}});
    window.optionState.ptsgno = 14;
    // The window's answer when an item asks for its quantity.
    window.quantity = 3;
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::SetMeal);
    ASSERT_TRUE(options.openGroups(OptionPanel::SetMealGroups));
    touch(OptionPanel::SetMealGroups, 1);
    touch(OptionPanel::SetMealItems, 1);
    // Six bytes of code and fourteen blanks make the group's twenty.
    const QString code = "飲料組" + QString(14, u' ') + QString(9, u' ') + "1";
    EXPECT_EQ(window.optionChoices.lcPmemo, "," + code + "    3");
    EXPECT_EQ(button(OptionPanel::SetMealItems, 1).noteText(), "X3");
    // 10 for each of the three.
    EXPECT_EQ(window.optionChoices.lcPmemon, "紅茶(+30)");
    EXPECT_EQ(window.optionChoices.lnPaddprice, Decimal(30));
    // The limit counts picks and not pieces: one item with a quantity of 3 was accepted under a
    // limit of 1, a second item is not.
    touch(OptionPanel::SetMealItems, 2);
    EXPECT_THAT(messages(), ElementsAre("最多只能選1項"));
    // Choosing the group again fills the panel anew, so the quantity has to be read back from the
    // record.
    touch(OptionPanel::SetMealGroups, 1);
    EXPECT_EQ(button(OptionPanel::SetMealItems, 1).pqty, 3);
    // The five places of the quantity must go with the entry; whatever remained would be read as
    // part of the next one.
    touch(OptionPanel::SetMealItems, 1);
    EXPECT_EQ(window.optionChoices.lcPmemo, "");
    EXPECT_EQ(window.optionChoices.lnPaddprice, Decimal());
}

TEST_P(OptionButtonsTest, ItemsTakeTheirRowsLookOnlyWhenTheFirmSaysSoOnEveryPage)
{
    // Both databases get the same looks, whichever is read. The font text holds the family and the
    // size, each closed by a comma.
    for (Database* database : {&db(), server.get()}) {
        const bool remote = database == server.get();
        database->execute(Sql::trusted(remote ? "UPDATE ts_tststm" : "UPDATE tststm") +
                          Sql("SET bbackcolor = 255, gfontname = '標楷體,16,', gfontcolor = 65280 "
                              "WHERE gtstno = 'ADD' AND pkno = 1"));
        database->execute(Sql::trusted(remote ? "UPDATE ts_tststgi" : "UPDATE tststgi") +
                          Sql("SET bbackcolor = 16711680, gfontname = 'Serif' WHERE gtstno = 'DRINK' AND pkno = 1"));
    }
    // Background, font family, point size and caption colour in one list, so that a failed
    // comparison shows all four.
    const auto looksOf = [](const touch::OrderButton& button) {
        return QStringList{button.back().name(), button.captionFont().family(),
                           QString::number(button.captionFont().pointSize()), button.captionColour().name()};
    };
    const QStringList plain = {window.optionLooks.itemBack.name(), "Sans", "11", QColor(Qt::black).name()};
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    // The row already has its look, but the setting is still off, so the button stays plain.
    touch(OptionPanel::SeasoningGroups, 2);
    EXPECT_EQ(looksOf(button(OptionPanel::SeasoningItems, 1)), plain);

    setParameter('6', 55, "1");
    // The setting takes effect when the panel is filled, so the group is chosen again.
    touch(OptionPanel::SeasoningGroups, 2);
    const QStringList own = {colourFromSetting(255).name(), "標楷體", "16", colourFromSetting(65280).name()};
    EXPECT_EQ(looksOf(button(OptionPanel::SeasoningItems, 1)), own);
    // A row without a look of its own keeps the clear's.
    EXPECT_EQ(looksOf(button(OptionPanel::SeasoningItems, 2)), plain);
    // The same button now stands for the third extra and must lose the look of the first; turning
    // back has to bring that look again.
    next(OptionPanel::SeasoningItems);
    EXPECT_EQ(looksOf(button(OptionPanel::SeasoningItems, 1)), plain);
    back(OptionPanel::SeasoningItems);
    EXPECT_EQ(looksOf(button(OptionPanel::SeasoningItems, 1)), own);

    // The set-meal items alike; a font text without a comma changes no font.
    window.optionState.ptsgno = 13;
    // A second object on the same window, as each one is built for a single dialog.
    touch::OptionButtons setMeal(window, touch::OptionButtons::Dialog::SetMeal);
    ASSERT_TRUE(setMeal.openGroups(OptionPanel::SetMealGroups));
    touch(OptionPanel::SetMealGroups, 1);
    // Only the background is taken from the row: its font text has no comma, and it stores no
    // colour for the caption.
    EXPECT_EQ(looksOf(button(OptionPanel::SetMealItems, 1)),
              (QStringList{colourFromSetting(16711680).name(), "Sans", "11", QColor(Qt::black).name()}));
}

TEST_P(OptionButtonsTest, TheKindsGroupsAloneNameAndPriceThePicksOfAGoodsThatTakesThem)
{
    addBoth("tststm", {},
            {{"gtstno", "KIND"}, {"pkno", 1}, {"tstname", "加湯"}, {"addprice", Decimal(5)}, {"line_no", Decimal(1)}});
    window.optionState.podatatype = '1';
    // A pick of the goods' own groups, left from before, is none of the kind's.
    window.optionChoices.lcOmemo = "," + code("SPICE", 1);
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    touch(OptionPanel::SeasoningGroups, 1);
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("加湯", "-", "-"));
    touch(OptionPanel::SeasoningItems, 1);
    // The older pick stays in the record beside the new one, but it is left out of the names and
    // the price, which look at the kind's groups only.
    EXPECT_EQ(window.optionChoices.lcOmemo, "," + code("SPICE", 1) + "," + code("KIND", 1));
    EXPECT_EQ(window.optionChoices.lcOmemon, "加湯(+5)");
    EXPECT_EQ(window.optionChoices.lnOaddprice, Decimal(5));
    EXPECT_EQ(window.box(OptionBox::SeasoningPrice), "5");
}

TEST_P(OptionButtonsTest, SetMealItemsTakeTheirQuantitiesAndEachGroupIsPricedByItsOwnRule)
{
    window.optionState.ptsgno = 13;
    window.quantity = 3;
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::SetMeal);
    ASSERT_TRUE(options.openGroups(OptionPanel::SetMealGroups));
    EXPECT_THAT(window.captions(OptionPanel::SetMealGroups), ElementsAre("飲料", "甜點", "-"));

    touch(OptionPanel::SetMealGroups, 1);
    // 奶茶 asks for its quantity and gets 3, so it costs 3 × 10 = 30.
    touch(OptionPanel::SetMealItems, 2);
    ASSERT_EQ(window.quantitiesAsked.size(), 1u);
    EXPECT_EQ(window.quantitiesAsked[0].first, QPoint(113, 447));
    // A set-meal entry has five more places behind the item's number, with the quantity
    // right-aligned in them.
    EXPECT_EQ(window.optionChoices.lcPmemo, "," + code("DRINK", 2) + "    3");
    EXPECT_EQ(button(OptionPanel::SetMealItems, 2).noteText(), "X3");
    EXPECT_EQ(window.optionChoices.lcPmemon, "奶茶(+30)");
    EXPECT_EQ(window.optionChoices.lnPaddprice, Decimal(30));
    // An item that asks no quantity is one.
    touch(OptionPanel::SetMealItems, 1);
    EXPECT_EQ(window.quantitiesAsked.size(), 1u);

    touch(OptionPanel::SetMealGroups, 2);
    touch(OptionPanel::SetMealItems, 1);
    touch(OptionPanel::SetMealItems, 2);
    // The tea was touched after the milk tea but is named before it. Each dessert shows its own
    // surcharge here even though the group is not priced by them.
    EXPECT_EQ(window.optionChoices.lcPmemon, "紅茶,奶茶(+30),布丁(+20),蛋糕(+30)");
    // The drinks by quantity and the desserts by their surcharge of 25.
    EXPECT_EQ(window.optionChoices.lnPaddprice, Decimal(55));
    EXPECT_EQ(window.box(OptionBox::Price), "55");

    // The pudding's entry stands between others, so it has to be cut out at its full length,
    // quantity included, without harming its neighbours.
    touch(OptionPanel::SetMealItems, 1);
    EXPECT_EQ(window.optionChoices.lcPmemo,
              "," + code("DRINK", 2) + "    3," + code("DRINK", 1) + "    1," + code("DESSERT", 2) + "    1");
    // The marks and the quantity of 3 must come back although the desserts' items have been on the
    // same buttons in between.
    touch(OptionPanel::SetMealGroups, 1);
    EXPECT_THAT(window.captions(OptionPanel::SetMealItems), ElementsAre("紅茶*", "奶茶*", "-"));
    EXPECT_EQ(button(OptionPanel::SetMealItems, 2).pqty, 3);
}

class OptionFailureTest : public OptionButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Server, OptionFailureTest, testing::Values(true));

TEST_P(OptionFailureTest, AServerThatCannotBeReadLeavesTheGroupChosenAndItsPanelCleared)
{
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    // Fills the item panel first, so that a panel cleared later can be told from one that never
    // held items.
    touch(OptionPanel::SeasoningGroups, 1);
    server->execute("DROP TABLE ts_tststm");
    // Called directly and not through a click, because the test needs the result.
    EXPECT_FALSE(options.chooseGroup(button(OptionPanel::SeasoningGroups, 2)));
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // The group is set and the panel emptied although the reading fails; otherwise the spices
    // would still be on show with ADD chosen.
    EXPECT_EQ(window.optionState.ptsgsno.trimmed(), "ADD");
    EXPECT_THAT(window.captions(OptionPanel::SeasoningItems), ElementsAre("-", "-", "-"));
}

TEST_P(OptionFailureTest, AGroupThatTheServerDoesNotNameIsWaitedForAndShowsNoCaption)
{
    setParameter('1', 101, "001");
    // Only the table with the names is gone. Which groups the goods has is stored elsewhere, so
    // opening them still succeeds.
    server->execute("DROP TABLE ts_tstst");
    touch::OptionButtons options(window, touch::OptionButtons::Dialog::Options);
    ASSERT_TRUE(options.openGroups(OptionPanel::SeasoningGroups));
    // One notice for each group on the page, in the order of line_no. SIDE belongs to the second
    // page and is not looked up yet.
    EXPECT_THAT(notices(), ElementsAre("遠端存取中.#3gtstname#ts_tstst#gtstno#SPICE#gtstname",
                                       "遠端存取中.#3gtstname#ts_tstst#gtstno#ADD#gtstname"));
    EXPECT_TRUE(messages().isEmpty());
    // An empty caption and not "-": the buttons are in use, and the second still holds its group's
    // code.
    EXPECT_THAT(window.captions(OptionPanel::SeasoningGroups), ElementsAre("", "", "-"));
    EXPECT_EQ(button(OptionPanel::SeasoningGroups, 2).ptsgsno.trimmed(), "ADD");
}

} // namespace
} // namespace zf::test
