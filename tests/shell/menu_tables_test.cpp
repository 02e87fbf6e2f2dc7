/*
 * Pins the menu tables to known contents: each menu is flattened to text lines and compared with a
 * fixture, and the rights items derived for each edition are counted and checked for repeats.
 * Position lookup is tested against the edition set in the parameters.
 */
#include "core/files.h"
#include "services/menus/menu.h"
#include "services/menus/positions.h"
#include "services/menus/rights_items.h"
#include "support/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using MenuTables = FirmTest;

// One line per bar, as prompt|column,row|window|page, the format of the fixture files.
QStringList linesOf(const Menu& menu)
{
    QStringList lines;
    forEachBar(menu, [&](const MenuBar& bar, const MenuBar&) {
        const auto [column, row] = bar.position;
        lines << QString("%1|%2,%3|%4|%5").arg(bar.prompt).arg(column).arg(row).arg(bar.window).arg(bar.page);
    });
    return lines;
}

// Rights are stored by position, so a bar that moves hands its users somebody else's rights.
TEST_F(MenuTables, EveryBarKeepsItsPromptPositionWindowAndPage)
{
    const std::pair<QString, Menu> menus[] = {
        {"mmenu", mainMenu(Edition::Combined)}, {"mmenu1", mainMenu(Edition::Sales)}, {"mmenux", alternativeMenu()}};
    for (const auto& [name, menu] : menus) {
        const QString expected = readFile(fixturePath("shell/menus/" + name + ".txt"));
        // Order is free, but a missing, extra or doubled bar fails.
        EXPECT_THAT(linesOf(menu), testing::UnorderedElementsAreArray(expected.split(u'\n', Qt::SkipEmptyParts)));
    }
}

TEST_F(MenuTables, RightsItemsHaveOneRowForEachPositionAndNoNameTwice)
{
    for (const auto& [edition, count] :
         {std::pair{Edition::Combined, 158}, {Edition::Sales, 125}, {Edition::Accounting, 26}, {Edition::Unknown, 0}}) {
        const Records items = rightsItems(edition);
        EXPECT_EQ(items.size(), count);
        // removeDuplicates returns how many entries it removed, so 0 means that none was repeated.
        EXPECT_EQ(textsOf(items, {useritem::funno}).removeDuplicates(), 0);
        EXPECT_EQ(textsOf(items, {useritem::funname}).removeDuplicates(), 0);
    }
    // Two windows share position 06-04. The item is named after the first and mentions the other
    // in its remark.
    EXPECT_THAT(textsOf(rightsItems(Edition::Sales), {useritem::funno, useritem::funname, useritem::rem}),
                testing::Contains("06-04|顏色資料建立管理系統|含貨品類別資料建立系統"));
}

TEST_F(MenuTables, APositionFollowsTheEdition)
{
    EXPECT_EQ(menuPositionOf("curtype"), (MenuPosition{6, 7}));
    settings().set(param::salesEdition, '1');
    settings().set(param::combinedEdition, '0');
    // The same window moves from 6,7 to 6,5 as soon as the parameters change. One that the sales
    // menu lacks gets the default position.
    EXPECT_EQ(menuPositionOf("curtype"), (MenuPosition{6, 5}));
    EXPECT_EQ(menuPositionOf("acc"), MenuPosition());
}

} // namespace
} // namespace zf::test
