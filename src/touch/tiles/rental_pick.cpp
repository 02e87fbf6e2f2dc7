/*
 * Adds one rental line to the slip and then renews everything that depends on the slip: totals,
 * tax, current line, boxes and pole. All of that also runs when the goods is unknown and no line
 * was added; only an empty code ends the touch at once. The sums are built afresh from all lines,
 * so they hold whatever happened to the slip before.
 */
#include "touch/tiles/rental_pick.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/customer_display.h"

namespace zf::touch {

void rentalPick(TileHost& host, const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return;
    const ParameterSource& parameters = host.parameters();
    TileData& data = host.localData();
    Slip& slip = host.slip();
    const Decimals decimals{.quantity = parameters.number(param::quantityDecimals),
                            .price = parameters.number(param::priceDecimals),
                            .amount = parameters.number(param::amountDecimals)};
    const Decimal lineNo = slip.nextLineNo();
    const std::optional<Record> customer = data.find("ctm", "ctmno", host.box(Box::Customer).trimmed());
    // An unknown customer gets level 0, which is outside the dealer levels 1 to 5 and so leaves
    // the list price.
    const int level = customer ? static_cast<int>(numberOf(*customer, "outside").toInteger()) : 0;

    std::optional<Record> goods = data.find("goods", "goodno", code);
    if (!goods)
        goods = data.find("goods", "gbarcode", code);
    int currentKey = 0;
    if (goods) {
        // A dealer price of 0 stays 0: a rental may be free for a dealer.
        Decimal price = numberOf(*goods, "listprice");
        if (!parameters.is(param::rentalTileUsesDealerPrice, '0') && level >= 1 && level <= 5)
            price = numberOf(*goods, "listprice" + std::to_string(level));
        currentKey = slip.takeKey();
        slip.lines.push_back({.line_no = lineNo,
                              .goodno = textOf(*goods, "goodno"),
                              .tradeqty = 1,
                              .saleprice = price,
                              .pkno = currentKey,
                              .rentqty = 1,
                              .unitp = textOf(*goods, "unitp")});
    } else {
        msgbox("S 無此貨品,請重新輸入");
    }

    Decimal quantity;
    Decimal amount;
    // Counts the rental quantity, not the trade quantity. Each line is rounded before it is added,
    // so the total equals the sum of the line amounts: with no decimals two lines of 10.4 give 20,
    // not 21.
    for (const SlipLine& line : slip.lines) {
        quantity += line.rentqty;
        amount += (line.rentqty * line.saleprice).rounded(decimals.amount);
    }
    host.setBox(Box::LineCount, QString::number(slip.lines.size()));
    host.setBox(Box::TotalQuantity, quantity.rounded(decimals.quantity).toString(decimals.quantity));
    host.setBox(Box::Amount, amount.toString(decimals.amount));
    slip.header.taxamount = amount;
    // For other invoice kinds the tax already in the box is kept. For the triplicate one it is
    // computed anew: an amount of 1000 gives 50, and a total of 1050.
    Decimal tax = Decimal::leading(host.box(Box::Tax).trimmed());
    if (host.box(Box::InvoiceKind).trimmed() == "三聯")
        tax = (amount * 0.05_d).rounded(decimals.amount);
    host.setBox(Box::Tax, tax.toString(decimals.amount));
    host.setBox(Box::Total, (tax + amount).toString(decimals.amount));
    host.refreshLines();

    // When the key isn't on the slip the last line becomes current; on an empty slip the index is
    // -1 and the line pointer below stays null.
    const int index = slip.indexOf(currentKey);
    slip.current = index >= 0 ? index : static_cast<int>(slip.lines.size()) - 1;
    const SlipLine* line = slip.current >= 0 ? &slip.lines[slip.current] : nullptr;
    const QString name = line ? data.goodsName(line->goodno) : QString();
    host.setBox(Box::CurrentName, big5::left(name, 12));
    host.setBox(Box::CurrentLineNo, line ? line->line_no.toString() : QString("0"));
    host.setBox(Box::CurrentQuantity, line ? line->rentqty.toString() : QString("0"));

    if (parameters.is(param::rentalTilePoleDisplay, '1')) {
        PoleFigures figures{.name = name, .total = tax + amount, .decimals = decimals};
        if (line) {
            figures.quantity = line->rentqty;
            figures.price = line->saleprice;
            figures.lineAmount = (line->rentqty * line->saleprice).rounded(decimals.amount);
        }
        // The slip and the boxes are complete by now, so a display error costs no more than this
        // showing, and the follow-up below still runs.
        try {
            switch (parameters.flag(param::rentalTilePoleType)) {
            case '0': sendOpening(host.poleDisplayPort(), textDisplayBytes(figures)); break;
            case '1': sendOpening(host.poleDisplayPort(), twoLineBytes(figures)); break;
            case '2': host.digitDisplay().write(digitBytes(figures, !parameters.is(param::poleShowsTotal, '0'))); break;
            default: break;
            }
        } catch (const Error& failure) {
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }
    if (parameters.is(param::rentalTileFollowUp, '1'))
        host.followUp();
}

} // namespace zf::touch
