/*
 * Plays whole orders through both menu layouts, from the first menu button to the totals, and
 * checks the prices, line links and boxes that come out. Each fixture puts menu rows in the local
 * and the server store, then joins one host window with the button classes that work on it, which
 * share its slip. A click on a goods button makes the host call a script, and the script opens a
 * second window with real option or flavour buttons, touches them and hands the choices back. Both
 * suites run once for each value of a Boolean parameter, with the same expectations.
 */
#include "both_sources.h"
#include "option_host_window.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "touch/orders/flavour_buttons.h"
#include "touch/orders/goods_buttons.h"
#include "touch/orders/menu_buttons.h"
#include "touch/orders/menu_item_buttons.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/option_buttons.h"
#include "touch/orders/pick_record.h"
#include "touch/orders/taste_buttons.h"
#include "touch/orders/two_level_menu.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using touch::Level;
using touch::OptionPanel;
using touch::OrderBox;

/// Lunch (M1), rice kind: 排骨飯 at 90 with three sizes and the seasoning groups 辣度 (特辣 stands alone, +5) and
/// 加料 (two at most); 商業套餐 at 200 with 飲料 priced by quantity and 甜點 at a fixed 25. The dialogs are the real
/// option buttons on panels of three groups and three items, two a page.
class OrderWalkthroughTest : public BothSources {
protected:
    // The menu and goods buttons keep working on the window, so it is declared ahead of them:
    // members are built in that order and destroyed in reverse.
    OrderWalkthroughTest() : BothSources(), window(data, 2, 2, 4), menu(window), goods(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        // The server's goods and customer tables are created here with a short list of columns.
        // The rows inserted below name only some of them, and the others take their defaults.
        server->execute("CREATE TABLE st_goods (_id INTEGER PRIMARY KEY, goodno TEXT(20) NOT NULL DEFAULT '', "
                        "listprice SCALED_INT(14,4) NOT NULL DEFAULT 0, cost SCALED_INT(14,4) NOT NULL DEFAULT 0, "
                        "scost SCALED_INT(14,4) NOT NULL DEFAULT 0)");
        server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                        "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
        add("tsmenu", {{"tsmno", "M1"}, {"tsmname", "午餐"}});
        add("tsmmk", {{"tsmno", "M1"}, {"pkno", 1}, {"mkdname", "飯類"}, {"line_no", Decimal(1)}});
        const Fields rice = {{"tsmno", "M1"}, {"kpkno", 1}};
        // The menu row says 80 and 25 where the goods row below says 90 and 30. The numbers differ
        // on purpose of telling the sources apart: the test expects the price 90 on the button but
        // the cost 25 on the line. The counts sizeqty 3 and tstqty 2 match the sizes and seasoning
        // groups added below.
        add("tsmmg", rice,
            {{"pkno", 11},
             {"goodno", "G2"},
             {"goodname2", "排骨飯"},
             {"listprice", Decimal(80)},
             {"cost", Decimal(25)},
             {"sizeqty", 3},
             {"tstqty", 2},
             {"line_no", Decimal(1)}});
        add("tsmmg", rice,
            {{"pkno", 12},
             {"goodno", "G3"},
             {"goodname2", "商業套餐"},
             {"listprice", Decimal(180)},
             {"pakmark", 1},
             {"pakqty", 2},
             {"line_no", Decimal(2)}});
        // gpkno 11 points at the pkno of the ribs row above, and kpkno at the kind; the set meal's
        // groups point at pkno 12 in the same way.
        const Fields ribs = {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 11}};
        const char* sizes[] = {"小", "中", "大"};
        const int sizePrices[] = {0, 100, 150};
        for (int size = 1; size <= 3; ++size)
            add("tsmmgs", ribs,
                {{"pkno", size},
                 {"sizename", sizes[size - 1]},
                 {"listprice", Decimal(sizePrices[size - 1])},
                 {"line_no", Decimal(size)}});
        // Stored in this order, which the names follow.
        add("tsmmgt", ribs, {{"gtstno", "SPICE"}, {"line_no", Decimal(1)}});
        add("tsmmgt", ribs, {{"gtstno", "ADD"}, {"line_no", Decimal(2)}});
        add("tstst", {}, {{"gtstno", "SPICE"}, {"gtstname", "辣度"}});
        add("tstst", {}, {{"gtstno", "ADD"}, {"gtstname", "加料"}});
        const char* spices[] = {"不辣", "小辣", "特辣"};
        const char* extras[] = {"加蛋", "加起司", "加肉"};
        for (int item = 1; item <= 3; ++item) {
            add("tststm", {},
                {{"gtstno", "SPICE"},
                 {"pkno", item},
                 {"tstname", spices[item - 1]},
                 {"addprice", Decimal(item == 3 ? 5 : 0)},
                 {"oneflag", item == 3 ? 1 : 0},
                 {"line_no", Decimal(item)}});
            add("tststm", {},
                {{"gtstno", "ADD"},
                 {"pkno", item},
                 {"tstname", extras[item - 1]},
                 {"addprice", Decimal(5 + 5 * item)},
                 {"maxflag", 2},
                 {"line_no", Decimal(item)}});
        }
        const Fields setMeal = {{"tsmno", "M1"}, {"kpkno", 1}, {"gpkno", 12}};
        add("tsmmgp", setMeal, {{"gtstno", "DRINK"}, {"pkname", "飲料"}, {"line_no", Decimal(1)}});
        add("tsmmgp", setMeal, {{"gtstno", "DESSERT"}, {"pkname", "甜點"}, {"line_no", Decimal(2)}});
        // Group, key, name, goods number, added price, and whether a quantity is asked. Only the
        // milk tea has that last flag.
        const std::tuple<const char*, int, const char*, const char*, int, int> items[] = {
            {"DRINK", 1, "紅茶", "T1", 0, 0},
            {"DRINK", 2, "奶茶", "T2", 10, 1},
            {"DRINK", 3, "咖啡", "T3", 15, 0},
            {"DESSERT", 1, "布丁", "D1", 20, 0},
            {"DESSERT", 2, "蛋糕", "D2", 30, 0}};
        for (const auto& [group, pkno, name, goodno, price, askQuantity] : items)
            add("tststgi", {},
                {{"gtstno", group},
                 {"pkno", pkno},
                 {"pkgoodname", name},
                 {"goodno", goodno},
                 {"addprice", Decimal(price)},
                 {"qtyflag", askQuantity},
                 {"line_no", Decimal(pkno)}});
        // The two groups are priced by different rules: drinks add up price times quantity, while
        // the dessert group counts 25 whatever the chosen dessert's own price is.
        add("tststg", {}, {{"gtstno", "DRINK"}, {"addmark", 1}});
        add("tststg", {}, {{"gtstno", "DESSERT"}, {"taddpri", Decimal(25)}});
        for (const auto& [goodno, price, cost] : {std::tuple{"G2", 90, 30}, {"G3", 200, 90}}) {
            // These prices have to agree in both stores, since the same expected amounts are
            // checked for either parameter value.
            insertRow(
                db(), "goods",
                {{"goodno", goodno}, {"goodname", goodno}, {"listprice", Decimal(price)}, {"cost", Decimal(cost)}});
            insertRow(*server, "st_goods",
                      {{"goodno", goodno}, {"listprice", Decimal(price)}, {"cost", Decimal(cost)}});
        }
        // The rate is the percentage still to be paid: 85 turns 200 into 170.
        insertRow(db(), "ctm", {{"ctmno", "C1"}, {"ctmname", "王"}, {"discrate", Decimal(85)}});
        insertRow(*server, "st_ctm", {{"ctmno", "C1"}, {"discrate", Decimal(85)}});
        // A fixed time keeps the result independent of the day the test runs.
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(12, 0));
        // The host's refresh by itself only counts, so the goods buttons are hooked in here to
        // write their prices at each one.
        window.onRefresh = [this] { goods.showPrices(); };
    }

    void add(const std::string& table, Fields fields, const Fields& more = {})
    {
        // The shared keys come first and the row's own fields after them; fields is taken by
        // value, so a caller's key list such as rice can be used again.
        fields.insert(fields.end(), more.begin(), more.end());
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    /// The option or set-meal dialog for the goods asked about, worked by `clerk`, and confirmed.
    void dialog(touch::OptionButtons::Dialog kind, touch::OptionChoices& choices,
                const std::function<void(OptionHostWindow&)>& clerk)
    {
        // The host logs the request before it calls the script, so the last entry is the one being
        // answered. The reference holds only until another request is added to that list.
        const touch::OptionRequest& asked = kind == touch::OptionButtons::Dialog::Options
                                                ? window.optionRequests.back()
                                                : window.setMealRequests.back();
        OptionHostWindow options(data, 4, 3, 3);
        options.optionState.ptsmenuno = asked.menu;
        options.optionState.ptskno = asked.kindKey;
        options.optionState.ptsgno = asked.goodsKey;
        options.optionState.podatatype = asked.seasoningSource;
        // The choices go in as the caller holds them and are copied back after the clerk's
        // touches, so earlier picks are there when the dialog opens.
        options.optionChoices = choices;
        touch::OptionButtons buttons(options, kind);
        if (kind == touch::OptionButtons::Dialog::Options) {
            // A failed ASSERT leaves this helper only, not the test: the clerk never runs and the
            // choices go back unconfirmed.
            ASSERT_TRUE(buttons.openSizes());
            ASSERT_TRUE(buttons.openGroups(OptionPanel::SeasoningGroups));
        } else {
            ASSERT_TRUE(buttons.openGroups(OptionPanel::SetMealGroups));
        }
        clerk(options);
        choices = options.optionChoices;
        // Set after the copy, which would otherwise overwrite it; this is what stands for the
        // confirming button.
        choices.lRet = true;
    }
    // Touches a button by its place on the page shown, counted from 1, not by the item's key. The
    // function's name does not hide the namespace touch, because C++ passes over functions when it
    // looks up a name before "::".
    static void touch(OptionHostWindow& options, OptionPanel panel, int number)
    {
        QTest::mouseClick(&options.panel(panel).button(number), Qt::LeftButton);
    }
    static void next(OptionHostWindow& options, OptionPanel panel)
    {
        QTest::mouseClick(&options.panel(panel).pager().nextButton(), Qt::LeftButton);
    }
    void click(int number) { QTest::mouseClick(&window.panel(Level::Goods).button(number), Qt::LeftButton); }
    // One text a line with the fields joined by "|": line number, name, quantity, price charged,
    // price before additions and discount, own key, key of the group it belongs to, and line kind.
    QStringList lines()
    {
        return slipRows(window.slipData, [](const touch::SlipLine& line) {
            return QStringList{line.line_no.toString(),     line.goodname2,
                               line.tradeqty.toString(),    line.saleprice.toString(),
                               line.saleprice2.toString(),  QString::number(line.pkno),
                               QString::number(line.bpkno), line.okind};
        });
    }

    OrderHostWindow window;
    touch::ThreeLevelMenu menu;
    touch::GoodsButtons goods;
};

