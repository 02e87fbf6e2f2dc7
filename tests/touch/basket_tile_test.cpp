/*
 * Tests a tile that puts its goods into a basket when clicked and opens the goods master on a
 * right click. One window serves as the tile's parent and as the host of its basket. The fixture
 * points the tile at goods N and shows the window; the tests then click and read the slots, the
 * refreshes, the messages and the open windows.
 */
#include "support/firm.h"
#include "support/stand_ins.h"
#include "tile_host_window.h"

#include "framework/registry.h"
#include "framework/window.h"
#include "services/session.h"
#include "touch/basket/basket_tile.h"

#include <QScopeGuard>
#include <QTest>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

/// A window that keeps a basket and lists it.
class BasketWindow : public Window, public touch::BasketHost {
public:
    BasketWindow() : Window({}, {.caption = "選購", .modal = false, .standardStart = false}) {}

    touch::Basket& basket() override { return slots; }
    // Counted, so that a test can tell a pick that was taken from one that was refused.
    void refreshBasket() override { ++refreshes; }
    const touch::ParameterSource& parameters() const override { return parameters_; }

    // One entry for each slot in order, empty where the slot is free.
    QStringList codes() const
    {
        QStringList codes;
        for (const touch::BasketSlot& slot : slots)
            codes << slot.goodno;
        return codes;
    }

    touch::Basket slots;
    int refreshes = 0;
    touch::BasketTile tile{*this, this};

private:
    touch::InstallationParameters parameters_;
};

class BasketTileTest : public FirmTest {
protected:
    BasketTileTest()
    {
        window.tile.pgoodno = "N";
        window.tile.pgoodname = "新品";
        window.tile.resize(100, 80);
        window.show();
    }

    void click(Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the child widget of this object name, not to the tile itself.
        auto* area = window.tile.findChild<QWidget*>("Shape3");
        QTest::mouseClick(area, button, {}, area->rect().center());
    }

    BasketWindow window;
};

// A and D lie in slots 0 and 3. The pick moves D up to slot 1 and puts N in slot 2.
TEST_F(BasketTileTest, APickGoesAtTheEndAndTheGapsCloseUp)
{
    window.slots[0] = {"A", "甲", "", 1};
    window.slots[3] = {"D", "丁", "d.png", 2};
    click();
    EXPECT_EQ(window.codes(), (QStringList{"A", "D", "N", "", "", "", "", "", "", ""}));
    // The quantity and the picture path move along with the code.
    EXPECT_EQ(window.slots[1].quantity, 2);
    EXPECT_EQ(window.slots[1].path, "d.png");
    EXPECT_EQ(window.slots[2].quantity, 1);
    EXPECT_EQ(window.slots[2].goodname, "新品");
    EXPECT_EQ(window.refreshes, 1);
    // The same goods picked again take slot 3 and do not raise the quantity in slot 2.
    click();
    EXPECT_EQ(window.codes().mid(2, 2), (QStringList{"N", "N"}));
}

TEST_F(BasketTileTest, AFullBasketTakesNoMore)
{
    // Nine of the ten slots are filled by hand, so the click takes the last one and the touch
    // after it finds none.
    for (int slot = 0; slot < 9; ++slot)
        window.slots[slot] = {QString::number(slot), "", "", 1};
    click();
    EXPECT_EQ(window.slots[9].goodno, "N");
    const QStringList full = window.codes();
    EXPECT_FALSE(window.tile.touch());
    EXPECT_THAT(messages(), ElementsAre("選購暫存已滿"));
    EXPECT_EQ(window.codes(), full);
    // Still the one refresh of the click: the refused touch brings none.
    EXPECT_EQ(window.refreshes, 1);
}

