/*
 * Puts one goods on the slip at its list or promotion price, with a quantity weighed in catties,
 * then totals the slip and drives the customer displays. The goods are sought in the host's own
 * tables only, so in server mode each code that is not blank ends in the not-found message.
 * Totals, tax, current line and displays are worked out again from the slip's lines even when no
 * line was added. The slip and boxes are finished before the displays are written, so a display
 * failure costs no sale.
 */
#include "touch/tiles/list_price_pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"
#include "touch/weighing.h"

namespace zf::touch {
namespace {

constexpr std::string_view goodsTable = "goods";

} // namespace

void listPricePick(TileHost& host, const QString& tileCode)
{
    const ParameterSource& parameters = host.parameters();
    TileData& data = host.data();
    Slip& slip = host.slip();
    const Decimals decimals{.quantity = parameters.number(param::quantityDecimals),
                            .price = parameters.number(param::priceDecimals),
                            .amount = parameters.number(param::amountDecimals)};
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return;
    const Decimal lineNo = slip.nextLineNo();

    std::optional<Record> goods;
    if (!data.remote()) {
        // The goods code goes before the barcode: a text that is one goods' code and another's
        // barcode finds the first.
        goods = data.find(goodsTable, "goodno", code);
        if (!goods)
            goods = data.find(goodsTable, "gbarcode", code);
    }
    // Keeps this value when no line is added; the search for the current line below then uses it
    // and falls back to the last line.
    int currentKey = slip.header.imaxno;
    if (goods) {
        // Goods are weighed only when the scale is on, its kind is '0' and their weightmk is 1.
        // Without the scale the tare is passed as 0.
        const bool scaleOn = parameters.is(param::scaleOn, '1') && parameters.is(param::scaleKind, '0');
        const CattyWeighing weighing = weighInCatties(
            CattyTile::ListPrice, cattySettings(CattyTile::ListPrice, parameters),
            {.weighed = scaleOn && numberOf(*goods, "weightmk") == 1,
             .gw = scaleOn ? numberOf(*goods, "gw") : Decimal(),
             .taremk = numberOf(*goods, "taremk") == 1},
            [&host](int port) { return host.readWeight(port); }, [&host] { return host.askTare(); });
        // A quantity of 0 adds no line, and the key is taken only after this check, so a failed
        // reading uses none up.
        if (weighing.quantity.isZero()) {
            msgbox("S 讀取重量為0,請重試!");
        } else {
            currentKey = slip.takeKey();
            const Decimal price = numberOf(*goods, "listprice");
            // A pack quantity of 0 counts as 1 in wtradeqty: a quantity of 2 with pqty 12 gives
            // 24, with pqty 0 it gives 2.
            const Decimal packQuantity = numberOf(*goods, "pqty");
            SlipLine line{
                .line_no = lineNo,
                .goodno = textOf(*goods, "goodno"),
                .tradeqty = weighing.quantity,
                .saleprice = price,
                .saleprice2 = price,
                .cost = numberOf(*goods, "cost"),
                .stax = numberOf(*goods, "stax"),
                .rem = weighing.remark,
                .pkno = currentKey,
                .goodno2 = textOf(*goods, "pgoodno"),
                .wtradeqty = weighing.quantity * (packQuantity.isZero() ? Decimal(1) : packQuantity),
            };
            // Both dates must be valid, and both count as promotion days: from the 1st to the 3rd,
            // the 3rd still sells at proprice and the 4th at the list price. Within those days
            // proprice replaces both prices, even when it is 0.
            const QDate from = dateOf(*goods, "probdate");
            const QDate to = dateOf(*goods, "proedate");
            const QDate today = host.now().date();
            if (from.isValid() && to.isValid() && from <= today && today <= to)
                line.saleprice = line.saleprice2 = numberOf(*goods, "proprice");
            slip.lines.push_back(line);
        }
    } else {
        msgbox(parameters.is(param::englishMessages, '!') ? "S The absence of such goods, please re-enter"
                                                          : "S 無此貨品,請重新輸入");
    }

    Decimal amount;
    Decimal quantity;
    for (const SlipLine& line : slip.lines) {
        amount += lineAmount(line, decimals.amount);
        quantity += line.tradeqty;
    }
    // This tile's host keeps the amount and the tax in the boxes that the other tiles' hosts give the current line.
    host.setBox(Box::CurrentName, amount.toString(decimals.amount));
    // The whole amount goes into taxamount, whatever stax the lines carry.
    slip.header.taxamount = amount;
    slip.header.taxamount0 = 0;
    // Unless the tax mark is 1, the tax already in the box is kept and added to the total. With
    // the mark, an amount of 200 gives a tax of 10 and a total of 210; without it and with 8 in
    // the box, the total is 208.
    Decimal tax = Decimal::leading(host.box(Box::CurrentLineNo).trimmed());
    if (slip.header.taxmark == 1)
        tax = (amount * 0.05_d).rounded(decimals.amount);
    host.setBox(Box::CurrentLineNo, tax.toString(decimals.amount));
    host.setBox(Box::Total, (tax + amount).toString(decimals.amount));
    host.refreshLines();

    const int index = slip.indexOf(currentKey);
    // An empty slip gives -1 here, and the null pointer below then stands for "no current line".
    slip.current = index >= 0 ? index : static_cast<int>(slip.lines.size()) - 1;
    const SlipLine* current = slip.current >= 0 ? &slip.lines[slip.current] : nullptr;

    try {
        if (parameters.is(param::weighingTileDigitDisplay1, '1') &&
            parameters.is(param::weighingTileDigitDisplay2, '1') && current) {
            QString weighed = fixed(current->tradeqty, 13, decimals.quantity).trimmed();
            // When the scale reads catties and answers in text, the digits come from the line's
            // remark instead of its quantity.
            if (parameters.is(param::scaleReadsCatties, '1') && parameters.is(param::scaleAnswersInText, '1'))
                weighed = weightDigits(current->rem);
            // '0' shows the unit price, '1' the total with tax and '2' the weight; another value
            // leaves the display as it is.
            switch (parameters.flag(param::poleShowsTotal)) {
            case '0':
                host.digitDisplay().write(digitBytes(fixed(current->saleprice, 14, decimals.price).trimmed(), '1'));
                break;
            case '1':
                host.digitDisplay().write(digitBytes(fixed(tax + amount, 14, decimals.amount).trimmed(), '2'));
                break;
            case '2': host.digitDisplay().write(digitBytes(weighed, '2')); break;
            default: break;
            }
        }
        if (parameters.is(param::weighingTileScreenOn, '1') && parameters.is(param::weighingTileScreenKind, '0')) {
            const QString name = current ? trimmedRight(data.goodsName(current->goodno)) : QString();
            // itemCount is the sum of the quantities, not the number of lines: lines of 2 and 3
            // give 5.
            ScreenSummary summary{
                .line1 = name, .itemCount = quantity, .total = (tax + amount).rounded(decimals.amount)};
            // With no decimals set, 2 at a price of 30 reads "2 X 30=60". On an empty slip this
            // text stays blank, but the screen is still written.
            if (current) {
                summary.line2 = fixed(current->tradeqty, 13, decimals.quantity).trimmed() + " X " +
                                fixed(current->saleprice, 14, decimals.price).trimmed() + "=" +
                                fixed(lineAmount(*current, decimals.amount), 14, decimals.amount).trimmed();
            }
            std::vector<ScreenLine> lines;
            for (const SlipLine& line : slip.lines) {
                lines.push_back({.pkno = line.pkno,
                                 .goodname2 = trimmedRight(data.goodsName(line.goodno)),
                                 .okind = line.okind,
                                 .rem = line.rem,
                                 .tradeqty = line.tradeqty,
                                 .saleprice = line.saleprice,
                                 .prtmark = line.prtmark});
            }
            host.secondScreen().show(summary, lines);
        }
    } catch (const RemoteFailure&) {
        // A failed server query must reach the caller, so it is passed on before the handler below
        // can turn it into a display message. The line and totals written by then stay.
        throw;
    } catch (const Error& failure) {
        // The slip is already right; only the customer misses the figures.
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

} // namespace zf::touch