INSTANTIATE_TEST_SUITE_P(BothSources, OrderWalkthroughTest, testing::Bool(), sourceName);

TEST_P(OrderWalkthroughTest, AnOrderPickedInTheRealDialogsIsPricedAndCountedAsTheyShowIt)
{
    setParameter('8', 317, "1");
    window.setBox(OrderBox::Customer, "C1");
    window.setBox(OrderBox::InvoiceKind, "三聯");
    ASSERT_TRUE(menu.openMenus());
    QTest::mouseClick(&window.panel(Level::Menu).button(1), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("排骨飯", "商業套餐", "-", "-"));
    // 90 is the goods row's price, not the 80 of the menu row.
    EXPECT_EQ(window.panel(Level::Goods).button(1).priceText(), "NT$90");

    // The large size; two extras, the second from the item pager's next page; then the hot that stands alone.
    QStringList shown;
    // The script captures locals of this test by reference, so it may run only while the test body
    // does.
    window.optionDialog = [&](touch::OptionChoices& choices) {
        dialog(touch::OptionButtons::Dialog::Options, choices, [&](OptionHostWindow& options) {
            touch(options, OptionPanel::Sizes, 3);
            touch(options, OptionPanel::SeasoningGroups, 2);
            touch(options, OptionPanel::SeasoningItems, 1);
            next(options, OptionPanel::SeasoningItems);
            // Two items fit on a page, so the first button of the second page is item 3, the extra
            // at 20.
            touch(options, OptionPanel::SeasoningItems, 1);
            touch(options, OptionPanel::SeasoningGroups, 1);
            next(options, OptionPanel::SeasoningItems);
            touch(options, OptionPanel::SeasoningItems, 1);
            shown = QStringList{options.box(touch::OptionBox::Names), options.box(touch::OptionBox::Price),
                                options.box(touch::OptionBox::SeasoningNames),
                                options.box(touch::OptionBox::SeasoningPrice)};
        });
    };
    click(1);
    // The spice is named first although it was touched last, because the names follow the stored
    // order of the groups. The seasonings come to 5 + 10 + 20 = 35, and the size price 150 takes
    // the place of the list price 90 instead of adding to it.
    EXPECT_THAT(shown, ElementsAre("大", "150", "特辣(+5),加蛋(+10),加肉(+20)", "35"));
    // 150 + 35 = 185 for the size and the seasonings; 85 % of it is 157.25.
    EXPECT_THAT(lines(), ElementsAre("1|排骨飯|1|157|150|1|1|"));
    const touch::SlipLine& ribs = window.slipData.lines[0];
    // The chosen size's key, padded on the left with blanks; a comparison without them would fail.
    EXPECT_EQ(ribs.smemo, "         3");
    EXPECT_EQ(ribs.sizerem, "大");
    // Each code has a comma before it, the first one too, and the extras stand before the spice
    // here, unlike in the names.
    EXPECT_EQ(ribs.omemo,
              "," + touch::itemCode("ADD", 1) + "," + touch::itemCode("ADD", 3) + "," + touch::itemCode("SPICE", 3));
    EXPECT_EQ(ribs.oaddpri, Decimal(35));
    EXPECT_EQ(ribs.rem, "大/特辣(+5),加蛋(+10),加肉(+20)");
    EXPECT_EQ(ribs.cost, Decimal(25));

    // Two milk teas asked for, a coffee, and the pudding of a dessert group at its fixed 25.
    window.optionDialog = {};
    window.setMealDialog = [&](touch::OptionChoices& choices) {
        dialog(touch::OptionButtons::Dialog::SetMeal, choices, [&](OptionHostWindow& options) {
            // The answer 2 stays set for the whole dialog but reaches the milk tea alone: the
            // coffee and the pudding do not ask and count as one.
            options.quantity = 2;
            touch(options, OptionPanel::SetMealGroups, 1);
            touch(options, OptionPanel::SetMealItems, 2);
            next(options, OptionPanel::SetMealItems);
            touch(options, OptionPanel::SetMealItems, 1);
            touch(options, OptionPanel::SetMealGroups, 2);
            touch(options, OptionPanel::SetMealItems, 1);
            shown = QStringList{options.box(touch::OptionBox::Names), options.box(touch::OptionBox::Price)};
        });
    };
    click(2);
    // Drinks 10 × 2 + 15 = 35, desserts 25: 60 on 200, and 85 % of 260 is 221.
    EXPECT_THAT(shown, ElementsAre("奶茶(+20),咖啡(+15),布丁(+20)", "60"));
    // The contents follow their set meal as lines at price 0. Each has its own key, 3 to 5, and
    // the meal's group key 2, which ties them to it.
    EXPECT_THAT(lines(), ElementsAre("1|排骨飯|1|157|150|1|1|", "2|商業套餐|1|221|200|2|2|", "3|-奶茶|2|0|0|3|2|附",
                                     "4|-咖啡|1|0|0|4|2|附", "5|-布丁|1|0|0|5|2|附"));
    EXPECT_EQ(window.slipData.lines[1].paddpri, Decimal(60));
    EXPECT_EQ(window.slipData.lines[1].pgrem, "奶茶(+20),咖啡(+15),布丁(+20)");
    EXPECT_EQ(window.slipData.lines[2].goodno, "T2");
    EXPECT_EQ(window.slipData.lines[4].pmemo, touch::itemCode("DESSERT", 1));
    // 157 + 221 = 378, and the triplicate invoice's 5 % of it 18.9.
    EXPECT_EQ(window.box(OrderBox::Amount), "378");
    // 378 + 18.9 = 396.9, shown without decimals as 397.
    EXPECT_EQ(window.box(OrderBox::Total), "397");
    // One ribs and one set meal: the quantities of the attached lines, 2 + 1 + 1, are left out
    // here, yet the line count below includes those lines.
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");
    EXPECT_EQ(window.box(OrderBox::LineCount), "5");
    // The last goods is the set meal, not the pudding attached after it.
    EXPECT_EQ(window.box(OrderBox::LastGoods), "商業套餐");
    // The highest line key and the highest group key handed out so far. They differ because the
    // attached lines take new line keys but share the meal's group key.
    EXPECT_EQ(window.slipData.header.imaxno, 5);
    EXPECT_EQ(window.slipData.header.bmaxno, 2);
}

