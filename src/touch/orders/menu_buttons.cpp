/*
 * Fills the menu, kind and goods panels from their tables and turns their pages. A touch stores
 * its keys in the host's MenuState, clears the panels below it and fills them again; the filters
 * are built from that state, so the keys must be set before a list is read. First pages also set
 * the page counters, which later page turns rely on. Reads run inside sayingFailure(), after the
 * panels have been cleared, so a failed read does not leave the former rows standing.
 */
#include "touch/orders/menu_buttons.h"

#include "services/look.h"
#include "services/messages.h"

namespace zf::touch {
namespace {

constexpr int menuKeyWidth = 10;
constexpr int goodsKeyWidth = 20;

// The table behind a panel and the fields that hold its rows' look, so that the paging and styling
// code can serve all three levels.
struct ListOf {
    std::string_view table;
    /// The field on which the rows are counted.
    std::string_view name;
    std::string_view colour;
    std::string_view font;
    std::string_view back;
};

ListOf listOf(Level level)
{
    switch (level) {
    case Level::Menu: return {"tsmenu", "tsmname", "tsmcolor", "tsmfont", "tsmbcolor"};
    case Level::Kind: return {"tsmmk", "mkdname", "tskcolor", "tskfont", "tskbcolor"};
    case Level::Goods: break;
    }
    return {"tsmmg", "goodname2", "tsgcolor", "tsgfont", "tsgbcolor"};
}

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

} // namespace

// The goods buttons get no touch handler here, just their pager. The handlers keep references to
// this object, the buttons and the pagers, which must all stay in place.
ThreeLevelMenu::ThreeLevelMenu(OrderHost& host) : host_(host)
{
    for (const Level level : {Level::Menu, Level::Kind, Level::Goods}) {
        ButtonPanel& panel = host_.panel(level);
        Pager& pager = panel.pager();
        pager.onBack = [this, &pager] { pageBack(pager); };
        pager.onNext = [this, &pager] { pageNext(pager); };
        if (level == Level::Goods)
            continue;
        for (int number = 1; number <= panel.size(); ++number) {
            OrderButton& button = panel.button(number);
            if (level == Level::Menu)
                button.onTouch = [this, &button] { chooseMenu(button); };
            else
                button.onTouch = [this, &button] { chooseKind(button); };
        }
    }
}

// Each level narrows the one above: menus are unfiltered, kinds belong to the state's menu, and
// goods to its menu and kind.
Sql ThreeLevelMenu::filterOf(Level level) const
{
    const MenuState& state = host_.state();
    if (level == Level::Menu)
        return {};
    const Sql menu = keyEquals("tsmno", state.ptsmenuno, menuKeyWidth);
    if (level == Level::Kind)
        return menu;
    return menu && equals("kpkno", state.ptskno);
}

// The first page and the later ones must share this order, as page() skips rows by their position
// in it.
Sql ThreeLevelMenu::orderOf(Level level)
{
    return level == Level::Menu ? Sql("tsmno") : Sql("line_no");
}

Records ThreeLevelMenu::openFirstPage(Level level)
{
    ButtonPanel& panel = host_.panel(level);
    const ListOf list = listOf(level);
    Paging& paging = host_.state().paging(level);
    paging.pages = pageCount(host_.data().count(list.table, list.name, filterOf(level)), panel.size());
    paging.current = 1;
    // A list of several pages shows one row fewer than the panel has buttons. page() uses the same
    // size, so that no row is skipped or repeated between pages.
    return host_.data().list(list.table, filterOf(level), orderOf(level),
                             paging.pages > 1 ? panel.size() - 1 : panel.size());
}

Records ThreeLevelMenu::page(Level level, int number)
{
    const int perPage = host_.panel(level).size() - 1;
    // With 20 buttons a page holds 19 rows, so page 3 skips 19 * 2 = 38 and starts at the 39th
    // row.
    return host_.data().list(listOf(level).table, filterOf(level), orderOf(level), perPage, perPage * (number - 1));
}

// Gives the row whose caption look the goods fall back on; when it is empty they go without that
// fallback.
std::optional<Record> ThreeLevelMenu::currentKind()
{
    const MenuState& state = host_.state();
    return host_.data().row("tsmmk", keyEquals("tsmno", state.ptsmenuno, menuKeyWidth) && equals("pkno", state.ptskno));
}

Decimal ThreeLevelMenu::priceOf(const Record& goodsRow)
{
    const std::optional<Record> goods =
        host_.data().row("goods", keyEquals("goodno", textOf(goodsRow, "goodno"), goodsKeyWidth));
    const Decimal master = goods ? numberOf(*goods, "listprice") : Decimal();
    // The goods table's list price comes first, and a missing goods row or a price of 0 there
    // falls back on the menu row's own: 0 and 45 give 45. This costs one read for each goods
    // button filled.
    return master != Decimal() ? master : numberOf(goodsRow, "listprice");
}

void ThreeLevelMenu::style(OrderButton& button, Level level, const Record& row, const std::optional<Record>& kind)
{
    const OrderLooks& looks = host_.looks();
    // Without row styling the caption font is all that is set, and the colour and font fields of
    // the rows are not read.
    if (!looks.rowStyling) {
        button.setCaptionFont(looks.fontName, looks.fontSize);
        return;
    }
    const ListOf list = listOf(level);
    int colour = integerOf(row, list.colour);
    QString font = textOf(row, list.font).trimmed();
    // A goods row without a look of its own takes its kind's caption, never its kind's back.
    if (level == Level::Goods && kind) {
        if (colour == 0)
            colour = integerOf(*kind, "tskcolor");
        if (font.isEmpty())
            font = textOf(*kind, "tskfont").trimmed();
    }
    button.setCaptionColour(colour);
    // A goods button's price is written in its caption's colour.
    if (level == Level::Goods)
        button.setFiguresColour(colour);
    // The order for the font is the row's own, then for goods the kind's, then the default of the
    // looks.
    button.applyFontText(font.isEmpty() ? looks.defaultFontText : font);
    const int back = integerOf(row, list.back);
    // A stored 0 means that the row has no back of its own, and the panel's is used.
    button.setBack(back != 0 ? colourFromSetting(back) : looks.panel(level).back);
}

void ThreeLevelMenu::fill(Level level, const Records& rows, const std::optional<Record>& kind)
{
    ButtonPanel& panel = host_.panel(level);
    const bool paged = host_.state().paging(level).pages > 1;
    const int room = std::min<int>(int(rows.size()), panel.size() - 1);
    for (int index = 0; index < room; ++index) {
        const Record& row = rows[index];
        OrderButton& button = panel.button(index + 1);
        if (paged) {
            // turn() learns from ppmode which panel a pager belongs to, so it is set before the
            // pager can be touched.
            panel.pager().ppmode = int(level);
            panel.pager().show();
        }
        // The keys are copied from the row onto the button, and a later touch reads its menu, kind
        // and item from there.
        button.ptsmenuno = textOf(row, "tsmno");
        switch (level) {
        case Level::Menu: button.setCaption(textOf(row, "tsmname")); break;
        case Level::Kind:
            button.setCaption(textOf(row, "mkdname"));
            button.ptskno = integerOf(row, "pkno");
            break;
        case Level::Goods:
            button.setCaption(textOf(row, "goodname2"));
            button.pgoodname = textOf(row, "goodname2");
            button.pgoodno = textOf(row, "goodno");
            button.ptskno = integerOf(row, "kpkno");
            button.ptsgno = integerOf(row, "pkno");
            break;
        }
        style(button, level, row, kind);
        button.show();
        // Read last, so that a server failure leaves the buttons before this one complete.
        if (level == Level::Goods)
            button.pprice = priceOf(row);
    }
}

// Expects the state to name the menu and kind already. The first row's pkno becomes the state's
// goods; without rows the state keeps the one it had.
void ThreeLevelMenu::fillGoods()
{
    const std::optional<Record> kind = currentKind();
    const Records rows = openFirstPage(Level::Goods);
    if (!rows.empty())
        host_.state().ptsgno = integerOf(rows[0], "pkno");
    fill(Level::Goods, rows, kind);
}

bool ThreeLevelMenu::openMenus()
{
    host_.panel(Level::Menu).clear(host_.looks().panel(Level::Menu));
    host_.panel(Level::Menu).pager().ppmode = int(Level::Menu);
    return sayingFailure([&] {
        fill(Level::Menu, openFirstPage(Level::Menu), std::nullopt);
        host_.refresh();
    });
}

bool ThreeLevelMenu::chooseMenu(const OrderButton& button)
{
    MenuState& state = host_.state();
    state.ptsmenuno = button.ptsmenuno;
    host_.panel(Level::Kind).clear(host_.looks().panel(Level::Kind));
    host_.panel(Level::Goods).clear(host_.looks().panel(Level::Goods));
    return sayingFailure([&] {
        const Records kinds = openFirstPage(Level::Kind);
        // The first kind is put into the state before fillGoods() runs, since both the kind row
        // and the goods filter are looked up by it.
        if (!kinds.empty())
            state.ptskno = integerOf(kinds[0], "pkno");
        fill(Level::Kind, kinds, std::nullopt);
        fillGoods();
        host_.refresh();
    });
}

bool ThreeLevelMenu::chooseKind(const OrderButton& button)
{
    MenuState& state = host_.state();
    // The menu is taken from the button as well, so that the pair in the state comes from one and
    // the same row.
    state.ptsmenuno = button.ptsmenuno;
    state.ptskno = button.ptskno;
    // The kind panel and its page stay as they are; a kind touch changes the goods alone.
    host_.panel(Level::Goods).clear(host_.looks().panel(Level::Goods));
    return sayingFailure([&] {
        fillGoods();
        host_.refresh();
    });
}

bool ThreeLevelMenu::pageBack(const Pager& pager)
{
    return turn(pager, false);
}

bool ThreeLevelMenu::pageNext(const Pager& pager)
{
    return turn(pager, true);
}

bool ThreeLevelMenu::turn(const Pager& pager, bool forward)
{
    // A pager that names none of the three levels turns nothing, and this is not counted as a
    // failure.
    if (pager.ppmode < 1 || pager.ppmode > 3) {
        host_.refresh();
        return true;
    }
    const Level level = Level(pager.ppmode);
    host_.panel(level).clear(host_.looks().panel(level));
    // A reference, so that the page number changed by turnPage() is the one read below.
    Paging& paging = host_.state().paging(level);
    return sayingFailure([&] {
        std::optional<Record> kind;
        // The back button reads the kind before it lowers the page, the next one after it has raised it.
        if (level == Level::Goods && !forward)
            kind = currentKind();
        turnPage(paging, forward);
        if (level == Level::Goods && forward)
            kind = currentKind();
        const Records rows = page(level, paging.current);
        fill(level, rows, kind);
        // Clearing the panel came first, so the pager is shown again, provided the page has rows.
        if (!rows.empty())
            host_.panel(level).pager().show();
        host_.refresh();
    });
}

} // namespace zf::touch
