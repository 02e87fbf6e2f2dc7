/*
 * Clicks the goods buttons of an order window and checks the slip lines, totals, questions and
 * messages that follow. The fixture writes the same menu rows to two databases, and the test
 * parameter decides which of them is read; where the results differ, a test asks GetParam(). A
 * menu must be opened and chosen before a click, since that puts the items on the goods panel.
 * What a person would answer, such as a quantity, a flavour or a pairing, is set on the window
 * beforehand, and the results are read from its slipData and boxes.
 */
#include "both_sources.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "services/settings/settings.h"
#include "touch/orders/menu_item_buttons.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/two_level_menu.h"

#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using touch::Level;
using touch::OrderBox;

/// Lunch (M1): chicken rice at 100, a set meal of black tea from the drinks menu (M2) and soup, a weighed fish, and
/// flavoured noodles in their promotional week; two pairings of the chicken rice with the drinks' black tea.
class MenuItemButtonsTest : public BothSources {
protected:
    MenuItemButtonsTest() : BothSources(), window(data, 2, 2, 6), menu(window), items(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        // Only the server gets a customer table. discrate is the part that is charged: at 90, C1
        // pays 90 for the chicken rice of 100.
        server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                        "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
        insertRow(*server, "st_ctm", {{"ctmno", "C1"}, {"discrate", Decimal(90)}});
        addBoth("tsmenu", {{"tsmno", "M1"}, {"tsmname", "午餐"}, {"showmk", 1}});
        addBoth("tsmenu", {{"tsmno", "M2"}, {"tsmname", "飲料"}});
        // Each price in this row differs from the others, so the price on the slip tells which
        // rule was applied: 100 plainly, 90 for delivery, 85 by mebprice.
        addItem("M1", 11, "雞腿飯", 100,
                {{"goodno", "G1"},
                 {"cost", Decimal(40)},
                 {"olistprice", Decimal(90)},
                 {"mebprice", Decimal(85)},
                 {"nodismk", 1},
                 {"chkqty", 1},
                 {"avaqty", *Decimal::parse(u"12.4")}});
        addItem("M1", 12, "套餐", 200, {{"goodtype", 2}});
        addItem("M1", 13, "秤重魚", 300, {{"weightmk", 1}});
        addItem("M1", 14, "加味麵", 120,
                {{"goodtype", 1},
                 {"probdate", QDate(2026, 12, 28)},
                 {"proedate", QDate(2027, 1, 3)},
                 {"proprice", Decimal(80)}});
        addItem("M2", 21, "紅茶", 35, {{"goodno", "T1"}, {"cost", Decimal(5)}});
        // The slip is expected to show the name without these blanks. gtsmno and igpkno point to
        // item 21 of the drinks menu; the soup below has neither.
        addBoth("tststg", {{"tsmno", "M1"},
                           {"pkno", 12},
                           {"goodname", " 紅茶 "},
                           {"saleprice", Decimal(30)},
                           {"gtsmno", "M2"},
                           {"igpkno", 21}});
        addBoth("tststg", {{"tsmno", "M1"}, {"pkno", 12}, {"goodname", "湯"}, {"saleprice", Decimal(20)}});
        addBoth("tsfset", {{"tsmno", "M1"}, {"pkno", 14}, {"fsetno", "F1"}});
        // Both pairings carry a price of 50 and a discount of 15, so promt2 alone decides which
        // figure counts: 1 takes the price, 0 the discount. The rows go to one database only, so
        // the pairing tests run with the local source.
        for (const auto& [promono, special] : {std::pair{"P1", 1}, std::pair{"P2", 0}})
            insertRow(db(), "promo",
                      {{"promono", promono},
                       {"tsmno", "M1"},
                       {"pkno", 11},
                       {"promtype", 2},
                       {"pbdate", QDate(2026, 12, 1)},
                       {"pedate", QDate(2026, 12, 31)},
                       {"pbtime", "11:00"},
                       {"petime", "14:00"},
                       {"forhere", 1},
                       {"mtsmno", "M2"},
                       {"mpkno", 21},
                       {"promt2", special},
                       {"mprice", Decimal(50)},
                       {"mdis", Decimal(15)}});
        // Fixed so that the noodles' promotional week, which runs over the end of the year, holds
        // on whatever day the tests run.
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(12, 0));
        window.slipData.header.taxrate = 5;
        // The goods take their places by tiindex, which addItem sets to pkno, so buttons 1 to 4
        // are items 11 to 14.
        EXPECT_TRUE(menu.openMenus());
        menu.chooseMenu(window.panel(Level::Kind).button(1));
    }

    // A table can have another name on the server, for instance ts_tsmenui for tsmenui, so the
    // name is translated for the second row.
    void addBoth(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    void addItem(const char* menuNo, int pkno, const char* name, int price, Fields more)
    {
        Fields fields = {
            {"tsmno", menuNo}, {"pkno", pkno}, {"goodname", name}, {"saleprice", Decimal(price)}, {"tiindex", pkno}};
        fields.insert(fields.end(), more.begin(), more.end());
        addBoth("tsmenui", fields);
    }
    void click(int number) { QTest::mouseClick(&window.panel(Level::Goods).button(number), Qt::LeftButton); }
    QStringList lines()
    {
        return slipRows(window.slipData, [](const touch::SlipLine& line) {
            return QStringList{line.line_no.toString(),
                               line.goodname2,
                               line.tradeqty.toString(),
                               line.saleprice.toString(),
                               QString::number(line.pkno),
                               QString::number(line.bpkno),
                               line.okind};
        });
    }

    // Declared before the two objects that take it, because members are built in this order and
    // destroyed in reverse: the window has to outlive both.
    OrderHostWindow window;
    touch::TwoLevelMenu menu;
    touch::MenuItemButtons items;
};