/// The flavour dialog of one set: its tastes on the first buttons, the clerk's touches, and the choice confirmed.
class FlavourDialog : public QWidget, public touch::FlavourHost {
public:
    FlavourDialog(touch::OrderData& data, const QString& set) : data_(data)
    {
        auto* grid = new QGridLayout(this);
        // Creates as many buttons as the host interface's constant says, seven to a row: button 8
        // starts the second row, at row 1, column 0.
        for (int number = 1; number <= buttons; ++number) {
            buttons_.push_back(new touch::OrderButton(this));
            grid->addWidget(buttons_.back(), (number - 1) / 7, (number - 1) % 7);
        }
        // Names the set the dialog is for; it is in the state before any button logic is attached
        // to this host.
        flavour.pnowthno = set;
    }

    touch::OrderData& data() override { return data_; }
    // Numbers start at 1 and the vector at 0; at() throws for 0 or a number past the last button.
    touch::OrderButton& button(int number) override { return *buttons_.at(number - 1); }
    touch::FlavourState& state() override { return flavour; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    touch::Decimals decimals() const override { return {0, 0, 0}; }
    void showNames(const QString& names) override { shownNames = names; }

    touch::FlavourState flavour;
    QString shownNames;

private:
    touch::OrderData& data_;
    touch::InstallationParameters parameters_;
    std::vector<touch::OrderButton*> buttons_;
};

/// The second layout's lunch (M1): beef noodles at 120 with the flavour set F1 (A1 加辣 +10 and C3 加大 +20, at
/// most two, at least one), and a set meal at 200 of black tea from the drinks (M2) and a side dish; the tastes A1,
/// B2 少冰 and C3 on a panel of four.
class SecondLayoutWalkthroughTest : public BothSources {
protected:
    // This layout puts the same three panels to other uses: menus go on the kind panel, their
    // items on the goods panel, and the tastes on the menu panel, which therefore has four
    // buttons.
    SecondLayoutWalkthroughTest() : BothSources(), window(data, 4, 2, 4), menu(window), items(window), tastes(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                        "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
        add("tsmenu", {{"tsmno", "M1"}, {"tsmname", "午餐"}, {"showmk", 1}});
        add("tsmenu", {{"tsmno", "M2"}, {"tsmname", "飲料"}});
        add("tsmenui", {{"tsmno", "M1"},
                        {"pkno", 11},
                        {"goodname", "牛肉麵"},
                        {"goodno", "N1"},
                        {"saleprice", Decimal(120)},
                        {"goodtype", 1},
                        {"tiindex", 1}});
        add("tsmenui", {{"tsmno", "M1"},
                        {"pkno", 12},
                        {"goodname", "套餐"},
                        {"goodno", "S1"},
                        {"saleprice", Decimal(200)},
                        {"goodtype", 2},
                        {"tiindex", 2}});
        add("tsmenui", {{"tsmno", "M2"}, {"pkno", 21}, {"goodname", "紅茶"}, {"goodno", "T1"}});
        // Links item 11 to the flavour set, whose limits are in the next row; that one is inserted
        // in the local store only.
        add("tsfset", {{"tsmno", "M1"}, {"pkno", 11}, {"fsetno", "F1"}});
        insertRow(db(), "flavor", {{"fsetno", "F1"}, {"maxqty", 2}, {"minqty", 1}});
        // Here tststg rows list the contents of set meal 12, unlike the group prices of the first
        // fixture. The tea points at item 21 of menu M2, while the side dish has no such link.
        // Both repeat the meal's 200, which is charged only once.
        add("tststg", {{"tsmno", "M1"},
                       {"pkno", 12},
                       {"goodname", "紅茶"},
                       {"saleprice", Decimal(200)},
                       {"gtsmno", "M2"},
                       {"igpkno", 21}});
        add("tststg", {{"tsmno", "M1"}, {"pkno", 12}, {"goodname", "小菜"}, {"saleprice", Decimal(200)}});
        // Stored in reverse, so the buttons can only show A1, B2, C3 if the tastes are sorted by
        // code.
        for (const auto& [code, name, price] :
             {std::tuple{"C3", "加大", 20}, std::tuple{"B2", "少冰", 0}, std::tuple{"A1", "加辣", 10}})
            add("taste", {{"tasteno", code}, {"taname", name}, {"taprice", Decimal(price)}});
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(12, 0));
        // With the invoice kind set below, the totals include 5 % tax. No customer is chosen, so
        // no discount enters the sums.
        window.slipData.header.taxrate = 5;
        window.setBox(OrderBox::InvoiceKind, "三聯");
        setParameter('5', 373, "1");
        setParameter('2', 392, "1");
    }