// Each case clicks while the touches are held, then lets the job's result change the tile. The
// click counts only if the tile still shows the goods that were touched.
TEST_F(BasketTileTest, ATouchHeldWhileAJobPointsTheTileAtOtherGoodsIsRefusedAndOneOnTheSameGoodsIsReplayed)
{
    const std::vector<std::tuple<const char*, QString, QString, int>> cases{
        // What the job's result points the tile at; the first slot then, and the sounds.
        {"a refresh leaves it on 新品 at another price", "N", "N", 0},
        {"a page turn points it at other goods", "M", "", 1},
    };
    for (const auto& [how, pointedAt, picked, heard] : cases) {
        SCOPED_TRACE(how);
        // The case before may have left a pick in the basket and other goods on the tile.
        window.slots = {};
        window.tile.pgoodno = "N";
        window.tile.refresh();
        HeldTouches held(window, [this, pointedAt = pointedAt] {
            window.tile.pgoodno = pointedAt;
            // The price changes in both cases, so the first shows that a new price alone does not
            // refuse the touch.
            window.tile.pprice = 99_d;
            window.tile.refresh();
        });
        click();
        // Nothing is picked while the touch is held; the pick comes with letGo.
        EXPECT_EQ(window.slots[0].goodno, "");
        EXPECT_EQ(held.letGo(), heard);
        EXPECT_EQ(window.slots[0].goodno, picked);
        // The replay picks once, not twice.
        EXPECT_EQ(window.slots[1].goodno, "");
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(BasketTileTest, ShowsThePriceOnlyWhenThereIsOne)
{
    // No price has been set at first, which leaves the label empty; 12.5 is then shown with two
    // decimals.
    auto* price = window.tile.findChild<QLabel*>("Slabel3");
    window.tile.refresh();
    EXPECT_EQ(price->text(), "");
    window.tile.pprice = 12.5_d;
    window.tile.refresh();
    EXPECT_EQ(price->text(), "$12.50");
    EXPECT_TRUE(window.tile.findChild<QLabel*>("Image1")->isHidden());
}

// The two right clicks differ only in the first of the ten digits at place 12, 7: with 0 the click
// brings a message and no window, with 1 it opens the goods master on the tile's goods.
TEST_F(BasketTileTest, TheRightClickOpensTheGoodsMasterForAUserWithTheRight)
{
    settings().set(param::loginRequired, true);
    session().rights[{12, 7}] = Rights("0111111111");
    const size_t before = openWindows().size();
    click(Qt::RightButton);
    EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能"));
    EXPECT_EQ(openWindows().size(), before);

    session().rights[{12, 7}] = Rights("1111111111");
    click(Qt::RightButton);
    // Must hold before back() is read, which would otherwise be some other window.
    ASSERT_EQ(openWindows().size(), before + 1);
    Window* goods = openWindows().back();
    EXPECT_EQ(goods->name(), "goods");
    EXPECT_EQ(goods->opening().key, "N");
    EXPECT_EQ(goods->opening().position, (MenuPosition{12, 7}));
    goods->close();
}

// Codes and names of 25 characters are cut to 20 and a path of 60 to 50. The name shows that
// characters are counted, not bytes.
TEST_F(BasketTileTest, APickIsCutToTheGoodsFieldsWidths)
{
    window.tile.pgoodno = QString(25, u'9');
    window.tile.pgoodname = QString(25, u'茶');
    window.tile.ppath = QString(60, u'p');
    click();
    EXPECT_EQ(window.slots[0].goodno, QString(20, u'9'));
    EXPECT_EQ(window.slots[0].goodname, QString(20, u'茶'));
    EXPECT_EQ(window.slots[0].path, QString(50, u'p'));
}

// Without login the right that begins with 0 does not stop the click.
TEST_F(BasketTileTest, WithoutLoginTheGoodsMasterOpensAtTheEditionsPlace)
{
    settings().set(param::loginRequired, false);
    session().rights[{12, 7}] = Rights("0111111111");
    click(Qt::RightButton);
    ASSERT_FALSE(openWindows().empty());
    EXPECT_EQ(openWindows().back()->opening().position, (MenuPosition{12, 7}));
    openWindows().back()->close();

    // Another edition keeps the goods master one column to the left.
    settings().write('1', 374, 1, "0");
    settings().set(param::loginRequired, true);
    // The right at 12, 7 still begins with 0, so the window that opens further down shows that
    // only the one at 11, 7 is asked.
    session().rights[{11, 7}] = Rights("0111111111");
    click(Qt::RightButton);
    EXPECT_THAT(messages(), ElementsAre("使用權限不足,不可使用此功能"));
    session().rights[{11, 7}] = Rights("1111111111");
    click(Qt::RightButton);
    ASSERT_FALSE(openWindows().empty());
    EXPECT_EQ(openWindows().back()->opening().position, (MenuPosition{11, 7}));
    openWindows().back()->close();
}

} // namespace
} // namespace zf::test
