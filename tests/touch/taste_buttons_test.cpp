#include "both_sources.h"
#include "order_host_window.h"
#include "tile_fixture.h"

#include "core/big5.h"
#include "services/settings/settings.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/taste_buttons.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;
using touch::Level;
using touch::OrderBox;

/// Tastes A1 (+10), A11 (-5), B2 (0) and C3 (+20) on a panel of four, three a page; a slip of two noodles at 90
/// that already carry A1, and a side dish attached to them.
class TasteButtonsTest : public BothSources {
protected:
    TasteButtonsTest() : BothSources(), window(data, 4, 2, 2, path("scr2.db")), tastes(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        touch::SecondScreen(path("scr2.db")).create();
        const std::tuple<const char*, const char*, int> rows[] = {
            {"C3", "加料", 20}, {"B2", "少冰", 0}, {"A11", "去辣", -5}, {"A1", "加辣", 10}};
        for (const auto& [code, name, price] : rows) {
            const Fields fields = {{"tasteno", code}, {"taname", name}, {"taprice", Decimal(price)}};
            insertRow(db(), "taste", fields);
            insertRow(*server, "ts_taste", fields);
        }
        touch::SlipLine noodles;
        noodles.goodname2 = "牛肉麵";
        noodles.tradeqty = 2;
        noodles.saleprice2 = 90;
        noodles.saleprice = 100;
        noodles.omemo = ",A1        ";
        noodles.oaddpri = 10;
        noodles.pkno = 1;
        noodles.bpkno = 1;
        touch::SlipLine side;
        side.goodname2 = "-小菜";
        side.okind = "附";
        side.tradeqty = 1;
        side.pkno = 2;
        side.bpkno = 1;
        window.slipData.lines = {noodles, side};
        window.slipData.header.taxrate = 5;
        window.setBox(OrderBox::InvoiceKind, "三聯");
        window.setBox(OrderBox::Tax, "3");
        for (int number = 1; number <= 4; ++number)
            window.panel(Level::Menu).button(number).pselmk = true;
        EXPECT_TRUE(tastes.openTastes());
    }

    touch::OrderButton& button(int number) { return window.panel(Level::Menu).button(number); }
    void touch(int number)
    {
        QTest::mouseClick(&button(number), Qt::LeftButton);
        settle(window);
    }
    const touch::SlipLine& line(int index) { return window.slipData.lines.at(index); }

    RecordingSerialPorts ports;
    OrderHostWindow window;
    touch::TasteButtons tastes;
};

INSTANTIATE_TEST_SUITE_P(BothSources, TasteButtonsTest, testing::Bool(), sourceName);

TEST_P(TasteButtonsTest, ATasteOnTheMainLineNamesItsTastesInTheirOrderAndPricesTheLine)
{
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加辣", "去辣", "少冰", "-"));
    EXPECT_EQ(button(1).priceText(), "+10");
    EXPECT_EQ(button(2).priceText(), "-5");
    EXPECT_EQ(button(3).priceText(), "");

    window.slipData.current = 0;
    touch(3);
    EXPECT_EQ(line(0).omemo, ",A1        ,B2        ");
    EXPECT_EQ(line(0).rem, "加辣,少冰");
    EXPECT_EQ(line(0).saleprice, Decimal(100));
    // Off, and on again at the end.
    touch(1);
    touch(1);
    EXPECT_EQ(line(0).omemo, ",B2        ,A1        ");
    EXPECT_EQ(line(0).rem, "加辣,少冰");
    EXPECT_TRUE(button(1).showsSelected());
    EXPECT_FALSE(button(2).showsSelected());

    // 2 × 100 = 200; the triplicate invoice's 5 % is 10.
    EXPECT_EQ(window.box(OrderBox::Amount), "200");
    EXPECT_EQ(window.box(OrderBox::DiscountTotal), "0");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");
    EXPECT_EQ(window.box(OrderBox::Total), "210");
    EXPECT_EQ(window.box(OrderBox::Tax), "3");
    EXPECT_THAT(window.focusedColumns, ElementsAre(1, 2, 1, 2, 1, 2));
}

TEST_P(TasteButtonsTest, AnAttachedLinesTasteAddsToTheMainLinesOwn)
{
    window.slipData.current = 1;
    touch(1);
    EXPECT_EQ(line(1).rem, "加辣");
    EXPECT_EQ(line(1).oaddpri, Decimal(10));
    EXPECT_EQ(line(1).saleprice, Decimal());
    // Its own 10 and the side dish's 10.
    EXPECT_EQ(line(0).oaddpri, Decimal(20));
    EXPECT_EQ(line(0).saleprice, Decimal(110));
    EXPECT_EQ(window.slipData.current, 0);

    // And the main line's own tastes keep the side dish's.
    touch(1);
    EXPECT_EQ(line(0).omemo, "");
    EXPECT_EQ(line(0).oaddpri, Decimal(10));
    EXPECT_EQ(line(0).saleprice, Decimal(100));
}