    void add(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    // As in the first suite, but the fifth field is the added price and the line's remark comes
    // last; an empty remark leaves a closing "|".
    QStringList lines()
    {
        return slipRows(window.slipData, [](const touch::SlipLine& line) {
            return QStringList{line.line_no.toString(),
                               line.goodname2,
                               line.tradeqty.toString(),
                               line.saleprice.toString(),
                               line.oaddpri.toString(),
                               QString::number(line.pkno),
                               QString::number(line.bpkno),
                               line.okind,
                               line.rem};
        });
    }

    OrderHostWindow window;
    touch::TwoLevelMenu menu;
    touch::MenuItemButtons items;
    touch::TasteButtons tastes;
};

INSTANTIATE_TEST_SUITE_P(BothSources, SecondLayoutWalkthroughTest, testing::Bool(), sourceName);

TEST_P(SecondLayoutWalkthroughTest, FlavoursASetMealOfTwoAndATasteOnItsSideDishMakeTheOrder)
{
    ASSERT_TRUE(menu.openMenus());
    QTest::mouseClick(&window.panel(Level::Kind).button(1), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Goods), ElementsAre("牛肉麵", "套餐", "-", "-"));
    ASSERT_TRUE(tastes.openTastes());
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加辣", "少冰", "加大", "-"));

