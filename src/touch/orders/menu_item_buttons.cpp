/*
 * Turns a touch on an item button into lines on the slip, then rewrites the total boxes and the
 * displays. order() copies what it needs from the button into a Touch and hands it to run(), which
 * puts its questions, reads the tables, and only then draws numbers from the slip header and
 * appends lines. pair() may add a promotional partner on the way, and showTotals() closes each run
 * that drew numbers. The Touch carries results from step to step, while the slip, the boxes and
 * the grid are the host's. A RemoteFailure ends in order(), so reads from the server have to stay
 * ahead of the first write to the slip.
 */
#include "touch/orders/menu_item_buttons.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/orders/goods_buttons.h"
#include "touch/weighing.h"

namespace zf::touch {
namespace {

// The tsmno columns are declared TEXT(10), so this width and those declarations have to change
// together.
constexpr int menuKeyWidth = 10;

int integerOf(const Record& row, std::string_view field)
{
    return int(numberOf(row, field).toInteger());
}

} // namespace

/// What one touch knows of the item it orders.
struct MenuItemButtons::Touch {
    QString name;
    // Identifies the item only together with menu; the pair makes the key of tsmenui.
    int item = 0;
    QString menu;
    // Stays 1 unless the picture prompt asks for it. A weight replaces it on the item's own line
    // only; attached and paired lines keep this quantity.
    Decimal quantity = 1;
    bool pictured = false;
    QString menuName;
    // Empty when tsmenui has no such item; the order still goes on, reading its fields from an
    // empty record.
    std::optional<Record> row;
    FlavourChoice flavours;
    // Built while tables are still being read, but numbered and put on the slip only after the
    // item's own line.
    std::vector<SlipLine> attached;
    int bpkno = 0;
    // Zero means that no pairing was added, and run() then numbers the attached lines straight
    // after the item.
    Decimal pairedLineNo;
};

// The handlers keep this object's address and a reference to each button, so this object must stay
// in place and the buttons must live as long as touches can arrive.
MenuItemButtons::MenuItemButtons(OrderHost& host) : host_(host), display_(host, SwitchSet::Second)
{
    ButtonPanel& panel = host_.panel(Level::Goods);
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& button = panel.button(number);
        button.onTouch = [this, &button] { order(button); };
    }
}

// Only '!' selects the host's English names. run() and showTotals() both ask here, so that the
// kind written on an attached line is the same one the totals are told to leave uncounted.
LineKindNames MenuItemButtons::kindNames() const
{
    return host_.parameters().is(param::englishMessages, '!') ? host_.englishKindNames() : LineKindNames();
}

// Works from the pprice already on each button and reads no table, so the panel has to be filled
// first.
void MenuItemButtons::showPrices()
{
    ButtonPanel& panel = host_.panel(Level::Goods);
    const bool english = host_.parameters().is(param::englishMessages, '!');
    for (int number = 1; number <= panel.size(); ++number) {
        OrderButton& button = panel.button(number);
        button.setPriceText(currencyPrice(host_.parameters(), button.pprice, host_.decimals().price));
        if (english) {
            // Only the family changes; the caption keeps its point size.
            button.setCaptionFont("Arial", button.captionFont().pointSize());
            button.setFiguresFamily("Arial");
        }
        if (button.pimgmk)
            button.showPicture();
    }
}

// One touch ends in at most one failure message. As run() finishes its server reads before it
// writes, false means that no line was added and no number drawn.
bool MenuItemButtons::order(const OrderButton& button)
{
    Touch touch;
    touch.name = button.pgoodname.trimmed();
    touch.item = button.ptsgno;
    // Padding once here lets every later key comparison use the same form: a menu number of 3
    // characters gets 7 more.
    touch.menu = big5::padRight(button.ptsmenuno, menuKeyWidth);
    touch.pictured = button.pimgmk;
    try {
        return run(touch);
    } catch (const RemoteFailure&) {
        msgbox(channelFailure);
        return false;
    }
}

