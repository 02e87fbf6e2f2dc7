/*
 * Touches two tiles on a scale form and checks what they write into its boxes: one fills in goods
 * and a weight, the other a price label whose expiry date and printing depend on a mode setting.
 * Each test sets the switches, queues the scale's replies on the form, touches a tile and compares
 * boxes, ports read, messages and prints. Replies not yet used stay queued for the next touch, so
 * their order across touches counts.
 */
#include "scale_form_window.h"
#include "tile_fixture.h"

#include "touch/tiles/scale_tiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using touch::ScaleField;

class ScaleTileTest : public TileTest {
protected:
    ScaleTileTest()
    {
        set('1', 250, "2");
        set('1', 251, "2");
        set('1', 252, "0");
        addGoods({{"goodno", "A"},
                  {"goodname", "豬肉"},
                  {"spec", "里肌"},
                  {"unit", "包"},
                  {"wunit", "斤"},
                  {"wgprice", 120_d},
                  {"gw", 0.25_d},
                  {"effdays", 3}});
        addGoods({{"goodno", "B"}, {"goodname", "雞肉"}, {"gbarcode", "4710"}, {"wgprice", 80_d}});
    }

    void weighAt(const QString& code)
    {
        entryTile->pgoodno = code;
        form.click(*entryTile);
    }

    void label(const QString& code)
    {
        labelTile.pgoodno = code;
        form.click(labelTile);
    }

    QString shown(ScaleField field) const { return form.field(field); }

    // Declared before the tiles because they take it at construction, also as their parent.
    // Members are destroyed in reverse, so the tiles go first; a form destroyed earlier would
    // delete child widgets that the fixture still owns.
    ScaleFormWindow form{localData};
    std::unique_ptr<touch::GoodsTile> entryTile = [this] {
        auto tile = touch::weighingEntryTile(host, form, &form);
        tile->resize(120, 100);
        return tile;
    }();
    touch::PriceLabelTile labelTile{form, &form};
};

