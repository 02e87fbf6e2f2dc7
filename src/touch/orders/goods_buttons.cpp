/*
 * Turns a touch on a goods button into a slip line and brings the window's boxes, grid and
 * customer displays up to date. The button's values are gathered into a Touch, which then passes
 * through the table reads, the option dialogs, the building of the line, the promotions and the
 * totals. The order matters: the goods line must be on the slip before the promotions run, and its
 * attached lines follow once the sale is accepted. Failed reads travel as exceptions to order(),
 * which names them and gives false. The totals and the currency text are free functions that need
 * no panel.
 */
#include "touch/orders/goods_buttons.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/orders/pick_record.h"
#include "touch/orders/promotions.h"

namespace zf::touch {
namespace {

constexpr int menuKeyWidth = 10;
constexpr int goodsKeyWidth = 20;
constexpr int groupKeyWidth = 20;
constexpr int remarkWidth = 40;
/// The goods and kind rows fail in words of their own.
const QString goodsRowFailure = QStringLiteral("S 通道無法建立,請重新進入系統");
const QString triplicateInvoice = QStringLiteral("三聯");

// With the value '0' the cost comes from the goods row's scost field, otherwise from its cost
// field.
constexpr Parameter costIsStandard = place('1', 328);

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

/// A failure that the touch has already named.
struct Stopped {
    QString message;
};

// Runs a read and turns its RemoteFailure into Stopped with the given message. Reads made without
// it reach order() as RemoteFailure and get the general channel message instead.
template <class Work>
auto orSay(const QString& message, Work work)
{
    try {
        return work();
    } catch (const RemoteFailure&) {
        throw Stopped{message};
    }
}

} // namespace

OrderTotals orderTotals(const Slip& slip, bool triplicate, Decimal shownTax, const TotalsRule& rule, int amountPlaces)
{
    OrderTotals totals;
    for (const SlipLine& line : slip.lines) {
        // Rounded line by line, so that the total agrees with the amounts of the single lines: two
        // lines of 10.4 at 0 places give 20, where rounding the sum 20.8 would give 21.
        const Decimal amount = (line.tradeqty * line.saleprice).rounded(amountPlaces);
        const QString kind = line.okind.trimmed();
        totals.amount += amount;
        if (kind == rule.listedKind)
            totals.discounts += amount;
        // Amounts count for all lines, but quantities leave out the listed kinds, the service
        // charge and, by the rule, names starting with a dash.
        if (!rule.uncountedKinds.contains(kind) && line.goodname2.trimmed() != rule.serviceName &&
            !(rule.dashedUncounted && line.goodname2.startsWith(u'-')))
            totals.quantity += line.tradeqty.rounded(rule.quantityPlaces);
    }
    totals.lines = int(slip.lines.size());
    const Decimal rate = rule.slipRate ? Decimal(slip.header.taxrate) : Decimal(5);
    // At 5 % an amount of 200 gives a tax of 10 and a total of 210. Without a triplicate invoice
    // the shown tax is added as it stands.
    totals.tax = triplicate ? (totals.amount * rate / 100).rounded(amountPlaces) : shownTax;
    totals.total = totals.amount + totals.tax;
    return totals;
}

/// What one touch knows of the goods it orders.
struct GoodsButtons::Touch {
    QString goodno;
    QString name;
    // A price above 0 replaces the goods table's list price.
    Decimal shownPrice;
    int kind = 0;
    int item = 0;
    QString menu;
    QString customer;
    // Empty when the menu has no such row; the marks and group counts then all read as 0.
    std::optional<Record> goodsRow;
    OptionChoices choices;
    // The picked set-meal items, held back here until the promotions have let the goods line
    // stand.
    std::vector<SlipLine> attached;
    int pkno = 0;
    // Shared by the goods line and its attached lines, which ties them together on the slip.
    int bpkno = 0;
    bool keypad = false;
};

GoodsButtons::GoodsButtons(OrderHost& host) : host_(host), display_(host, SwitchSet::First)
{
    ButtonPanel& panel = host_.panel(Level::Goods);
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& button = panel.button(number);
        // The handler refers to this object and to the panel's button, so neither may move or go
        // away while touches can come.
        button.onTouch = [this, &button] { order(button); };
    }
}

QString currencyPrice(const ParameterSource& parameters, Decimal price, int places)
{
    if (price.isZero())
        return {};
    const QString currency =
        parameters.is(param::useShownCurrency, '!')
            ? parameters.read('0', param::shownCurrency.position, param::shownCurrency.width).trimmed()
            : QStringLiteral("NT");
    return currency + "$" + price.toString(places);
}