// Takes the first reading that is not zero and gives nothing when all tries read zero. A plain
// reply yields a quantity in taels without text; a text reply yields catties together with a
// written weight.
std::optional<MenuItemButtons::Weight> MenuItemButtons::weigh()
{
    const ParameterSource& parameters = host_.parameters();
    // A count that is zero or negative still gives one try.
    const int tries = std::max(parameters.number(param::scaleTries), 1);
    const int port = parameters.number(param::scalePort);
    const bool catties = parameters.is(param::scaleReadsCatties, '1');
    const bool text = parameters.is(param::scaleAnswersInText, '1');
    for (int attempt = 0; attempt < tries; ++attempt) {
        const QString reply = host_.readWeight(port);
        // A text reply counts only up to its first comma, so "2.5,x" reads as 2.5.
        const Decimal reading = Decimal::leading(text ? reply.section(u',', 0, 0).trimmed() : reply.trimmed());
        if (reading.isZero())
            continue;
        if (!text)
            return Weight{catties ? reading * 16 : reading, {}};
        // There are 16 taels to a catty: a reading of 2.5 catties becomes 40 taels, which is
        // written out as text and divided back to 2.5 for the quantity.
        const Decimal taels = catties ? reading * 16 : reading;
        return Weight{taels / 16, cattyText(taels)};
    }
    return std::nullopt;
}

