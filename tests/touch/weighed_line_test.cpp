#include "tile_fixture.h"

#include "touch/tiles/goods_pick.h"

namespace zf::test {
namespace {

class WeighedLineTest : public TileTest {};

// A line's fields hold the places that the slip's lines view gives them: a quantity three, an amount four.
TEST_F(WeighedLineTest, EveryTileThatWeighsPutsTheWeightOnTheLineAsItsQuantityFieldHoldsIt)
{
    addGoods({{"goodno", "W"}, {"listprice", 3_d}, {"weightmk", 1}});
    set('0', 172, "1");
    struct Case {
        const char* tile;
        const touch::PickProfile& profile;
        /// In catties and taels, read in grams.
        bool catties;
        const char* reply;
        Decimal quantity;
    };
    const Case cases[] = {
        {"basic", touch::basicProfile, false, "1.23456,1.3.2", 1.235_d},
        {"pack unit", touch::packUnitProfile, false, "1.23456", 1.235_d},
        {"sales", touch::salesProfile, false, "1.23456,1.3.2", 1.235_d},
        // 1750 grams are 46.6667 taels, or 2.91667 catties.
        {"list price", touch::listPriceProfile, true, "1750", 2.917_d},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tile);
        set('0', 184, each.catties ? "1" : "0");
        set('0', 189, each.catties ? "2" : "0");
        host.slipData = {};
        host.weights = {each.reply};
        host.click(host.place(each.profile, "W"));
        ASSERT_EQ(host.slipData.lines.size(), 1u);
        EXPECT_EQ(host.slipData.lines[0].tradeqty, each.quantity);
    }

    // The basic tile keeps the line's amount, the weight times the price, as its field holds it too.
    set('0', 184, "0");
    host.slipData = {};
    host.weights = {"1.23456,1.3.2"};
    host.click(host.place(touch::basicProfile, "W"));
    EXPECT_EQ(host.slipData.lines.at(0).gamount, 3.7037_d);
}

} // namespace
} // namespace zf::test