QString GoodsButtons::priceText(Decimal price) const
{
    return currencyPrice(host_.parameters(), price, host_.decimals().price);
}

void GoodsButtons::showPrices()
{
    ButtonPanel& panel = host_.panel(Level::Goods);
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& button = panel.button(number);
        button.setPriceText(priceText(button.pprice));
    }
}

bool GoodsButtons::order(const OrderButton& button)
{
    Touch touch;
    touch.goodno = button.pgoodno.trimmed();
    touch.name = button.pgoodname.trimmed();
    touch.shownPrice = button.pprice;
    touch.kind = button.ptskno;
    touch.item = button.ptsgno;
    // Padded to the key's width, since this text is both the search key and what the slip lines
    // store as their menu.
    touch.menu = big5::padRight(button.ptsmenuno, menuKeyWidth);
    touch.customer = host_.box(OrderBox::Customer).trimmed();
    // A button without a goods name has nothing to order, which is no failure.
    if (touch.name.isEmpty())
        return true;
    // Stopped carries the words chosen where the read failed; a bare RemoteFailure gets the
    // general ones. Nothing is rolled back in either case.
    try {
        return run(touch);
    } catch (const Stopped& stopped) {
        msgbox(stopped.message);
    } catch (const RemoteFailure&) {
        msgbox(channelFailure);
    }
    return false;
}