// Questions and reads come first, writes to the slip second. True also covers touches that order
// nothing: a button without a name, a quantity of zero, or a failed weighing.
bool MenuItemButtons::run(Touch& touch)
{
    OrderData& data = host_.data();
    const ParameterSource& parameters = host_.parameters();
    // The same key serves tsmenui, tsfset and tststg, which all carry tsmno and pkno.
    const Sql itemKey = keyEquals("tsmno", touch.menu, menuKeyWidth) && equals("pkno", touch.item);
    // The remaining quantity is only told; it does not stop the order. Without a row whose chkqty
    // is 1 there is no message.
    if (parameters.is(param::orderableQuantity1, '1') && parameters.is(param::orderableQuantity2, '1')) {
        if (const std::optional<Record> left = data.row("tsmenui", itemKey && equals("chkqty", 1)))
            msgbox("S 可訂量剩餘:" + numberOf(*left, "avaqty").rounded().toString(0));
    }
    const LineKindNames names = kindNames();
    if (touch.name.isEmpty())
        return true;
    Slip& slip = host_.slip();
    const QString customer = slip.header.ctmno.trimmed();
    const QString mode = slip.header.sendtype.trimmed();
    if (parameters.is(param::orderPictureAsksQuantity, '1') && touch.pictured) {
        touch.quantity = host_.askItemQuantity();
        // Zero is the way out of the prompt. The slip is still untouched here, so redrawing the
        // grid is enough.
        if (touch.quantity.isZero()) {
            host_.refreshGrid();
            host_.focusGrid(1);
            return true;
        }
    }
    const std::optional<Record> menuRow = data.row("tsmenu", keyEquals("tsmno", touch.menu, menuKeyWidth));
    touch.menuName = menuRow ? textOf(*menuRow, "tsmname") : QString();
    touch.row = data.row("tsmenui", itemKey);
    // Stands in for an item that was not found, so that the reads below need no test at each
    // field.
    const Record empty;
    const Record& row = touch.row ? *touch.row : empty;
    Decimal price = numberOf(row, "saleprice");
    // With a saleprice of 100 and an olistprice of 120, a delivery costs 120 and any other order
    // 100. An olistprice of 0 means none is set.
    if (touch.row && parameters.is(param::orderDeliveryPrice, '!') && mode == u"外送" && !data.remote() &&
        !numberOf(row, "olistprice").isZero())
        price = numberOf(row, "olistprice");
    const int goodtype = integerOf(row, "goodtype");

    // The list is limited to one row because it only tests whether the item has a flavour set at
    // all. Leaving the dialog without a choice keeps the default flavours and the order goes on.
    if (parameters.is(param::orderFlavours, '1') && goodtype == 1 && parameters.is(param::orderFlavourKind, '0') &&
        !data.list("tsfset", itemKey, Sql("fsetno"), 1).empty()) {
        if (const std::optional<FlavourChoice> chosen = host_.chooseFlavours({touch.menu, touch.item, touch.name}))
            touch.flavours = *chosen;
    }
    std::optional<Weight> weight;
    // An empty weight alone would not tell a failed weighing from an item that needs none.
    bool weighFailed = false;
    // The server's items are never weighed: their weighing mark is the host's own.
    if (parameters.is(param::scaleOn, '1') && parameters.is(param::scaleKind, '0') && !data.remote() &&
        integerOf(row, "weightmk") == 1) {
        weight = weigh();
        weighFailed = !weight;
    }
    // Rule 1 treats discrate as a percentage: 120 at a rate of 85 becomes 102. Rule 2 takes the
    // item's mebprice instead. A zero rate, an unknown customer or a zero mebprice leaves the
    // price as it was.
    if (data.remote() && !parameters.is(param::orderCustomerPriceRule, '0') && host_.editionCode() != u"PEROVANB") {
        const std::optional<Record> buyer = data.row("ctm", keyEquals("ctmno", customer, 10));
        const Decimal rate = buyer ? numberOf(*buyer, "discrate") : Decimal();
        if (parameters.is(param::orderCustomerPriceRule, '1') && !rate.isZero())
            price = (price * rate / 100).rounded(host_.decimals().price);
        else if (parameters.is(param::orderCustomerPriceRule, '2') && !numberOf(row, "mebprice").isZero())
            price = numberOf(row, "mebprice");
    }
    if (goodtype == 2) {
        for (const Record& content : data.list("tststg", itemKey, {})) {
            SlipLine line;
            line.okind = names.attach;
            line.goodname2 = "-" + textOf(content, "goodname").trimmed();
            // The content's price goes to listprice and not to saleprice; the meal is charged on
            // the item's own line.
            line.listprice = numberOf(content, "saleprice");
            line.tradeqty = touch.quantity;
            const std::optional<Record> itsMenu =
                data.row("tsmenu", keyEquals("tsmno", textOf(content, "tsmno"), menuKeyWidth));
            line.mkdname = itsMenu ? textOf(*itsMenu, "tsmname") : QString();
            // A contents table that names no item keeps the set meal's own.
            const QString other = textOf(content, "gtsmno").trimmed();
            if (!other.isEmpty() && has(content, "igpkno")) {
                line.tsmno = other;
                line.tsgno = integerOf(content, "igpkno");
                const std::optional<Record> item =
                    data.row("tsmenui", keyEquals("tsmno", other, menuKeyWidth) && equals("pkno", line.tsgno));
                line.goodno = item ? textOf(*item, "goodno") : QString();
            } else {
                line.tsmno = touch.menu;
                line.tsgno = touch.item;
            }
            touch.attached.push_back(line);
        }
    }

    // Every read is done: from here on the touch only writes the slip.
    const int pkno = ++slip.header.imaxno;
    // Drawn once for the whole touch: with bmaxno at 7, the item and its attached lines all carry
    // 8.
    touch.bpkno = ++slip.header.bmaxno;
    for (SlipLine& line : touch.attached)
        line.bpkno = touch.bpkno;
    // The two counters have already moved, so their numbers are skipped. No line is added, and
    // passing false empties the last-goods box.
    if (weighFailed) {
        msgbox("S 讀取重量為0,請重試!");
        showTotals(touch, false);
        return true;
    }
    SlipLine line;
    line.line_no = slip.nextLineNo();
    line.goodname2 = touch.name;
    line.goodno = textOf(row, "goodno");
    line.tradeqty = weight ? weight->quantity : touch.quantity;
    if (weight)
        line.gnote1 = weight->text;
    // saleprice2 keeps the price without flavours: 100 with a surcharge of 15 gives 100 here and
    // 115 in saleprice.
    line.saleprice2 = price;
    line.oaddpri = touch.flavours.addedPrice;
    line.omemo = touch.flavours.tasteCodes;
    line.rem = big5::left(touch.flavours.names, 40);
    line.saleprice = price + line.oaddpri;
    const QDate today = host_.now().date();
    // Both dates must be set, and both end days count. Within them the promotional price also
    // replaces a delivery or customer price found above.
    const QDate from = dateOf(row, "probdate");
    const QDate to = dateOf(row, "proedate");
    // The promotional price leaves the flavours' surcharge out.
    if (!from.isNull() && !to.isNull() && from <= today && today <= to)
        line.saleprice = line.saleprice2 = numberOf(row, "proprice");
    line.cost = numberOf(row, "cost");
    line.pkno = pkno;
    line.bpkno = touch.bpkno;
    line.tsmno = touch.menu;
    line.tsgno = touch.item;
    line.notdis = integerOf(row, "nodismk");
    line.mkdname = touch.menuName;
    slip.lines.push_back(line);
    display_.append({line});

    touch.pairedLineNo = {};
    // pair() reads tables after the slip has changed. On the server a failed read there would
    // leave a half-written slip behind a false result, so the remote case stays out.
    if (!data.remote() && parameters.is(param::orderPairingPromotion, '1'))
        pair(touch);
    // Attached lines go on in whole steps. With the pairing at 4, they become 5, 6 and so on,
    // leaving room for its discount line at 4.1.
    Decimal next = touch.pairedLineNo.isZero() ? line.line_no : touch.pairedLineNo;
    for (SlipLine& attached : touch.attached) {
        next += 1;
        attached.line_no = next;
        slip.lines.push_back(attached);
    }
    // The attached lines still have no pkno; they get it here and go to the display. Lines already
    // numbered were shown when they were added and are passed over.
    for (SlipLine& each : slip.lines) {
        if (each.pkno == 0) {
            each.pkno = ++slip.header.imaxno;
            display_.append({each});
        }
    }
    showTotals(touch, true);
    return true;
}

