/*
 * Fills the taste panel page by page from the `taste` table and turns a touch into a change of the
 * current slip line. The list of chosen tastes in the host's state, `lcGnow_omemo`, links the two:
 * a fill marks its buttons from it, and a touch reloads it from the line, switches one taste and
 * writes it back. From the line the change runs on to the group's main line, the totals and the
 * customer displays. Counting, paging and pricing share one filter, so they agree on which tastes
 * count.
 */
#include "touch/orders/taste_buttons.h"

#include "core/big5.h"
#include "services/look.h"
#include "services/messages.h"
#include "touch/orders/flavour_buttons.h"
#include "touch/orders/goods_buttons.h"
#include "touch/orders/two_level_menu.h"

#include <QPushButton>

namespace zf::touch {
namespace {

constexpr int remarkWidth = 40;
constexpr Parameter leavesOutPlatformTastes = place('0', 199);
constexpr Parameter serverLeavesOutStopped = place('0', 204);

} // namespace

TasteButtons::TasteButtons(OrderHost& host) : host_(host), display_(host, SwitchSet::Second)
{
    ButtonPanel& panel = host_.panel(Level::Menu);
    // The handlers keep `this` and references to the host's buttons and pager, so this object has
    // to stay in place for as long as the window can call them.
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& button = panel.button(number);
        button.onTouch = [this, &button] { touch(button); };
    }
    Pager& pager = panel.pager();
    pager.onBack = [this, &pager] { pageBack(pager); };
    pager.onNext = [this, &pager] { pageNext(pager); };
    if (host_.parameters().is(param::englishMessages, '!')) {
        QFont font("Arial");
        font.setBold(true);
        pager.backButton().setText("PgUp");
        pager.nextButton().setText("PgDn");
        pager.backButton().setFont(font);
        pager.nextButton().setFont(font);
    }
}

LineKindNames TasteButtons::kindNames() const
{
    return host_.parameters().is(param::englishMessages, '!') ? host_.englishKindNames() : LineKindNames();
}

Sql TasteButtons::filter() const
{
    // The server and the local data follow separate rules: on the server one switch decides,
    // whatever the edition, while locally the edition decides and that switch has no say.
    const ParameterSource& parameters = host_.parameters();
    if (host_.data().remote())
        return parameters.is(serverLeavesOutStopped, '!') ? equals("stopmk", 0) : Sql();
    if (host_.editionCode() != u"QUIDELMA")
        return {};
    // This edition leaves out stopped tastes, and those of the delivery platforms' menus where asked.
    if (parameters.is(leavesOutPlatformTastes, '!'))
        return equals("stopmk", 0) && equals("ubermk", 0) && equals("pandamk", 0);
    return equals("stopmk", 0);
}

Sql TasteButtons::order() const
{
    // Pages are cut by row offset, so the order has to be settled: `tasteno` decides between rows
    // of equal `tindex`, which could otherwise turn up on two pages or on none.
    return !host_.data().remote() && host_.editionCode() == u"QUIDELMA" ? Sql("tindex, tasteno") : Sql("tasteno");
}

void TasteButtons::show(OrderButton& button) const
{
    showTaste(button, host_.decimals().price, host_.parameters().is(param::englishMessages, '!'));
    if (button.pimgmk)
        button.showPicture();
    // The window decides whether the mark shows at all.
    if (button.pselmk)
        button.showSelected(button.pselect);
}

void TasteButtons::fill(const Records& rows)
{
    // Callers clear the panel first, since buttons past the last row are not touched here.
    ButtonPanel& panel = host_.panel(Level::Menu);
    const ParameterSource& parameters = host_.parameters();
    const OrderLooks& looks = host_.looks();
    for (int index = 0; index < std::min<int>(rows.size(), panel.size() - 1); ++index) {
        const Record& row = rows[index];
        OrderButton& button = panel.button(index + 1);
        styleFromRow(button, row, {"tstcolor", "tstfont", "tstbcolor"}, parameters, looks.defaultFontText,
                     looks.panel(Level::Menu).back);
        button.setCaption(textOf(row, "taname"));
        button.ptasteno = textOf(row, "tasteno");
        button.pprice = numberOf(row, "taprice");
        // The mark comes from the list in the state, so chosen tastes stay marked when the pages
        // turn.
        button.pselect = onTasteList(host_.state().lcGnow_omemo, button.ptasteno);
        button.show();
        show(button);
    }
}

bool TasteButtons::openTastes()
{
    ButtonPanel& panel = host_.panel(Level::Menu);
    panel.clear(host_.looks().panel(Level::Menu));
    return sayingFailure([&] {
        Paging& paging = host_.state().menus;
        paging.pages = pageCount(host_.data().count("taste", "tasteno", filter()), panel.size());
        paging.current = 1;
        fill(host_.data().list("taste", filter(), order(), paging.pages > 1 ? panel.size() - 1 : panel.size()));
        if (paging.pages > 1)
            panel.pager().show();
        return true;
    });
}

bool TasteButtons::pageBack(const Pager&)
{
    return turn(false);
}

bool TasteButtons::pageNext(const Pager&)
{
    return turn(true);
}