INSTANTIATE_TEST_SUITE_P(BothSources, MenuItemButtonsTest, testing::Bool(), sourceName);

TEST_P(MenuItemButtonsTest, AnItemIsOrderedFromItsOwnRowForHereOrForDelivery)
{
    // With this setting an item marked chkqty reports what is left of it when it is ordered.
    setParameter('0', 196, "11");
    click(1);
    EXPECT_THAT(messages(), ElementsAre("可訂量剩餘:12"));
    EXPECT_THAT(lines(), ElementsAre("1|雞腿飯|1|100|1|1|"));
    const touch::SlipLine& line = window.slipData.lines[0];
    EXPECT_EQ(line.goodno, "G1");
    EXPECT_EQ(line.cost, Decimal(40));
    EXPECT_EQ(line.mkdname, "午餐");
    EXPECT_EQ(line.notdis, 1);
    EXPECT_EQ(window.box(OrderBox::LastGoods), "雞腿飯");
    EXPECT_THAT(window.focusedColumns, ElementsAre(1, 2));
    setParameter('0', 196, "00");

    // The delivery price holds on the host's own tables.
    setParameter('8', 398, "!");
    window.slipData.header.sendtype = "外送";
    click(1);
    // 90 is the row's olistprice; the server's items keep their saleprice.
    EXPECT_EQ(window.slipData.lines.back().saleprice, Decimal(GetParam() ? 100 : 90));

    // A pictured button asks for the quantity; none orders nothing.
    setParameter('2', 392, "1");
    window.panel(Level::Goods).button(1).pimgmk = true;
    // An answer of 0 cancels the order before a number is drawn: the question is counted, but
    // imaxno stays at 2.
    window.itemQuantity = 0;
    click(1);
    EXPECT_EQ(window.slipData.lines.size(), 2u);
    EXPECT_EQ(window.slipData.header.imaxno, 2);
    window.itemQuantity = 3;
    click(1);
    EXPECT_EQ(window.slipData.lines.back().tradeqty, Decimal(3));
    EXPECT_EQ(window.quantitiesAsked, 2);
    // Button 2 has no pimgmk, so it is ordered without a question although the setting is on.
    click(2);
    EXPECT_EQ(window.quantitiesAsked, 2);

    // A refresh shows the picture the window wants, and with English messages every text in Arial.
    setParameter('0', 97, "!");
    items.showPrices();
    EXPECT_TRUE(window.panel(Level::Goods).button(1).showsPicture());
    EXPECT_FALSE(window.panel(Level::Goods).button(2).showsPicture());
    EXPECT_EQ(window.panel(Level::Goods).button(2).captionFont().family(), "Arial");
    EXPECT_EQ(window.panel(Level::Goods).button(2).figuresFont().family(), "Arial");
}