// Two zero replies are read past and the third, 1.5, is taken, so port 5 appears three times. The
// 9 stays queued and becomes the weight of the next touch.
TEST_F(ScaleTileTest, TheWeighingTileFillsTheGoodsAndReadsTheScaleUntilItWeighs)
{
    set('2', 1, "1");
    set('2', 2, "05");
    set('0', 5, "03");
    form.weights = {"0", "0", "1.5", "9"};
    form.setField(ScaleField::Entry, "A");
    weighAt("A");
    EXPECT_EQ(shown(ScaleField::GoodsNo), "A");
    EXPECT_EQ(shown(ScaleField::GoodsName), "豬肉");
    EXPECT_EQ(shown(ScaleField::Spec), "里肌");
    EXPECT_EQ(shown(ScaleField::Unit), "包");
    EXPECT_EQ(shown(ScaleField::WeightUnit), "斤");
    EXPECT_EQ(shown(ScaleField::WeightPrice), "120.00");
    EXPECT_EQ(shown(ScaleField::Pieces), "1");
    EXPECT_EQ(shown(ScaleField::Weight), "1.50");
    EXPECT_EQ(form.weighedPorts, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(shown(ScaleField::Entry), "");
    EXPECT_EQ(shown(ScaleField::EntryKind), "商品");
    EXPECT_EQ(form.focused, QString::number(int(ScaleField::Entry)));
    EXPECT_TRUE(messages().isEmpty());

    // This tile also accepts a barcode: 4710 finds B.
    weighAt("4710");
    EXPECT_EQ(shown(ScaleField::GoodsNo), "B");
    EXPECT_EQ(shown(ScaleField::WeightPrice), "80.00");
    EXPECT_EQ(shown(ScaleField::Weight), "9.00");

    // The window reads the weight from its box: a reading finer than the quantity's decimals is kept whole.
    set('1', 250, "0");
    form.weights = {"1.755", "2"};
    weighAt("A");
    EXPECT_EQ(shown(ScaleField::Weight), "1.755");
    weighAt("A");
    EXPECT_EQ(shown(ScaleField::Weight), "2");
}

// With the scale off the weight is 1 and no port is read. With it on, the 00 setting still allows
// one reading; that one is 0, so the tile reports it but keeps the goods it filled in.
TEST_F(ScaleTileTest, TheWeighingTileWeighsOneWithTheScaleOffAndNothingWhenTheScaleReadsNothing)
{
    weighAt("A");
    EXPECT_EQ(shown(ScaleField::Weight), "1.00");
    EXPECT_TRUE(form.weighedPorts.empty());

    set('2', 1, "1");
    set('0', 5, "00");
    weighAt("A");
    EXPECT_EQ(shown(ScaleField::Weight), "0.00");
    EXPECT_EQ(form.weighedPorts.size(), 1u);
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(shown(ScaleField::GoodsName), "豬肉");
}

TEST_F(ScaleTileTest, TheWeighingTileWritesNoGoodsItDoesNotKnowButStillReturnsToTheEntry)
{
    set('2', 1, "1");
    form.setField(ScaleField::Entry, "Z");
    weighAt("Z");
    EXPECT_EQ(shown(ScaleField::GoodsNo), "");
    EXPECT_EQ(shown(ScaleField::Weight), "");
    EXPECT_TRUE(form.weighedPorts.empty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(shown(ScaleField::Entry), "");
    EXPECT_EQ(shown(ScaleField::EntryKind), "商品");

    // A blank code ends before the return to the entry box: the kind, emptied here, is not set
    // again as it was after the unknown Z.
    form.setField(ScaleField::EntryKind, "");
    weighAt("  ");
    EXPECT_EQ(shown(ScaleField::EntryKind), "");
}

TEST_F(ScaleTileTest, ThePriceLabelTileShowsItsPricePerWeightUnit)
{
    // A blank unit drops the slash as well, and a price of 0 empties the box rather than showing
    // 0.00.
    const auto price = [this](Decimal value, const QString& unit) {
        labelTile.pgoodno = "A";
        labelTile.pprice = value;
        labelTile.pwunit = unit;
        labelTile.refresh();
        return labelTile.findChild<QLineEdit*>("Stextbox1")->text();
    };
    EXPECT_EQ(price(85.5_d, "斤"), "85.50/斤");
    EXPECT_EQ(price(85.5_d, " "), "85.50");
    EXPECT_EQ(price(0, "斤"), "");

    auto* name = labelTile.findChild<QLabel*>("Slabel1");
    auto* box = labelTile.findChild<QLineEdit*>("Stextbox1");
    labelTile.pgoodname = "豬肉";
    labelTile.pshowsize = "20";
    labelTile.pshowcolor = QColor(10, 20, 30);
    labelTile.refresh();
    EXPECT_EQ(name->text(), "豬肉");
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->font().pointSize(), 20);
    EXPECT_EQ(labelTile.findChild<QFrame*>("Shape1")->palette().color(QPalette::Window), QColor(10, 20, 30));

    // A blank goods number hides the name but keeps the price box, and an empty size must not
    // leave the earlier 20 in force.
    labelTile.pgoodno = " ";
    labelTile.pshowsize = "";
    labelTile.refresh();
    EXPECT_TRUE(name->isHidden());
    EXPECT_FALSE(box->isHidden());
    EXPECT_NE(name->font().pointSize(), 20);
}

// 29 December plus the goods' 3 effdays gives 1 January. The goods number is padded to 20
// characters, and the tare is gw with three decimals.
TEST_F(ScaleTileTest, ThePriceLabelTileWorksOutTheExpiryDateInDateMode)
{
    set('2', 339, "0");
    form.setField(ScaleField::ValidFrom, "2026-12-29");
    label("A");
    EXPECT_EQ(shown(ScaleField::GoodsNo), "A" + QString(19, u' '));
    EXPECT_EQ(shown(ScaleField::GoodsName), "豬肉");
    EXPECT_EQ(shown(ScaleField::Spec), "里肌");
    EXPECT_EQ(shown(ScaleField::Unit), "包");
    EXPECT_EQ(shown(ScaleField::WeightUnit), "斤");
    EXPECT_EQ(shown(ScaleField::Tare), "0.250");
    EXPECT_EQ(shown(ScaleField::Expiry), "2027-01-01");
    EXPECT_EQ(shown(ScaleField::WeightPrice), "120.00");
    EXPECT_EQ(shown(ScaleField::Pieces), "1");
    // The scale is off: nothing weighed, nothing to pay, nothing printed.
    EXPECT_EQ(shown(ScaleField::Weight), "0.00");
    EXPECT_EQ(shown(ScaleField::Amount), "0");
    EXPECT_TRUE(form.prints.isEmpty());
    EXPECT_EQ(form.focused, QString::number(int(ScaleField::GoodsNo)));
}

// The zero reply is read past on port 7 and 0.755 is taken, so one label is printed. The queue is
// then empty: the next touch weighs 0, sets the amount to 0 and prints nothing.
TEST_F(ScaleTileTest, ThePriceLabelTilePrintsOnceAfterAWeighingInPrintMode)
{
    set('2', 339, "1");
    set('0', 172, "1");
    set('0', 174, "07");
    set('0', 177, "02");
    form.weights = {"0", "0.755"};
    label("A");
    EXPECT_EQ(form.weighedPorts, (std::vector<int>{7, 7}));
    EXPECT_EQ(shown(ScaleField::Weight), "0.755");
    // 0.755 x 120 = 90.6.
    EXPECT_EQ(shown(ScaleField::Amount), "91");
    EXPECT_EQ(shown(ScaleField::Expiry), "");
    EXPECT_EQ(form.prints, QStringList{"1"});

    label("A");
    EXPECT_THAT(messages(), ElementsAre("讀取重量為0,請重試!"));
    EXPECT_EQ(shown(ScaleField::Weight), "0.00");
    EXPECT_EQ(shown(ScaleField::Amount), "0");
    EXPECT_EQ(form.prints.size(), 1);

    set('2', 339, "X");
    form.setField(ScaleField::ValidFrom, "2026-12-29");
    // In this mode the amount, 2 x 120 = 240, is still worked out, but the valid-from date brings
    // no expiry and nothing more is printed.
    form.weights = {"2"};
    label("A");
    EXPECT_EQ(shown(ScaleField::Amount), "240");
    EXPECT_EQ(shown(ScaleField::Expiry), "");
    EXPECT_EQ(form.prints.size(), 1);
}

TEST_F(ScaleTileTest, ATouchHeldWhileAJobPointsThePriceLabelTileAtOtherGoodsIsRefusedAndOneOnTheSameGoodsIsReplayed)
{
    const std::vector<std::tuple<const char*, QString, QString, int>> cases{
        // What the job's result points the tile at; the goods on the label then, and the sounds.
        {"a refresh leaves it on 豬肉 at another price", "A", "豬肉", 0},
        {"a page turn points it at 雞肉", "B", "", 1},
    };
    for (const auto& [how, pointedAt, labelled, heard] : cases) {
        SCOPED_TRACE(how);
        form.setField(ScaleField::GoodsName, "");
        labelTile.pgoodno = "A";
        labelTile.refresh();
        // The touch made while held writes nothing until letGo(). What counts then is the goods,
        // not the price: the new price of 99 in the first case does not stop the replay.
        HeldTouches held(form, [this, pointedAt = pointedAt] {
            labelTile.pgoodno = pointedAt;
            labelTile.pprice = 99_d;
            labelTile.refresh();
        });
        form.click(labelTile);
        EXPECT_EQ(shown(ScaleField::GoodsName), "");
        EXPECT_EQ(held.letGo(), heard);
        EXPECT_EQ(shown(ScaleField::GoodsName), labelled);
        EXPECT_THAT(messages(), IsEmpty());
    }
}

// 4710 is B's barcode, which the weighing tile accepts; here it is as unknown as Z. The scale is
// on, yet neither touch reads it or brings a message.
TEST_F(ScaleTileTest, ThePriceLabelTileKnowsGoodsOnlyByTheirNumber)
{
    set('0', 172, "1");
    label("4710");
    label("Z");
    EXPECT_EQ(shown(ScaleField::GoodsNo), "");
    EXPECT_EQ(shown(ScaleField::GoodsName), "");
    EXPECT_TRUE(form.weighedPorts.empty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(form.focused, QString::number(int(ScaleField::GoodsNo)));
}

} // namespace
} // namespace zf::test
