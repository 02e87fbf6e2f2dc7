/*
 * Runs a panel of menus and a panel of their items, read from `tsmenu` and `tsmenui`. A touched
 * menu leaves its key in the host's state, where the item filter picks it up for the first page
 * and for later ones; the page counts are kept there too. Both pagers share one turning method,
 * which tells the panels apart by the pager's `ppmode`. Each fill is followed by `refresh`, which
 * puts the menus' pictures and the English fonts over the look that the rows gave.
 */
#include "touch/orders/two_level_menu.h"

#include "services/look.h"
#include "services/messages.h"

#include <QPushButton>

namespace zf::touch {
namespace {

constexpr int menuKeyWidth = 10;

} // namespace

TwoLevelMenu::TwoLevelMenu(OrderHost& host) : host_(host)
{
    ButtonPanel& menus = host_.panel(Level::Kind);
    // The handlers hold `this` and references to the buttons and pagers, so the object must stay
    // in place while the window can call them. Item buttons get no touch handler here.
    for (int number = 1; number <= menus.size(); ++number) {
        OrderButton& button = menus.button(number);
        button.onTouch = [this, &button] { chooseMenu(button); };
    }
    // `ppmode` tells `turn` which panel a pager belongs to: 1 the menus, 2 the items. The item
    // pager gets its 2 in `fill`, once the items take more than one page.
    menus.pager().ppmode = 1;
    for (const Level level : {Level::Kind, Level::Goods}) {
        Pager& pager = host_.panel(level).pager();
        pager.onBack = [this, &pager] { pageBack(pager); };
        pager.onNext = [this, &pager] { pageNext(pager); };
    }
    refresh();
}

bool TwoLevelMenu::english() const
{
    return host_.parameters().is(param::englishMessages, '!');
}

void TwoLevelMenu::refresh()
{
    ButtonPanel& menus = host_.panel(Level::Kind);
    for (int number = 1; number <= menus.size(); ++number) {
        if (menus.button(number).pimgmk)
            menus.button(number).showPicture();
    }
    if (!english())
        return;
    QFont font("Arial");
    font.setBold(true);
    for (const Level level : {Level::Kind, Level::Goods}) {
        Pager& pager = host_.panel(level).pager();
        pager.backButton().setText("PgUp");
        pager.nextButton().setText("PgDn");
        pager.backButton().setFont(font);
        pager.nextButton().setFont(font);
    }
    // Only the typeface changes, each button keeping its point size. This has to come after
    // `fill`, whose styling sets the font anew.
    for (int number = 1; number <= menus.size(); ++number) {
        OrderButton& button = menus.button(number);
        button.setCaptionFont("Arial", button.captionFont().pointSize());
    }
}

Sql TwoLevelMenu::filterOf(Level level) const
{
    if (level == Level::Kind)
        return equals("showmk", 1);
    return keyEquals("tsmno", host_.state().ptsmenuno, menuKeyWidth) && equals("stopmk", 0);
}

Sql TwoLevelMenu::orderOf(Level level) const
{
    // One edition lists by number and name alone on the server.
    const bool plain = host_.data().remote() && host_.editionCode() == u"PEROVANA";
    if (level == Level::Kind)
        return plain ? Sql("tsmno") : Sql("tindex, tsmno");
    return plain ? Sql("goodname") : Sql("tiindex, goodname");
}

void styleFromRow(OrderButton& button, const Record& row, const LookColumns& columns, const ParameterSource& parameters,
                  const QString& defaultFontText, const QColor& defaultBack)
{
    int colour = 0;
    int back = 0;
    QString font;
    // The font column answers for all three: a row without it gets neither a caption colour nor a
    // back colour of its own.
    if (has(row, columns.font)) {
        colour = int(numberOf(row, columns.colour).toInteger());
        font = textOf(row, columns.font);
        back = int(numberOf(row, columns.back).toInteger());
    }
    // The first switch at '0' drops the row's whole look, the third its caption colour and font,
    // the second its back colour. With only the second at '0', a row keeps its colour and font on
    // the default back.
    if (parameters.is(param::orderOwnLook1, '0') || parameters.is(param::orderOwnLook3, '0')) {
        colour = 0;
        font.clear();
    }
    if (parameters.is(param::orderOwnLook1, '0') || parameters.is(param::orderOwnLook2, '0'))
        back = 0;
    button.setCaptionColour(colour);
    button.setFiguresColour(colour);
    button.applyFontText(font.trimmed().isEmpty() ? defaultFontText : font);
    // A back of 0 means none of its own, whether the row holds 0 or a switch dropped its colour.
    button.setBack(back != 0 ? colourFromSetting(back) : defaultBack);
}

void TwoLevelMenu::style(OrderButton& button, Level level, const Record& row) const
{
    const LookColumns columns = level == Level::Kind ? LookColumns{"tsmcolor", "tsmfont", "tsmbcolor"}
                                                     : LookColumns{"tsgcolor", "tsgfont", "tsgbcolor"};
    styleFromRow(button, row, columns, host_.parameters(), host_.looks().defaultFontText,
                 host_.looks().panel(level).back);
}

void TwoLevelMenu::fill(Level level, const Records& rows)
{
    ButtonPanel& panel = host_.panel(level);
    MenuState& state = host_.state();
    // The page count must be in the state before this call. The item pager is shown from inside
    // the loop, so a page without rows does not bring it up.
    const bool paged = state.paging(level).pages > 1;
    for (int index = 0; index < std::min<int>(rows.size(), panel.size() - 1); ++index) {
        const Record& row = rows[index];
        OrderButton& button = panel.button(index + 1);
        if (paged && level == Level::Goods) {
            panel.pager().ppmode = 2;
            panel.pager().show();
        }
        style(button, level, row);
        if (level == Level::Kind) {
            button.setCaption(textOf(row, "tsmname"));
            button.ptsmenuno = textOf(row, "tsmno");
        } else {
            button.setCaption(textOf(row, "goodname"));
            button.pgoodname = textOf(row, "goodname");
            button.ptsmenuno = state.ptsmenuno;
            button.ptsgno = int(numberOf(row, "pkno").toInteger());
            button.pprice = numberOf(row, "saleprice");
        }
        button.show();
    }
}

bool TwoLevelMenu::openMenus()
{
    ButtonPanel& panel = host_.panel(Level::Kind);
    panel.clear(host_.looks().panel(Level::Kind));
    return sayingFailure([&] {
        Paging& paging = host_.state().kinds;
        // The count comes first because it decides how many rows the first page reads: one fewer
        // than the buttons when there are several pages.
        paging.pages = pageCount(host_.data().count("tsmenu", "tsmname", filterOf(Level::Kind)), panel.size());
        paging.current = 1;
        fill(Level::Kind, host_.data().list("tsmenu", filterOf(Level::Kind), orderOf(Level::Kind),
                                            paging.pages > 1 ? panel.size() - 1 : panel.size()));
        if (paging.pages > 1) {
            panel.pager().ppmode = 1;
            panel.pager().show();
        }
        refresh();
    });
}

bool TwoLevelMenu::chooseMenu(const OrderButton& button)
{
    MenuState& state = host_.state();
    // The key is stored before anything is read, because `filterOf` takes it from the state; later
    // page turns rely on it as well.
    state.ptsmenuno = button.ptsmenuno;
    ButtonPanel& items = host_.panel(Level::Goods);
    items.clear(host_.looks().panel(Level::Goods));
    return sayingFailure([&] {
        Paging& paging = state.goods;
        paging.pages = pageCount(host_.data().count("tsmenui", "goodname", filterOf(Level::Goods)), items.size());
        const Records rows = host_.data().list("tsmenui", filterOf(Level::Goods), orderOf(Level::Goods),
                                               paging.pages > 1 ? items.size() - 1 : items.size());
        // The first item's key goes into the state at once, before an item is touched.
        if (!rows.empty())
            state.ptsgno = int(numberOf(rows[0], "pkno").toInteger());
        fill(Level::Goods, rows);
        paging.current = 1;
        refresh();
        host_.refresh();
    });
}

bool TwoLevelMenu::pageBack(const Pager& pager)
{
    return turn(pager, false);
}

bool TwoLevelMenu::pageNext(const Pager& pager)
{
    return turn(pager, true);
}

bool TwoLevelMenu::turn(const Pager& pager, bool forward)
{
    // A pager with another `ppmode` belongs to neither panel: no page turns, the host is just
    // refreshed, and the result still counts as success.
    if (pager.ppmode != 1 && pager.ppmode != 2) {
        host_.refresh();
        return true;
    }
    const Level level = pager.ppmode == 1 ? Level::Kind : Level::Goods;
    ButtonPanel& panel = host_.panel(level);
    panel.clear(host_.looks().panel(level));
    const bool done = sayingFailure([&] {
        const int page = turnPage(host_.state().paging(level), forward);
        // This has to match the size of the first page, or rows would repeat or be skipped: with
        // 16 buttons, page 2 skips 15 rows and reads the 16th to the 30th.
        const int perPage = panel.size() - 1;
        const std::string_view table = level == Level::Kind ? "tsmenu" : "tsmenui";
        const Records rows = host_.data().list(table, filterOf(level), orderOf(level), perPage, perPage * (page - 1));
        fill(level, rows);
        if (!rows.empty())
            panel.pager().show();
        refresh();
        host_.refresh();
    });
    // The focus goes back to the order grid only once the page has been read; after a failure the
    // grid is left as it was.
    if (!done)
        return false;
    host_.refreshGrid();
    host_.focusGrid(1);
    host_.focusGrid(2);
    host_.advanceGrid();
    return true;
}

} // namespace zf::touch