bool TasteButtons::turn(bool forward)
{
    ButtonPanel& panel = host_.panel(Level::Menu);
    panel.clear(host_.looks().panel(Level::Menu));
    return sayingFailure([&] {
        const int page = turnPage(host_.state().menus, forward);
        // With several pages, a page holds one row fewer than the panel has buttons: with 20
        // buttons, page 3 skips 19 * 2 = 38 rows and reads the next 19.
        const int perPage = panel.size() - 1;
        const Records rows = host_.data().list("taste", filter(), order(), perPage, perPage * (page - 1));
        fill(rows);
        if (!rows.empty())
            panel.pager().show();
        if (!forward)
            host_.refresh();
        return true;
    });
}

bool TasteButtons::touch(OrderButton& button)
{
    Slip& slip = host_.slip();
    // Without a current line there is nothing to take the taste; that is no failure, and the
    // button keeps its mark.
    if (!slip.currentLine())
        return true;
    const SlipLine& touched = *slip.currentLine();
    const int group = touched.bpkno;
    MenuState& state = host_.state();
    // The line's own list is the starting point, as the one in the state may still belong to
    // another line.
    state.lcGnow_omemo = touched.omemo;
    button.pselect = !button.pselect;
    show(button);
    const QString list = switchTaste(state.lcGnow_omemo, button.ptasteno, button.pselect);
    state.lcGnow_omemo = list;
    ButtonPanel& panel = host_.panel(Level::Menu);
    // All buttons are marked again, not just the touched one, because the marks on show may date
    // from another line.
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& each = panel.button(number);
        each.pselect = onTasteList(list, each.ptasteno);
        show(each);
    }
    return sayingFailure([&] {
        const TasteChoice choice = tasteChoice(host_.data(), list, filter(), order());
        const LineKindNames names = kindNames();
        SlipLine& line = slip.lines[slip.current];
        // Only the remark is cut; `omemo` keeps the whole list, so a taste whose name no longer
        // fits still counts and can be switched off again.
        line.rem = big5::left(choice.names, remarkWidth);
        line.oaddpri = choice.addedPrice;
        line.omemo = list;
        // A main line's surcharge is its own tastes' and its attached lines' together, whichever is touched.
        SlipLine* main = &line;
        if (line.okind.trimmed() == names.attach) {
            // Lines of a group share `bpkno`, and the first that is not attached is taken as the
            // main line. When there is none, no sale price is worked out and `showTotals` gets -1.
            const auto found = std::ranges::find_if(slip.lines, [&](const SlipLine& each) {
                return each.bpkno == group && each.okind.trimmed() != names.attach;
            });
            main = found == slip.lines.end() ? nullptr : &*found;
        }
        int current = -1;
        if (main) {
            // The touched line's new surcharge must be in its `oaddpri` before this sum, which
            // reads it from there.
            Decimal attached;
            for (const SlipLine& each : slip.lines)
                if (each.bpkno == group && each.okind.trimmed() == names.attach)
                    attached += each.oaddpri;
            // A main line's `oaddpri` includes its attached lines' surcharges, so its own part is
            // worked out again from its list; taking `oaddpri` would count them twice.
            const Decimal own = main == &line ? choice.addedPrice
                                              : tasteChoice(host_.data(), main->omemo, filter(), order()).addedPrice;
            main->oaddpri = own + attached;
            // With `saleprice2` 100, own tastes of 10, attached lines of 5 and 15 and `paddpri` 0,
            // the surcharge is 30 and the price 130.
            main->saleprice = main->saleprice2 + main->oaddpri + main->paddpri;
            current = main->pkno;
        }
        showTotals(current);
        return true;
    });
}

void TasteButtons::showTotals(int currentKey)
{
    Slip& slip = host_.slip();
    const Decimals decimals = host_.decimals();
    const LineKindNames names = kindNames();
    const bool english = host_.parameters().is(param::englishMessages, '!');
    // The box holds the invoice kind as text in the language of the message set, so the word
    // compared with has to change with it.
    const QString invoice = host_.box(OrderBox::InvoiceKind).trimmed();
    const OrderTotals totals = orderTotals(slip, invoice == (english ? u"Plus_tax" : u"三聯"),
                                           Decimal::leading(host_.box(OrderBox::Tax).trimmed()),
                                           {.listedKind = names.attach,
                                            .uncountedKinds = {names.discount},
                                            .serviceName = names.service,
                                            .slipRate = true},
                                           decimals.amount);
    host_.setBox(OrderBox::Amount, totals.amount.toString(decimals.amount));
    host_.setBox(OrderBox::DiscountTotal, totals.discounts.toString(decimals.amount));
    host_.setBox(OrderBox::TotalQuantity, totals.quantity.toString(decimals.quantity));
    host_.setBox(OrderBox::Total, totals.total.toString(decimals.amount));
    // A key that is not found makes the last line current; on an empty slip that gives -1, and the
    // displays are passed over.
    const int index = slip.indexOf(currentKey);
    slip.current = index >= 0 ? index : int(slip.lines.size()) - 1;
    if (slip.current >= 0) {
        const SlipLine& current = slip.lines[slip.current];
        display_.showOnPole(current, totals.total);
        display_.showOnScreen(current, totals.quantity, totals.total);
        display_.resync(slip);
    }
    host_.refresh();
    host_.refreshGrid();
    host_.focusGrid(1);
    host_.focusGrid(2);
}

} // namespace zf::touch
