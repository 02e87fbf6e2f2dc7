/*
 * Runs the two option dialogs, one for sizes and seasonings and one for set-meal choices, with the
 * same code. Opening a panel lists its rows onto buttons; touching a group stores it in the host's
 * OptionState and lists its items; touching an item goes through pick(). The picks live as text in
 * the host's OptionChoices and are read and rewritten through PickRecord, so they outlast paging
 * and a change of group, while the marks on the buttons are only a copy. After a pick, names and
 * prices are worked out again from the tables.
 */
#include "touch/orders/option_buttons.h"

#include "core/big5.h"
#include "services/look.h"
#include "services/messages.h"
#include "touch/orders/pick_record.h"

namespace zf::touch {
namespace {

constexpr int menuKeyWidth = 10;
// Group numbers have this width both in ptsgsno and at the start of an item code; pickItem()
// compares the two directly.
constexpr int groupKeyWidth = 20;
// Width of a size's number in lcSmemo, filled up from the left.
constexpr int sizeKeyWidth = 10;

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

/// The whole number that a set-meal entry gives its quantity, blanks giving 0.
int wholeQuantity(Decimal quantity)
{
    // Rounding comes before the cut to a whole number, so 1.6 gives 2 and not 1.
    return int(quantity.rounded().toInteger());
}

} // namespace

// Sizes have no paging of their own and would get the set-meal items' record, so callers must rule
// them out first, as fill() does.
Paging& OptionState::paging(OptionPanel panel)
{
    switch (panel) {
    case OptionPanel::SeasoningGroups: return seasoningGroups;
    case OptionPanel::SeasoningItems: return seasoningItems;
    case OptionPanel::SetMealGroups: return setMealGroups;
    case OptionPanel::SetMealItems:
    case OptionPanel::Sizes: break;
    }
    return setMealItems;
}

/// A panel's list: its table, the field its rows are counted on, and its filter.
struct OptionButtons::ListOf {
    std::string_view table;
    std::string_view counted;
    Sql filter;
};

// The dialog decides which panels are wired; the others are never asked for here. The handlers
// keep this object's address and references to buttons and pagers, so it must stay in place while
// touches can arrive.
OptionButtons::OptionButtons(OptionHost& host, Dialog dialog) : host_(host), dialog_(dialog)
{
    const auto panels = dialog == Dialog::Options
                            ? std::vector{OptionPanel::Sizes, OptionPanel::SeasoningGroups, OptionPanel::SeasoningItems}
                            : std::vector{OptionPanel::SetMealGroups, OptionPanel::SetMealItems};
    for (const OptionPanel kind : panels) {
        ButtonPanel& panel = host_.panel(kind);
        Pager& pager = panel.pager();
        pager.onBack = [this, &pager] { pageBack(pager); };
        pager.onNext = [this, &pager] { pageNext(pager); };
        const bool groups = kind == OptionPanel::SeasoningGroups || kind == OptionPanel::SetMealGroups;
        for (int number = 1; number <= panel.size(); ++number) {
            OrderButton& button = panel.button(number);
            if (groups)
                button.onTouch = [this, &button] { chooseGroup(button); };
            else
                button.onTouch = [this, &button] { pick(button); };
        }
    }
}

// tsmmkt has no gpkno column, so its filter has to leave the goods out.
Sql OptionButtons::goodsFilter(bool withGoods) const
{
    const OptionState& state = host_.state();
    Sql filter = keyEquals("tsmno", state.ptsmenuno, menuKeyWidth) && equals("kpkno", state.ptskno);
    return withGoods ? filter && equals("gpkno", state.ptsgno) : filter;
}

// Counting, listing and page turning all take table and filter from here, which keeps page numbers
// and rows in step. The item lists depend on ptsgsno, so a group must have been chosen before.
OptionButtons::ListOf OptionButtons::listOf(OptionPanel panel) const
{
    const Sql group = keyEquals("gtstno", host_.state().ptsgsno, groupKeyWidth);
    switch (panel) {
    case OptionPanel::Sizes: return {"tsmmgs", "sizename", goodsFilter(true)};
    case OptionPanel::SeasoningGroups:
        // A podatatype of '0' takes the seasoning groups of the single goods; any other value
        // takes those stored without a gpkno.
        return host_.state().podatatype == '0' ? ListOf{"tsmmgt", "gtstno", goodsFilter(true)}
                                               : ListOf{"tsmmkt", "gtstno", goodsFilter(false)};
    case OptionPanel::SeasoningItems: return {"tststm", "tstname", group};
    case OptionPanel::SetMealGroups: return {"tsmmgp", "pkname", goodsFilter(true)};
    case OptionPanel::SetMealItems: break;
    }
    return {"tststgi", "pkgoodname", group};
}

PanelLook OptionButtons::defaultLook(OptionPanel panel) const
{
    const OptionLooks& looks = host_.looks();
    const bool groups = panel == OptionPanel::SeasoningGroups || panel == OptionPanel::SetMealGroups;
    return {looks.fontName, looks.fontSize, groups ? looks.groupBack : looks.itemBack};
}

// Without the panel's own look each item gets the default font and back colour. With it, the row's
// font and caption colour are applied as stored.
void OptionButtons::style(OrderButton& button, const Record& row) const
{
    const OptionLooks& looks = host_.looks();
    // The panel's clear gave the default look, black caption included.
    if (!host_.parameters().is(param::orderPanelOwnLook, '1')) {
        button.setCaptionFont(looks.fontName, looks.fontSize);
        button.setBack(looks.itemBack);
        return;
    }
    const int back = integerOf(row, "bbackcolor");
    // 0 stands for no colour given and falls back to the default.
    button.setBack(back != 0 ? colourFromSetting(back) : looks.itemBack);
    button.applyFontText(textOf(row, "gfontname"));
    button.setCaptionColour(integerOf(row, "gfontcolor"));
}

// Puts rows on the buttons from number 1 on and marks those already picked. The panel must have
// been cleared before, since buttons beyond the last row are not touched.
void OptionButtons::fill(OptionPanel panel, const Records& rows)
{
    ButtonPanel& buttons = host_.panel(panel);
    // Sizes are tested first because paging() would answer for them with the record of the
    // set-meal items.
    const bool paged = panel != OptionPanel::Sizes && host_.state().paging(panel).pages > 1;
    // Every panel but the sizes keeps one place back, matching the page size in turn(): 12 buttons
    // show 11 rows.
    const int room = panel == OptionPanel::Sizes ? buttons.size() : buttons.size() - 1;
    const OptionChoices& choices = host_.choices();
    for (int index = 0; index < std::min<int>(rows.size(), room); ++index) {
        const Record& row = rows[index];
        OrderButton& button = buttons.button(index + 1);
        if (paged) {
            // The mode is how pagedBy() later tells what a pager turns: 2 for groups, 3 for items.
            buttons.pager().ppmode =
                panel == OptionPanel::SeasoningGroups || panel == OptionPanel::SetMealGroups ? 2 : 3;
            buttons.pager().show();
        }
        switch (panel) {
        case OptionPanel::Sizes:
            button.setCaption(textOf(row, "sizename"));
            button.ppkno = integerOf(row, "pkno");
            button.pprice = numberOf(row, "listprice");
            // 0 marks a size, 1 a seasoning and 2 a set-meal item; pick() and show() go by this.
            button.pmode = 0;
            // The blank test is needed because blank text converts to 0, which would mark a button
            // whose number is 0.
            button.pselect = !choices.lcSmemo.trimmed().isEmpty() && button.ppkno == choices.lcSmemo.trimmed().toInt();
            break;
        case OptionPanel::SeasoningGroups: {
            const QString gtstno = textOf(row, "gtstno");
            // A group missing from tstst gets a blank caption but still carries its number and can
            // be opened.
            const std::optional<Record> group =
                host_.data().lookUp({"tstst", {{"gtstno", gtstno, groupKeyWidth}}, "gtstname"}, host_.parameters());
            button.setCaption(group ? textOf(*group, "gtstname") : QString());
            button.ptsgsno = gtstno;
            break;
        }
        case OptionPanel::SetMealGroups:
            button.setCaption(textOf(row, "pkname"));
            button.ptsgsno = textOf(row, "gtstno");
            break;
        case OptionPanel::SeasoningItems:
        case OptionPanel::SetMealItems: {
            const bool setMeal = panel == OptionPanel::SetMealItems;
            button.setCaption(textOf(row, setMeal ? "pkgoodname" : "tstname"));
            button.ppkno = integerOf(row, "pkno");
            button.pprice = numberOf(row, "addprice");
            button.pmode = setMeal ? 2 : 1;
            style(button, row);
            const QString code = itemCode(host_.state().ptsgsno, button.ppkno);
            const PickRecord record(setMeal ? PickRecord::Kind::SetMeal : PickRecord::Kind::Seasonings,
                                    setMeal ? choices.lcPmemo : choices.lcOmemo);
            // The mark comes from the stored picks, so an item chosen earlier shows as chosen when
            // its page comes back.
            button.pselect = record.contains(code);
            button.pqty = setMeal && button.pselect ? record.quantityOf(code) : 0;
            break;
        }
        }
        button.show();
        // Group buttons carry no price, quantity or mark of their own, so they skip this step.
        if (panel == OptionPanel::Sizes || panel == OptionPanel::SeasoningItems || panel == OptionPanel::SetMealItems)
            show(button);
    }
}

// Sizes are not paged: all rows are read, and those beyond the panel's size are not shown.
bool OptionButtons::openSizes()
{
    host_.panel(OptionPanel::Sizes).clear(defaultLook(OptionPanel::Sizes));
    return sayingFailure([&] {
        const ListOf list = listOf(OptionPanel::Sizes);
        fill(OptionPanel::Sizes, host_.data().list(list.table, list.filter, Sql("line_no")));
        return true;
    });
}

// Starts the groups on page 1 again. The count comes before the list because the number of pages
// decides how many rows to ask for.
bool OptionButtons::openGroups(OptionPanel groups)
{
    ButtonPanel& panel = host_.panel(groups);
    panel.clear(defaultLook(groups));
    return sayingFailure([&] {
        const ListOf list = listOf(groups);
        Paging& paging = host_.state().paging(groups);
        paging.pages = pageCount(host_.data().count(list.table, list.counted, list.filter), panel.size());
        paging.current = 1;
        // With more than one page, the pager takes the place of one row.
        fill(groups, host_.data().list(list.table, list.filter, Sql("line_no"),
                                       paging.pages > 1 ? panel.size() - 1 : panel.size()));
        return true;
    });
}

// Picks made in other groups are kept, since only the panel is cleared and not the stored text.
bool OptionButtons::chooseGroup(const OrderButton& group)
{
    OptionState& state = host_.state();
    const OptionPanel items = dialog_ == Dialog::Options ? OptionPanel::SeasoningItems : OptionPanel::SetMealItems;
    // Has to happen before listOf(), whose filter reads it. The padding also makes it equal to the
    // first 20 of an item code.
    state.ptsgsno = big5::padRight(group.ptsgsno, groupKeyWidth);
    ButtonPanel& panel = host_.panel(items);
    panel.clear(defaultLook(items));
    return sayingFailure([&] {
        const ListOf list = listOf(items);
        Paging& paging = state.paging(items);
        paging.pages = pageCount(host_.data().count(list.table, list.counted, list.filter), panel.size());
        paging.current = 1;
        const Records rows = host_.data().list(list.table, list.filter, Sql("line_no"),
                                               paging.pages > 1 ? panel.size() - 1 : panel.size());
        // An empty group leaves ptsgxno as it was.
        if (!rows.empty())
            state.ptsgxno = integerOf(rows[0], "pkno");
        fill(items, rows);
        return true;
    });
}

// Undoes the mode that fill() wrote. Any other mode belongs to no list, and turn() then only
// refreshes.
std::optional<OptionPanel> OptionButtons::pagedBy(const Pager& pager) const
{
    if (pager.ppmode == 2)
        return dialog_ == Dialog::Options ? OptionPanel::SeasoningGroups : OptionPanel::SetMealGroups;
    if (pager.ppmode == 3)
        return dialog_ == Dialog::Options ? OptionPanel::SeasoningItems : OptionPanel::SetMealItems;
    return std::nullopt;
}

bool OptionButtons::pageBack(const Pager& pager)
{
    return turn(pager, false);
}

bool OptionButtons::pageNext(const Pager& pager)
{
    return turn(pager, true);
}

// The panel is cleared before the new page is read, so after a failed read it stays empty.
bool OptionButtons::turn(const Pager& pager, bool forward)
{
    const std::optional<OptionPanel> panel = pagedBy(pager);
    if (!panel) {
        host_.refresh();
        return true;
    }
    ButtonPanel& buttons = host_.panel(*panel);
    const bool groups = *panel == OptionPanel::SeasoningGroups || *panel == OptionPanel::SetMealGroups;
    // Turning back leaves the groups in the look they had; turning on gives them the default one.
    if (groups && !forward) {
        for (int number = 1; number <= buttons.size(); ++number)
            buttons.button(number).clearKeepingLook();
        // The pager has to be hidden separately, as only the buttons were cleared one by one.
        buttons.pager().hide();
    } else {
        buttons.clear(defaultLook(*panel));
    }
    return sayingFailure([&] {
        const int page = turnPage(host_.state().paging(*panel), forward);
        const int perPage = buttons.size() - 1;
        const ListOf list = listOf(*panel);
        // The offset skips the pages before: with 12 buttons, page 3 starts after 11 * (3 - 1) =
        // 22 rows.
        const Records rows = host_.data().list(list.table, list.filter, Sql("line_no"), perPage, perPage * (page - 1));
        fill(*panel, rows);
        if (!rows.empty())
            buttons.pager().show();
        host_.refresh();
        return true;
    });
}

// A size shows its full price, an item its surcharge: with no decimals, 15 on an item reads "+15"
// and a quantity of 2 reads "X2". A price or quantity of zero leaves its text blank.
void OptionButtons::show(OrderButton& item) const
{
    const Decimals decimals = host_.decimals();
    if (item.pprice.isZero())
        item.setPriceText({});
    else if (item.pmode == 0)
        item.setPriceText(currencyPrice(host_.parameters(), item.pprice, decimals.price));
    else if (item.pmode == 1 || item.pmode == 2)
        item.setPriceText("+" + item.pprice.toString(decimals.price));
    item.setNoteText(item.pqty != 0 ? "X" + Decimal(item.pqty).toString(decimals.quantity) : QString());
    item.showChosen(item.pselect);
}

// The mode set by fill() chooses the path. Both paths read tables, hence the common wrapper.
bool OptionButtons::pick(OrderButton& item)
{
    return sayingFailure([&] {
        if (item.pmode == 0)
            return pickSize(item);
        return pickItem(item, item.pmode == 2);
    });
}

// At most one size is chosen: touching another replaces it, touching the chosen one clears it.
// Number 7 is stored as nine blanks and a 7.
bool OptionButtons::pickSize(OrderButton& item)
{
    OptionChoices& choices = host_.choices();
    if (!item.pselect) {
        choices.lcSmemo = big5::padLeft(QString::number(item.ppkno), sizeKeyWidth);
    } else {
        choices.lcSmemo.clear();
        // The loop below writes the box only for a chosen size, so clearing must write the 0 here.
        host_.setBox(OptionBox::Price, "0");
    }
    ButtonPanel& sizes = host_.panel(OptionPanel::Sizes);
    // All sizes are marked again, so that the one chosen before loses its mark.
    for (int number = 1; number <= sizes.size(); ++number) {
        OrderButton& button = sizes.button(number);
        button.pselect = !choices.lcSmemo.trimmed().isEmpty() && button.ppkno == choices.lcSmemo.trimmed().toInt();
        show(button);
    }
    const ListOf list = listOf(OptionPanel::Sizes);
    QStringList names;
    for (const Record& row : host_.data().list(list.table, list.filter, Sql("line_no"))) {
        // Equal widths make this search exact: 1 is sought as nine blanks and a 1, which does not
        // occur in the stored form of 11. An empty choice matches no row.
        if (!choices.lcSmemo.contains(big5::padLeft(QString::number(integerOf(row, "pkno")), sizeKeyWidth)))
            continue;
        names << textOf(row, "sizename").trimmed();
        choices.lnSizeprice = numberOf(row, "listprice");
        host_.setBox(OptionBox::Price, choices.lnSizeprice.toString(host_.decimals().price));
    }
    choices.lcSmemon = names.join(u',');
    host_.setBox(OptionBox::Names, choices.lcSmemon);
    return true;
}

// Works on a copy of the picks and stores it only after the limits have passed, so a refused touch
// changes nothing.
bool OptionButtons::pickItem(OrderButton& item, bool setMeal)
{
    OptionState& state = host_.state();
    OptionChoices& choices = host_.choices();
    // A reference into the host's choices, so assigning to it below is what stores the pick.
    QString& text = setMeal ? choices.lcPmemo : choices.lcOmemo;
    PickRecord record(setMeal ? PickRecord::Kind::SetMeal : PickRecord::Kind::Seasonings, text);
    const QString code = itemCode(state.ptsgsno, item.ppkno);
    const std::optional<Record> row =
        host_.data().row(setMeal ? "tststgi" : "tststm",
                         keyEquals("gtstno", state.ptsgsno, groupKeyWidth) && equals("pkno", item.ppkno));
    // An item whose row is not found has no limits and can be picked freely.
    const int alone = row ? integerOf(*row, "oneflag") : 0;
    const int most = row ? integerOf(*row, "maxflag") : 0;
    // Must be read before removeGroup(), which also takes out the touched item; otherwise touching
    // a chosen stand-alone item would choose it again.
    const bool chosen = record.contains(code);
    // The group's limits count its picks on every page, not only on the one on show.
    // A stand-alone item leaves no other pick of its group, whether it is chosen or unchosen.
    if (alone > 0) {
        record.removeGroup(state.ptsgsno);
    } else if (most > 0) {
        // The touched item is not counted. With a maxflag of 2 and two others picked, a third is
        // refused, while touching one of the two finds one other and can unchoose it.
        int others = 0;
        for (const PickRecord::Entry& entry : record.entries())
            others += big5::left(entry.code, groupKeyWidth) == state.ptsgsno && entry.code != code ? 1 : 0;
        if (others >= most) {
            msgbox("S 最多只能選" + QString::number(most) + "項");
            return false;
        }
    }
    if (!chosen) {
        int quantity = 1;
        // Only a set-meal item with qtyflag 1 asks for its quantity; all other picks count 1.
        if (setMeal && row && integerOf(*row, "qtyflag") == 1) {
            const QPoint at = host_.mobileStation() ? QPoint(0, 0) : QPoint(113, 447);
            quantity = wholeQuantity(host_.askQuantity(at, item.pqty));
        }
        if (!record.contains(code))
            record.add(code, quantity);
    } else {
        record.remove(code);
    }
    // Has to come first: the marks and totals below are worked out from the stored text and not
    // from this record.
    text = record.text();
    markItems(setMeal ? OptionPanel::SetMealItems : OptionPanel::SeasoningItems);
    if (setMeal)
        showSetMeal();
    else
        showSeasonings();
    return true;
}

// Goes over the whole panel, because a stand-alone pick may have removed others that still show as
// chosen.
void OptionButtons::markItems(OptionPanel panel)
{
    const bool setMeal = panel == OptionPanel::SetMealItems;
    const OptionChoices& choices = host_.choices();
    const PickRecord record(setMeal ? PickRecord::Kind::SetMeal : PickRecord::Kind::Seasonings,
                            setMeal ? choices.lcPmemo : choices.lcOmemo);
    ButtonPanel& buttons = host_.panel(panel);
    for (int number = 1; number <= buttons.size(); ++number) {
        OrderButton& button = buttons.button(number);
        const QString code = itemCode(host_.state().ptsgsno, button.ppkno);
        // A button without an item has number 0 and must not be marked.
        button.pselect = button.ppkno != 0 && record.contains(code);
        button.pqty = setMeal && button.pselect ? record.quantityOf(code) : 0;
        show(button);
    }
}

// Gathers the items of all groups of the current goods, so that picks outside the page or group on
// show are counted too. Rows of one group stay together, which showSetMeal() depends on.
std::vector<Record> OptionButtons::summary(bool setMeal)
{
    OrderData& data = host_.data();
    const ListOf groups = listOf(setMeal ? OptionPanel::SetMealGroups : OptionPanel::SeasoningGroups);
    std::vector<Record> items;
    for (const Record& group : data.list(groups.table, groups.filter, {})) {
        const Records rows = data.list(setMeal ? "tststgi" : "tststm",
                                       keyEquals("gtstno", textOf(group, "gtstno"), groupKeyWidth), Sql("line_no"));
        items.insert(items.end(), rows.begin(), rows.end());
    }
    return items;
}

// Walks the table rows and not the picks, so names follow the tables' order and a pick without a
// row adds nothing. Each surcharge counts once: 5 and 10 give 15.
void OptionButtons::showSeasonings()
{
    OptionChoices& choices = host_.choices();
    const PickRecord record(PickRecord::Kind::Seasonings, choices.lcOmemo);
    std::vector<PickName> names;
    Decimal added;
    for (const Record& row : summary(false)) {
        if (!record.contains(itemCode(textOf(row, "gtstno"), integerOf(row, "pkno"))))
            continue;
        names.push_back({textOf(row, "tstname"), numberOf(row, "addprice")});
        added += numberOf(row, "addprice");
    }
    choices.lcOmemon = nameText(names);
    choices.lnOaddprice = added;
    host_.setBox(OptionBox::SeasoningNames, choices.lcOmemon);
    host_.setBox(OptionBox::SeasoningPrice, added.toString(host_.decimals().price));
}

// Adds up group by group: picks at 10 and 15 add 25, or just 20 when their group has a fixed
// taddpri of 20. The names keep each item's own amount in both cases.
void OptionButtons::showSetMeal()
{
    OptionChoices& choices = host_.choices();
    const PickRecord record(PickRecord::Kind::SetMeal, choices.lcPmemo);
    const int places = host_.decimals().amount;
    std::vector<PickName> names;
    Decimal added;
    // Each group with picks is priced by its own rule: a fixed surcharge, or its items' prices, once or by quantity.
    QString group;
    Decimal groupTotal;
    bool groupPicked = false;
    std::optional<Record> rule;
    // A group without picks adds nothing, even if it has a fixed surcharge. This also makes the
    // first call, before any group was read, come to nothing.
    const auto close = [&] {
        if (groupPicked) {
            const Decimal fixed = rule ? numberOf(*rule, "taddpri") : Decimal();
            added += fixed > 0 ? fixed : groupTotal;
        }
        groupTotal = {};
        groupPicked = false;
    };
    for (const Record& row : summary(true)) {
        const QString gtstno = textOf(row, "gtstno");
        if (gtstno != group) {
            // The finished group must be closed before its rule is replaced, since closing still
            // reads that rule.
            close();
            group = gtstno;
            rule = host_.data().row("tststg", keyEquals("gtstno", gtstno, groupKeyWidth));
        }
        const QString code = itemCode(gtstno, integerOf(row, "pkno"));
        if (!record.contains(code))
            continue;
        groupPicked = true;
        const Decimal price = numberOf(row, "addprice");
        // With addmark set, a price of 15 picked twice counts 30, rounded to the amount's places
        // item by item. Without it, the same pick counts 15 whatever its quantity.
        if (rule && integerOf(*rule, "addmark") != 0) {
            const Decimal times = price * record.quantityOf(code);
            names.push_back({textOf(row, "pkgoodname"), times});
            groupTotal += times.rounded(places);
        } else {
            names.push_back({textOf(row, "pkgoodname"), price});
            groupTotal += price;
        }
    }
    // Only a change of group closes the one before, so the last group would otherwise be missing
    // from the sum.
    close();
    choices.lcPmemon = nameText(names);
    choices.lnPaddprice = added;
    // pickSize() writes the same two boxes, but sizes and set meals belong to different dialogs.
    // Seasonings share a dialog with the sizes and have boxes of their own.
    host_.setBox(OptionBox::Names, choices.lcPmemon);
    host_.setBox(OptionBox::Price, added.toString(host_.decimals().price));
}

} // namespace zf::touch
