/*
 * Collects the functions of an edition's menu into rows, walking its pads and their bars and
 * merging bars that stand at the same position. Bars marked as unguarded get no row.
 */
#include "services/menus/rights_items.h"

#include "core/mask.h"
#include "schema/master_tables.h"
#include "services/menus/menu.h"

namespace zf {
namespace {

/// The accounting edition has the ledger and maintenance pads of the combined one.
Menu padsOf(Edition edition)
{
    if (edition != Edition::Accounting)
        return mainMenu(edition);
    // A pad of the combined menu is taken whole as soon as findBar() finds one of these windows in
    // it.
    Menu pads;
    for (const MenuBar& pad : mainMenu(Edition::Combined)) {
        if (std::ranges::any_of(std::array{"acc", "pacc", "items", "trans", "setgamark"},
                                [&](const char* window) { return findBar(pad.bars, window); }))
            pads.push_back(pad);
    }
    return pads;
}

} // namespace

Records rightsItems(Edition edition)
{
    using namespace useritem;
    Records items({funno, funname, rem, menucol, menurow});
    forEachBar(padsOf(edition), [&](const MenuBar& bar, const MenuBar& parent) {
        if (bar.unguarded)
            return;
        const auto [column, row] = bar.position;
        // Column 1, row 2 gives "01-02".
        const QString number = zeroPadded(column, 2) + u'-' + zeroPadded(row, 2);
        // A later bar at the same position replaces the remark, so of several only the last is
        // named there.
        if (Record* sharing = items.find(funno, number))
            sharing->set(rem, "含" + bar.prompt);
        else
            items.append()
                .set(funno, number)
                .set(funname, bar.prompt)
                .set(rem, parent.prompt)
                .set(menucol, column)
                .set(menurow, row);
    });
    return items;
}

} // namespace zf
