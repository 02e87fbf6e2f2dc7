/*
 * Checks three rules behind goods groups by calling them directly, without a window: how a goods
 * code is joined from its parts, which line of a group is refused and with what text, and how a
 * printed size is found in settings written by position. Each test first sets up the settings or
 * goods that the rule reads.
 */
#include "master/groups/goods_group.h"
#include "master/groups/sizes.h"
#include "sample/firm.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using GroupRules = FirmTest;

TEST_F(GroupRules, TheSeparatorStandsAsItIsStored)
{
    for (const auto& [separator, code] : {std::pair{"-", "A01-RD-M"}, {" ", "A01RDM"}, {"0", "A010RD0M"}}) {
        settings().set(param::codeSeparator, QString(separator));
        // A blank separator joins the parts directly, while "0" is a real one: A01, 0, RD, 0 and M
        // give A010RD0M.
        EXPECT_EQ(memberCode(" A01", "RD ", " M"), code);
    }
}

TEST_F(GroupRules, ALineThatCannotBeSavedIsNamed)
{
    sample::makeFirm();
    db().insert(goods::table, {{goods::goodno, "A01-BK-M"}});
    const auto faultOfSecond = [](const QString& colour, const QString& size) {
        Records lines{Shape(goods::table)};
        lines.append().set(goods::colorno, "RD").set(goods::size, "M");
        lines.append().set(goods::colorno, colour).set(goods::color, colour).set(goods::size, size);
        return completeGroupLines(Record(gitem::table).set(gitem::gitemno, "A01"), lines);
    };

    EXPECT_EQ(faultOfSecond("", "M"), "項次「2」顏色代號不可為空白");
    EXPECT_EQ(faultOfSecond("RD", ""), "項次「2」尺寸不可為空白");
    EXPECT_EQ(faultOfSecond("1234567890", "12345"), "");
    // The limit counts Big5 bytes, not characters. The code above has 3+1+10+1+5 = 20 and passes;
    // here three Chinese characters take 6 bytes, which makes 21.
    EXPECT_EQ(faultOfSecond("1234567890", "特大號"), "項次「2」貨品代號「A01-1234567890-特大號」長度超過「20」");
    // This code clashes with the first of the two lines, the next one with the goods stored at the
    // start.
    EXPECT_EQ(faultOfSecond("RD", "M"), "項次「2」貨品代號「A01-RD-M」已存在");
    EXPECT_EQ(faultOfSecond("BK", "M"), "項次「2」貨品代號「A01-BK-M」已存在");
}

TEST_F(GroupRules, TheFirstPairWithTheCodeGivesThePrintedSize)
{
    settings().write('8', 34, 3, "2");
    settings().write('8', 58, 3, "M");
    settings().write('8', 79, 18, "2              14");
    settings().write('8', 97, 18, "L              XXL");

    // The code 2 stands at 34 and again at 79, so M wins over L. The long texts hold slots of
    // three, so 14 and XXL share the sixth.
    EXPECT_EQ(getsize("2  "), "M");
    EXPECT_EQ(getsize("14"), "XXL");
    EXPECT_EQ(getsize("1"), "");
}

} // namespace
} // namespace zf::test
