/*
 * A touch on a dialog button flips its taste, and the taste-code list in the host's state decides
 * what is chosen. The touch first checks the set's limits, then builds the new list, marks the
 * buttons from it, and reads the tastes again for their names and added price. The state is read
 * at the start and written back at the end, once that read has succeeded.
 */
#include "touch/orders/flavour_buttons.h"

#include "services/messages.h"
#include "touch/orders/pick_record.h"

namespace zf::touch {

TasteChoice tasteChoice(OrderData& data, const QString& tasteCodes, const Sql& filter, const Sql& order)
{
    QStringList names;
    Decimal added;
    for (const Record& taste : data.list("taste", filter, order)) {
        // The loop walks the table, not the list, so a code that stands twice in the list still
        // counts one time for a row.
        if (!tasteCodes.contains(tasteCode(textOf(taste, "tasteno"))))
            continue;
        names << textOf(taste, "taname").trimmed();
        added += numberOf(taste, "taprice");
    }
    return {names.join(u','), added};
}

QString switchTaste(const QString& tasteCodes, const QString& tasteno, bool on)
{
    PickRecord list(PickRecord::Kind::Tastes, tasteCodes);
    if (on && !list.contains(tasteCode(tasteno)))
        list.add(tasteno);
    else if (!on && list.contains(tasteCode(tasteno)))
        list.remove(tasteno);
    return list.text();
}

bool onTasteList(const QString& tasteCodes, const QString& tasteno)
{
    // A button without a taste is never on the list, whatever code an empty number would give.
    return !tasteno.isEmpty() && tasteCodes.contains(tasteCode(tasteno));
}

void showTaste(OrderButton& button, int priceDecimals, bool english)
{
    const Decimal price = button.pprice;
    const QString amount = price.toString(priceDecimals);
    button.setPriceText(price.isZero() ? QString() : price > 0 ? "+" + amount : amount);
    button.setFrameShadow(button.pselect ? QFrame::Sunken : QFrame::Raised);
    if (english) {
        button.setCaptionFont("Arial", button.captionFont().pointSize());
        button.setFiguresFamily("Arial");
    }
}

FlavourButtons::FlavourButtons(FlavourHost& host) : host_(host)
{
    for (int number = 1; number <= FlavourHost::buttons; ++number) {
        OrderButton& button = host_.button(number);
        // The handler keeps this object and the button by reference, so both must stay in place as
        // long as the button can be touched.
        button.onTouch = [this, &button] { touch(button); };
    }
}

void FlavourButtons::show(OrderButton& button) const
{
    showTaste(button, host_.decimals().price, host_.parameters().is(param::englishMessages, '!'));
    button.showSelected(button.pselect);
}

bool FlavourButtons::touch(OrderButton& button)
{
    FlavourState& state = host_.state();
    const QString before = state.pmemo;
    bool chosen = !button.pselect;
    if (!host_.data().remote()) {
        const std::optional<Record> set = host_.data().row("flavor", equals("fsetno", state.pnowthno));
        const int most = set ? int(numberOf(*set, "maxqty").toInteger()) : 0;
        const int fewest = set ? int(numberOf(*set, "minqty").toInteger()) : 0;
        if (most != 0 && fewest != 0) {
            // Counted are the buttons whose taste is on the list before this touch. With a maximum
            // of 3 and 3 chosen, a fourth gives 3 + 1 > 3 and stays off; with a minimum of 1 and 1
            // chosen, releasing it gives 1 - 1 < 1 and it stays on.
            int count = 0;
            for (int number = 1; number <= FlavourHost::buttons; ++number)
                count += onTasteList(before, host_.button(number).ptasteno) ? 1 : 0;
            const QString now = "項,目前已選擇" + QString::number(count) + "項,請確認!";
            if (chosen && count + 1 > most) {
                msgbox("S 本調味組合最多複選" + QString::number(most) + now);
                chosen = false;
            } else if (!chosen && count - 1 < fewest) {
                msgbox("S 本調味組合最少複選" + QString::number(fewest) + now);
                chosen = true;
            }
        }
    }
    button.pselect = chosen;
    show(button);
    const QString list = switchTaste(before, button.ptasteno, chosen);
    // The marks are taken afresh from the list, so buttons that share a taste change together.
    for (int number = 1; number <= FlavourHost::buttons; ++number) {
        OrderButton& each = host_.button(number);
        each.pselect = onTasteList(list, each.ptasteno);
        show(each);
    }
    TasteChoice choice;
    try {
        choice = tasteChoice(host_.data(), list);
    } catch (const RemoteFailure&) {
        msgbox(channelFailure + "F");
        return false;
    }
    // Nothing is stored before the tastes are read, so the codes, names and added price in the
    // state always belong to the same choice.
    host_.showNames(choice.names);
    state.prem = choice.names;
    state.pmemo = list;
    state.paddprice = choice.addedPrice;
    return true;
}

} // namespace zf::touch