// Lets the host choose among the offers that fit the slip, then adds the partner's line and,
// unless it has a special price, a discount line. Each early return leaves pairedLineNo at zero.
void MenuItemButtons::pair(Touch& touch)
{
    OrderData& data = host_.data();
    Slip& slip = host_.slip();
    const SlipHeader& header = slip.header;
    // The slip's own trade date and time decide here, ends included, whereas the promotional price
    // in run() goes by the host's clock.
    Sql condition = equals("promtype", 2) && equals("pkno", touch.item) &&
                    keyEquals("tsmno", touch.menu, menuKeyWidth) &&
                    Sql("pbdate <= ? AND pedate >= ?", header.tradedate, header.tradedate) &&
                    Sql("pbtime <= ? AND petime >= ?", header.tradetime, header.tradetime);
    // A slip with none of these three modes gets no such condition, so offers for any of them can
    // come up.
    const QString mode = header.sendtype.trimmed();
    if (mode == u"內用")
        condition = condition && equals("forhere", 1);
    else if (mode == u"外帶")
        condition = condition && equals("togo", 1);
    else if (mode == u"外送")
        condition = condition && equals("delivery", 1);
    const Records offers = data.list("promo", condition, Sql("pedate, pbtime"));
    if (offers.empty())
        return;
    const QString chosen = host_.choosePairing(offers).trimmed();
    if (chosen.isEmpty())
        return;
    const auto found =
        std::ranges::find_if(offers, [&](const Record& offer) { return textOf(offer, "promono").trimmed() == chosen; });
    if (found == offers.end())
        return;
    const Record& offer = *found;
    const QString pairedMenu = textOf(offer, "mtsmno");
    const int pairedItem = integerOf(offer, "mpkno");
    const std::optional<Record> item =
        data.row("tsmenui", keyEquals("tsmno", pairedMenu, menuKeyWidth) && equals("pkno", pairedItem));
    const std::optional<Record> itsMenu = data.row("tsmenu", keyEquals("tsmno", pairedMenu, menuKeyWidth));
    // A special offer sells the partner at mprice. Otherwise the partner keeps its own saleprice
    // and mdis comes off on a separate line.
    const bool special = integerOf(offer, "promt2") == 1;
    SlipLine paired;
    paired.pkno = ++slip.header.imaxno;
    // The partner starts a group of its own, apart from the touched item; the discount line joins
    // it through the same bpkno.
    paired.bpkno = ++slip.header.bmaxno;
    paired.line_no = slip.nextLineNo();
    // A partner missing from tsmenui still gets a line, with a blank name and, without a special
    // price, a price of zero.
    paired.goodname2 = item ? textOf(*item, "goodname") : QString();
    paired.tradeqty = touch.quantity;
    paired.saleprice = paired.saleprice2 = special ? numberOf(offer, "mprice")
                                           : item  ? numberOf(*item, "saleprice")
                                                   : Decimal();
    paired.cost = item ? numberOf(*item, "cost") : Decimal();
    paired.tsmno = pairedMenu;
    paired.tsgno = pairedItem;
    paired.goodno = item ? textOf(*item, "goodno") : QString();
    paired.mkdname = itsMenu ? textOf(*itsMenu, "tsmname") : QString();
    slip.lines.push_back(paired);
    display_.append({paired});
    touch.pairedLineNo = paired.line_no;
    if (special)
        return;
    const Decimal discount = numberOf(offer, "mdis");
    SlipLine off;
    off.pkno = ++slip.header.imaxno;
    off.bpkno = paired.bpkno;
    // One tenth above the partner, so 4 gives 4.1: the discount follows its line without using up
    // a whole number.
    off.line_no = paired.line_no + *Decimal::parse(u"0.1");
    off.goodname2 = "搭配促銷單品折讓";
    if (host_.parameters().is(param::orderPairingShowsDiscount, '1'))
        off.goodname2 += "(" + discount.toString(host_.decimals().price) + "元)";
    off.tradeqty = touch.quantity;
    // The discount is per unit: an mdis of 10 on a quantity of 2 stands as 2 at -10.
    off.saleprice = off.saleprice2 = -discount;
    off.mkdname = "單折";
    off.okind = "折";
    off.datakind = 1;
    off.discname = "單品折讓";
    slip.lines.push_back(off);
    display_.append({off});
}