TEST_P(MenuItemButtonsTest, AQuantityWithADecimalCountsWithItInTheTotalQuantity)
{
    // The quantity boxes may show one decimal, the amount none: 2.5 × 100 is written as 250.
    window.shownDecimals = {1, 0, 0};
    setParameter('2', 392, "1");
    window.panel(Level::Goods).button(1).pimgmk = true;
    window.itemQuantity = *Decimal::parse(u"2.5");
    click(1);
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2.5");
    EXPECT_EQ(window.box(OrderBox::LastQuantity), "2.5");
    EXPECT_EQ(window.box(OrderBox::Amount), "250");
}

TEST_P(MenuItemButtonsTest, TheQuantityLeftToOrderIsWrittenAsAWholeNumber)
{
    setParameter('0', 196, "11");
    // Rounded to the nearest whole number, a half upwards. Cutting off would show 12 for 12.6 and
    // 0 for 0.5.
    for (const auto& [left, shown] : {std::pair{"12.4", "12"}, {"12.6", "13"}, {"0.5", "1"}}) {
        // Changed in both databases, so that the loop need not know which one is read. The table
        // name is joined as text because a placeholder can only stand for a value.
        for (Database* database : {&db(), server.get()})
            database->execute(Sql::trusted(database == server.get() ? "UPDATE ts_tsmenui" : "UPDATE tsmenui") +
                              Sql("SET avaqty = ? WHERE pkno = 11", *Decimal::parse(QString(left))));
        click(1);
        EXPECT_THAT(messages(), ElementsAre(QString("可訂量剩餘:") + shown)) << left;
    }
    // The quantity left only informs here: one piece is ordered even when 0.5 is left.
    EXPECT_EQ(window.slipData.lines.size(), 3u);
}

TEST_P(MenuItemButtonsTest, ASetMealBringsItsContentsAndFlavoursFollowThePromotionalPrice)
{
    click(2);
    // The contents get a pkno of their own but the set meal's bpkno, which holds the group
    // together. They cost 0, as the 200 covers them.
    EXPECT_THAT(lines(), ElementsAre("1|套餐|1|200|1|1|", "2|-紅茶|1|0|2|1|附", "3|-湯|1|0|3|1|附"));
    // The tea is booked as the drinks menu's item, with its goods code, but keeps the name of the
    // menu it was ordered from. The 30 of its tststg row survives as the list price only.
    const touch::SlipLine& tea = window.slipData.lines[1];
    EXPECT_EQ(tea.tsmno.trimmed(), "M2");
    EXPECT_EQ(tea.tsgno, 21);
    EXPECT_EQ(tea.goodno, "T1");
    EXPECT_EQ(tea.listprice, Decimal(30));
    EXPECT_EQ(tea.mkdname, "午餐");
    // The soup refers to no other item, so it takes the set meal's number 12 and has no goods
    // code.
    EXPECT_EQ(window.slipData.lines[2].tsgno, 12);
    EXPECT_EQ(window.slipData.lines[2].goodno, "");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "1");

    // Tables without this column must still work: the tea can then not be traced to the drinks
    // menu and is booked like the soup.
    db().execute(Sql("ALTER TABLE tststg DROP COLUMN igpkno"));
    server->execute(Sql("ALTER TABLE ts_tststg DROP COLUMN igpkno"));
    click(2);
    // The second set meal fills the places 3 to 5, counted from 0, so its tea is at 4.
    const touch::SlipLine& ownTea = window.slipData.lines[4];
    EXPECT_EQ(ownTea.goodname2, "-紅茶");
    EXPECT_EQ(ownTea.tsmno.trimmed(), "M1");
    EXPECT_EQ(ownTea.tsgno, 12);
    EXPECT_EQ(ownTea.goodno, "");

    setParameter('5', 373, "1");
    window.flavourChoice = touch::FlavourChoice{",A1        ", "加辣", Decimal(10)};
    click(4);
    ASSERT_EQ(window.flavourRequests.size(), 1u);
    EXPECT_EQ(window.flavourRequests[0].item, 14);
    // The surcharge of 10 stays apart in oaddpri; both sale prices are the promotional 80, neither
    // 90 nor the usual 120.
    const touch::SlipLine& noodles = window.slipData.lines.back();
    EXPECT_EQ(noodles.omemo, ",A1        ");
    EXPECT_EQ(noodles.rem, "加辣");
    EXPECT_EQ(noodles.oaddpri, Decimal(10));
    EXPECT_EQ(noodles.saleprice, Decimal(80));
    EXPECT_EQ(noodles.saleprice2, Decimal(80));
}

