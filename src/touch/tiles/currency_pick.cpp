/*
 * Sells goods at list price on a slip that may also carry prices in its own currency. currencyPick
 * trims the code and turns a failed server query into a message and a false result, while run()
 * does the work. It appends a line, sums the slip in both currencies, stores the invoice amounts
 * in the slip's header and works out tax and total. The pole display comes last, so a fault there
 * finds the slip and its boxes complete.
 */
#include "touch/tiles/currency_pick.h"

#include "core/mask.h"
#include "services/messages.h"
#include "touch/customer_display.h"
#include "touch/invoice_amounts.h"

namespace zf::touch {
namespace {

constexpr Parameter convertsToSlipCurrency = place('2', 344);

// Unknown goods bring a message but no early return: the sums, the tax and the current line are
// still worked out from the lines already on the slip.
void run(TileHost& host, const QString& code)
{
    const ParameterSource& parameters = host.parameters();
    TileData& data = host.data();
    Slip& slip = host.slip();
    const Decimals decimals{.quantity = parameters.number(param::quantityDecimals),
                            .price = parameters.number(param::priceDecimals),
                            .amount = parameters.number(param::amountDecimals)};
    const bool slipCurrency = parameters.is(param::currencyTileSlipCurrency, '1');
    const Decimal lineNo = slip.nextLineNo();

    // The goods number goes first and the barcode is tried only when it finds nothing. The line
    // takes goodno from the row, so a barcode never ends up as its goods number.
    std::optional<Record> goods = data.find("goods", "goodno", code);
    if (!goods)
        goods = data.find("goods", "gbarcode", code);
    // Stays -1 when no line is added; the search for the current line then falls back to the last
    // one.
    int currentKey = -1;
    if (goods) {
        const Decimal listPrice = numberOf(*goods, "listprice");
        currentKey = slip.takeKey();
        SlipLine line{.line_no = lineNo,
                      .goodno = textOf(*goods, "goodno"),
                      .tradeqty = 1,
                      .saleprice = listPrice,
                      .stax = numberOf(*goods, "stax"),
                      .pkno = currentKey,
                      .amount = listPrice};
        if (slipCurrency) {
            // A rate of 0 is taken as 1, which avoids a division by zero. At a rate of 32 a list
            // price of 320 gives a slip price of 10, while saleprice stays 320. Without the
            // conversion setting the list price is used unconverted.
            const Decimal rate = slip.header.exrate.isZero() ? Decimal(1) : slip.header.exrate;
            const Decimal price = parameters.is(convertsToSlipCurrency, '1')
                                      ? (listPrice / rate).rounded(host.slipCurrencyPriceDecimals())
                                      : listPrice;
            // Price and amount are equal because the new line has a quantity of 1.
            line.oprice = line.oamount = price;
        }
        slip.lines.push_back(line);
    } else {
        msgbox("S 無此貨品,請重新輸入");
    }

    Decimal amount;
    Decimal foreign;
    for (const SlipLine& line : slip.lines) {
        amount += lineAmount(line, decimals.amount);
        // Each line is rounded to the currency's own decimals before it is added, so the sum
        // agrees with the single lines.
        foreign += (line.tradeqty * line.oprice).rounded(host.slipCurrencyAmountDecimals());
    }
    host.setBox(Box::Amount, amount.toString(decimals.amount));
    if (slipCurrency) {
        const QString currency = slip.header.curtype.trimmed();
        host.setBox(Box::SlipCurrency, foreign.toString(host.slipCurrencyAmountDecimals()));
        // On such a slip this box shows the currency total instead of a line number: USD and 10
        // without decimals read "USD$ 10". A blank currency is shown as NTD.
        host.setBox(Box::CurrentLineNo, (currency.isEmpty() ? QString("NTD") : currency) + "$ " +
                                            withCommas(foreign, host.slipCurrencyAmountDecimals()));
    }

    const bool byGoods = parameters.is(param::currencyTileInvoiceAmounts, '!');
    InvoiceAmounts invoice{.taxable = amount};
    // The server's lines all count as taxed, as the host's goods marks are not read there.
    if (byGoods && !data.remote())
        invoice = invoiceAmountsByGoods(data, slip, decimals.amount);
    slip.header.taxamount = invoice.taxable;
    slip.header.taxamount0 = invoice.zeroRate;
    Decimal tax = Decimal::leading(host.box(Box::Tax).trimmed());
    // For other invoice kinds the tax already in the box stands. For 應稅 it is replaced, and
    // becomes 0 unless recptype is 1.
    if (host.box(Box::InvoiceKind).trimmed() == "應稅") {
        // The zero-rated part is still contained in the taxable amount and is taken off here: 1000
        // with 200 zero-rated at a rate of 5 gives 800 * 5 * 0.01 = 40.
        const Decimal taxed = byGoods ? invoice.taxable - invoice.zeroRate : amount;
        tax = slip.header.recptype == 1 ? (taxed * slip.header.taxrate * 0.01_d).rounded(decimals.amount) : Decimal();
    }
    host.setBox(Box::Tax, tax.toString(decimals.amount));
    host.setBox(Box::Total, (tax + amount).toString(decimals.amount));
    host.refreshLines();

    const int index = slip.indexOf(currentKey);
    // An empty slip gives 0 - 1 = -1, the value for no current line that is tested below before a
    // line is read.
    slip.current = index >= 0 ? index : static_cast<int>(slip.lines.size()) - 1;
    if (!parameters.is(param::currencyTilePoleDisplay, '1'))
        return;
    PoleFigures figures{.total = tax + amount, .decimals = decimals};
    if (slip.current >= 0) {
        const SlipLine& line = slip.lines[slip.current];
        figures.name = data.goodsName(line.goodno);
        figures.quantity = line.tradeqty;
        figures.price = line.saleprice;
        figures.lineAmount = lineAmount(line, decimals.amount);
    }
    try {
        switch (parameters.flag(param::currencyTilePoleType)) {
        case '0': sendOpening(host.poleDisplayPort(), textDisplayBytes(figures)); break;
        case '1': sendOpening(host.poleDisplayPort(), twoLineBytes(figures)); break;
        case '2':
            host.digitDisplay().write(digitBytes(figures, !parameters.is(param::currencyTilePoleShowsTotal, '0')));
            break;
        default: break;
        }
    } catch (const RemoteFailure&) {
        // Goes on to currencyPick, which returns false for it; a fault of the display itself ends
        // in the message below and the pick still counts as done.
        throw;
    } catch (const Error& failure) {
        msgbox("S 客戶顯示器無法顯示:" + failure.message());
    }
}

} // namespace

bool currencyPick(TileHost& host, const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return true;
    try {
        run(host, code);
        return true;
    } catch (const RemoteFailure&) {
        msgbox("S 無法建立通道,請重新進入系統");
        return false;
    }
}

} // namespace zf::touch