// Works the totals out anew from the whole slip, so it can also follow a weighing that added
// nothing.
void MenuItemButtons::showTotals(const Touch& touch, bool ordered)
{
    Slip& slip = host_.slip();
    const Decimals decimals = host_.decimals();
    const LineKindNames names = kindNames();
    const bool english = host_.parameters().is(param::englishMessages, '!');
    host_.setBox(OrderBox::LastGoods, ordered ? touch.name : QString());
    host_.setBox(OrderBox::LastQuantity, ordered ? touch.quantity.toString() : QStringLiteral("0"));
    // The invoice kind is recognised by the wording in its box, and that wording depends on the
    // language; label and comparison must change together.
    const QString invoice = host_.box(OrderBox::InvoiceKind).trimmed();
    // The attached items are told by their kind here, and quantities keep their decimals.
    const OrderTotals totals = orderTotals(slip, invoice == (english ? u"Plus_tax" : u"三聯"),
                                           Decimal::leading(host_.box(OrderBox::Tax).trimmed()),
                                           {.listedKind = names.discount,
                                            .uncountedKinds = {names.discount, names.attach},
                                            .serviceName = names.service,
                                            .dashedUncounted = false,
                                            .quantityPlaces = decimals.quantity,
                                            .slipRate = true},
                                           decimals.amount);
    const Decimal quantity = totals.quantity.rounded(decimals.quantity);
    host_.setBox(OrderBox::TotalQuantity, quantity.toString(decimals.quantity));
    host_.setBox(OrderBox::Amount, totals.amount.toString(decimals.amount));
    host_.setBox(OrderBox::DiscountTotal, totals.discounts.toString(decimals.amount));
    host_.setBox(OrderBox::Total, totals.total.toString(decimals.amount));
    // An empty slip gives -1, and the displays are then left alone.
    slip.current = int(slip.lines.size()) - 1;
    if (slip.current >= 0) {
        const SlipLine& current = slip.lines[slip.current];
        display_.showOnPole(current, totals.total);
        display_.showOnScreen(current, quantity, totals.total);
    }
    host_.refreshGrid();
    host_.focusGrid(1);
    host_.focusGrid(2);
    host_.advanceGrid();
}

} // namespace zf::touch