bool GoodsButtons::run(Touch& touch)
{
    OrderData& data = host_.data();
    const ParameterSource& parameters = host_.parameters();
    const Sql menu = keyEquals("tsmno", touch.menu, menuKeyWidth);
    touch.goodsRow = orSay(goodsRowFailure, [&] {
        return data.row("tsmmg", menu && equals("kpkno", touch.kind) && equals("pkno", touch.item));
    });
    // A missing row reads as 0 for every field, so the goods can still be ordered, without options
    // of its own.
    const auto flag = [&](std::string_view field) { return touch.goodsRow ? integerOf(*touch.goodsRow, field) : 0; };
    const int setMeal = flag("pakmark");
    int seasoningGroups = flag("tstqty");
    const int sizes = flag("sizeqty");
    const int setMealGroups = flag("pakqty");
    if (flag("stopmark") == 1) {
        msgbox("S 此商品已停售");
        return true;
    }
    touch.keypad = flag("kbmark") == 1;

    // Tells the option dialog where the seasoning count came from: '0' for the goods row, '1' for
    // the kind row, which is asked when the goods row has none. A kind row that is found sets '1'
    // even if its own count is 0.
    char seasoningSource = '0';
    if (seasoningGroups == 0) {
        const std::optional<Record> kindRow =
            orSay(goodsRowFailure, [&] { return data.row("tsmmk", menu && equals("pkno", touch.kind)); });
        if (kindRow) {
            seasoningGroups = integerOf(*kindRow, "tstqty");
            seasoningSource = '1';
        }
    }

    const std::optional<Record> master = data.row("goods", keyEquals("goodno", touch.goodno, goodsKeyWidth));
    Decimal price = master ? numberOf(*master, "listprice") : Decimal();
    Decimal cost;
    if (master)
        cost = numberOf(*master, parameters.is(costIsStandard, '0') ? "scost" : "cost");
    // The last price set wins: with a list price of 100, a button price of 90 and a size price of
    // 120, the line starts at 120. Without a size price it would be 90.
    if (touch.shownPrice > 0)
        price = touch.shownPrice;

    OptionChoices& choices = touch.choices;
    const OptionRequest request{.at = host_.mobileStation() ? QPoint(0, 0) : QPoint(113, 447),
                                .kindKey = touch.kind,
                                .goodsKey = touch.item,
                                .menu = touch.menu,
                                .seasoningSource = seasoningSource};
    // Set meals skip this dialog and have their own below.
    if ((sizes > 0 || seasoningGroups > 0) && setMeal == 0) {
        host_.chooseOptions(request, choices);
        if (choices.lRet && !choices.lnSizeprice.isZero())
            price = choices.lnSizeprice;
        // What a dialog left unconfirmed may have filled in is dropped, so that none of it reaches
        // the line or the check further down.
        if (!choices.lRet)
            choices = {};
    }
    if (setMeal == 1 && setMealGroups > 0) {
        // The added price is cleared first, so that it can come from nothing but the set-meal
        // dialog.
        choices.lnPaddprice = {};
        host_.chooseSetMeal(request, choices);
        if (!choices.lcPmemo.isEmpty())
            attach(touch);
    }
    // Goods that offer options are not ordered when nothing was picked or confirmed. This stands
    // before the counters are raised, so the slip is still untouched. Goods with no sizes,
    // seasonings or set meal pass on.
    if (choices.lcOmemo.isEmpty() && choices.lcSmemo.isEmpty() && choices.lcPmemo.isEmpty() &&
        (sizes != 0 || seasoningGroups != 0 || setMeal != 0) && !choices.lRet) {
        host_.focusGrid(1);
        return true;
    }
    // The menu's cost wins, even a cost of 0.
    if (touch.goodsRow)
        cost = numberOf(*touch.goodsRow, "cost");
    // The goods' no-discount mark counts only while the parameter honours it; otherwise it is
    // stored as 0 and the customer's discount can apply.
    const int notdis = parameters.is(param::orderHonoursNoDiscount, '1') ? flag("notdis") : 0;

    Slip& slip = host_.slip();
    touch.pkno = ++slip.header.imaxno;
    touch.bpkno = ++slip.header.bmaxno;
    // The attached lines get their ties to the goods now, but their line numbers and pkno later,
    // when they join the slip.
    for (SlipLine& line : touch.attached) {
        line.bpkno = touch.bpkno;
        line.tsmno = touch.menu;
        line.tskno = touch.kind;
        line.tsgno = touch.item;
    }

    SlipLine line;
    line.line_no = slip.nextLineNo();
    line.goodno = touch.goodno;
    line.goodname2 = touch.name;
    line.tradeqty = 1;
    line.saleprice2 = price;
    // The sale price holds the additions while saleprice2 keeps the price without them: 100 with
    // additions of 10 and 5 gives 115 and 100.
    line.saleprice = price + choices.lnOaddprice + choices.lnPaddprice;
    line.cost = cost;
    line.pkno = touch.pkno;
    line.bpkno = touch.bpkno;
    line.smemo = choices.lcSmemo;
    line.sizerem = choices.lcSmemon;
    line.omemo = choices.lcOmemo;
    line.orem = choices.lcOmemon;
    line.oaddpri = choices.lnOaddprice;
    line.pmemo = choices.lcPmemo;
    line.pgrem = choices.lcPmemon;
    line.paddpri = choices.lnPaddprice;
    // Size and seasonings are joined with a slash, as in "L/no ice", and cut to the remark's
    // width.
    QString remark = line.sizerem.trimmed();
    if (!line.orem.isEmpty())
        remark += "/" + line.orem.trimmed();
    line.rem = big5::left(remark, remarkWidth);
    line.tsmno = touch.menu;
    line.tskno = touch.kind;
    line.tsgno = touch.item;
    line.notdis = notdis;
    line.nosmark = flag("nosmark");
    // The discount has to come before the line is copied into the slip and the display, as a later
    // change to this local line would reach neither. It is taken from the price with its
    // additions.
    if (parameters.is(param::orderCustomerDiscount, '1') && notdis == 0)
        discount(line, touch.customer);
    slip.lines.push_back(line);
    display_.append({line});

    Promotions promotions(host_, display_);
    const PromotionOutcome outcome = promotions.run(touch.pkno, choices);
    if (outcome.saleRefused || outcome.promotionRefused) {
        msgbox(outcome.saleRefused ? "S 此商品為限時銷售" : "S 此商品為限時促銷");
        // The goods line is found by its pkno. Its attached lines are not on the slip yet, so they
        // need no removal, and the raised counters stay raised.
        slip.lines.erase(slip.lines.begin() + slip.indexOf(touch.pkno));
        showTotals(touch, true);
        return true;
    }

    for (SlipLine& attached : touch.attached) {
        attached.line_no = slip.nextLineNo();
        if (display_.linesFed())
            attached.pkno = ++slip.header.imaxno;
        // Numbered one by one, so that each takes the number after the last.
        slip.lines.push_back(attached);
    }
    if (display_.linesFed())
        display_.append(touch.attached);
    // Lines still at 0 are numbered here, among them the attached ones when the display is not fed
    // line by line.
    for (SlipLine& each : slip.lines) {
        if (each.pkno == 0)
            each.pkno = ++slip.header.imaxno;
    }
    showTotals(touch, false);
    return true;
}