TEST_P(MenuItemButtonsTest, WithEnglishMessagesTheContentsTakeTheEnglishKindAndPlusTaxIsTheTaxedInvoice)
{
    setParameter('0', 97, "!");
    window.setBox(OrderBox::InvoiceKind, "Plus_tax");
    // Unlike the header's 5 %, so the total shows which of the two was used: 200 becomes 210 by
    // the rate and would become 207 by this box.
    window.setBox(OrderBox::Tax, "7");
    click(2);
    EXPECT_THAT(lines(), ElementsAre("1|套餐|1|200|1|1|", "2|-紅茶|1|0|2|1|Attach", "3|-湯|1|0|3|1|Attach"));
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "1");
    EXPECT_EQ(window.box(OrderBox::Total), "210");
    // With English messages the Chinese kind does not count as taxed, so the rate is not applied;
    // it would have made 420.
    window.setBox(OrderBox::InvoiceKind, "三聯");
    click(2);
    // 400 and the window's own 7.
    EXPECT_EQ(window.box(OrderBox::Total), "407");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");
}

TEST_P(MenuItemButtonsTest, TheGuestsScreenGetsEachLineAsItIsAddedAndTheLastWithTheQuantityOrdered)
{
    touch::SecondScreen(path("scr2.db")).create();
    // The fixture's window is built without a guests' screen, so this test needs another one, with
    // menus and item buttons of its own.
    OrderHostWindow shown(data, 2, 2, 6, path("scr2.db"));
    shown.slipData.header.taxrate = 5;
    touch::TwoLevelMenu menus(shown);
    touch::MenuItemButtons buttons(shown);
    ASSERT_TRUE(menus.openMenus());
    menus.chooseMenu(shown.panel(Level::Kind).button(1));
    setParameter('1', 199, "10");
    shown.setBox(OrderBox::InvoiceKind, "三聯");
    shown.itemQuantity = 2;
    shown.panel(Level::Goods).button(2).pimgmk = true;
    setParameter('2', 392, "1");
    QTest::mouseClick(&shown.panel(Level::Goods).button(2), Qt::LeftButton);
    Database screen(path("scr2.db"), "scr2");
    QStringList rows;
    for (const Record& row : screen.query("SELECT * FROM scr2_datai ORDER BY _id"))
        rows << QStringList{row.value("pkno").toText(), row.value("bpkno").toText(), row.value("goodname2").toText(),
                            row.value("okind").toText(), row.value("tradeqty").toDecimal().toString()}
                    .join(u'|');
    // The contents take over the quantity of their set meal, hence 2 on each row.
    EXPECT_THAT(rows, ElementsAre("1|1|套餐||2", "2|1|-紅茶|附|2", "3|1|-湯|附|2"));
    // The last line, the two set meals as the quantity ordered, and 400 with its 5 %.
    const Record summary = screen.queryOne("SELECT * FROM scr2_data");
    EXPECT_EQ(summary.value("scr_line1").toText(), "-湯");
    EXPECT_EQ(summary.value("scr_line2").toText(), "2 X 0=0");
    EXPECT_EQ(summary.value("itemcount").toInteger(), 2);
    EXPECT_EQ(summary.value("tamount").toDecimal(), Decimal(420));

    // A screen that is fed only with the second switch '0' is left alone otherwise.
    setParameter('1', 199, "11");
    // The slip grows by three lines to 6 while the screen's table keeps its 3.
    QTest::mouseClick(&shown.panel(Level::Goods).button(2), Qt::LeftButton);
    EXPECT_EQ(screen.integer(Sql("SELECT count(*) FROM scr2_datai")), 3);
    EXPECT_EQ(shown.slipData.lines.size(), 6u);
}