TEST_P(TasteButtonsTest, WithEnglishMessagesTheLinesAreToldByTheEnglishKindsAndTheInvoiceByItsEnglishName)
{
    setParameter('0', 97, "!");
    window.slipData.lines[1].okind = "Attach";
    window.setBox(OrderBox::InvoiceKind, "Plus_tax");
    window.slipData.current = 1;
    touch(1);
    // The noodles' own 10 and the side dish's 10: 2 × 110, and 5 % of it.
    EXPECT_EQ(line(0).oaddpri, Decimal(20));
    EXPECT_EQ(line(0).saleprice, Decimal(110));
    EXPECT_EQ(window.box(OrderBox::Amount), "220");
    EXPECT_EQ(window.box(OrderBox::Total), "231");
    EXPECT_EQ(window.box(OrderBox::TotalQuantity), "2");
    EXPECT_EQ(button(1).captionFont().family(), "Arial");
    EXPECT_EQ(button(1).figuresFont().family(), "Arial");

    // "三聯" is no English invoice kind: the window's own tax stands.
    window.setBox(OrderBox::InvoiceKind, "三聯");
    ASSERT_EQ(window.slipData.current, 0);
    touch(1);
    EXPECT_EQ(line(0).saleprice, Decimal(100));
    EXPECT_EQ(window.box(OrderBox::Total), "203");

    // A line marked in Chinese is no attached line in the English set: it prices itself, not the noodles.
    window.slipData.lines[1].okind = "附";
    window.slipData.current = 1;
    touch(3);
    EXPECT_EQ(line(1).omemo, ",A1        ,B2        ");
    EXPECT_EQ(line(1).saleprice, Decimal(10));
    EXPECT_EQ(line(0).saleprice, Decimal(100));

    // A panel set up under English messages pages with English captions.
    const touch::TasteButtons english(window);
    const touch::Pager& pager = window.panel(Level::Menu).pager();
    EXPECT_EQ(pager.backButton().text(), "PgUp");
    EXPECT_EQ(pager.nextButton().text(), "PgDn");
    EXPECT_TRUE(pager.nextButton().font().bold());
}

TEST_P(TasteButtonsTest, OneEditionListsByItsOwnIndexAndLeavesOutStoppedAndPlatformTastes)
{
    // C3 first by its index, A11 stopped, B2 on a delivery platform's menu.
    for (Database* database : {&db(), server.get()}) {
        const QString table = database == server.get() ? "ts_taste" : "taste";
        database->execute(Sql::trusted("UPDATE " + table + " SET tindex = 2"));
        database->execute(Sql::trusted("UPDATE " + table + " SET tindex = 1 WHERE tasteno = 'C3'"));
        database->execute(Sql::trusted("UPDATE " + table + " SET stopmk = 1 WHERE tasteno = 'A11'"));
        database->execute(Sql::trusted("UPDATE " + table + " SET ubermk = 1 WHERE tasteno = 'B2'"));
    }
    window.edition = "QUIDELMA";
    setParameter('0', 199, "!");
    ASSERT_TRUE(tastes.openTastes());
    // The server lists every taste by its code, in any edition.
    if (GetParam()) {
        EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加辣", "去辣", "少冰", "-"));
        setParameter('0', 204, "!");
        ASSERT_TRUE(tastes.openTastes());
        EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加辣", "少冰", "加料", "-"));
        return;
    }
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加料", "加辣", "-", "-"));
    EXPECT_EQ(window.menuState.menus.pages, 1);

    // The line's B2 is no longer listed: it keeps its place but names and prices nothing.
    window.slipData.lines[0].omemo = ",A1        ,B2        ";
    window.slipData.current = 0;
    touch(1);
    EXPECT_EQ(line(0).omemo, ",A1        ,B2        ,C3        ");
    EXPECT_EQ(line(0).rem, "加料,加辣");
    EXPECT_EQ(line(0).oaddpri, Decimal(30));
    EXPECT_EQ(line(0).saleprice, Decimal(120));

    // Without the platforms' switch only the stopped taste is left out, the index still first.
    setParameter('0', 199, " ");
    ASSERT_TRUE(tastes.openTastes());
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加料", "加辣", "少冰", "-"));
}

TEST_P(TasteButtonsTest, ThePagerMarksTheTastesOfTheLineAndTheGuestSeesIt)
{
    setParameter('1', 199, "10");
    setParameter('1', 300, "1");
    setParameter('1', 387, "1");
    window.slipData.current = 0;
    button(1).pimgmk = true;
    touch(3);
    QTest::mouseClick(&window.panel(Level::Menu).pager().nextButton(), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加料", "-", "-", "-"));
    // The window's picture, once shown, stays.
    EXPECT_TRUE(button(1).showsPicture());
    EXPECT_FALSE(button(2).showsPicture());
    const int refreshes = window.refreshes;
    QTest::mouseClick(&window.panel(Level::Menu).pager().backButton(), Qt::LeftButton);
    EXPECT_THAT(window.captions(Level::Menu), ElementsAre("加辣", "去辣", "少冰", "-"));
    EXPECT_TRUE(button(3).showsSelected());
    EXPECT_EQ(window.refreshes, refreshes + 1);

    EXPECT_EQ(ports.take(3),
              '\f' + big5::encode("PRICE:" + QString(11, u' ') + "200" + "TOTAL:" + QString(11, u' ') + "210"));
    Database screen(path("scr2.db"), "scr2");
    EXPECT_EQ(screen.queryOne("SELECT scr_line1 FROM scr2_data").at(0).toText(), "牛肉麵加辣,少冰");
    window.slipData.lines.pop_back();
    touch(3);
    QStringList rows;
    for (const Record& row : screen.query("SELECT pkno, rem, delmark FROM scr2_datai ORDER BY _id"))
        rows << row.value("pkno").toText() + "|" + row.value("rem").toText() + "|" + row.value("delmark").toText();
    EXPECT_THAT(rows, ElementsAre("1|加辣|0", "2||1"));
}

} // namespace
} // namespace zf::test