    // The extra-large, then the hot: named in the tastes' order.
    QStringList said;
    window.chooseFlavoursBy = [&](const touch::FlavourRequest& request) -> std::optional<touch::FlavourChoice> {
        EXPECT_EQ(request.item, 11);
        FlavourDialog dialog(data, "F1");
        touch::FlavourButtons buttons(dialog);
        const std::pair<const char*, int> set[] = {{"A1", 10}, {"C3", 20}};
        for (int number = 1; number <= 2; ++number) {
            // The script fills code and price in by hand and has the button logic draw them;
            // buttons beyond the second stay without a taste.
            touch::OrderButton& button = dialog.button(number);
            button.ptasteno = set[number - 1].first;
            button.pprice = set[number - 1].second;
            buttons.show(button);
        }
        // Button 2 is C3 and button 1 is A1, so the touch order is the reverse of the code order,
        // which lets the checks tell the two apart.
        QTest::mouseClick(&dialog.button(2), Qt::LeftButton);
        QTest::mouseClick(&dialog.button(1), Qt::LeftButton);
        said << dialog.shownNames;
        // The codes, the names and the added price, 10 + 20 = 30, go back as the flavour choice
        // for the line.
        return touch::FlavourChoice{dialog.flavour.pmemo, dialog.flavour.prem, dialog.flavour.paddprice};
    };
    QTest::mouseClick(&window.panel(Level::Goods).button(1), Qt::LeftButton);
    EXPECT_THAT(said, ElementsAre("加辣,加大"));
    ASSERT_EQ(window.slipData.lines.size(), 1u);
    // The codes keep the order of the touches, each padded with blanks on the right and led by a
    // comma, while the names above are sorted.
    EXPECT_EQ(window.slipData.lines[0].omemo, ",C3        ,A1        ");