TEST_P(MenuItemButtonsTest, AWeighedItemTakesTheScalesReadingInEitherProtocol)
{
    setParameter('0', 172, "10");
    setParameter('0', 174, "05103");
    setParameter('0', 184, "1");
    // A reading of 0 makes the scales be read once more, so the port is recorded twice. In the
    // second reading 0.3 is the quantity, and 0.4.8 stands for no catty and 4.8 taels; the note
    // leaves the catty out.
    window.weights = {"0", "0.3,0.4.8"};
    click(3);
    if (GetParam()) {
        // Only the host's own items are weighed.
        EXPECT_EQ(window.slipData.lines.back().tradeqty, Decimal(1));
        EXPECT_EQ(window.slipData.lines.back().gnote1, "");
        EXPECT_TRUE(window.weighedPorts.empty());
        return;
    }
    EXPECT_EQ(window.slipData.lines.back().tradeqty, *Decimal::parse(u"0.3"));
    EXPECT_EQ(window.slipData.lines.back().gnote1, "4兩8");
    EXPECT_THAT(window.weighedPorts, ElementsAre(5, 5));

    setParameter('0', 176, "0");
    setParameter('0', 184, "0");
    window.weights = {"2.5"};
    click(3);
    EXPECT_EQ(window.slipData.lines.back().tradeqty, *Decimal::parse(u"2.5"));
    EXPECT_EQ(window.slipData.lines.back().gnote1, "");

    // A text reading in taels: 20.8 is a catty and 4.8 taels.
    setParameter('0', 184, "1");
    // Sixteen taels make a catty, so the quantity is 20.8 / 16 = 1.3.
    window.weights = {"20.8,ST"};
    click(3);
    EXPECT_EQ(window.slipData.lines.back().tradeqty, *Decimal::parse(u"1.3"));
    EXPECT_EQ(window.slipData.lines.back().gnote1, "1斤4兩8");
    setParameter('0', 184, "0");

    // Without a weight the item is refused after its number was drawn: imaxno reaches 4 with three
    // lines on the slip.
    window.weights = {};
    click(3);
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(window.slipData.lines.size(), 3u);
    EXPECT_EQ(window.slipData.header.imaxno, 4);
    EXPECT_EQ(window.box(OrderBox::LastGoods), "");
    EXPECT_EQ(window.box(OrderBox::LastQuantity), "0");
}

// A suite of its own can be instantiated for one source alone, and the tests of its base class do
// not run again with it.
class ServerItemTest : public MenuItemButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Server, ServerItemTest, testing::Values(true));

TEST_P(ServerItemTest, TheCustomersPriceRuleHoldsOnTheServerButInOneEdition)
{
    window.slipData.header.ctmno = "C1";
    // Rule 1 charges the customer's rate, 100 × 90 % = 90, and rule 2 the item's mebprice. In the
    // edition given last, rule 1 leaves the price at 100.
    for (const auto& [rule, edition, price] : {std::tuple{"1", "", 90}, {"2", "", 85}, {"1", "PEROVANB", 100}}) {
        setParameter('2', 353, rule);
        window.edition = edition;
        click(1);
        EXPECT_EQ(window.slipData.lines.back().saleprice, Decimal(price)) << rule << edition;
    }
}

