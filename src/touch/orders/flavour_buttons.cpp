#include "touch/orders/flavour_buttons.h"

#include "services/messages.h"
#include "touch/orders/pick_record.h"

namespace zf::touch {

TasteChoice tasteChoice(OrderData& data, const QString& tasteCodes)
{
    QStringList names;
    Decimal added;
    for (const Record& taste : data.list("taste", {}, Sql("tasteno"))) {
        if (!tasteCodes.contains(tasteCode(textOf(taste, "tasteno"))))
            continue;
        names << textOf(taste, "taname").trimmed();
        added += numberOf(taste, "taprice");
    }
    return {names.join(u','), added};
}

FlavourButtons::FlavourButtons(FlavourHost& host) : host_(host)
{
    for (int number = 1; number <= FlavourHost::buttons; ++number) {
        OrderButton& button = host_.button(number);
        button.onTouch = [this, &button] { touch(button); };
    }
}

void FlavourButtons::show(OrderButton& button) const
{
    const Decimal price = button.pprice;
    const QString amount = price.toString(host_.decimals().price);
    button.setPriceText(price.isZero() ? QString() : price > 0 ? "+" + amount : amount);
    button.setFrameShadow(button.pselect ? QFrame::Sunken : QFrame::Raised);
    if (host_.parameters().is(param::englishMessages, '!'))
        button.setCaptionFont("Arial", button.captionFont().pointSize());
    button.showChosen(button.pselect);
}

bool FlavourButtons::touch(OrderButton& button)
{
    FlavourState& state = host_.state();
    PickRecord list(PickRecord::Kind::Tastes, state.pmemo);
    const QString code = tasteCode(button.ptasteno);
    bool chosen = !button.pselect;
    if (!host_.data().remote()) {
        const std::optional<Record> set = host_.data().row("flavor", equals("fsetno", state.pnowthno));
        const int most = set ? int(numberOf(*set, "maxqty").toInteger()) : 0;
        const int fewest = set ? int(numberOf(*set, "minqty").toInteger()) : 0;
        if (most != 0 && fewest != 0) {
            int count = 0;
            for (int number = 1; number <= FlavourHost::buttons; ++number) {
                const QString taste = host_.button(number).ptasteno;
                count += !taste.isEmpty() && list.contains(tasteCode(taste)) ? 1 : 0;
            }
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
    if (chosen && !list.contains(code))
        list.add(button.ptasteno);
    else if (!chosen && list.contains(code))
        list.remove(button.ptasteno);
    for (int number = 1; number <= FlavourHost::buttons; ++number) {
        OrderButton& each = host_.button(number);
        each.pselect = !list.isEmpty() && !each.ptasteno.isEmpty() && list.contains(tasteCode(each.ptasteno));
        show(each);
    }
    TasteChoice choice;
    try {
        choice = tasteChoice(host_.data(), list.text());
    } catch (const RemoteFailure&) {
        msgbox(channelFailure + "F");
        return false;
    }
    host_.showNames(choice.names);
    state.prem = choice.names;
    state.pmemo = list.text();
    state.paddprice = choice.addedPrice;
    return true;
}

} // namespace zf::touch