    // Two set meals, asked on the pictured button; their contents come in twos.
    window.panel(Level::Goods).button(2).pimgmk = true;
    window.itemQuantity = 2;
    QTest::mouseClick(&window.panel(Level::Goods).button(2), Qt::LeftButton);
    // The noodles cost 120 + 30 = 150. The meal keeps its unit price 200 with quantity 2, and its
    // contents take that quantity at price 0.
    EXPECT_THAT(lines(), ElementsAre("1|牛肉麵|1|150|30|1|1||加辣,加大", "2|套餐|2|200|0|2|2||",
                                     "3|-紅茶|2|0|0|3|2|附|", "4|-小菜|2|0|0|4|2|附|"));
    // The content row names no goods number for the tea; T1 is found through its link to the
    // drinks menu.
    EXPECT_EQ(window.slipData.lines[2].goodno, "T1");
    // 150 + 2 × 200 = 550, and 5 % of it.
    EXPECT_EQ(window.box(OrderBox::Amount), "550");
    // 550 + 27.5 = 577.5, shown as 578.
    EXPECT_EQ(window.box(OrderBox::Total), "578");
    // One bowl of noodles and two meals, without the contents.
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "3");

    // The hot on the side dish prices the set meal it belongs to, which becomes the current line.
    window.slipData.current = 3;
    QTest::mouseClick(&window.panel(Level::Menu).button(1), Qt::LeftButton);
    // The side dish keeps price 0 but records the 10 and the taste's name. The meal's unit price
    // rises from 200 to 210, so its two portions come to 420, and the noodles do not change.
    EXPECT_THAT(lines(), ElementsAre("1|牛肉麵|1|150|30|1|1||加辣,加大", "2|套餐|2|210|10|2|2||",
                                     "3|-紅茶|2|0|0|3|2|附|", "4|-小菜|2|0|10|4|2|附|加辣"));
    // The current line moves from index 3 to index 1, the meal that was repriced.
    EXPECT_EQ(window.slipData.current, 1);
    // 150 + 420 = 570 and 28.5 of tax; the attached lines come to nothing.
    EXPECT_EQ(window.box(OrderBox::Amount), "570");
    EXPECT_EQ(window.box(OrderBox::DiscountTotal), "0");
    // 570 + 28.5 = 598.5, shown as 599.
    EXPECT_EQ(window.box(OrderBox::Total), "599");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "3");
    // The taste changed lines in place and added none, so the highest keys are still those of the
    // four lines and two groups.
    EXPECT_EQ(window.slipData.header.imaxno, 4);
    EXPECT_EQ(window.slipData.header.bmaxno, 2);
}

} // namespace
} // namespace zf::test