// Turns the picks in lcPmemo into attached lines by walking the groups of this menu item and
// keeping the items whose code was picked. The lines gather in the touch and do not yet reach the
// slip.
void GoodsButtons::attach(Touch& touch)
{
    OrderData& data = host_.data();
    const PickRecord picked(PickRecord::Kind::SetMeal, touch.choices.lcPmemo);
    const Records groups = data.list(
        "tsmmgp",
        keyEquals("tsmno", touch.menu, menuKeyWidth) && equals("kpkno", touch.kind) && equals("gpkno", touch.item), {});
    for (const Record& group : groups) {
        const QString gtstno = textOf(group, "gtstno");
        for (const Record& item : data.list("tststgi", keyEquals("gtstno", gtstno, groupKeyWidth), Sql("line_no"))) {
            const QString code = itemCode(textOf(item, "gtstno"), integerOf(item, "pkno"));
            if (!picked.contains(code))
                continue;
            const int quantity = picked.quantityOf(code);
            SlipLine line;
            line.okind = "附";
            // The leading dash is what orderTotals() looks for to leave attached items out of the
            // quantity ordered.
            line.goodname2 = "-" + textOf(item, "pkgoodname").trimmed();
            line.goodno = textOf(item, "goodno");
            // A picked code with a quantity of 0 still stands for one piece.
            line.tradeqty = quantity == 0 ? 1 : quantity;
            line.tradeqty2 = line.tradeqty;
            line.pmemo = code;
            touch.attached.push_back(line);
        }
    }
}

void GoodsButtons::discount(SlipLine& line, const QString& customer)
{
    if (customer.isEmpty())
        return;
    const std::optional<Record> row =
        host_.data().lookUp({"ctm", {{"ctmno", customer, 10}}, "discrate"}, host_.parameters());
    // The rate is the percentage left to pay: 90 turns a price of 100 into 90. A missing customer
    // row or a rate of 0 leaves the price alone.
    const Decimal rate = row ? numberOf(*row, "discrate") : Decimal();
    if (!rate.isZero())
        line.saleprice = (line.saleprice * rate / 100).rounded(host_.decimals().price);
}

void GoodsButtons::showTotals(const Touch& touch, bool refused)
{
    Slip& slip = host_.slip();
    const Decimals decimals = host_.decimals();
    const ParameterSource& parameters = host_.parameters();
    const OrderTotals totals =
        orderTotals(slip, host_.box(OrderBox::InvoiceKind).trimmed() == triplicateInvoice,
                    Decimal::leading(host_.box(OrderBox::Tax).trimmed()),
                    {.slipRate = parameters.is(param::orderUsesSlipTaxRate, '!')}, decimals.amount);
    // After a refusal these boxes keep what they showed before; the amounts below are written in
    // both cases.
    if (!refused) {
        host_.setBox(OrderBox::LastGoods, touch.name);
        host_.setBox(OrderBox::LastQuantity, "1");
        host_.setBox(OrderBox::LineCount, QString::number(totals.lines));
        host_.setBox(OrderBox::TotalQuantity, totals.quantity.toString(0));
    }
    host_.setBox(OrderBox::Amount, totals.amount.toString(decimals.amount));
    host_.setBox(OrderBox::DiscountTotal, totals.discounts.toString(decimals.amount));
    host_.setBox(OrderBox::Total, totals.total.toString(decimals.amount));

    const auto last = [&] {
        slip.current = int(slip.lines.size()) - 1;
        host_.refreshGrid();
        host_.focusGrid(1);
    };
    if (touch.keypad) {
        // The goods line went onto the slip before its attached lines, so the first line with this
        // bpkno is the goods, whose quantity the keypad is to change. After a refusal the search
        // can come up empty, and the last line is marked instead.
        const auto found = std::ranges::find(slip.lines, touch.bpkno, &SlipLine::bpkno);
        if (found != slip.lines.end()) {
            slip.current = int(found - slip.lines.begin());
            if (!host_.mobileStation())
                host_.openQuantityKeypad();
        } else {
            last();
        }
    } else {
        last();
    }

    // An emptied slip leaves current at -1, and there is then no line to show.
    if (slip.current >= 0) {
        const SlipLine& current = slip.lines[slip.current];
        display_.showOnPole(current, totals.total);
        display_.showOnScreen(current, Decimal::leading(host_.box(OrderBox::LineCount)), totals.total);
    }
    // The touch ends in the grid's second column, on the row below the one it marks.
    host_.focusGrid(2);
    host_.advanceGrid();
}

} // namespace zf::touch