class PairingTest : public MenuItemButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Local, PairingTest, testing::Values(false));

TEST_P(PairingTest, APairingAddsItsItemAtASpecialPriceOrWithADiscountLine)
{
    setParameter('9', 305, "1");
    // Adds the amount to the discount's text, "(15元)"; the next test leaves this off and gets the
    // text without it.
    setParameter('2', 394, "1");
    window.slipData.header.tradedate = QDate(2026, 12, 30);
    window.slipData.header.tradetime = "12:00";
    window.slipData.header.sendtype = "內用";
    window.pairing = "P2";
    click(1);
    EXPECT_EQ(window.pairingOffers, 2);
    EXPECT_THAT(lines(),
                ElementsAre("1|雞腿飯|1|100|1|1|", "2|紅茶|1|35|2|2|", "2.1|搭配促銷單品折讓(15元)|1|-15|3|2|折"));
    EXPECT_EQ(window.slipData.lines[1].cost, Decimal(5));
    // A paired item is named after its own menu, unlike the contents of a set meal.
    EXPECT_EQ(window.slipData.lines[1].mkdname, "飲料");
    EXPECT_EQ(window.slipData.lines[2].discname, "單品折讓");
    EXPECT_EQ(window.box(OrderBox::DiscountTotal), "-15");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");

    // P1 puts its price into the tea's own line, so no discount line follows and the tea is the
    // last one.
    window.pairing = "P1";
    click(1);
    EXPECT_EQ(window.slipData.lines.back().saleprice, Decimal(50));
    EXPECT_EQ(window.slipData.lines.back().goodname2, "紅茶");
    // To go, no pairing holds.
    window.slipData.header.sendtype = "外帶";
    window.pairingOffers = 0;
    click(1);
    EXPECT_EQ(window.pairingOffers, 0);
}

TEST_P(PairingTest, ASetMealsContentsFollowItsPairAndKeepTheSetMealsGroup)
{
    setParameter('9', 305, "1");
    // Written after the menu was opened, so the pairing has to be looked up at the click. It holds
    // to go, and with no promt2 given it works by discount.
    insertRow(db(), "promo",
              {{"promono", "P3"},
               {"tsmno", "M1"},
               {"pkno", 12},
               {"promtype", 2},
               {"pbdate", QDate(2026, 12, 1)},
               {"pedate", QDate(2026, 12, 31)},
               {"pbtime", "11:00"},
               {"petime", "14:00"},
               {"togo", 1},
               {"mtsmno", "M2"},
               {"mpkno", 21},
               {"mdis", Decimal(15)}});
    window.slipData.header.tradedate = QDate(2026, 12, 30);
    // The first minute of the pairing's hours already counts.
    window.slipData.header.tradetime = "11:00";
    window.slipData.header.sendtype = "外帶";
    window.pairing = "P3";
    click(2);
    // The pair comes between the set meal and its contents. The line numbers pass over the
    // discount (2, 2.1, 3), but pkno counts it (2, 3, 4), so the contents get 4 and 5.
    EXPECT_THAT(lines(), ElementsAre("1|套餐|1|200|1|1|", "2|紅茶|1|35|2|2|", "2.1|搭配促銷單品折讓|1|-15|3|2|折",
                                     "3|-紅茶|1|0|4|1|附", "4|-湯|1|0|5|1|附"));
    // 200 + 35 - 15.
    EXPECT_EQ(window.box(OrderBox::Amount), "220");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");
    EXPECT_EQ(window.slipData.header.imaxno, 5);
    EXPECT_EQ(window.slipData.header.bmaxno, 2);
}

} // namespace
} // namespace zf::test
