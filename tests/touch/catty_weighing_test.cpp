/*
 * Drives touch::weighInCatties with scripted scale replies and checks the quantity, the remark in
 * catties and taels, and the tare that is noted or carried. Many cases go through weighed(), which
 * builds a Scale, passes on its reader with a fixed answer to the tare question, and returns the
 * result. The cases that count readings keep the Scale themselves, because its counter is gone
 * once weighed() returns. The last test derives the settings of two tiles from one string of
 * marks.
 */
#include "support/testing.h"

#include "touch/weighing.h"

#include <deque>

namespace zf::test {
namespace {

using touch::CattyGoods;
using touch::CattySettings;
using touch::CattyTile;

/// A scale that gives these replies, then 0.
struct Scale {
    std::deque<QString> replies;
    int reads = 0;

    // The reader points back at this Scale, so the Scale must outlive it. A copy made afterwards
    // would have its own replies and count, which the reader does not touch.
    touch::ReadWeight reader()
    {
        return [this](int) {
            // Counted before the queue is looked at, so a reading answered by the fallback 0
            // counts too.
            ++reads;
            if (replies.empty())
                return QString("0");
            QString reply = replies.front();
            replies.pop_front();
            return reply;
        };
    }
};

touch::CattyWeighing weighed(CattyTile tile, const CattySettings& settings, const CattyGoods& goods,
                             std::deque<QString> replies, Decimal entered = {})
{
    Scale scale{std::move(replies)};
    return touch::weighInCatties(tile, settings, goods, scale.reader(), [entered] { return entered; });
}

TEST(CattyWeighing, GramsAndCattiesBecomeCattiesTaelsAndTheMaceDigit)
{
    const CattySettings grams{.cattyMode = true, .readsGrams = true};
    const CattyGoods goods{.weighed = true};
    auto result = weighed(CattyTile::ListPrice, grams, goods, {"1000"});
    // At 600 g to the catty, 1000 g is 1.6667. The 0.6667 left over is 10.67 of 16 taels, written
    // as 10 taels and the cut digit 6.
    EXPECT_EQ(result.quantity.rounded(4), 1.6667_d);
    EXPECT_EQ(result.remark, "1斤10兩6");
    result = weighed(CattyTile::ListPrice, grams, goods, {"300"});
    EXPECT_EQ(result.quantity, 0.5_d);
    EXPECT_EQ(result.remark, "8兩0");

    // With neither readsGrams nor readsCatties, the number before the comma is in taels: 40 / 16 =
    // 2.5, thus 2 catties and 8 taels.
    result = weighed(CattyTile::StopCheck, {.cattyMode = true}, goods, {"40,2.8.0"});
    EXPECT_EQ(result.quantity, 2.5_d);
    EXPECT_EQ(result.remark, "2斤8兩0");
    EXPECT_EQ(result.bareText, "2斤8兩0");
    EXPECT_EQ(weighed(CattyTile::StopCheck, {.cattyMode = true, .readsCatties = true}, goods, {"1.25,x"}).remark,
              "1斤4兩0");
}

TEST(CattyWeighing, TheCarrierComesOffByTheTareMarkOfEachTile)
{
    const CattySettings catties{.cattyMode = true, .notesTare = true};
    auto result = weighed(CattyTile::StopCheck, catties, {.weighed = true, .gw = 0.5_d}, {"40,"});
    EXPECT_EQ(result.quantity, 2.5_d);
    EXPECT_EQ(result.remark, "2斤8兩0載具重:0兩");
    EXPECT_EQ(result.carriedTare, 0);
    // At this tile taremk is what takes the carrier off: 40 taels less half a catty, or 8 taels,
    // leaves 2 catties.
    result = weighed(CattyTile::StopCheck, catties, {.weighed = true, .gw = 0.5_d, .taremk = true}, {"40,"});
    EXPECT_EQ(result.remark, "2斤0兩0載具重:8兩");
    EXPECT_EQ(result.bareText, "2斤0兩0");
    EXPECT_EQ(result.carriedTare, 0.5_d);

    // The list price tile takes the 0.5 off without taremk and notes it in whole units, so it
    // reads 1. The stop check tile below notes it as 0.5.
    const CattySettings plain{.notesTare = true, .quantityDecimals = 1};
    result = weighed(CattyTile::ListPrice, plain, {.weighed = true, .gw = 0.5_d}, {"3"});
    EXPECT_EQ(result.quantity, 2.5_d);
    EXPECT_EQ(result.remark, "   載具重:1");
    // Without its mark the carrier stays on the reading, and is still noted and carried.
    result = weighed(CattyTile::StopCheck, plain, {.weighed = true, .gw = 0.5_d}, {"3"});
    EXPECT_EQ(result.quantity, 3);
    EXPECT_EQ(result.remark, "   載具重:0.5");
    EXPECT_EQ(result.carriedTare, 0.5_d);
    result = weighed(CattyTile::StopCheck, plain, {.weighed = true, .gw = 0.5_d, .taremk = true}, {"3"});
    EXPECT_EQ(result.quantity, 2.5_d);
    EXPECT_EQ(result.remark, "   載具重:0.5");
    EXPECT_EQ(result.carriedTare, 0.5_d);
}

TEST(CattyWeighing, AnEnteredTareTakesThePlaceOfTheGoodsOwn)
{
    const CattySettings asking{.asksTare = true, .notesTare = true, .quantityDecimals = 1};
    const CattyGoods goods{.weighed = true, .gw = 0.5_d, .taremk = true};
    auto result = weighed(CattyTile::StopCheck, asking, goods, {"3"}, 0.3_d);
    EXPECT_EQ(result.quantity, 2.7_d);
    EXPECT_EQ(result.remark, "   載具重:0.3");
    // An entered 0 still replaces the 0.5 of the goods: the reading stays 3 and the remark gets no
    // note.
    result = weighed(CattyTile::StopCheck, asking, goods, {"3"}, 0_d);
    EXPECT_EQ(result.quantity, 3);
    EXPECT_EQ(result.remark, "   ");
}

TEST(CattyWeighing, TriesUntilAWeightAndNeverForGoodsNotWeighed)
{
    struct Case {
        int tries;
        std::deque<QString> replies;
        int reads;
        Decimal quantity;
    };
    // Zero tries still read once and accept the 0. Three tries stop at the first weight, so the 5
    // stays unread, while an empty queue uses up all three.
    const Case cases[] = {{0, {"0", "2"}, 1, 0}, {3, {"0", "2", "5"}, 2, 2}, {3, {}, 3, 0}};
    for (const Case& c : cases) {
        Scale scale{c.replies};
        const auto result = touch::weighInCatties(CattyTile::ListPrice, {.tries = c.tries}, {.weighed = true},
                                                  scale.reader(), [] { return Decimal(); });
        EXPECT_EQ(scale.reads, c.reads) << c.tries;
        EXPECT_EQ(result.quantity, c.quantity) << c.tries;
    }
    // Goods without the weighed mark count as 1, and neither their gw nor the tare answer is taken
    // off.
    Scale scale{{"2"}};
    const auto result = touch::weighInCatties(CattyTile::ListPrice, {}, {.gw = 1}, scale.reader(), [] { return 1; });
    EXPECT_EQ(result.quantity, 1);
    EXPECT_EQ(scale.reads, 0);
}

TEST(CattyWeighing, EachTileReadsItsOwnPlaces)
{
    struct Places : touch::ParameterSource {
        QString read(char string, int position, int width) const override
        {
            // Positions count from 1 and mid() from 0, so the 07 put at index 173 is read at
            // position 174 with width 2 and gives port 7.
            return string == '0' ? marks.mid(position - 1, width) : QString();
        }
        QString marks = QString(250, u'0');
    } places;
    places.marks.replace(173, 2, "07");
    places.marks.replace(175, 3, "103");
    places.marks.replace(188, 1, "2");
    places.marks.replace(191, 1, "1");
    places.marks.replace(201, 1, "1");
    const CattySettings stopCheck = touch::cattySettings(CattyTile::StopCheck, places);
    EXPECT_EQ(stopCheck.port, 7);
    EXPECT_EQ(stopCheck.tries, 3);
    EXPECT_TRUE(stopCheck.readsCatties);
    EXPECT_FALSE(stopCheck.readsGrams);
    EXPECT_FALSE(stopCheck.asksTare);
    EXPECT_TRUE(stopCheck.notesTare);
    const CattySettings listPrice = touch::cattySettings(CattyTile::ListPrice, places);
    EXPECT_FALSE(listPrice.readsCatties);
    EXPECT_TRUE(listPrice.readsGrams);
    EXPECT_TRUE(listPrice.asksTare);
    EXPECT_FALSE(listPrice.notesTare);
}

} // namespace
} // namespace zf::test
