#include "touch/orders/pick_record.h"

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using touch::itemCode;
using touch::PickRecord;

TEST(PickRecordTest, ItemCodesAreGroupThenNumberInBig5Bytes)
{
    EXPECT_EQ(itemCode("S1", 7), "S1                           7");
    // Two bytes a Chinese character; a group longer than 20 bytes is cut, never in half a character.
    EXPECT_EQ(itemCode("辣度", 12), "辣度                        12");
    EXPECT_EQ(itemCode("一二三四五六七八九十A", 1), "一二三四五六七八九十         1");
    EXPECT_EQ(touch::tasteCode("T1"), "T1        ");
}

TEST(PickRecordTest, SetMealEntriesKeepCodeAndQuantityAndBlanks)
{
    PickRecord picks(PickRecord::Kind::SetMeal);
    ASSERT_TRUE(picks.add(itemCode("主餐", 3), 2));
    ASSERT_TRUE(picks.add(itemCode("飲料", 1), 0));
    EXPECT_EQ(picks.text(), "," + itemCode("主餐", 3) + "    2," + itemCode("飲料", 1) + "    0");
    EXPECT_EQ(picks.quantityOf(itemCode("主餐", 3)), 2);
    EXPECT_TRUE(picks.contains(itemCode("飲料", 1)));

    // Read back as the line stores it, the entries are the same.
    PickRecord stored(PickRecord::Kind::SetMeal, picks.text());
    stored.removeGroup("主餐");
    ASSERT_EQ(stored.entries().size(), 1u);
    EXPECT_EQ(stored.entries()[0].code, itemCode("飲料", 1));
}

TEST(PickRecordTest, AnEntryThatWouldNotFitWholeIsNotAdded)
{
    // Seasonings take 31 bytes an entry: eight fit in 250, a ninth would be cut.
    PickRecord seasonings(PickRecord::Kind::Seasonings);
    for (int item = 1; item <= 8; ++item)
        ASSERT_TRUE(seasonings.add(itemCode("G", item)));
    EXPECT_FALSE(seasonings.add(itemCode("G", 9)));
    EXPECT_EQ(seasonings.entries().size(), 8u);
    seasonings.remove(itemCode("G", 4));
    EXPECT_FALSE(seasonings.contains(itemCode("G", 4)));
    EXPECT_EQ(seasonings.entries().size(), 7u);

    // Tastes keep their trailing blanks: the last code is whole.
    PickRecord tastes(PickRecord::Kind::Tastes);
    tastes.add("T1");
    tastes.add("T22");
    EXPECT_EQ(tastes.text(), ",T1        ,T22       ");
    tastes.remove("T1");
    EXPECT_EQ(tastes.text(), ",T22       ");

    PickRecord size(PickRecord::Kind::Size);
    size.add(itemCode("", 3));
    size.add(itemCode("", 12));
    EXPECT_EQ(size.text(), "        12");
}

TEST(PickRecordTest, NameTextsShowAddedPricesInWholeUnits)
{
    EXPECT_EQ(touch::nameText({{" 加蛋 ", Decimal(10)}, {"去冰", Decimal()}, {"大杯", Decimal(15) / 2}}),
              "加蛋(+10),去冰,大杯(+8)");
    EXPECT_EQ(touch::nameText({}), "");
}

} // namespace
} // namespace zf::test
